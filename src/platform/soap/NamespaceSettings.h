#pragma once

#include "platform/soap/ContractDescriptor.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The namespace URIs that the service contracts take from the settings file. Registration computes each
// namespace from these values once, so overrides must be made before the contracts are registered.
namespace vorta::soap {

std::string_view NamespaceSettingName(NamespaceSetting setting);
std::optional<NamespaceSetting> NamespaceSettingByName(std::string_view name); // without regard to case

std::string_view DefaultNamespaceValue(NamespaceSetting setting);
const std::string& NamespaceValue(NamespaceSetting setting);
void SetNamespaceValue(NamespaceSetting setting, std::string value);
void ResetNamespaceValues();

// Takes the values whose keys name a setting; other keys belong to other services and are left alone.
void ApplyNamespaceValues(const std::map<std::string, std::string>& values);
// Reads the section "[Servicos]" of an INI text and applies its keys as ApplyNamespaceValues does.
void LoadNamespaceValues(std::istream& ini);

// The setting's value followed by the suffix; for NamespaceSetting::None, the suffix alone.
std::string ResolveNamespace(NamespaceRef ref);

} // namespace vorta::soap
