#include "platform/soap/Registries.h"

#include "platform/core/Text.h"
#include "platform/soap/NamespaceSettings.h"
#include "platform/soap/OptionString.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace vorta::soap {

std::string_view TextPool::Intern(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    return *texts_.emplace(text).first;
}

// ---- invokable-interface registry ----

const ParamEntry* MethodEntry::FindParam(std::string_view name) const {
    const auto it = std::find_if(params.begin(), params.end(),
                                 [&](const ParamEntry& p) { return core::SameText(p.internalName, name); });
    return it == params.end() ? nullptr : &*it;
}

const MethodEntry* InterfaceEntry::FindMethod(std::string_view name) const {
    const auto it = methods.find(name);
    return it == methods.end() ? nullptr : &it->second;
}

void InvokableRegistry::RegisterInterface(const InterfaceDescriptor& info, std::string_view ns,
                                          std::string_view wsdlEncoding, std::string_view doc,
                                          std::string_view extName) {
    auto [it, added] = byInfo_.try_emplace(&info, nullptr);
    if (added) {
        InterfaceEntry& entry = interfaces_.emplace_back();
        entry.info = &info;
        entry.methods.reserve(info.operations.size());
        for (const auto& op : info.operations) {
            MethodEntry& method = entry.methods[op.name];
            method.operation = &op;
            method.internalName = op.name;
        }
        it->second = &entry;
        byName_.emplace(info.name, &entry);
    }
    InterfaceEntry& entry = *it->second;
    entry.ns = texts_.Intern(ns);
    entry.encoding = texts_.Intern(wsdlEncoding);
    entry.doc = texts_.Intern(doc);
    entry.extName = texts_.Intern(extName);
}

InterfaceEntry& InvokableRegistry::Entry(const InterfaceDescriptor& info) {
    const auto it = byInfo_.find(&info);
    if (it == byInfo_.end()) {
        throw std::invalid_argument("Interface " + std::string(info.name) + " is not registered");
    }
    return *it->second;
}

MethodEntry& InvokableRegistry::Method(const InterfaceDescriptor& info, std::string_view name) {
    InterfaceEntry& entry = Entry(info);
    const auto it = entry.methods.find(name);
    if (it == entry.methods.end()) {
        throw std::invalid_argument("Interface " + std::string(info.name) + " declares no operation " +
                                    std::string(name));
    }
    return it->second;
}

void InvokableRegistry::RegisterDefaultSOAPAction(const InterfaceDescriptor& info,
                                                  std::string_view defSoapAction) {
    InterfaceEntry& entry = Entry(info);
    entry.defaultSoapAction = texts_.Intern(defSoapAction);
    entry.options |= ioHasDefaultSOAPAction;
}

void InvokableRegistry::RegisterInvokeOptions(const InterfaceDescriptor& info, InvokeOptions option) {
    Entry(info).options |= option;
}

void InvokableRegistry::RegisterMethodInfo(const InterfaceDescriptor& info, std::string_view internalName,
                                           std::string_view externalName, std::string_view returnName,
                                           XmlOptions xmlOptions) {
    MethodEntry& method = Method(info, internalName);
    method.hasMethodInfo = true;
    method.externalName = externalName;
    method.returnName = texts_.Intern(returnName);
    method.flags = xmlOptions;
}

void InvokableRegistry::RegisterParamInfo(const InterfaceDescriptor& info, std::string_view methodName,
                                          std::string_view internalParamName,
                                          std::string_view externalParamName, std::string_view ns,
                                          XmlOptions xmlOptions) {
    MethodEntry& method = Method(info, methodName);
    auto it = std::find_if(method.params.begin(), method.params.end(), [&](const ParamEntry& p) {
        return core::SameText(p.internalName, internalParamName);
    });
    if (it == method.params.end()) {
        method.params.push_back({method.internalName, internalParamName, externalParamName, {}, 0});
        it = std::prev(method.params.end());
    }
    if (!externalParamName.empty()) {
        it->externalName = externalParamName;
    }
    if (!ns.empty()) {
        it->ns = texts_.Intern(ns);
    }
    it->flags |= xmlOptions;
}

