#pragma once

#include "grid/GridRegionChoice.h"

#include <string>
#include <string_view>

namespace dravent {

class TProjectState;

/// Makes a region's factor the project's CO2 factor: the user-defined factor (analysis and
/// input 38) in the project's weight unit, three decimals; its description; the user-defined
/// source; and the region itself. The settings are left alone. False (nothing changes) when
/// the region has no rate for the basis. `Zip`: the ZIP code the region was taken from.
bool ApplyGridRegion(TProjectState& State, const TGridRegion& Region, TGridBasis Basis,
                     std::string_view Zip = {});

/// What the CO2 description of the results and the report adds for a project's region: the ZIP
/// code the region was taken from (" for ZIP code 03850") and the attribution of the national
/// averages (". Source: Ember (2025), ...") when the project uses a life-cycle factor, which
/// only that table gives; empty otherwise. The region, edition and basis are in the factor's
/// description already.
std::string GridRegionAttributionSuffix(const TProjectState& State);

/// The note under the CO2 figures for a project's region, with the factor the project uses;
/// empty when there is none, it is not in `Regions` or the project uses a fuel's factor.
std::string ProjectGridRegionNote(const TGridRegionTable& Regions, const TProjectState& State);

} // namespace dravent
