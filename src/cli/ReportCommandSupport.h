#pragma once

#include "report/ShowSystemResults.h"

#include <string>

namespace dravent::cli {

class TCliSession;

/// How the result texts are written for the session: its automatic power unit setting and
/// the separators of the user's locale.
TResultTextOptions ReportOptions(const TCliSession& Session);

/// A system number 1..250 written in digits.
bool ParseSystemNumber(const std::string& Text, int& System);

} // namespace dravent::cli
