#pragma once

#include "report/ShowSystemResults.h"

#include <string>

namespace dravent::cli {

class TCliSession;

/// How the result texts are written for the session: its automatic power unit setting and
/// the separators of the user's locale.
TResultTextOptions ReportOptions(const TCliSession& Session);

/// Writes the result texts of `System` of the opened project into `Texts`; false (after saying
/// why on standard error) for a system outside the project or one that cannot be calculated.
bool ShowResultsOfSystem(TCliSession& Session, TResultTexts& Texts, int System);

/// A system number 1..250 written in digits.
bool ParseSystemNumber(const std::string& Text, int& System);

} // namespace dravent::cli
