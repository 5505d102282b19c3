#pragma once

#include "engine/EconomicsInputs.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

class TSettingsStore;

// The project file keeps the economics inputs in a section of their own after the last system
// item, one "NAME=VALUE" line per input, in this order:
//
//   [ECONOMICS]
//   STUDY PERIOD=20          whole years, 1 to 40
//   DISCOUNT RATE=4.5        percent, 0 to 20
//   ESCALATION=-1            percent per year, -5 to 15
//   INCENTIVE YEARS=10       whole years, 0 to 40
//   MAINTENANCE CHANGE=-150  currency per year and unit
//   INFLATION=2.5            percent per year, -5 to 20; only when not 0
//   RATES=NOMINAL            NOMINAL or REAL; only when NOMINAL
//
// Numbers use "." as decimal mark and no grouping. The section is written only while a value
// differs from the program's default, and then with all five lines, so that a file without
// it saves exactly as before. Names are read without regard to case and blanks around them;
// blank lines are skipped; a missing line takes the program's default. Readers that know
// nothing of the section skip it: after "SYSTEM ITEM END" an unknown bracketed line and the
// lines below it are data lines of that section, which are ignored.

inline constexpr char EconomicsSectionName[] = "ECONOMICS";

/// The values a file's economics section carried; an empty one was not in the file.
struct TEconomicsFileValues {
    std::optional<int> StudyPeriod;
    std::optional<double> DiscountRatePercent;
    std::optional<double> EscalationPercent;
    std::optional<int> IncentiveYears;
    std::optional<double> MaintenanceChange;
    std::optional<double> InflationPercent;
    std::optional<bool> NominalRates;
};

/// Reads one data line (in the reader's key form: trimmed, upper case) of the section into
/// `Values`. Empty when the line is fine; otherwise the error the reader reports with the
/// line number, e.g. "ECONOMICS ERROR (STUDY PERIOD MUST BE A WHOLE NUMBER FROM 1 TO 40)".
std::string ReadEconomicsLine(std::string_view KeyFormLine, TEconomicsFileValues& Values);

/// The project's inputs: what the file carried, the defaults for the rest.
TEconomicsInputs EconomicsFromFile(const TEconomicsFileValues& Values,
                                   const TEconomicsInputs& Defaults);

/// The section's lines without line ends, its bracketed name first; none while every value
/// equals its default.
std::vector<std::string> EconomicsSectionLines(const TEconomicsInputs& Values,
                                               const TEconomicsInputs& Defaults);

} // namespace dravent
