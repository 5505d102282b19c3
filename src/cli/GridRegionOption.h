#pragma once

#include "project/GridRegionTables.h"

#include <optional>
#include <string>

namespace dravent {
class TProjectState;
}

namespace dravent::cli {

/// The region and basis an argument "CODE[:BASIS]" names.
struct TGridRegionArgument {
    const TGridRegion* Region = nullptr;
    TGridBasis Basis = TGridBasis::Total;
};

/// Reads "CODE[:BASIS]" (no basis: the region's first). An empty code, an unknown code, an unknown basis or
/// one the region does not offer is said on standard error, with the close matches of an
/// unknown code, after what kept a table from being read; nothing is answered then.
std::optional<TGridRegionArgument> ParseGridRegionArgument(const std::string& Text,
                                                           const TGridRegionLoad& Load);

/// What the results say about the project's grid region.
struct TGridRegionSummary {
    std::string Code, Name, Basis, Unit, Note;
    std::optional<int> Year; // nothing when the region is not in the table
    double FactorPerKwh = 0;
};

/// The project's grid region with the factor it uses; nothing without one.
std::optional<TGridRegionSummary> SummarizeGridRegion(const TProjectState& State,
                                                      const TGridRegionTable& Table);

} // namespace dravent::cli
