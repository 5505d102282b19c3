#pragma once

#include <string>
#include <string_view>

namespace dravent {

// Number texts of project files. The reader keeps every number of a file as a single (a
// 32-bit float); these texts make sure a save gives back exactly the single that was read or
// entered, so that saving never changes a result.

/// The text a project file holds for a single: plain "." notation with at least
/// `FormatDecimals` decimals and, when the value has more, the shortest decimals that read
/// back as the same single (1e-45 comes out as 0.000...001, never in exponent notation).
/// A value read from a file the program wrote keeps its text, since that text had the
/// format's decimals. Infinities and NaN keep the fixed text of the format's decimals.
std::string FileNumberText(float Value, int FormatDecimals);

/// The motor power as the reader takes it from a file's text: the single of the text in
/// horsepower and the kilowatts it gives.
struct TMotorPowerFigures {
    float Hp = 0;
    float Kw = 0;
    bool operator==(const TMotorPowerFigures&) const = default;
};

/// Whether the reader takes a motor power text's kilowatts straight from the text: in a kW
/// project, when the text has more decimals than the format (a file written before has
/// exactly the format's decimals and keeps its old reading).
bool MotorPowerKwFromText(std::string_view Text, int FormatDecimals, bool PowerInKw);

/// The motor power a horsepower text gives as the reader reads it: the horsepower single of
/// `Hp` and its kilowatts, or, where MotorPowerKwFromText, the kilowatts of the text itself
/// (and the horsepower they give).
TMotorPowerFigures MotorPowerOfText(double Hp, bool KwFromText);

/// The horsepower text of a motor power: in a kW project a text that reads back as exactly
/// `Hp` and `Kw` (so a typed 30 kW stays 30 kW), else FileNumberText of `Hp`.
std::string MotorPowerFileText(float Hp, float Kw, int FormatDecimals, bool PowerInKw);

} // namespace dravent
