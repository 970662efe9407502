#pragma once

#include "platform/soap/ContractDescriptor.h"

#include <algorithm>
#include <array>
#include <cstddef>

// The seven application-server operations (data provider access) that the application-server services
// declare before their own operations.
namespace vorta::contracts::appserver {

inline constexpr soap::ParameterDescriptor kApplyUpdatesParams[] = {
    {"ProviderName", "string"},
    {"Delta", "anyType"},
    {"MaxErrors", "int"},
    {"OwnerData", "anyType", soap::ParamMode::InOut},
    {"ErrorCount", "int", soap::ParamMode::Out},
};
inline constexpr soap::ParameterDescriptor kGetRecordsParams[] = {
    {"ProviderName", "string"},
    {"Count", "int"},
    {"Options", "int"},
    {"CommandText", "string"},
    {"Params", "anyType", soap::ParamMode::InOut},
    {"OwnerData", "anyType", soap::ParamMode::InOut},
    {"RecsOut", "int", soap::ParamMode::Out},
};
inline constexpr soap::ParameterDescriptor kDataRequestParams[] = {{"ProviderName", "string"},
                                                                   {"Data", "anyType"}};
inline constexpr soap::ParameterDescriptor kGetParamsParams[] = {
    {"ProviderName", "string"},
    {"OwnerData", "anyType", soap::ParamMode::InOut},
};
inline constexpr soap::ParameterDescriptor kRowRequestParams[] = {
    {"ProviderName", "string"},
    {"Row", "anyType"},
    {"RequestType", "int"},
    {"OwnerData", "anyType", soap::ParamMode::InOut},
};
inline constexpr soap::ParameterDescriptor kExecuteParams[] = {
    {"ProviderName", "string"},
    {"CommandText", "string"},
    {"Params", "anyType", soap::ParamMode::InOut},
    {"OwnerData", "anyType", soap::ParamMode::InOut},
};

inline constexpr soap::OperationDescriptor kOperations[] = {
    {"AS_ApplyUpdates", kApplyUpdatesParams, "anyType"},
    {"AS_GetRecords", kGetRecordsParams, "anyType"},
    {"AS_DataRequest", kDataRequestParams, "anyType"},
    {"AS_GetProviderNames", {}, "anyType"},
    {"AS_GetParams", kGetParamsParams, "anyType"},
    {"AS_RowRequest", kRowRequestParams, "anyType"},
    {"AS_Execute", kExecuteParams, ""}, // its results come back through Params and OwnerData only
};

// The application-server operations followed by the service's own.
template <std::size_t N> constexpr auto FollowedBy(const soap::OperationDescriptor (&own)[N]) {
    std::array<soap::OperationDescriptor, std::size(kOperations) + N> all{};
    const auto next = std::copy(std::begin(kOperations), std::end(kOperations), all.begin());
    std::copy(std::begin(own), std::end(own), next);
    return all;
}

} // namespace vorta::contracts::appserver
