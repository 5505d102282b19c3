#include "ReportCommandSupport.h"

#include "CliSession.h"

#include "util/SystemLocale.h"

#include <charconv>

namespace dravent::cli {

TResultTextOptions ReportOptions(const TCliSession& Session) {
    TResultTextOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.Separators = ReadSystemLocaleSeparators();
    return Options;
}

bool ParseSystemNumber(const std::string& Text, int& System) {
    int Value = 0;
    const char* End = Text.data() + Text.size();
    const auto [Ptr, Ec] = std::from_chars(Text.data(), End, Value);
    if (Text.empty() || Ec != std::errc() || Ptr != End || Value < 1 ||
        Value > TProjectState::MaxSystems)
        return false;
    System = Value;
    return true;
}

} // namespace dravent::cli
