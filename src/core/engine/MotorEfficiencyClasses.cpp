/*
 * Gives the nominal full-load efficiency of a motor of a given class, pole count, supply frequency
 * and rated power, or the reason there is none. Inputs are checked in a fixed order, and the first
 * failing check sets the error. 60 Hz is handed to the sixty-hertz lookup. At 50 Hz a cubic in
 * log10 of the power in kW is evaluated, with power above 200 kW held at 200 kW, and the result is
 * rounded to one decimal. Class names map both ways between the enum and "IE1" .. "IE4".
 */
#include "engine/MotorEfficiencyClasses.h"

#include "engine/SixtyHertzMotorEfficiencies.h"

#include "util/PlainNumber.h"
#include "util/Strings.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace dravent {

namespace {

/// eta = A x^3 + B x^2 + C x + D, x = log10(P / 1 kW).
struct TCubic {
    // The coefficients run from the cube down to the constant.
    double A, B, C, D;
};

/// Coefficients by class (IE2, IE3, IE4) and pole count (2, 4, 6, 8) as the EU ecodesign
/// regulation for motors (2019/1781, Annex I) and the UK ecodesign regulations (2021, schedule
/// on motors) publish them, 50 Hz.
constexpr std::array<std::array<TCubic, 4>, 3> SmallMotors = {{
    // 0.12 kW to below 0.75 kW
    {{{22.4864, 27.7603, 37.8091, 82.458},
      {17.2751, 23.978, 35.5822, 84.9935},
      {-15.9218, -30.258, 16.6861, 79.1838},
      {6.4855, 9.4748, 36.852, 70.762}}},
    {{{6.8532, 6.2006, 25.1317, 84.0392},
      {7.6356, 4.8236, 21.0903, 86.0998},
      {-17.361, -44.538, -3.0554, 79.1318},
      {-0.5896, -25.526, 4.2884, 75.831}}},
    {{{-8.8538, -20.3352, 8.9002, 85.0641},
      {8.432, 2.6888, 14.6236, 87.6153},
      {-13.0355, -36.9497, -4.3621, 82.0009},
      {-4.9735, -21.453, 2.6653, 79.055}}},
}};
// Rows are IE2, IE3 and IE4; columns are 2, 4, 6 and 8 poles. The same layout holds for
// SmallMotors.
constexpr std::array<std::array<TCubic, 4>, 3> LargeMotors = {{
    // 0.75 kW to 200 kW
    {{{0.2972, -3.3454, 13.0651, 79.077},
      {0.0278, -1.9247, 10.4395, 80.9761},
      {0.0148, -2.4978, 13.247, 77.5603},
      {2.1311, -12.029, 26.719, 69.735}}},
    {{{0.3569, -3.3076, 11.6108, 82.2503},
      {0.0773, -1.8951, 9.2984, 83.7025},
      {0.1252, -2.613, 11.9963, 80.4769},
      {0.7189, -5.1678, 15.705, 77.074}}},
    {{{0.34, -3.0479, 10.293, 84.8208},
      {0.2412, -2.3608, 8.446, 86.8321},
      {0.3598, -3.2107, 10.7933, 84.107},
      {0.6556, -4.7229, 13.977, 80.247}}},
}};

/// IE1 (standard efficiency), 2 and 4 poles alike, 0.75 kW to 200 kW: these coefficients give
/// the class's listed values from 0.75 kW to 200 kW.
constexpr TCubic StandardTwoAndFourPole = {0.5234, -5.0499, 17.418, 74.3171};

// Powers below this limit use SmallMotors, and powers from it upward use LargeMotors.
constexpr double SmallMotorLimitKw = 0.75;
// Above this power the cubic is evaluated at this power, so the efficiency stays constant up to
// 1000 kW.
constexpr double ConstantFromKw = 200.0;

double Evaluate(const TCubic& Q, double Kw) {
    const double X = std::log10(Kw);
    // At 1 kW x is 0, so the result is D. For example, the IE3, 4-pole entry of LargeMotors gives
    // 83.7025.
    return ((Q.A * X + Q.B) * X + Q.C) * X + Q.D;
}

double OneDecimal(double Percent) {
    // Rounds to the nearest tenth, with halves going away from zero; 83.7025 becomes 83.7.
    return std::round(Percent * 10.0) / 10.0;
}

} // namespace

