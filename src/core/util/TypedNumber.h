#pragma once

#include "util/LocaleSeparators.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

// The one rule by which every number field of the windows reads what the user typed.
//
// A typed number is digits with an optional leading sign, the locale's decimal mark before
// the decimals and, in the whole part only, the locale's thousands separator between groups
// of three digits ("1.234.567,5" in a German locale, "1,234,567.5" in an American one).
// Blanks around the number are dropped. Exponents ("1e9"), letters and any other character
// make the text no number.
//
// A text with "." or "," can often be read the other way as well ("2.500" is 2500 in a German
// locale and 2.5 where "." is the decimal mark). The locale's reading is kept when it is a
// number; a text that is a number only the other way ("3.5" in a German locale) is read that
// way. Whenever the two readings differ, the note says in words which value was kept.

/// What a typed text reads as.
struct TTypedNumber {
    /// The value kept; none when the text is no number (or empty).
    std::optional<double> Value;
    /// The typed digits with "." as decimal mark and no grouping ("2500", "3.5"): what files
    /// and the plain "." rule read. Keeps the digits as typed ("20.0" stays "20.0").
    std::string Plain;
    /// Which reading was kept when another one would differ, or why the text is no number;
    /// empty otherwise.
    std::string Note;
};

/// Reads `Text` as typed in a field of a window of the locale with `Separators`.
TTypedNumber ReadTypedNumber(std::string_view Text, const TLocaleSeparators& Separators);

/// Whether `C` may stand in a number field at all (digits, signs, "." and ",", and the
/// locale's separators); a field refuses every other character as it is typed or pasted.
bool IsNumberFieldCharacter(char C, const TLocaleSeparators& Separators);

/// Why a text with a character a number field refuses is no number, in words.
std::string RefusedNumberText(std::string_view Text, const TLocaleSeparators& Separators);

/// A plain number text ("." decimal mark, no grouping, as files and the catalogue write it)
/// as a field of the locale shows it: the decimal mark replaced, digits unchanged.
std::string LocaleFieldText(std::string_view Plain, const TLocaleSeparators& Separators);

/// `Value` with the locale's decimal mark, grouping (unless `Group` is false) and no more
/// decimals than it needs (at most `MaxDecimals`): 7.5 gives "7,5" in a German locale, 2500
/// gives "2.500".
std::string ShortLocaleNumber(double Value, const TLocaleSeparators& Separators,
                              int MaxDecimals = 6, bool Group = true);

} // namespace dravent
