#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// Static description of a SOAP service contract: its interfaces, operations and message types.
//
// How to fill it: each contract unit declares, at namespace scope, `static constexpr` arrays of
// MemberDescriptor (one array per class type, members in declaration order, inherited members included),
// ParameterDescriptor (one array per operation), ParamInfoDescriptor (the parameter records to register, in
// registration order, the result's record last), OperationDescriptor (one array per interface, declaration
// order), TypeDescriptor (one array for the whole contract, in the contract's own order: a base type before
// its element form) and InterfaceDescriptor, and finally one ContractDescriptor that spans them. Types are
// referred to by text: an XML built-in name ("string", "int", "long", "short", "unsignedByte", "double",
// "decimal", "boolean", "dateTime", "anyType", and "xml" for an embedded XML document) or the program-side
// name of a type of the same contract ("Protocolos2"). A namespace is a NamespaceRef: a setting plus a suffix
// appended to the setting's value (`{NamespaceSetting::NamespaceBaseContratos, "SGT.WebService"}`), or, with
// NamespaceSetting::None, a literal URI (`Ns("urn:ActionWebService")`). An element form (a type derived from
// another with no members of its own) names its base in `base` and spans the base's member array. An array
// member whose items carry their own element name gives it in `itemName`; that is what
// RegisterExternalPropName receives. Every field has a default, so trailing fields and designated fields may
// be left out. The unit then registers the whole contract with RegisterContract.
namespace vorta::soap {

// Element flags of operations, parameters and members. No flag: required and not nillable.
using XmlOptions = std::uint8_t;
inline constexpr XmlOptions xoOptional = 1;    // minimum occurrence 0; written only once assigned
inline constexpr XmlOptions xoUnbounded = 2;   // repeats, once per array item
inline constexpr XmlOptions xoNillable = 4;    // may be present and marked nil
inline constexpr XmlOptions xoUnqualified = 8; // written without a namespace
inline constexpr XmlOptions xoReference = 128; // refers to a global element of another schema

// The configurable namespace URIs; None means the suffix is a literal URI on its own.
enum class NamespaceSetting : std::uint8_t {
    None,
    NamespacePadraoServicos,
    NamespaceBaseContratos,
    NamespaceArraysSerializador,
    NamespaceMensagemStream,
    NamespaceMonitoramento,
    NamespaceLeitorCarnes,
    NamespaceTransacional,
};

struct NamespaceRef {
    NamespaceSetting setting = NamespaceSetting::None;
    std::string_view suffix{};

    constexpr bool Empty() const { return setting == NamespaceSetting::None && suffix.empty(); }
};

constexpr NamespaceRef Ns(std::string_view literal) {
    return {NamespaceSetting::None, literal};
}
constexpr NamespaceRef Ns(NamespaceSetting setting, std::string_view suffix = {}) {
    return {setting, suffix};
}

// ---- message types ----

struct MemberDescriptor {
    std::string_view name{};
    std::string_view type{}; // XML built-in name or program-side type name
    XmlOptions flags = 0;
    std::string_view itemName{}; // element name of each item of an array member; empty: none registered
};

enum class TypeKind : std::uint8_t { Class, Array, Enumeration, StringAlias };

struct TypeDescriptor {
    TypeKind kind = TypeKind::Class;
    std::string_view name{};    // program-side name
    std::string_view extName{}; // XML name where it differs from `name`, else empty
    NamespaceRef ns{};
    std::string_view base{};     // element form: program-side name of the type it derives from
    std::string_view itemType{}; // Array: the item type; StringAlias: the simple type
    std::span<const MemberDescriptor> members{}; // Class: every member in order, inherited ones included
    std::span<const std::string_view> values{};  // Enumeration: the values as written in XML

