#pragma once

#include "dutylog/DutyBinning.h"
#include "engine/DutyCycleSource.h"
#include "engine/EnergySystem.h"

#include <array>
#include <string>

namespace dravent {

/// The flow points of a system, the bins of a log's duty cycle.
std::array<int, DutyPointCount> SystemFlowPoints(const TEnergySystem& System);

/// Where a duty cycle binned from `Log` came from (`Path` may name folders; only the file
/// name is kept).
TDutyCycleSource MakeDutySource(const std::string& Path, const TLogData& Log, std::size_t Column,
                                TLoggedQuantity Quantity, const TDutyCycle& Cycle);

/// Gives a system the duty of each flow point, the hours per year (its hours are then given
/// per year) and the source; the flow points and everything else stay as they are.
void ApplyDutyCycle(TEnergySystem& System, const TDutyCycle& Cycle, const TDutyCycleSource& Source);

/// The day/month order of the user's locale as the environment names it (LANG, LC_ALL,
/// LC_TIME); month first when it names none or a year-first one.
TDateOrder UserLocaleDateOrder();

} // namespace dravent
