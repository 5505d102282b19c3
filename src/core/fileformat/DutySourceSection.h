#pragma once

#include "engine/DutyCycleSource.h"
#include "engine/EnergySystem.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

// The "[MEASURED DUTY CYCLE]" section of a project file: for each system whose duty cycle was
// binned from a log, where it came from. It follows the last system item, so readers that do
// not know it take its lines for data lines of "SYSTEM ITEM END" and skip them; it is written
// only when a system has such a source. Its lines, one group per system:
//
//   [MEASURED DUTY CYCLE]
//   SYSTEM=2                     the 2nd system in file order; opens the group
//   FILE=pump-p1.csv             the log's file name
//   FIRST=2026-03-01 00:15:00    the first and last time of the samples
//   LAST=2026-03-31 23:45:00
//   SAMPLES=2976
//   QUANTITY=speed               flow, speed or power
//   COLUMN=Pump P-1 Speed [%]    the value column

/// The groups the section of a file gave, with the line of each SYSTEM line.
struct TDutySourceLines {
    struct TEntry {
        int System = 0;
        int Line = 0;
        TDutyCycleSource Source;
    };
    std::vector<TEntry> Entries;
};

inline constexpr std::string_view DutySourceSectionName = "MEASURED DUTY CYCLE";
/// The error a bad line of the section is reported with.
inline constexpr const char* DutySourceError = "MEASURED DUTY CYCLE ERROR";

/// Reads a data line of the section (`Raw` as written, `Key` in key form). Answers null when it
/// was read (blank lines are), else the error to report for the line.
const char* ReadDutySourceLine(const std::string& Raw, std::string_view Key, int Line,
                               TDutySourceLines& Data);

/// Checks each group (a system the file has, named once, a file name, at least 10 samples, a
/// known quantity) and gives its source to the system. Answers the line of the first group
/// that breaks a rule (nothing is given then), else 0.
int ApplyDutySources(const TDutySourceLines& Data,
                     const std::vector<std::unique_ptr<TEnergySystem>>& Systems);

/// The section's lines for `Systems` in file order, without line ends; none when no system has
/// a source.
std::vector<std::string> DutySourceSectionLines(const std::vector<const TEnergySystem*>& Systems);

} // namespace dravent
