#include "ReportCommandSupport.h"

#include "CliSession.h"

#include "util/ParseNumber.h"
#include "util/SystemLocale.h"

namespace dravent::cli {

TResultTextOptions ReportOptions(const TCliSession& Session) {
    TResultTextOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.Separators = ReadSystemLocaleSeparators();
    return Options;
}

bool ParseSystemNumber(const std::string& Text, int& System) {
    // Digits only: the whole-number rule without a sign.
    const std::optional<long long> Value =
        Text.empty() || Text.front() == '+' ? std::nullopt : ParseWholeNumber(Text);
    if (!Value || *Value < 1 || *Value > TProjectState::MaxSystems)
        return false;
    System = static_cast<int>(*Value);
    return true;
}

} // namespace dravent::cli
