#pragma once

#include <array>
#include <string_view>

namespace vorta::db {

// The owners of the suite's objects, one schema per area: VORTA (common objects), VORTA_FIS (companies and
// accounting), VORTA_MAT (materials and purchasing), VORTA_PCP (production), VORTA_VEN (sales and layouts),
// VORTA_PEC (livestock and slaughter).
inline constexpr std::array<std::string_view, 6> kSuiteSchemas = {"VORTA",     "VORTA_MAT", "VORTA_FIS",
                                                                  "VORTA_PCP", "VORTA_VEN", "VORTA_PEC"};

} // namespace vorta::db
