/*
 * Reads numbers by three rules that build on one another. The locale rule rewrites its text into
 * plain form and passes it to the plain rule. The plain and whole-number rules check the shape
 * themselves and leave the conversion to std::from_chars, which ignores the locale. Each result is
 * empty when the text is no number.
 */
#include "util/ParseNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace dravent {

namespace {

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool IsBlank(char C) {
    return C == ' ' || C == '\t' || C == '\r' || C == '\n';
}

/// The text without one leading "+" (from_chars reads only "-").
std::string_view WithoutPlus(std::string_view Text) {
    if (!Text.empty() && Text.front() == '+')
        Text.remove_prefix(1);
    return Text;
}

/// Whether the text has the shape of the plain rule.
bool PlainShape(std::string_view Text) {
    // Walks through the sign, integer digits, an optional fraction and an optional exponent. At
    // least one mantissa digit is needed, so "." and "-.e5" fail while ".5" and "5." pass.
    std::size_t i = 0;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
        ++i;
    std::size_t Digits = 0;
    while (i < Text.size() && IsDigit(Text[i]))
        ++i, ++Digits;
    if (i < Text.size() && Text[i] == '.') {
        ++i;
        while (i < Text.size() && IsDigit(Text[i]))
            ++i, ++Digits;
    }
    if (Digits == 0)
        return false;
    if (i < Text.size() && (Text[i] == 'e' || Text[i] == 'E')) {
        ++i;
        if (i < Text.size() && (Text[i] == '+' || Text[i] == '-'))
            ++i;
        std::size_t ExponentDigits = 0;
        while (i < Text.size() && IsDigit(Text[i]))
            ++i, ++ExponentDigits;
        if (ExponentDigits == 0)
            return false;
    }
    // Anything left over, such as the "x" of "0x1" or a trailing blank, makes the text no number.
    return i == Text.size();
}

} // namespace

std::optional<long long> ParseWholeNumber(std::string_view Text) {
    const std::string_view Number = WithoutPlus(Text);
    // After a "+" only digits may follow: "+-5" is no number.
    if (Number.empty() || (Number.size() != Text.size() && !IsDigit(Number.front())))
        return std::nullopt;
    long long Value = 0;
    const char* End = Number.data() + Number.size();
    const auto [Stop, Error] = std::from_chars(Number.data(), End, Value);
    // An out-of-range value sets Error, and a stray character leaves Stop short of End; either one
    // gives no number.
    if (Error != std::errc() || Stop != End)
        return std::nullopt;
    return Value;
}

std::optional<double> ParsePlainNumber(std::string_view Text) {
    if (!PlainShape(Text))
        return std::nullopt;
    const std::string_view Number = WithoutPlus(Text);
    double Value = 0;
    const char* End = Number.data() + Number.size();
    const auto [Stop, Error] =
        std::from_chars(Number.data(), End, Value, std::chars_format::general);
    // A value out of range, which from_chars reports through Error, or any non-finite result
    // counts as no number.
    if (Error != std::errc() || Stop != End || !std::isfinite(Value))
        return std::nullopt;
    return Value;
}

std::optional<double> ParseLocaleNumber(std::string_view Text,
                                        const TLocaleSeparators& Separators) {
    std::string Plain;
    Plain.reserve(Text.size());
    for (char C : Text) {
        // Thousands separators are dropped wherever they stand, and the decimal separator becomes
        // '.'. With ',' as decimal and '.' as thousands, "1.234,5" becomes "1234.5".
        if (C == Separators.Thousand)
            continue;
        Plain += C == Separators.Decimal ? '.' : C;
    }
    std::string_view Number = Plain;
    while (!Number.empty() && IsBlank(Number.front()))
        Number.remove_prefix(1);
    while (!Number.empty() && IsBlank(Number.back()))
        Number.remove_suffix(1);
    const std::optional<double> Value = ParsePlainNumber(Number);
    // Since -0 compares equal to 0, "-0" returns a positive 0.0.
    if (Value && *Value == 0)
        return 0.0;
    return Value;
}

} // namespace dravent
