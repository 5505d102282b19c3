/*
 * Writes doubles as text that does not depend on the locale, using std::to_chars, and rounds
 * doubles by a round trip through text. PlainFixed is the base for PlainFewestDecimals and
 * ByteSizeText.
 */
#include "util/PlainNumber.h"

#include <algorithm>
#include <charconv>

namespace dravent {

std::string PlainFixed(double Value, int Decimals) {
    char Buffer[400]; // room for the largest double in fixed notation
    Decimals = std::clamp(Decimals, 0, 20);
    const auto [End, Ec] =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::fixed, Decimals);
    if (Ec != std::errc())
        return {};
    std::string Text(Buffer, End);
    // Text made only of "-", "0" and "." is a negative value that rounded to zero, so its sign is
    // dropped.
    if (Text.size() > 1 && Text[0] == '-' && Text.find_first_not_of("-0.") == std::string::npos)
        Text.erase(0, 1);
    return Text;
}

std::string PlainRoundTrip(double Value) {
    char Buffer[64];
    const auto [End, Ec] = std::to_chars(Buffer, Buffer + sizeof Buffer, Value);
    return Ec == std::errc() ? std::string(Buffer, End) : std::string();
}

double RoundSignificant15(double Value) {
    char Buffer[64];
    // Precision 14 in scientific form gives 15 significant digits. Reading the text back gives the
    // rounded double; if either step fails, Value comes back unchanged.
    const auto [End, Ec] =
        std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::scientific, 14);
    if (Ec != std::errc())
        return Value;
    double Rounded = Value;
    const auto Read = std::from_chars(Buffer, End, Rounded);
    return Read.ec == std::errc() ? Rounded : Value;
}

std::string PlainFewestDecimals(double Value, int MinDecimals, int MaxDecimals) {
    const std::string Widest = PlainFixed(Value, MaxDecimals);
    // Tries decimal counts upward and takes the first whose text, padded with zeros, equals the
    // widest. For 21.998 at 1..2 the widest is "22.00", so "22.0" is taken. If MinDecimals is not
    // below MaxDecimals, the widest is returned.
    for (int Decimals = MinDecimals; Decimals < MaxDecimals; ++Decimals) {
        std::string Text = PlainFixed(Value, Decimals);
        // Equal when the wider text only appends zeros.
        std::string Padded = Text;
        if (Decimals == 0)
            Padded += '.';
        Padded.append(static_cast<std::size_t>(MaxDecimals - Decimals), '0');
        if (Padded == Widest)
            return Text;
    }
    return Widest;
}

std::string ByteSizeText(std::uintmax_t Bytes) {
    constexpr std::uintmax_t Mebibyte = 1024 * 1024;
    if (Bytes < Mebibyte)
        return std::to_string(Bytes) + " bytes";
    if (Bytes % Mebibyte == 0)
        return std::to_string(Bytes / Mebibyte) + " MiB";
    // Other sizes get one decimal: 50,000,000 bytes is about 47.68 MiB, shown as "47.7 MiB".
    return PlainFixed(static_cast<double>(Bytes) / Mebibyte, 1) + " MiB";
}

} // namespace dravent
