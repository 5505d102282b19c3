#pragma once

#include "util/LocaleSeparators.h"

namespace dravent {

/// The separators of a C locale's numeric conventions (`localeconv`). A separator that is
/// missing, empty or longer than one byte leaves "." and "," in use, as do two equal ones.
TLocaleSeparators SeparatorsFromLocaleConv(const char* DecimalPoint, const char* ThousandsSep);

/// The separators of the user's locale as the environment names it (LANG, LC_ALL,
/// LC_NUMERIC). The program's own C locale is restored afterwards, so number conversions
/// elsewhere keep using ".".
TLocaleSeparators ReadSystemLocaleSeparators();

} // namespace dravent
