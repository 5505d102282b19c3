#include "util/NumberFormat.h"

#include "util/ParseNumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dravent {

namespace {

// Significant digits of a double that are read as the value it stands for.
constexpr int DoubleDigits = 15;

// Decimal digits d0 d1 d2 ... of a non-negative finite value: value = d0.d1d2... x 10^Exponent.
struct TDecimalDigits {
    std::string Digits;
    int Exponent = 0;
};

TDecimalDigits SplitScientific(const char* First, const char* Last) {
    TDecimalDigits Result;
    // to_chars gives text such as "1.00500000000000e+00". The point is dropped from the digits,
    // and the signed exponent after 'e' is read as a whole number, including its '+'.
    const char* Mark = std::find(First, Last, 'e');
    for (const char* P = First; P != Mark; ++P)
        if (*P != '.')
            Result.Digits += *P;
    if (Mark != Last)
        Result.Exponent = static_cast<int>(
            ParseWholeNumber(std::string_view(Mark + 1, static_cast<std::size_t>(Last - Mark - 1)))
                .value_or(0));
    return Result;
}

TDecimalDigits DigitsOf(double Value) {
    char Buffer[64];
    // A precision of DoubleDigits - 1 after the point gives 15 significant digits, so 1.005 yields
    // digits 100500000000000 with exponent 0 and rounds the way it reads.
    auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value,
                                      std::chars_format::scientific, DoubleDigits - 1);
    return SplitScientific(Buffer, End);
}

TDecimalDigits DigitsOf(float Value) {
    char Buffer[64];
    // With no precision given, a float comes out in its shortest exact form, such as 3.14159e+00
    // for 3.14159f.
    auto [End, Error] =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific);
    return SplitScientific(Buffer, End);
}

// The digits of N = round(value x 10^Decimals), half away from zero, without leading zeros.
std::string ScaledDigits(const TDecimalDigits& Number, int Decimals) {
    const std::string& Digits = Number.Digits;
    // Keep is the number of leading digits that stay. For 1.005 at 2 decimals, exponent 0 gives
    // Keep 3 and digits "100"; the next digit is 5, so it rounds up to "101".
    const long long Keep = static_cast<long long>(Number.Exponent) + Decimals + 1;
    std::string Scaled;
    // Every digit lies past the last decimal. Only at Keep 0 can the first digit round up: 0.006
    // at 2 decimals (exponent -3) gives "1", meaning 0.01.
    if (Keep <= 0) {
        Scaled.assign(1, (Keep == 0 && !Digits.empty() && Digits[0] >= '5') ? '1' : '0');
    } else if (Keep >= static_cast<long long>(Digits.size())) {
        Scaled = Digits;
        Scaled.append(static_cast<std::size_t>(Keep) - Digits.size(), '0');
    } else {
        Scaled = Digits.substr(0, static_cast<std::size_t>(Keep));
        if (Digits[static_cast<std::size_t>(Keep)] >= '5') {
            // The carry runs from the right. For 9.996 at 2 decimals, "999" turns to "000" and
            // gets a leading "1", giving 1000, shown as 10.00.
            auto Digit = Scaled.rbegin();
            for (; Digit != Scaled.rend() && *Digit == '9'; ++Digit)
                *Digit = '0';
            if (Digit == Scaled.rend())
                Scaled.insert(Scaled.begin(), '1');
            else
                ++*Digit;
        }
    }
    const std::size_t FirstNonZero = Scaled.find_first_not_of('0');
    return FirstNonZero == std::string::npos ? "0" : Scaled.substr(FirstNonZero);
}

std::string InsertThousands(const std::string& Whole, char Thousand) {
    std::string Grouped;
    Grouped.reserve(Whole.size() + Whole.size() / 3);
    for (std::size_t I = 0; I < Whole.size(); ++I) {
        // A separator goes before each digit that has a multiple of three digits after it, so
        // "1234567" becomes "1,234,567".
        if (I > 0 && (Whole.size() - I) % 3 == 0)
            Grouped += Thousand;
        Grouped += Whole[I];
    }
    return Grouped;
}

struct TFormatStyle {
    char Decimal = '.';
    bool Group = false;
    char Thousand = ',';
};

template <typename Real>
std::string FormatReal(int Decimals, Real Value, const TFormatStyle& Style) {
    // No number to show: a dash, never "INF" or "NAN".
    if (!std::isfinite(Value))
        return "-";
    Decimals = std::clamp(Decimals, 0, MaxFormatDecimals);

    std::string Scaled = ScaledDigits(DigitsOf(std::fabs(Value)), Decimals);
    // The sign is decided after rounding, so -0.001 at 2 decimals shows "0.00" and not "-0.00".
    const bool Negative = Value < 0 && Scaled != "0";
    // Zeros are added so at least one whole digit comes before the decimals: a scaled "1" at 2
    // decimals becomes "001", shown as 0.01.
    if (Scaled.size() <= static_cast<std::size_t>(Decimals))
        Scaled.insert(0, static_cast<std::size_t>(Decimals) + 1 - Scaled.size(), '0');

    const std::size_t WholeLength = Scaled.size() - static_cast<std::size_t>(Decimals);
    std::string Whole = Scaled.substr(0, WholeLength);
    std::string Text = Negative ? "-" : "";
    Text += Style.Group ? InsertThousands(Whole, Style.Thousand) : Whole;
    if (Decimals > 0) {
        Text += Style.Decimal;
        Text.append(Scaled, WholeLength, std::string::npos);
    }
    return Text;
}

} // namespace

std::string FormatNumber(int Decimals, double Value, const TLocaleSeparators& Separators) {
    return FormatReal(Decimals, Value, {Separators.Decimal, true, Separators.Thousand});
}

std::string FormatNumberSingle(int Decimals, float Value, const TLocaleSeparators& Separators) {
    return FormatReal(Decimals, Value, {'.', true, Separators.Thousand});
}

std::string FormatNumberText(std::string_view Text, int Decimals,
                             const TLocaleSeparators& Separators) {
    if (const std::optional<double> Value = ParseLocaleNumber(Text, Separators))
        return FormatNumber(Decimals, *Value, Separators);
    return std::string(Text);
}

std::string FormatFixed(int Width, int Decimals, float Value) {
    std::string Text = FormatReal(Decimals, Value, {});
    if (Width > 0 && Text.size() < static_cast<std::size_t>(Width))
        Text.insert(0, static_cast<std::size_t>(Width) - Text.size(), ' ');
    return Text;
}

} // namespace dravent
