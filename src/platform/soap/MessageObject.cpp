#include "platform/soap/MessageObject.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vorta::soap {

namespace {

const TypeDescriptor& ClassOf(const ContractDescriptor& contract, std::string_view typeName) {
    const TypeDescriptor* type = contract.FindType(typeName);
    if (type == nullptr || type->kind != TypeKind::Class) {
        throw std::invalid_argument(std::string(contract.name) + " has no message type " +
                                    std::string(typeName));
    }
    return *type;
}

bool IsClass(const ContractDescriptor& contract, std::string_view typeName) {
    const TypeDescriptor* type = contract.FindType(typeName);
    return type != nullptr && type->kind == TypeKind::Class;
}

} // namespace

MessageObject::MessageObject(const ContractDescriptor& contract, std::string_view typeName)
    : contract_(&contract), type_(&ClassOf(contract, typeName)), slots_(type_->members.size()) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        switch (ShapeOf(type_->members[i])) {
        case Shape::Value:
            break;
        case Shape::Object:
            slots_[i].content = std::unique_ptr<MessageObject>();
            break;
        case Shape::ValueArray:
            slots_[i].content = std::vector<core::Variant>();
            break;
        case Shape::ObjectArray:
            slots_[i].content = std::vector<std::unique_ptr<MessageObject>>();
            break;
        }
    }
}

MessageObject::~MessageObject() = default;

std::size_t MessageObject::IndexOf(std::string_view member) const {
    const MemberDescriptor* found = type_->FindMember(member);
    if (found == nullptr) {
        throw std::invalid_argument(std::string(type_->name) + " has no member " + std::string(member));
    }
    return static_cast<std::size_t>(found - type_->members.data());
}

MessageObject::Shape MessageObject::ShapeOf(const MemberDescriptor& member) const {
    const TypeDescriptor* type = contract_->FindType(member.type);
    if (type == nullptr || type->kind == TypeKind::Enumeration || type->kind == TypeKind::StringAlias) {
        return Shape::Value;
    }
    if (type->kind == TypeKind::Class) {
        return Shape::Object;
    }
    return IsClass(*contract_, type->itemType) ? Shape::ObjectArray : Shape::ValueArray;
}

MessageObject::Slot& MessageObject::Expect(std::string_view member, Shape shape, std::size_t& index) {
    index = IndexOf(member);
    if (ShapeOf(type_->members[index]) != shape) {
        throw std::invalid_argument("Member " + std::string(member) + " of " + std::string(type_->name) +
                                    " is of type " + std::string(type_->members[index].type));
    }
    return slots_[index];
}

const MessageObject::Slot& MessageObject::Expect(std::string_view member, Shape shape) const {
    std::size_t index = 0;
    return const_cast<MessageObject*>(this)->Expect(member, shape, index);
}

void MessageObject::CheckAssignable(const MemberDescriptor& member, std::string_view typeName,
                                    const MessageObject& value) const {
    // A type and its element form are the same XML type, either fits where the other is named.
    const TypeDescriptor* named = contract_->FindType(typeName);
    const std::string_view given = value.Type().name;
    const bool fits =
        given == typeName || value.Type().base == typeName || (named != nullptr && named->base == given);
    if (value.contract_ != contract_ || !fits) {
        throw std::invalid_argument("Member " + std::string(member.name) + " of " + std::string(type_->name) +
                                    " takes a " + std::string(typeName) + ", not a " +
                                    std::string(value.Type().name));
    }
}

void MessageObject::Set(std::string_view member, core::Variant value) {
    std::size_t index = 0;
    Slot& slot = Expect(member, Shape::Value, index);
    const TypeDescriptor* type = contract_->FindType(type_->members[index].type);
    if (type != nullptr && type->kind == TypeKind::Enumeration && !value.isEmptyOrNull()) {
        const std::string name = value.toString();
        if (std::find(type->values.begin(), type->values.end(), name) == type->values.end()) {
            throw std::invalid_argument(name + " is not a value of " + std::string(type->name));
        }
    }
    slot.content = std::move(value);
    slot.assigned = true;
}

