#include "fileformat/FileNumbers.h"

#include "engine/EnergySystem.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <optional>

namespace dravent {

namespace {

/// The single a file text gives, read as the reader reads it (a double, then a single).
std::optional<float> SingleOfText(const std::string& Text) {
    const std::optional<double> Number = ParsePlainNumber(Text);
    if (!Number || !(std::fabs(*Number) <= static_cast<double>(FLT_MAX)))
        return std::nullopt;
    return static_cast<float>(*Number);
}

/// `Text` with zeros appended up to `Decimals` decimals.
std::string PadDecimals(std::string Text, int Decimals) {
    if (Decimals <= 0)
        return Text;
    std::size_t Point = Text.find('.');
    if (Point == std::string::npos) {
        Point = Text.size();
        Text += '.';
    }
    const auto Have = static_cast<int>(Text.size() - Point - 1);
    if (Have < Decimals)
        Text.append(static_cast<std::size_t>(Decimals - Have), '0');
    return Text;
}

/// Fixed text of any number of decimals (PlainFixed stops at 20); a double carries at most
/// 1074 binary, so as many decimal, places.
std::string FixedAnyDecimals(double Value, int Decimals) {
    std::array<char, 1500> Buffer{};
    const auto [End, Ec] = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                                         std::chars_format::fixed, Decimals);
    return Ec == std::errc() ? std::string(Buffer.data(), End) : std::string();
}

int DecimalsOf(std::string_view Text) {
    const std::size_t Point = Text.find('.');
    if (Point == std::string_view::npos)
        return 0;
    int Count = 0;
    for (std::size_t i = Point + 1; i < Text.size() && Text[i] >= '0' && Text[i] <= '9'; ++i)
        ++Count;
    return Count;
}

} // namespace

std::string FileNumberText(float Value, int FormatDecimals) {
    // The format's decimals first: that is the text a file written before holds, so such a
    // file saves byte-identical. A value with more decimals (typed, converted or read from a
    // file with more) gets the shortest fixed text that reads back as the same single, so a
    // save never rounds a value and never changes a result.
    const std::string Fixed = PlainFixed(Value, FormatDecimals);
    if (!std::isfinite(Value) || SingleOfText(Fixed) == Value)
        return Fixed;
    std::array<char, 64> Buffer{};
    const auto [End, Ec] = std::to_chars(Buffer.data(), Buffer.data() + Buffer.size(), Value,
                                         std::chars_format::fixed);
    std::string Shortest = Ec == std::errc() ? std::string(Buffer.data(), End) : std::string();
    if (SingleOfText(Shortest) != Value) {
        // Reading through a double may round the other way: the exact decimal expansion of
        // the single always reads back.
        Shortest = FixedAnyDecimals(Value, 160);
        Shortest.erase(Shortest.find_last_not_of('0') + 1);
        if (Shortest.back() == '.')
            Shortest.pop_back();
    }
    return PadDecimals(Shortest, FormatDecimals);
}

bool MotorPowerKwFromText(std::string_view Text, int FormatDecimals, bool PowerInKw) {
    return PowerInKw && DecimalsOf(Text) > FormatDecimals;
}

TMotorPowerFigures MotorPowerOfText(double Hp, bool KwFromText) {
    // The engine's setters: the horsepower gives the kilowatts; kilowatts of the text that
    // differ give the horsepower in turn.
    TMotorPowerFigures F;
    F.Hp = static_cast<float>(Hp);
    F.Kw = static_cast<float>(static_cast<double>(F.Hp) * KwPerHp);
    if (KwFromText) {
        const auto Kw = static_cast<float>(Hp * KwPerHp);
        if (Kw != F.Kw) {
            F.Kw = Kw;
            F.Hp = static_cast<float>(static_cast<double>(Kw) / KwPerHp);
        }
    }
    return F;
}

std::string MotorPowerFileText(float Hp, float Kw, int FormatDecimals, bool PowerInKw) {
    const std::string HpText = FileNumberText(Hp, FormatDecimals);
    if (!PowerInKw || !std::isfinite(Hp) || !std::isfinite(Kw))
        return HpText;
    const TMotorPowerFigures Wanted{Hp, Kw};
    auto GivesBack = [&](const std::string& Text) {
        const std::optional<double> Number = ParsePlainNumber(Text);
        return Number && MotorPowerOfText(
                             *Number, MotorPowerKwFromText(Text, FormatDecimals, true)) == Wanted;
    };
    if (GivesBack(HpText))
        return HpText;
    // The horsepower of the kilowatts, with as few decimals beyond the format's as give
    // both figures back.
    const double Exact = static_cast<double>(Kw) / KwPerHp;
    for (int Decimals = FormatDecimals + 1; Decimals <= FormatDecimals + 17; ++Decimals) {
        const std::string Text = FixedAnyDecimals(Exact, Decimals);
        if (GivesBack(Text))
            return Text;
    }
    return HpText;
}

} // namespace dravent
