#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dravent {

// International efficiency classes of line-operated induction motors (IE1 standard, IE2 high,
// IE3 premium, IE4 super premium) by pole count, supply frequency and rated power. The nominal
// full-load efficiency of a class comes from the cubic in x = log10(P / 1 kW) that the EU and UK
// ecodesign rules for motors publish with its coefficients (one set from 0.12 kW to below
// 0.75 kW, one from 0.75 kW to 200 kW; from 200 kW to 1000 kW the value at 200 kW), rounded to
// one decimal as the classes' tables list them. At 60 Hz the classes follow the North American
// tables (SixtyHertzMotorEfficiencies.h).

enum class TMotorClass : std::uint8_t { None = 0, IE1 = 1, IE2 = 2, IE3 = 3, IE4 = 4 };

/// A system's motor class: none by default (the efficiency default then comes from the US
/// table of standard and premium motors).
struct TMotorClassChoice {
    TMotorClass Class = TMotorClass::None;
    std::uint8_t Poles = 4; ///< 2, 4, 6 or 8
    std::uint8_t Hz = 50;   ///< 50 or 60

    bool Chosen() const { return Class != TMotorClass::None; }
    bool operator==(const TMotorClassChoice&) const = default;
};

/// The smallest and largest rated power the classes cover, in kW.
inline constexpr double MotorClassMinimumKw = 0.12;
inline constexpr double MotorClassMaximumKw = 1000.0;

/// "IE1" .. "IE4"; empty for none.
std::string_view MotorClassName(TMotorClass Class);
/// The class of "IE1" .. "IE4" (case-insensitive); nothing for any other text.
std::optional<TMotorClass> MotorClassOfName(std::string_view Name);
bool ValidMotorPoles(long long Poles);
bool ValidMotorHz(long long Hz);

/// "IE3, 4 poles, 50 Hz"; empty without a class.
std::string MotorClassText(const TMotorClassChoice& Choice);

/// The nominal efficiency of a class, or why there is none.
struct TNominalEfficiency {
    std::optional<double> Percent; ///< rounded to one decimal
    std::string Error;             ///< "... cover 0.12 kW to 1000 kW", ...
};

/// The nominal full-load efficiency in percent of a motor of class `Class` with `Poles` poles
/// on a `Hz` supply rated `Kw`. No value (and the reason) for a power outside 0.12 .. 1000 kW,
/// a pole count other than 2, 4, 6 or 8, a frequency other than 50 or 60 Hz, and where the
/// program holds no figures: at 50 Hz IE1 other than 2 and 4 poles from 0.75 kW; at 60 Hz all
/// but IE2 and IE3 (not 8 poles) from 1 hp to 200 hp.
TNominalEfficiency NominalMotorEfficiency(TMotorClass Class, int Poles, int Hz, double Kw);

/// The same for a system's choice; nothing without a class.
TNominalEfficiency NominalMotorEfficiency(const TMotorClassChoice& Choice, double Kw);

} // namespace dravent
