#include "platform/soap/OptionString.h"

#include "platform/soap/NamespaceSettings.h"

namespace vorta::soap {

std::string OptionString(std::initializer_list<OptionPair> pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (value.empty()) {
            continue;
        }
        text += text.empty() ? "[" : ", ";
        text += key;
        text += "=\"";
        text += value;
        text += '"';
    }
    if (!text.empty()) {
        text += ']';
    }
    return text;
}

std::string ReturnNameOption(std::string_view returnName) {
    return OptionString({{"ReturnName", returnName}});
}

std::string ArrayItemNameOption(std::string_view itemName) {
    return OptionString({{"ArrayItemName", itemName}});
}

std::string ParamNamespaceOption(const ParamInfoDescriptor& param) {
    const std::string ns = ResolveNamespace(param.contentNamespace);
    return OptionString({{"Namespace", ns}, {"ArrayItemName", param.arrayItemName}});
}

} // namespace vorta::soap
