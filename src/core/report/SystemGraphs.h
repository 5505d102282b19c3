#pragma once

#include "report/Graphs.h"

#include <optional>
#include <string>

namespace dravent {

class TProjectState;
class TResultTexts;

/// The graph settings of the open project: its units, its currency and the automatic power
/// unit selection of the program settings.
TGraphOptions ProjectGraphOptions(const TProjectState& State, bool AutoPowerUnit);

/// The names the graphs print, as the result texts hold them for the system on view.
TGraphTexts ResultGraphTexts(const TResultTexts& Texts, const std::string& ProjectName);

/// Every graph of `System` against the present control, from its analysis and the result
/// texts written for it; none when the system cannot be calculated.
std::optional<TGraphSet> BuildSystemGraphs(TProjectState& State, const TResultTexts& Texts,
                                           const TGraphOptions& Options,
                                           const std::string& ProjectName, int System);

} // namespace dravent
