#pragma once

#include "util/LocaleSeparators.h"

#include <QLocale>

namespace dravent::gui {

/// The separators that windows use for numbers, taken from a Qt locale (by default the one the
/// user's environment names). A separator that is not a single byte, or two equal ones, leave
/// "." and "," in use, as for the command-line program.
TLocaleSeparators QtLocaleSeparators(const QLocale& Locale = QLocale());

} // namespace dravent::gui