    constexpr std::string_view XmlName() const { return extName.empty() ? name : extName; }
    constexpr bool IsElementForm() const { return !base.empty(); }
    constexpr const MemberDescriptor* FindMember(std::string_view member) const {
        for (const auto& m : members) {
            if (m.name == member) {
                return &m;
            }
        }
        return nullptr;
    }
};

constexpr TypeDescriptor ClassType(std::string_view name, NamespaceRef ns,
                                   std::span<const MemberDescriptor> members, std::string_view extName = {}) {
    return {TypeKind::Class, name, extName, ns, {}, {}, members, {}};
}
// The element form of `base`: same XML name and namespace, same members, nothing of its own.
constexpr TypeDescriptor ElementForm(std::string_view name, NamespaceRef ns, std::string_view base,
                                     std::span<const MemberDescriptor> baseMembers) {
    return {TypeKind::Class, name, {}, ns, base, {}, baseMembers, {}};
}
constexpr TypeDescriptor ArrayType(std::string_view name, NamespaceRef ns, std::string_view itemType,
                                   std::string_view extName = {}) {
    return {TypeKind::Array, name, extName, ns, {}, itemType, {}, {}};
}
constexpr TypeDescriptor ArrayElementForm(std::string_view name, NamespaceRef ns, std::string_view base,
                                          std::string_view itemType) {
    return {TypeKind::Array, name, {}, ns, base, itemType, {}, {}};
}
constexpr TypeDescriptor Enumeration(std::string_view name, NamespaceRef ns,
                                     std::span<const std::string_view> values,
                                     std::string_view extName = {}) {
    return {TypeKind::Enumeration, name, extName, ns, {}, {}, {}, values};
}
constexpr TypeDescriptor StringAlias(std::string_view name, NamespaceRef ns, std::string_view extName = {}) {
    return {TypeKind::StringAlias, name, extName, ns, {}, "string", {}, {}};
}

// ---- interfaces ----

enum class ParamMode : std::uint8_t { In, InOut, Out };

// A parameter as the interface declares it.
struct ParameterDescriptor {
    std::string_view name{};
    std::string_view type{};
    ParamMode mode = ParamMode::In;
};

// A registered parameter record: RegisterParamInfo's arguments. The result is one too, under the result
// element's name.
struct ParamInfoDescriptor {
    std::string_view name{};
    NamespaceRef contentNamespace{}; // empty: no Namespace key in the option string
    std::string_view arrayItemName{};
    XmlOptions flags = 0;
};

struct OperationDescriptor {
    std::string_view name{};
    std::span<const ParameterDescriptor> parameters{};
    std::string_view resultType{}; // empty: the operation returns nothing
    // Operation metadata, registered when returnName or paramInfos is given.
    std::string_view returnName{};
    XmlOptions flags = 0;
    std::span<const ParamInfoDescriptor> paramInfos{};

    constexpr bool HasMethodInfo() const { return !returnName.empty() || !paramInfos.empty(); }
};

enum class InvokeStyle : std::uint8_t { Rpc, Document };

struct InterfaceDescriptor {
    std::string_view name{};
    NamespaceRef ns{};
    std::string_view encoding{};
    NamespaceRef defaultSoapAction{}; // "%operationName%" stands for the operation; empty is still registered
    InvokeStyle style = InvokeStyle::Rpc;
    std::span<const OperationDescriptor> operations{};

    constexpr const OperationDescriptor* FindOperation(std::string_view operation) const {
        for (const auto& op : operations) {
            if (op.name == operation) {
                return &op;
            }
        }
        return nullptr;
    }
};

struct ContractDescriptor {
    std::string_view name{}; // the unit's name
    std::span<const InterfaceDescriptor> interfaces{};
    std::span<const TypeDescriptor> types{};

    constexpr const TypeDescriptor* FindType(std::string_view programName) const {
        for (const auto& t : types) {
            if (t.name == programName) {
                return &t;
            }
        }
        return nullptr;
    }
};

// Registers the contract with both registries, creating them on first use: the interfaces with their
// default SOAP action and invoke options, the operation and parameter records, then the types in the
// contract's order with the item names of their array members. A contract already registered in the
// current registries is left alone, so a repeated unit initialisation does nothing.
void RegisterContract(const ContractDescriptor& contract);

} // namespace vorta::soap
