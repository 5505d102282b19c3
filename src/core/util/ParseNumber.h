#pragma once

#include "util/LocaleSeparators.h"

#include <optional>
#include <string_view>

namespace dravent {

// Reading numbers from text, by one of three named rules. Every number the program reads
// (files, settings, window fields, command-line arguments) goes through one of them.
//
// - Whole number: an optional "+" or "-" and decimal digits; nothing else.
// - Plain ".": an optional "+" or "-", digits with an optional "." and further digits (one
//   digit at least), an optional exponent ("e" or "E", an optional sign, digits); nothing
//   else. Files and settings write numbers this way whatever the locale.
// - Locale: a number as typed or shown in a window (see ParseLocaleNumber).
//
// The whole-number and plain rules allow no blanks: a caller whose text may carry them
// trims first, as its source requires. "inf", "nan" and hexadecimal are no numbers, and
// neither is a value out of range (beyond a long long; beyond a double, or too small for
// one to hold anything but zero).

/// A whole number.
std::optional<long long> ParseWholeNumber(std::string_view Text);

/// A number by the plain "." rule.
std::optional<double> ParsePlainNumber(std::string_view Text);

/// Reads a number as typed in a window, independent of the regional conversions: every
/// thousands separator is dropped, the decimal separator is read as a decimal point, blanks
/// (spaces, tabs, line ends) around it are dropped, and the rest must be a number by the
/// plain rule. "-0" reads as 0.
std::optional<double> ParseLocaleNumber(std::string_view Text, const TLocaleSeparators& Separators);

} // namespace dravent
