#pragma once

#include "report/ShowSystemResults.h"

#include <array>
#include <string>

namespace dravent {

class TProjectState;

/// What the project-information summary shows of the open project.
struct TProjectSummary {
    std::string Project; // FIELD01
    std::string Contact; // FIELD02
    std::string Title;   // FIELD03
    std::string Company; // FIELD04
    std::string SystemType;
    std::string SystemsDefined;
    /// Present01, Drive01, SAVE01, PAYBACK01, Present01_CO2, Drive01_CO2, SAVE01_CO2.
    std::array<std::string, 7> Values;
    std::string Co2Text;     // CO2LABELMAIN
    std::string WeightUnits; // WEIGHTLABELMAIN

    /// The summary of the project: the totals of system 1 for a single-system project, the
    /// project overview for a multi-system one, "<NA>" without systems.
    static TProjectSummary Of(TProjectState& State, const TResultTextOptions& Options);
};

} // namespace dravent
