#pragma once

#include <string>

namespace dravent {
class TProjectState;
}

namespace dravent::cli {

/// The project and each system's main results as a plain-text table for a terminal: energy
/// before and with the drive, energy saved, cost, demand and total savings, CO2 saved and the
/// simple payback, all identical units of a system included; a project line totals them.
std::string ProjectResultsTable(TProjectState& State);

} // namespace dravent::cli
