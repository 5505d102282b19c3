#pragma once

#include "engine/LifeCycleEconomics.h"
#include "util/LocaleSeparators.h"

#include <string>
#include <vector>

namespace dravent {

/// One caption and its value as the economics page of the report shows them.
struct TEconomicsLine {
    std::string Caption;
    std::string Value;
};

/// The inputs the figures were computed with: study period, discount rate, escalation, years
/// of yearly incentives and the maintenance change.
std::vector<TEconomicsLine> EconomicsInputLines(const TEconomicsInputs& Inputs,
                                                const std::string& CurrencySymbol,
                                                const TLocaleSeparators& Separators);

/// NPV, IRR ("none" without one), SIR, AIRR, discounted payback ("not within the study
/// period"), simple payback and the life-cycle costs of the present and the drive system.
std::vector<TEconomicsLine> EconomicsFigureLines(const TEconomicsResult& Result,
                                                 const std::string& CurrencySymbol,
                                                 const TLocaleSeparators& Separators);

/// "3.333 Years"; "Never" when the savings never pay the investment back. Unlike the classic
/// payback text it has no "> 5 Years": the study period is longer than five years.
std::string EconomicsPaybackText(double Years);

/// "3 %", "2.5 %", "-1.25 %": a percentage with the decimals it needs (at most two).
std::string EconomicsPercentText(double Percent);

/// One row of the sensitivity table: the input, its changes and the figures at both ends.
struct TSensitivityLine {
    std::string Input;  // "Energy rate"
    std::string Change; // "-20 % / +20 %"
    std::string NpvLow, NpvHigh, PaybackLow, PaybackHigh;
};

/// The base case first ("Base case", no change), then the rows in the sensitivity's order.
std::vector<TSensitivityLine> SensitivityLines(const TSensitivity& Sensitivity,
                                               const std::string& CurrencySymbol,
                                               const TLocaleSeparators& Separators);

} // namespace dravent
