#pragma once

#include "platform/soap/ContractDescriptor.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// The bracketed option lists that carry a result element's name, a parameter's content namespace and the
// element name of array items: [ReturnName="x"], [Namespace="uri", ArrayItemName="item"].
namespace vorta::soap {

using OptionPair = std::pair<std::string_view, std::string_view>;

// Pairs with an empty value are left out; no pair at all gives the empty text.
std::string OptionString(std::initializer_list<OptionPair> pairs);

std::string ReturnNameOption(std::string_view returnName);
std::string ArrayItemNameOption(std::string_view itemName);
// Namespace (resolved from its setting) and ArrayItemName, in that order.
std::string ParamNamespaceOption(const ParamInfoDescriptor& param);

} // namespace vorta::soap
