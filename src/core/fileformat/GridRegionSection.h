#pragma once

#include "grid/GridRegionChoice.h"

#include <optional>

namespace dravent {

class TProjectFileWriter;
class TProjectState;
class TSettingsStore;

/// Writes the section when a region is chosen; nothing otherwise.
void WriteGridRegionSection(TProjectFileWriter& Writer, const TGridRegionChoice& Choice);

/// What a read file sets: its region when it has the section; else, when it carries the
/// CO2 choices (`CarriesCarbonFootprint`), no region, since its factor was not taken from
/// one; else the region stays. The region goes to the settings with the other CO2 choices.
void ApplyGridRegionFromFile(TProjectState& State, TSettingsStore& Settings,
                             const std::optional<TGridRegionChoice>& FromFile,
                             bool CarriesCarbonFootprint);

} // namespace dravent
