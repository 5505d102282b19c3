/*
 * Helpers shared by the report commands: the result-text options built from the session setting
 * and the locale's separators, the result texts of one system, and the reading of a system number.
 */
#include "ReportCommandSupport.h"

#include "CliSession.h"

#include "engine/FlowControlMethods.h"
#include "report/ResultTexts.h"
#include "util/ParseNumber.h"
#include "util/SystemLocale.h"

#include <cstdio>

namespace dravent::cli {

TResultTextOptions ReportOptions(const TCliSession& Session) {
    TResultTextOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.Separators = ReadSystemLocaleSeparators();
    return Options;
}

bool ShowResultsOfSystem(TCliSession& Session, TResultTexts& Texts, int System) {
    Texts.ClearResultTexts();
    // Texts is cleared first, so the texts of an earlier system do not remain after this call.
    if (ShowSystemResults(Texts, Session.State, ReportOptions(Session), System,
                          CalculationMethod::PresentControl))
        return true;
    // The message tells a number beyond the project's system count apart from a system that exists
    // but fails to calculate.
    if (System > Session.State.GetSystemCount())
        std::fprintf(stderr, "System %d is not in the project; it has %d system(s).\n", System,
                     Session.State.GetSystemCount());
    else
        std::fprintf(stderr, "System %d cannot be calculated.\n", System);
    return false;
}

bool ParseSystemNumber(const std::string& Text, int& System) {
    // Digits only: the whole-number rule without a sign.
    const std::optional<long long> Value =
        Text.empty() || Text.front() == '+' ? std::nullopt : ParseWholeNumber(Text);
    // Zero and negative numbers fail the lower bound; the upper bound is the project's system
    // limit.
    if (!Value || *Value < 1 || *Value > TProjectState::MaxSystems)
        return false;
    System = static_cast<int>(*Value);
    return true;
}

} // namespace dravent::cli
