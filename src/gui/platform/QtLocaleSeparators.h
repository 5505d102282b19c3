#pragma once

#include "util/LocaleSeparators.h"

class QLocale;

namespace dravent::gui {

/// The separators numbers use in windows for a Qt locale. A grouping mark that is a space of
/// any kind becomes a plain blank (what users type); any other separator that is not one
/// plain character leaves "." and "," in use, as do two equal ones.
TLocaleSeparators SeparatorsOfLocale(const QLocale& Locale);

} // namespace dravent::gui
