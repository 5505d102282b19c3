#pragma once

#include <cstddef>

namespace dravent {

/// Which twin of the calculator: English units, or metric units converted to English units
/// for the formula and back for the result.
enum class TFormulaUnits { English, Metric };

/// The input fields of the calculator, named after their edit boxes, in page order.
enum class TFormulaField {
    // "Horse Power" page ("Power (kW)" in metric units)
    F1,
    FANPRESS,
    FANEFF1,
    GPM,
    PUMPPRES,
    GRAVITY1,
    PUMPEFF1,
    TRQ1,
    SPEED1,
    TRQ2,
    VELO,
    // "Torque"
    HP1,
    SPEED2,
    FORCE1,
    RAD,
    FLT,
    BDT,
    LRT,
    // "AC Motor"
    FREQ,
    POLES,
    SYNCSPEED,
    FULLSPEED,
    // "Ohms Law"
    VOLTS,
    AMPS,
    VOLTS2,
    RES1,
    AMPS2,
    RES2,
    // "Power AC"
    VOLT5,
    CURR5,
    HP5,
    PF5,
    EFF5,
};
inline constexpr std::size_t FormulaFieldCount = static_cast<std::size_t>(TFormulaField::EFF5) + 1;

/// The calculations, named after their result labels, in the order the dialog runs them
/// when it opens.
enum class TFormulaResult {
    FANHP,
    PUMPHP,
    ROTHP,
    LINEARHP,
    TRQ1CALC,
    TRQCALC2,
    TRQCALC3,
    SPD,
    SLIP,
    O1,
    O2,
    O3,
    ACC,
};
inline constexpr std::size_t FormulaResultCount = static_cast<std::size_t>(TFormulaResult::ACC) + 1;

/// Items of the "Select Calculation" choice of the "Power AC" page (`SELAC`).
enum class TAcCalculation { Amperes, Efficiency, PowerFactor, HorsePower, Kw, VoltAmperes };
inline constexpr int AcCalculationCount = 6;

/// The calculation that an input field belongs to (leaving the field runs it).
constexpr TFormulaResult FormulaGroupOf(TFormulaField Field) {
    using F = TFormulaField;
    using R = TFormulaResult;
    switch (Field) {
    case F::F1:
    case F::FANPRESS:
    case F::FANEFF1:
        return R::FANHP;
    case F::GPM:
    case F::PUMPPRES:
    case F::GRAVITY1:
    case F::PUMPEFF1:
        return R::PUMPHP;
    case F::TRQ1:
    case F::SPEED1:
        return R::ROTHP;
    case F::TRQ2:
    case F::VELO:
        return R::LINEARHP;
    case F::HP1:
    case F::SPEED2:
        return R::TRQ1CALC;
    case F::FORCE1:
    case F::RAD:
        return R::TRQCALC2;
    case F::FLT:
    case F::BDT:
    case F::LRT:
        return R::TRQCALC3;
    case F::FREQ:
    case F::POLES:
        return R::SPD;
    case F::SYNCSPEED:
    case F::FULLSPEED:
        return R::SLIP;
    case F::VOLTS:
    case F::AMPS:
        return R::O1;
    case F::VOLTS2:
    case F::RES1:
        return R::O2;
    case F::AMPS2:
    case F::RES2:
        return R::O3;
    case F::VOLT5:
    case F::CURR5:
    case F::HP5:
    case F::PF5:
    case F::EFF5:
        return R::ACC;
    }
    return R::ACC;
}

/// The caption of a field as its page shows it, without the colon; names the field in the
/// messages of the range rules.
constexpr const char* FormulaFieldCaption(TFormulaField Field) {
    using F = TFormulaField;
    switch (Field) {
    case F::F1:
    case F::GPM:
        return "Flow";
    case F::FANPRESS:
    case F::PUMPPRES:
        return "Pressure";
    case F::FANEFF1:
        return "Fan Efficiency";
    case F::GRAVITY1:
        return "Specific Gravity";
    case F::PUMPEFF1:
        return "Pump Efficiency";
    case F::TRQ1:
        return "Torque";
    case F::SPEED1:
    case F::SPEED2:
        return "Speed";
    case F::TRQ2:
    case F::FORCE1:
        return "Force";
    case F::VELO:
        return "Velocity";
    case F::HP1:
    case F::HP5:
        return "Power";
    case F::RAD:
        return "Radius";
    case F::FLT:
        return "Full Load Torque";
    case F::BDT:
        return "Breakdown Torque";
    case F::LRT:
        return "Locked-Rotor Torque";
    case F::FREQ:
        return "Frequency";
    case F::POLES:
        return "Number of Motor Poles";
    case F::SYNCSPEED:
        return "Synchronous Speed";
    case F::FULLSPEED:
        return "Full Load Speed";
    case F::VOLTS:
    case F::VOLTS2:
    case F::VOLT5:
        return "Voltage";
    case F::AMPS:
    case F::AMPS2:
    case F::CURR5:
        return "Current";
    case F::RES1:
    case F::RES2:
        return "Resistance";
    case F::PF5:
        return "Power Factor";
    case F::EFF5:
        return "Efficiency";
    }
    return "";
}

/// The range a field keeps on leaving it (efficiencies and the power factor, 0.10 to 1.00);
/// false for the fields without one.
constexpr bool FormulaFieldRange(TFormulaField Field, double& Minimum, double& Maximum) {
    switch (Field) {
    case TFormulaField::FANEFF1:
    case TFormulaField::PUMPEFF1:
    case TFormulaField::PF5:
    case TFormulaField::EFF5:
        Minimum = 0.1;
        Maximum = 1;
        return true;
    default:
        return false;
    }
}

/// The decimals a field shows; a value is taken as shown.
constexpr int FormulaFieldDecimals(TFormulaField Field) {
    return Field == TFormulaField::POLES ? 0 : 2;
}

/// The most characters a user can type into a field.
constexpr int FormulaFieldMaxLength(TFormulaField Field) {
    switch (Field) {
    case TFormulaField::FREQ:
    case TFormulaField::PF5:
    case TFormulaField::EFF5:
        return 4;
    case TFormulaField::POLES:
        return 2;
    default:
        return 6;
    }
}

} // namespace dravent