const core::Variant& MessageObject::Get(std::string_view member) const {
    return std::get<core::Variant>(Expect(member, Shape::Value).content);
}

MessageObject& MessageObject::SetObject(std::string_view member, std::unique_ptr<MessageObject> value) {
    std::size_t index = 0;
    Slot& slot = Expect(member, Shape::Object, index);
    if (!value) {
        throw std::invalid_argument("Member " + std::string(member) + " takes an object");
    }
    CheckAssignable(type_->members[index], type_->members[index].type, *value);
    auto& stored = std::get<std::unique_ptr<MessageObject>>(slot.content);
    stored = std::move(value);
    slot.assigned = true;
    return *stored;
}

MessageObject& MessageObject::NewObject(std::string_view member) {
    const MemberDescriptor& descriptor = type_->members[IndexOf(member)];
    return SetObject(member, std::make_unique<MessageObject>(*contract_, descriptor.type));
}

MessageObject* MessageObject::GetObject(std::string_view member) const {
    return std::get<std::unique_ptr<MessageObject>>(Expect(member, Shape::Object).content).get();
}

void MessageObject::AddItem(std::string_view member, core::Variant value) {
    std::size_t index = 0;
    Slot& slot = Expect(member, Shape::ValueArray, index);
    std::get<std::vector<core::Variant>>(slot.content).push_back(std::move(value));
    slot.assigned = true;
}

MessageObject& MessageObject::AddItem(std::string_view member, std::unique_ptr<MessageObject> item) {
    std::size_t index = 0;
    Slot& slot = Expect(member, Shape::ObjectArray, index);
    if (!item) {
        throw std::invalid_argument("Member " + std::string(member) + " takes object items");
    }
    const MemberDescriptor& descriptor = type_->members[index];
    CheckAssignable(descriptor, contract_->FindType(descriptor.type)->itemType, *item);
    auto& items = std::get<std::vector<std::unique_ptr<MessageObject>>>(slot.content);
    items.push_back(std::move(item));
    slot.assigned = true;
    return *items.back();
}

MessageObject& MessageObject::NewItem(std::string_view member) {
    const MemberDescriptor& descriptor = type_->members[IndexOf(member)];
    const TypeDescriptor* array = contract_->FindType(descriptor.type);
    if (array == nullptr || array->kind != TypeKind::Array) {
        throw std::invalid_argument("Member " + std::string(member) + " of " + std::string(type_->name) +
                                    " is not an array");
    }
    return AddItem(member, std::make_unique<MessageObject>(*contract_, array->itemType));
}

std::size_t MessageObject::ItemCount(std::string_view member) const {
    const Content& content = slots_[IndexOf(member)].content;
    if (const auto* values = std::get_if<std::vector<core::Variant>>(&content)) {
        return values->size();
    }
    if (const auto* objects = std::get_if<std::vector<std::unique_ptr<MessageObject>>>(&content)) {
        return objects->size();
    }
    throw std::invalid_argument("Member " + std::string(member) + " of " + std::string(type_->name) +
                                " is not an array");
}

const core::Variant& MessageObject::ItemValue(std::string_view member, std::size_t index) const {
    return std::get<std::vector<core::Variant>>(Expect(member, Shape::ValueArray).content).at(index);
}

MessageObject& MessageObject::ItemObject(std::string_view member, std::size_t index) const {
    return *std::get<std::vector<std::unique_ptr<MessageObject>>>(Expect(member, Shape::ObjectArray).content)
                .at(index);
}

bool MessageObject::HasAssignedMarker(std::string_view member) const {
    return (type_->members[IndexOf(member)].flags & xoOptional) != 0;
}

bool MessageObject::IsAssigned(std::string_view member) const {
    return slots_[IndexOf(member)].assigned;
}

std::vector<const MemberDescriptor*> MessageObject::MembersToWrite() const {
    std::vector<const MemberDescriptor*> written;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const MemberDescriptor& member = type_->members[i];
        if ((member.flags & xoOptional) == 0 || slots_[i].assigned) {
            written.push_back(&member);
        }
    }
    return written;
}

} // namespace vorta::soap
