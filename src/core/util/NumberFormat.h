#pragma once

#include "util/LocaleSeparators.h"
#include "util/ParseNumber.h" // ParseLocaleNumber reads what these functions show

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

// Number texts for windows and reports.
//
// Every formatter rounds half away from zero to `Decimals` digits after the point (a whole
// number for 0 or fewer; at most MaxFormatDecimals). A double is rounded from its 15
// significant digits and a single from its shortest exact text, so a value such as 1.005 or
// 2.675 rounds the way it reads. Thousands are grouped on the rounded digits (999.996 at two
// decimals gives "1,000.00"). A negative value gets a leading "-", unless it rounds to zero.
// Infinities and NaN give "-": a value that is no number shows as a dash.

inline constexpr int MaxFormatDecimals = 20;

/// A double with the locale's decimal separator and thousands grouping: "1,234,567.89".
std::string FormatNumber(int Decimals, double Value, const TLocaleSeparators& Separators);

/// A single with a "." before the decimals whatever the locale, and the locale's thousands
/// grouping: "1,800.00", or "1.800.00" when the thousands separator is ".".
std::string FormatNumberSingle(int Decimals, float Value, const TLocaleSeparators& Separators);

/// A number typed or shown in a window (read by ParseLocaleNumber) formatted as FormatNumber
/// does; a text that is not a number comes back unchanged.
std::string FormatNumberText(std::string_view Text, int Decimals,
                             const TLocaleSeparators& Separators);

/// Plain fixed-point text with "." and no grouping, padded with leading blanks to `Width`
/// characters (a longer text is not cut): FormatFixed(8, 2, 3.14159f) gives "    3.14".
std::string FormatFixed(int Width, int Decimals, float Value);

} // namespace dravent
