#pragma once

#include "platform/core/Text.h"
#include "platform/soap/ContractDescriptor.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// The SOAP runtime's two registries: invokable interfaces (interfaces, operations, parameters) and remotable
// types (message types, arrays, enumerations, element names of array items).
//
// Entries point into the contracts' static descriptors: names passed in (operation, parameter, type and
// member names) must outlive the registries, as the descriptors' texts do. Computed texts (namespaces,
// option strings, SOAP actions) are copied into the registry once and shared.
namespace vorta::soap {

using InvokeOptions = std::uint32_t;
inline constexpr InvokeOptions ioDefault = 0;              // remote-procedure style
inline constexpr InvokeOptions ioDocument = 1;             // the body is a literal XML document
inline constexpr InvokeOptions ioHasDefaultSOAPAction = 2; // a default SOAP action was registered

enum class MultiRefOption : std::uint8_t { ocDefault, ocNoMultiRef, ocMultiRef };

// Copies of computed texts, each held once.
class TextPool {
public:
    std::string_view Intern(std::string_view text);

private:
    std::unordered_set<std::string> texts_;
};

struct ParamEntry {
    std::string_view methodName;
    std::string_view internalName;
    std::string_view externalName;
    std::string_view ns; // option string: [Namespace="...", ArrayItemName="..."]
    XmlOptions flags = 0;
};

struct MethodEntry {
    const OperationDescriptor* operation = nullptr;
    bool hasMethodInfo = false;
    std::string_view internalName;
    std::string_view externalName;
    std::string_view returnName; // option string: [ReturnName="..."]
    XmlOptions flags = 0;
    std::vector<ParamEntry> params; // in registration order

    const ParamEntry* FindParam(std::string_view name) const; // without regard to case
};

struct InterfaceEntry {
    const InterfaceDescriptor* info = nullptr;
    std::string_view ns;
    std::string_view encoding;
    std::string_view doc;
    std::string_view extName;
    std::string_view defaultSoapAction;
    InvokeOptions options = ioDefault;
    std::unordered_map<std::string_view, MethodEntry, core::CaseInsensitiveHash, core::CaseInsensitiveEqual>
        methods;

    const MethodEntry* FindMethod(std::string_view name) const; // without regard to case
};

class InvokableRegistry {
public:
    void RegisterInterface(const InterfaceDescriptor& info, std::string_view ns,
                           std::string_view wsdlEncoding, std::string_view doc = {},
                           std::string_view extName = {});
    void RegisterDefaultSOAPAction(const InterfaceDescriptor& info, std::string_view defSoapAction);
    void RegisterInvokeOptions(const InterfaceDescriptor& info, InvokeOptions option);
    void RegisterMethodInfo(const InterfaceDescriptor& info, std::string_view internalName,
                            std::string_view externalName, std::string_view returnName,
                            XmlOptions xmlOptions);
    // A second registration of the same parameter adds its flags to those already held.
    void RegisterParamInfo(const InterfaceDescriptor& info, std::string_view methodName,
                           std::string_view internalParamName, std::string_view externalParamName,
                           std::string_view ns, XmlOptions xmlOptions);

    const InterfaceEntry* Find(const InterfaceDescriptor& info) const;
    const InterfaceEntry* FindInterface(std::string_view name) const; // without regard to case
    std::vector<const InterfaceEntry*> FindInterfacesByNamespace(std::string_view ns) const;

    std::size_t InterfaceCount() const { return interfaces_.size(); }
    std::size_t MethodInfoCount() const;
    std::size_t ParamInfoCount() const;

private:
    InterfaceEntry& Entry(const InterfaceDescriptor& info);
    MethodEntry& Method(const InterfaceDescriptor& info, std::string_view name);

    std::deque<InterfaceEntry> interfaces_; // in registration order
    std::unordered_map<const InterfaceDescriptor*, InterfaceEntry*> byInfo_;
    std::unordered_map<std::string_view, InterfaceEntry*, core::CaseInsensitiveHash,
                       core::CaseInsensitiveEqual>
        byName_;
    TextPool texts_;
};

struct TypeEntry {
    const TypeDescriptor* info = nullptr;
    bool isClass = false;
    std::string_view uri;
    std::string_view name;
    std::string_view extName;
    bool isScalar = false;
    MultiRefOption multiRef = MultiRefOption::ocDefault;
    const TypeDescriptor* base = nullptr; // element form: the type it derives from

    std::string_view XmlName() const { return extName.empty() ? name : extName; }
};

class RemotableTypeRegistry {
public:
    void RegisterXSClass(const TypeDescriptor& aClass, std::string_view uri, std::string_view name,
                         std::string_view extName, bool isScalar = false,
                         MultiRefOption multiRefOpt = MultiRefOption::ocDefault);
    void RegisterXSInfo(const TypeDescriptor& info, std::string_view uri, std::string_view name,
                        std::string_view extName);
    void RegisterExternalPropName(const TypeDescriptor& info, std::string_view internalName,
                                  std::string_view externalName);

    const TypeEntry* Find(const TypeDescriptor& info) const;
    // Every program-side type of that name (each contract may register its own copy), without regard to case.
    std::vector<const TypeEntry*> FindByName(std::string_view name) const;
    // The first type registered under that XML name and namespace: a type or its element form.
    const TypeEntry* FindByXmlName(std::string_view uri, std::string_view xmlName) const;
    std::vector<const TypeEntry*> FindAllByXmlName(std::string_view uri, std::string_view xmlName) const;
    // The option string registered for the member, or empty. Each registered type holds its own, also where
    // several types share one member list; an element form answers with its base's.
    std::string_view ExternalPropName(const TypeDescriptor& info, std::string_view internalName) const;

    std::size_t ClassCount() const { return classCount_; }
    std::size_t InfoCount() const { return types_.size() - classCount_; }
    std::size_t ExternalPropNameCount() const { return externalNames_.size(); }
    const std::deque<TypeEntry>& Types() const { return types_; } // in registration order

private:
    void Add(TypeEntry entry);

    struct XmlKey {
        std::string_view uri;
        std::string_view name;
        bool operator==(const XmlKey&) const = default;
    };
    struct XmlKeyHash {
        std::size_t operator()(const XmlKey& key) const;
    };

    std::deque<TypeEntry> types_;
    std::size_t classCount_ = 0;
    std::unordered_map<const TypeDescriptor*, const TypeEntry*> byInfo_;
    std::unordered_multimap<std::string_view, const TypeEntry*, core::CaseInsensitiveHash,
                            core::CaseInsensitiveEqual>
        byName_;
    std::unordered_map<XmlKey, std::vector<const TypeEntry*>, XmlKeyHash> byXmlName_;
    struct MemberKey {
        const TypeDescriptor* type;
        const MemberDescriptor* member;
        bool operator==(const MemberKey&) const = default;
    };
    struct MemberKeyHash {
        std::size_t operator()(const MemberKey& key) const;
    };
    // The type that declares the member: an element form's base.
    const TypeDescriptor& Declaring(const TypeDescriptor& info) const;

    std::unordered_map<MemberKey, std::string_view, MemberKeyHash> externalNames_;
    TextPool texts_;
};

// The registries, both created on the first access to either.
InvokableRegistry& InvRegistry();
RemotableTypeRegistry& RemTypeRegistry();
bool RegistriesExist();
// Releases both registries and all they hold; the next access creates them afresh, empty. The module calls
// it at unload, after the contract units.
void ReleaseRegistries();

// Whether the contract has been registered in the current registries.
bool IsContractRegistered(const ContractDescriptor& contract);

} // namespace vorta::soap
