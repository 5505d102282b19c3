#pragma once

#include "util/LocaleSeparators.h"

#include <ctime>
#include <locale>
#include <string>

namespace dravent {

/// The separators of a C locale's numeric conventions (`localeconv`). A separator that is
/// missing, empty or longer than one byte leaves "." and "," in use, as do two equal ones.
TLocaleSeparators SeparatorsFromLocaleConv(const char* DecimalPoint, const char* ThousandsSep);

/// The separators of the user's locale as the environment names it (LANG, LC_ALL,
/// LC_NUMERIC). The program's own C locale is restored afterwards, so number conversions
/// elsewhere keep using ".".
TLocaleSeparators ReadSystemLocaleSeparators();

/// `When` in the short date format of `Where` (its "%x" date): "05/14/24" in the C locale.
std::string ShortDateText(const std::tm& When, const std::locale& Where);

/// Today's date in the short date format of the user's locale as the environment names it
/// (LANG, LC_ALL, LC_TIME); the C locale's format when it names none that exists.
std::string TodayShortDate();

} // namespace dravent
