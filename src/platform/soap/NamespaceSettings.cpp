#include "platform/soap/NamespaceSettings.h"

#include "platform/core/Text.h"

#include <array>
#include <istream>
#include <stdexcept>

namespace vorta::soap {

namespace {

struct SettingInfo {
    NamespaceSetting setting;
    std::string_view name;
    std::string_view defaultValue;
};

// The defaults: the data-contract serializer's well-known namespaces, and placeholders for the services' own
// addresses, which the settings file is expected to give.
constexpr std::array kSettings = {
    SettingInfo{NamespaceSetting::NamespacePadraoServicos, "NamespacePadraoServicos", "http://tempuri.org/"},
    SettingInfo{NamespaceSetting::NamespaceBaseContratos, "NamespaceBaseContratos",
                "http://schemas.datacontract.org/2004/07/"},
    SettingInfo{NamespaceSetting::NamespaceArraysSerializador, "NamespaceArraysSerializador",
                "http://schemas.microsoft.com/2003/10/Serialization/Arrays"},
    SettingInfo{NamespaceSetting::NamespaceMensagemStream, "NamespaceMensagemStream",
                "http://schemas.microsoft.com/Message"},
    SettingInfo{NamespaceSetting::NamespaceMonitoramento, "NamespaceMonitoramento",
                "http://monitoramento.localhost/SiviraFullWebService"},
    SettingInfo{NamespaceSetting::NamespaceLeitorCarnes, "NamespaceLeitorCarnes",
                "http://leitorcarnes.localhost/"},
    SettingInfo{NamespaceSetting::NamespaceTransacional, "NamespaceTransacional",
                "http://transacional.localhost/WSTransacional"},
};

const SettingInfo& Info(NamespaceSetting setting) {
    for (const auto& info : kSettings) {
        if (info.setting == setting) {
            return info;
        }
    }
    throw std::invalid_argument("Not a namespace setting");
}

std::array<std::string, kSettings.size()> MakeDefaults() {
    std::array<std::string, kSettings.size()> values;
    for (std::size_t i = 0; i < kSettings.size(); ++i) {
        values[i] = std::string(kSettings[i].defaultValue);
    }
    return values;
}

std::array<std::string, kSettings.size()>& Values() {
    static std::array<std::string, kSettings.size()> values = MakeDefaults();
    return values;
}

std::size_t IndexOf(NamespaceSetting setting) {
    return static_cast<std::size_t>(&Info(setting) - kSettings.data());
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

std::string_view NamespaceSettingName(NamespaceSetting setting) {
    return Info(setting).name;
}

std::optional<NamespaceSetting> NamespaceSettingByName(std::string_view name) {
    for (const auto& info : kSettings) {
        if (core::SameText(info.name, name)) {
            return info.setting;
        }
    }
    return std::nullopt;
}

std::string_view DefaultNamespaceValue(NamespaceSetting setting) {
    return Info(setting).defaultValue;
}

const std::string& NamespaceValue(NamespaceSetting setting) {
    return Values()[IndexOf(setting)];
}

void SetNamespaceValue(NamespaceSetting setting, std::string value) {
    Values()[IndexOf(setting)] = std::move(value);
}

void ResetNamespaceValues() {
    Values() = MakeDefaults();
}

void ApplyNamespaceValues(const std::map<std::string, std::string>& values) {
    for (const auto& [key, value] : values) {
        if (const auto setting = NamespaceSettingByName(key)) {
            SetNamespaceValue(*setting, value);
        }
    }
}

void LoadNamespaceValues(std::istream& ini) {
    std::map<std::string, std::string> values;
    bool inSection = false;
    std::string line;
    while (std::getline(ini, line)) {
        const auto text = Trim(line);
        if (text.empty() || text.front() == ';' || text.front() == '#') {
            continue;
        }
        if (text.front() == '[') {
            const auto close = text.find(']');
            inSection = close != std::string_view::npos &&
                        core::SameText(Trim(text.substr(1, close - 1)), "Servicos");
            continue;
        }
        const auto equals = text.find('=');
        if (inSection && equals != std::string_view::npos) {
            values[std::string(Trim(text.substr(0, equals)))] = std::string(Trim(text.substr(equals + 1)));
        }
    }
    ApplyNamespaceValues(values);
}

std::string ResolveNamespace(NamespaceRef ref) {
    if (ref.setting == NamespaceSetting::None) {
        return std::string(ref.suffix);
    }
    std::string uri = NamespaceValue(ref.setting);
    uri += ref.suffix;
    return uri;
}

} // namespace vorta::soap
