#pragma once

#include "util/LocaleSeparators.h"

#include <functional>

namespace dravent {

class TProjectState;
class TResultTexts;

/// Program settings that change how results are written.
struct TResultTextOptions {
    /// Energy in MWh when large (the setup's automatic power unit selection).
    bool AutoPowerUnit = false;
    /// Separators of the numbers shown.
    TLocaleSeparators Separators{};
    /// Fills the graphs of the system; called once the captions and inputs are written and
    /// before the results, so the graphs can read the system's names from the texts.
    std::function<void(int System)> FillGraphs;
};

/// Writes every result text of `System` and the project totals beside it, comparing
/// `CompareMethod` (2..6; the wizard passes 3, present control) against the drive. Writes
/// nothing and answers false for a system outside the project, another method, or a system
/// the project cannot hand its parameters to.
bool ShowSystemResults(TResultTexts& Texts, TProjectState& State, const TResultTextOptions& Options,
                       int System, int CompareMethod);

} // namespace dravent
