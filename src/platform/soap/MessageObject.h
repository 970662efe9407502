#pragma once

#include "platform/core/Variant.h"
#include "platform/soap/ContractDescriptor.h"

#include <memory>
#include <string_view>
#include <variant>
#include <vector>

// A message of one of a contract's class types, shaped by its descriptor. Members keep their declared
// order and flags; an optional member has an assigned-marker and is written only once assigned, a required
// member is always written. The object owns its nested objects and the object items of its arrays.
namespace vorta::soap {

class MessageObject {
public:
    // Throws std::invalid_argument when the contract has no class type of that program-side name.
    MessageObject(const ContractDescriptor& contract, std::string_view typeName);
    MessageObject(const MessageObject&) = delete;
    MessageObject& operator=(const MessageObject&) = delete;
    ~MessageObject();

    const ContractDescriptor& Contract() const { return *contract_; }
    const TypeDescriptor& Type() const { return *type_; }

    // Members of simple types: built-in types, enumerations (the value's name, one of the type's) and string
    // aliases.
    void Set(std::string_view member, core::Variant value);
    const core::Variant& Get(std::string_view member) const; // Empty until set

    // Members of class types. The object must be of the member's type, its element form or its base.
    MessageObject& SetObject(std::string_view member, std::unique_ptr<MessageObject> value);
    MessageObject& NewObject(std::string_view member); // creates one of the member's type and sets it
    MessageObject* GetObject(std::string_view member) const;

    // Members of array types: items of simple values or of objects, as the array's item type says.
    void AddItem(std::string_view member, core::Variant value);
    MessageObject& AddItem(std::string_view member, std::unique_ptr<MessageObject> item);
    MessageObject& NewItem(std::string_view member);
    std::size_t ItemCount(std::string_view member) const;
    const core::Variant& ItemValue(std::string_view member, std::size_t index) const;
    MessageObject& ItemObject(std::string_view member, std::size_t index) const;

    bool HasAssignedMarker(std::string_view member) const; // the member is optional
    bool IsAssigned(std::string_view member) const;
    // The members a message would carry, in declared order: required ones and assigned optional ones.
    std::vector<const MemberDescriptor*> MembersToWrite() const;

private:
    enum class Shape { Value, Object, ValueArray, ObjectArray };
    using Content = std::variant<core::Variant, std::unique_ptr<MessageObject>, std::vector<core::Variant>,
                                 std::vector<std::unique_ptr<MessageObject>>>;
    struct Slot {
        bool assigned = false;
        Content content;
    };

    std::size_t IndexOf(std::string_view member) const;
    Shape ShapeOf(const MemberDescriptor& member) const;
    Slot& Expect(std::string_view member, Shape shape, std::size_t& index);
    const Slot& Expect(std::string_view member, Shape shape) const;
    void CheckAssignable(const MemberDescriptor& member, std::string_view typeName,
                         const MessageObject& value) const;

    const ContractDescriptor* contract_;
    const TypeDescriptor* type_;
    std::vector<Slot> slots_;
};

} // namespace vorta::soap