const InterfaceEntry* InvokableRegistry::Find(const InterfaceDescriptor& info) const {
    const auto it = byInfo_.find(&info);
    return it == byInfo_.end() ? nullptr : it->second;
}

const InterfaceEntry* InvokableRegistry::FindInterface(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const InterfaceEntry*> InvokableRegistry::FindInterfacesByNamespace(std::string_view ns) const {
    std::vector<const InterfaceEntry*> found;
    for (const auto& entry : interfaces_) {
        if (entry.ns == ns) {
            found.push_back(&entry);
        }
    }
    return found;
}

std::size_t InvokableRegistry::MethodInfoCount() const {
    std::size_t count = 0;
    for (const auto& entry : interfaces_) {
        count += std::count_if(entry.methods.begin(), entry.methods.end(),
                               [](const auto& m) { return m.second.hasMethodInfo; });
    }
    return count;
}

std::size_t InvokableRegistry::ParamInfoCount() const {
    std::size_t count = 0;
    for (const auto& entry : interfaces_) {
        for (const auto& [name, method] : entry.methods) {
            count += method.params.size();
        }
    }
    return count;
}

// ---- remotable-type registry ----

std::size_t RemotableTypeRegistry::XmlKeyHash::operator()(const XmlKey& key) const {
    const std::hash<std::string_view> hash;
    return hash(key.uri) * 31 + hash(key.name);
}

void RemotableTypeRegistry::Add(TypeEntry entry) {
    if (byInfo_.contains(entry.info)) {
        throw std::invalid_argument("Type " + std::string(entry.name) + " is already registered");
    }
    const TypeEntry& stored = types_.emplace_back(entry);
    classCount_ += stored.isClass ? 1 : 0;
    byInfo_.emplace(stored.info, &stored);
    byName_.emplace(stored.name, &stored);
    byXmlName_[XmlKey{stored.uri, stored.XmlName()}].push_back(&stored);
}

void RemotableTypeRegistry::RegisterXSClass(const TypeDescriptor& aClass, std::string_view uri,
                                            std::string_view name, std::string_view extName, bool isScalar,
                                            MultiRefOption multiRefOpt) {
    TypeEntry entry{&aClass, true, texts_.Intern(uri), name, extName, isScalar, multiRefOpt};
    if (aClass.IsElementForm()) {
        // The base registered last under that name: the one of the same contract, which comes just before.
        const auto base = std::find_if(types_.rbegin(), types_.rend(), [&](const TypeEntry& e) {
            return e.isClass && e.info->name == aClass.base;
        });
        if (base == types_.rend()) {
            throw std::invalid_argument("Type " + std::string(name) + " derives from " +
                                        std::string(aClass.base) + ", which is not registered");
        }
        entry.base = base->info;
    }
    Add(entry);
}

void RemotableTypeRegistry::RegisterXSInfo(const TypeDescriptor& info, std::string_view uri,
                                           std::string_view name, std::string_view extName) {
    Add({&info, false, texts_.Intern(uri), name, extName, false, MultiRefOption::ocDefault});
}

void RemotableTypeRegistry::RegisterExternalPropName(const TypeDescriptor& info,
                                                     std::string_view internalName,
                                                     std::string_view externalName) {
    const TypeDescriptor& declaring = Declaring(info);
    const MemberDescriptor* member = declaring.FindMember(internalName);
    if (member == nullptr) {
        throw std::invalid_argument("Type " + std::string(info.name) + " has no member " +
                                    std::string(internalName));
    }
    externalNames_[MemberKey{&declaring, member}] = texts_.Intern(externalName);
}

std::size_t RemotableTypeRegistry::MemberKeyHash::operator()(const MemberKey& key) const {
    const std::hash<const void*> hash;
    return hash(key.type) * 31 + hash(key.member);
}

const TypeDescriptor& RemotableTypeRegistry::Declaring(const TypeDescriptor& info) const {
    const TypeEntry* entry = info.IsElementForm() ? Find(info) : nullptr;
    return entry != nullptr && entry->base != nullptr ? *entry->base : info;
}

const TypeEntry* RemotableTypeRegistry::Find(const TypeDescriptor& info) const {
    const auto it = byInfo_.find(&info);
    return it == byInfo_.end() ? nullptr : it->second;
}

std::vector<const TypeEntry*> RemotableTypeRegistry::FindByName(std::string_view name) const {
    std::vector<const TypeEntry*> found;
    const auto [first, last] = byName_.equal_range(name);
    for (auto it = first; it != last; ++it) {
        found.push_back(it->second);
    }
    return found;
}

const TypeEntry* RemotableTypeRegistry::FindByXmlName(std::string_view uri, std::string_view xmlName) const {
    const auto it = byXmlName_.find(XmlKey{uri, xmlName});
    return it == byXmlName_.end() ? nullptr : it->second.front();
}

std::vector<const TypeEntry*> RemotableTypeRegistry::FindAllByXmlName(std::string_view uri,
                                                                      std::string_view xmlName) const {
    const auto it = byXmlName_.find(XmlKey{uri, xmlName});
    return it == byXmlName_.end() ? std::vector<const TypeEntry*>{} : it->second;
}

std::string_view RemotableTypeRegistry::ExternalPropName(const TypeDescriptor& info,
                                                         std::string_view internalName) const {
    const TypeDescriptor& declaring = Declaring(info);
    const auto it = externalNames_.find(MemberKey{&declaring, declaring.FindMember(internalName)});
    return it == externalNames_.end() ? std::string_view{} : it->second;
}

// ---- the registries' lifetime ----

namespace {

struct Registries {
    InvokableRegistry invokable;
    RemotableTypeRegistry types;
    std::unordered_set<const ContractDescriptor*> contracts;
};

// Registration and release run on the thread that loads the module, before any other thread exists.
std::unique_ptr<Registries>& Holder() {
    static std::unique_ptr<Registries> registries;
    return registries;
}

Registries& Current() {
    auto& registries = Holder();
    if (!registries) {
        registries = std::make_unique<Registries>();
    }
    return *registries;
}

} // namespace

InvokableRegistry& InvRegistry() {
    return Current().invokable;
}

RemotableTypeRegistry& RemTypeRegistry() {
    return Current().types;
}

bool RegistriesExist() {
    return Holder() != nullptr;
}

void ReleaseRegistries() {
    Holder().reset();
}

bool IsContractRegistered(const ContractDescriptor& contract) {
    return RegistriesExist() && Holder()->contracts.contains(&contract);
}

void RegisterContract(const ContractDescriptor& contract) {
    Registries& registries = Current();
    if (!registries.contracts.insert(&contract).second) {
        return;
    }
    InvokableRegistry& invokable = registries.invokable;
    for (const auto& intf : contract.interfaces) {
        invokable.RegisterInterface(intf, ResolveNamespace(intf.ns), intf.encoding, {}, {});
        invokable.RegisterDefaultSOAPAction(intf, ResolveNamespace(intf.defaultSoapAction));
        if (intf.style == InvokeStyle::Document) {
            invokable.RegisterInvokeOptions(intf, ioDocument);
        }
    }
    for (const auto& intf : contract.interfaces) {
        for (const auto& op : intf.operations) {
            if (!op.HasMethodInfo()) {
                continue;
            }
            invokable.RegisterMethodInfo(intf, op.name, {}, ReturnNameOption(op.returnName), op.flags);
            for (const auto& param : op.paramInfos) {
                invokable.RegisterParamInfo(intf, op.name, param.name, {}, ParamNamespaceOption(param),
                                            param.flags);
            }
        }
    }
    RemotableTypeRegistry& types = registries.types;
    for (const auto& type : contract.types) {
        const std::string uri = ResolveNamespace(type.ns);
        if (type.kind != TypeKind::Class) {
            types.RegisterXSInfo(type, uri, type.name, type.extName);
            continue;
        }
        types.RegisterXSClass(type, uri, type.name, type.extName, false, MultiRefOption::ocDefault);
        if (type.IsElementForm()) {
            continue; // its members, and their item names, are its base's
        }
        for (const auto& member : type.members) {
            if (!member.itemName.empty()) {
                types.RegisterExternalPropName(type, member.name, ArrayItemNameOption(member.itemName));
            }
        }
    }
}

} // namespace vorta::soap
