#pragma once

#include "project/ProjectState.h"

namespace dravent {

/// Kilograms in a pound (exact, by definition).
inline constexpr double KgPerPound = 0.45359237;
/// Kilopascals in a foot of water column (0.3048 m x 9.80665 m/s2 x 1000 kg/m3).
inline constexpr double KpaPerFootOfWater = 0.3048 * 9.80665;

/// Switches the project between English and metric units by converting every value that
/// carries a unit of the unit system, so that each one means the same quantity afterwards:
/// the four CO2 factors of the analysis and their inputs (lb/kWh <-> kg/kWh) and each
/// system's minimum and design head, with the editor's minimum-head input (ft.wg. <-> kPa).
/// Results in SI units are unchanged. Nothing happens when the project is in `ToMetric`'s
/// unit system already.
void ConvertProjectUnits(TProjectState& State, bool ToMetric);

/// A CO2 factor per kWh converted between pounds and kilograms.
double ConvertCo2Factor(double Factor, bool ToMetric);
/// A head converted between feet of water and kilopascals.
double ConvertHead(double Head, bool ToMetric);

/// The largest value numbered input `Input` takes in the project's unit system. The
/// catalogue's limits are in English units; in metric units the minimum head's is converted
/// to kilopascals (rounded up at the input's decimals, so a value shown at the limit reads
/// back within it).
double InputMaximum(const TParameterCatalogue& Catalogue, int Input, bool Metric);

} // namespace dravent
