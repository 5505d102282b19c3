#pragma once

#include "grid/GridRegionTables.h"

#include <optional>
#include <string>

namespace dravent {
class TProjectState;
}

namespace dravent::cli {

/// The region and basis an argument "CODE[:BASIS]" or "ZIP[:BASIS]" names.
struct TGridRegionArgument {
    const TGridRegion* Region = nullptr;
    TGridBasis Basis = TGridBasis::Total;
    /// The ZIP code the region was taken from; empty for a region named by its code.
    std::string Zip;
};

/// Reads "CODE[:BASIS]" (no basis: the region's first); five digits are a US ZIP code, which
/// stands for the subregion of its predominant utility in the ZIP code table. An empty code,
/// an unknown code or ZIP code, an unknown basis or one the region does not offer is said on
/// standard error, with the close matches of an unknown code, after what kept a table from
/// being read; nothing is answered then.
std::optional<TGridRegionArgument> ParseGridRegionArgument(const std::string& Text,
                                                           const TGridRegionLoad& Load);

/// What the results say about the project's grid region.
struct TGridRegionSummary {
    std::string Code, Name, Basis, Unit, Note;
    std::string Zip;         // the ZIP code the region was taken from, or empty
    std::optional<int> Year; // nothing when the region is not in the table
    double FactorPerKwh = 0;
};

/// The project's grid region with the factor it uses; nothing without one.
std::optional<TGridRegionSummary> SummarizeGridRegion(const TProjectState& State,
                                                      const TGridRegionTable& Table);

} // namespace dravent::cli
