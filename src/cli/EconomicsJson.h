#pragma once

#include "Commands.h"

#include "engine/LifeCycleEconomics.h"

#include <cstddef>
#include <optional>
#include <string>

namespace dravent::cli {

/// Economics inputs given on the command line; they replace the project's for one run.
struct TEconomicsOverrides {
    std::optional<int> StudyPeriod;
    std::optional<double> DiscountRatePercent;
    std::optional<double> EscalationPercent;

    TEconomicsInputs Apply(TEconomicsInputs Inputs) const;
};

/// Reads "--study-period N", "--discount-rate PCT" or "--escalation PCT" at `Args[Index]`:
/// 1 when it was one (`Index` then stands on its value), 0 when it is another argument, -1
/// after saying on standard error why its value is wrong.
int ReadEconomicsOption(const TArguments& Args, std::size_t& Index, TEconomicsOverrides& Into);

/// The JSON object of one system's or the project's economics: the inputs used (rates as
/// fractions), the cash flows CF(0) .. CF(n) and the figures. A missing internal rate of
/// return or discounted payback is null, an unbounded ratio "Infinity".
std::string EconomicsJson(const TEconomicsResult& Result);

} // namespace dravent::cli