std::string_view MotorClassName(TMotorClass Class) {
    switch (Class) {
    case TMotorClass::IE1:
        return "IE1";
    case TMotorClass::IE2:
        return "IE2";
    case TMotorClass::IE3:
        return "IE3";
    case TMotorClass::IE4:
        return "IE4";
    case TMotorClass::None:
        break;
    }
    // None and any value outside the enumerators fall through to the empty name, and
    // NominalMotorEfficiency takes that as "no motor class".
    return "";
}

std::optional<TMotorClass> MotorClassOfName(std::string_view Name) {
    // None is not in the list, so an empty name finds no class.
    for (TMotorClass C : {TMotorClass::IE1, TMotorClass::IE2, TMotorClass::IE3, TMotorClass::IE4})
        if (EqualsIgnoreCase(Name, MotorClassName(C)))
            return C;
    return std::nullopt;
}

bool ValidMotorPoles(long long Poles) {
    return Poles == 2 || Poles == 4 || Poles == 6 || Poles == 8;
}

bool ValidMotorHz(long long Hz) {
    return Hz == 50 || Hz == 60;
}

std::string MotorClassText(const TMotorClassChoice& Choice) {
    if (!Choice.Chosen())
        return {};
    // Poles and Hz are one-byte integers, which promote to int, so std::to_string writes their
    // numbers.
    return std::string(MotorClassName(Choice.Class)) + ", " + std::to_string(Choice.Poles) +
           " poles, " + std::to_string(Choice.Hz) + " Hz";
}

TNominalEfficiency NominalMotorEfficiency(TMotorClass Class, int Poles, int Hz, double Kw) {
    TNominalEfficiency Result;
    const std::string Name(MotorClassName(Class));
    if (Name.empty()) {
        Result.Error = "no motor class";
    } else if (!ValidMotorPoles(Poles)) {
        Result.Error = std::to_string(Poles) + " poles: the classes cover 2, 4, 6 and 8 poles";
    } else if (!ValidMotorHz(Hz)) {
        Result.Error = std::to_string(Hz) + " Hz: the classes cover 50 and 60 Hz";
    } else if (!(Kw >= MotorClassMinimumKw && Kw <= MotorClassMaximumKw)) {
        Result.Error = PlainFixed(Kw, 2) + " kW: the classes cover 0.12 kW to 1000 kW";
    } else if (Hz == 60) {
        Result = SixtyHertzNominalEfficiency(Class, Poles, Kw);
    } else if (Class == TMotorClass::IE1) {
        if ((Poles != 2 && Poles != 4) || Kw < SmallMotorLimitKw)
            Result.Error = "IE1 nominal efficiencies are available for 2 and 4 poles from 0.75 "
                           "kW; enter the motor's efficiency";
        else
            Result.Percent =
                OneDecimal(Evaluate(StandardTwoAndFourPole, std::min(Kw, ConstantFromKw)));
    } else {
        // Only IE2 .. IE4 reach this point, so Row is 0 .. 2 (IE2 = 2 maps to 0). Column maps 2,
        // 4, 6 and 8 poles to 0 .. 3.
        const std::size_t Row = static_cast<std::size_t>(Class) - 2;
        const std::size_t Column = static_cast<std::size_t>(Poles / 2 - 1);
        const TCubic& Q =
            Kw < SmallMotorLimitKw ? SmallMotors[Row][Column] : LargeMotors[Row][Column];
        // For example, 500 kW is evaluated as 200 kW.
        Result.Percent = OneDecimal(Evaluate(Q, std::min(Kw, ConstantFromKw)));
    }
    return Result;
}

TNominalEfficiency NominalMotorEfficiency(const TMotorClassChoice& Choice, double Kw) {
    return NominalMotorEfficiency(Choice.Class, Choice.Poles, Choice.Hz, Kw);
}

} // namespace dravent
