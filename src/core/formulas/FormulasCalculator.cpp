/*
 * Runs an engineering calculator for a dialog of edit boxes. Each input field has a text in
 * FieldTexts and a stored number in Values. Calculate reads one calculation's fields from their
 * texts, rounded to the shown decimals, runs the formula into ResultTexts and then rewrites every
 * field text from Values. LeaveField checks and corrects one field before it calculates that
 * field's group, and Show recalculates everything. For the formulas that need it, the metric twin
 * converts flow, pressure, power, force and torque inputs to English units and converts the result
 * back.
 */
#include "formulas/FormulasCalculator.h"

#include "util/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace dravent {

namespace {

using F = TFormulaField;
using R = TFormulaResult;

// Enum values are used directly as indices into FieldTexts, Values and ResultTexts, so the order
// of the enums defines the arrays.
std::size_t IndexOf(F Field) {
    return static_cast<std::size_t>(Field);
}
std::size_t IndexOf(R Result) {
    return static_cast<std::size_t>(Result);
}

// Formula constants of the English units.
constexpr double FanKPsft = 33000;
// The three fan constants match the English pressure items by index: 0 is PSFt, 1 is PSI and 2 is
// in. wg.
constexpr double FanKPsi = 229;
constexpr double FanKInWg = 6356;
constexpr double PumpKFeet = 3960;
constexpr double PumpKPsi = 1713;
constexpr double FtLbsRpmPerHp = 5252;
constexpr double FtLbsPerMinPerHp = 33000;
constexpr double WattsPerHp = 746;
constexpr double ThreePhase = 1.732; // as the trade writes it, not the square root of 3

// Metric to English and back.
constexpr double KwPerHp = 0.7457;
constexpr double CfmPerM3Min = 35.314666721;
constexpr double GpmPerM3Min = 264.179434502;
constexpr double FtLbsPerNm = 0.737562149;
constexpr double NmPerFtLbs = 1.355817948;
constexpr double LbsPerN = 0.224808943;
constexpr double FeetPerMetre = 3.280839895;
// In. wg. per cm wg, Pa, kPa, mBar.
constexpr double InWgPer[] = {0.393700787, 0.004014736, 4.014735773, 0.401473577};
// Feet of water per cm wg, Pa, kPa, mBar and metre of water head.
constexpr double FeetWaterPer[] = {0.032808399, 0.000334561, 0.000334561 * 1000, 0.033456131,
                                   3.280839895};

// These counts are the lengths of the item lists below and of the InWgPer and FeetWaterPer tables,
// which are indexed by the chosen unit. They must change together.
constexpr int EnglishFanUnits = 3;
constexpr int EnglishPumpUnits = 2;
constexpr int MetricPressureUnits = 4;
constexpr int MetricPumpUnits = 5;

// A static empty string lets the text getters return a reference for an index out of range.
const std::string& EmptyText() {
    static const std::string Empty;
    return Empty;
}

} // namespace

TFormulasCalculator::TFormulasCalculator(TFormulaUnits Units, TLocaleSeparators Separators)
    : TFormulasCalculator(Units, Separators, TFormulaTexts::English(Units)) {}

TFormulasCalculator::TFormulasCalculator(TFormulaUnits Units, TLocaleSeparators Separators,
                                         TFormulaTexts Texts)
    : FUnits(Units), FSeparators(Separators), Texts(std::move(Texts)) {
    // Fills the field texts from Values so FieldText has something to show before any calculation
    // runs.
    UpdateFields();
}

TFormulaOutcome TFormulasCalculator::Show() {
    // Reformats first, so each calculation reads the stored values and not texts that were edited
    // since.
    UpdateFields();
    TFormulaOutcome Outcome;
    for (std::size_t I = 0; I < FormulaResultCount; ++I) {
        TFormulaOutcome One = Calculate(static_cast<R>(I));
        // Beeps are merged. When several calculations warn, the warning of the last one is kept.
        Outcome.Beep = Outcome.Beep || One.Beep;
        if (!One.Warning.empty())
            Outcome.Warning = One.Warning;
    }
    return Outcome;
}

TFormulaOutcome TFormulasCalculator::LeaveField(TFormulaField Field) {
    TFormulaOutcome Outcome;
    if (IndexOf(Field) >= FormulaFieldCount)
        return Outcome;
    const std::string Text = FieldTexts[IndexOf(Field)];
    // A text that is empty or holds only blanks counts as empty. It reads as 0 and counts as a
    // number for the checks.
    const bool Empty = Text.find_first_not_of(' ') == std::string::npos;
    const bool Number = Empty || ParseLocaleNumber(Text, FSeparators).has_value();
    // An unreadable text also reads as 0.
    const double Typed = ReadShown(Field);
    auto Shown = [this, Field](double Value) {
        return FormatNumber(FormulaFieldDecimals(Field), Value, FSeparators);
    };
    double Kept = Typed;
    std::string Why; // what was wrong with the text, for the message
    double Minimum = 0;
    double Maximum = 0;
    if (FormulaFieldRange(Field, Minimum, Maximum)) {
        // Example: "1.5" typed in Pump Efficiency is kept as 1.00, with the message "Pump
        // Efficiency: 1.5 is above the maximum 1.00, set to 1.00" when '.' is the decimal
        // separator. An empty field reads as 0 and becomes 0.10.
        Kept = std::clamp(Typed, Minimum, Maximum);
        if (Typed < Minimum)
            Why = Empty ? " is empty" : " is below the minimum " + Shown(Minimum);
        else if (Typed > Maximum)
            Why = " is above the maximum " + Shown(Maximum);
    } else if (Field == F::SPEED2) {
        // Speed is the divisor of the torque formula, so 0 or less is replaced with 1.
        Kept = Typed <= 0 ? 1 : Typed;
        if (Typed <= 0)
            Why = Empty ? " is empty" : " must be above 0";
    } else if (Field == F::POLES) {
        // The rule of the calculation, applied here to say what it does.
        double& Poles = Value(F::POLES);
        // The rule works on the stored value, so the typed value is put in for the call and the
        // stored one is restored afterwards. Only the text changes here; Calculate applies the
        // rule to the stored value itself. A typed 3 gives 4.
        const double Stored = std::exchange(Poles, Typed);
        ApplyPolesRule();
        Kept = std::exchange(Poles, Stored);
        if (Kept != Typed && !Empty)
            Why = " is not an even number of at least 2";
    }
    // Overrides any range reason. An unreadable text is reported as not a number, and the kept
    // value is the one read as 0, so "abc" in Flow becomes "0.00".
    if (!Number)
        Why = " is not a number";
    if (Kept != Typed || !Why.empty()) {
        FieldTexts[IndexOf(Field)] = Shown(Kept);
        // Every correction beeps except a silent poles correction, which only happens for an empty
        // poles field (0 becomes 2).
        Outcome.Beep = !Why.empty() || Field != F::POLES;
    }
    if (!Why.empty()) {
        // The typed text is shown bare when it is a number, in quotes when it is not, and as "the
        // field" when it is empty.
        const std::string Subject = Empty ? "the field" : Number ? Text : "\"" + Text + "\"";
        Outcome.Message = std::string(FormulaFieldCaption(Field)) + ": " + Subject + Why +
                          ", set to " + Shown(Kept);
    }
    TFormulaOutcome Calculated = Calculate(FormulaGroupOf(Field));
    // Only the warning of the calculation is passed on; its beep is dropped.
    Outcome.Warning = std::move(Calculated.Warning);
    return Outcome;
}

TFormulaOutcome TFormulasCalculator::Calculate(TFormulaResult Result) {
    TFormulaOutcome Outcome;
    if (IndexOf(Result) >= FormulaResultCount)
        return Outcome;
    // Only the fields of this calculation are read from their texts. After UpdateFields, every
    // other field text shows its stored value again, so edits there that were not yet read are
    // lost.
    for (std::size_t I = 0; I < FormulaFieldCount; ++I)
        if (FormulaGroupOf(static_cast<F>(I)) == Result)
            Values[I] = ReadShown(static_cast<F>(I));
    // Poles are corrected before the speed formula, so the formula never divides by less than 2.
    if (Result == R::SPD)
        ApplyPolesRule();
    RunFormula(Result, Outcome);
    UpdateFields();
    return Outcome;
}

const std::string& TFormulasCalculator::FieldText(TFormulaField Field) const {
    return IndexOf(Field) < FormulaFieldCount ? FieldTexts[IndexOf(Field)] : EmptyText();
}

void TFormulasCalculator::SetFieldText(TFormulaField Field, std::string Text) {
    if (IndexOf(Field) < FormulaFieldCount)
        FieldTexts[IndexOf(Field)] = std::move(Text);
}

double TFormulasCalculator::StoredValue(TFormulaField Field) const {
    return IndexOf(Field) < FormulaFieldCount ? Values[IndexOf(Field)] : 0.0;
}

// A field is enabled only when the chosen AC formula uses it. For example, Amperes uses
// horsepower, power factor, voltage and efficiency but not current, and Volt-Amperes uses only
// voltage and current.
bool TFormulasCalculator::FieldEnabled(TFormulaField Field) const {
    using A = TAcCalculation;
    switch (Field) {
    case F::CURR5:
        return AcChoice != A::Amperes;
    case F::HP5:
        return AcChoice == A::Amperes || AcChoice == A::Efficiency || AcChoice == A::PowerFactor;
    case F::PF5:
        return AcChoice != A::PowerFactor && AcChoice != A::VoltAmperes;
    case F::EFF5:
        return AcChoice == A::Amperes || AcChoice == A::PowerFactor || AcChoice == A::HorsePower;
    default:
        return true;
    }
}

const std::string& TFormulasCalculator::ResultText(TFormulaResult Result) const {
    return IndexOf(Result) < FormulaResultCount ? ResultTexts[IndexOf(Result)] : EmptyText();
}

TFormulaOutcome TFormulasCalculator::SetFanPressureUnit(int Index) {
    const int Count = FUnits == TFormulaUnits::Metric ? MetricPressureUnits : EnglishFanUnits;
    // An index outside the list leaves the unit and the results as they are and returns an empty
    // outcome.
    if (Index < 0 || Index >= Count)
        return {};
    FanPressure = Index;
    return Calculate(R::FANHP);
}

std::vector<std::string> TFormulasCalculator::FanPressureItems() const {
    if (FUnits == TFormulaUnits::Metric)
        return {"cm wg", "Pa", "kPa", "mBar"};
    return {"PSFt", "PSI", "in. wg."};
}

TFormulaOutcome TFormulasCalculator::SetPumpPressureUnit(int Index) {
    const int Count = FUnits == TFormulaUnits::Metric ? MetricPumpUnits : EnglishPumpUnits;
    if (Index < 0 || Index >= Count)
        return {};
    PumpPressure = Index;
    return Calculate(R::PUMPHP);
}

std::vector<std::string> TFormulasCalculator::PumpPressureItems() const {
    if (FUnits == TFormulaUnits::Metric)
        return {"cm wg", "Pa", "kPa", "mBar", "Water Head in metres"};
    return {"Water Head in feet", "PSI"};
}

std::vector<std::string> TFormulasCalculator::AcCalculationItems() {
    return {"Amperes", "Efficiency", "Power Factor", "Horse Power", "kW", "Volt-Amperes"};
}

bool TFormulasCalculator::AcceptKey(char Key, const TLocaleSeparators& Separators) {
    // Only digits, backspace and the two locale separators get through, so a minus sign cannot be
    // typed.
    return (Key >= '0' && Key <= '9') || Key == '\b' || Key == Separators.Decimal ||
           Key == Separators.Thousand;
}

double TFormulasCalculator::ReadField(TFormulaField Field) const {
    return ParseLocaleNumber(FieldTexts[IndexOf(Field)], FSeparators).value_or(0.0);
}

double TFormulasCalculator::ReadShown(TFormulaField Field) const {
    // Read back from the text the field will show, so the value is exactly what is shown.
    const double Read = ReadField(Field);
    // With 2 decimals, "1.234" reads back as 1.23. If the formatted text does not parse, the
    // unrounded value is kept.
    return ParseLocaleNumber(FormatNumber(FormulaFieldDecimals(Field), Read, FSeparators),
                             FSeparators)
        .value_or(Read);
}

void TFormulasCalculator::ApplyPolesRule() {
    // Poles come in pairs: a whole, even number of at least 2.
    double& Poles = Value(F::POLES);
    // Examples: 0.5 and any value up to 1 give 2; 3.4 rounds to 3 and becomes 4; 99 becomes 100
    // and is then held at 98.
    double Kept = std::round(Poles);
    if (Poles <= 1) {
        Kept = 2;
    } else if (std::fmod(Kept, 2) != 0) {
        Kept += 1;
        if (Kept >= 100)
            Kept = 98;
    }
    Poles = Kept;
}

void TFormulasCalculator::RunFormula(TFormulaResult Result, TFormulaOutcome& Outcome) {
    const bool Metric = FUnits == TFormulaUnits::Metric;
    auto V = [this](F Field) { return Values[IndexOf(Field)]; };

    double X = 0;
    std::string Unit;
    // What the label shows on failure; no value leaves the label as it is.
    std::optional<std::string> FailureText;

    switch (Result) {
    case R::FANHP: {
        double Flow = V(F::F1);
        double Pressure = V(F::FANPRESS);
        double K = FanKInWg;
        if (Metric) {
            // Metric flow and pressure become CFM and in. wg., so only the in. wg. constant is
            // used, and the result in HP is then turned into kW. Example in English units: 10000
            // CFM at 1 in. wg. and efficiency 0.5 gives 10000 / (0.5 × 6356) ≈ 3.15 HP.
            Flow *= CfmPerM3Min;
            Pressure *= InWgPer[FanPressure];
        } else {
            K = FanPressure == 0 ? FanKPsft : (FanPressure == 1 ? FanKPsi : FanKInWg);
        }
        X = Flow * Pressure / (V(F::FANEFF1) * K);
        if (Metric)
            X *= KwPerHp;
        Unit = Texts.Power;
        break;
    }
    case R::PUMPHP: {
        double Flow = V(F::GPM);
        double Pressure = V(F::PUMPPRES);
        double K = PumpKFeet;
        if (Metric) {
            Flow *= GpmPerM3Min;
            Pressure *= FeetWaterPer[PumpPressure];
        } else {
            // Index 0 is head in feet and index 1 is PSI. Example: 100 GPM at 50 ft, gravity 1 and
            // efficiency 0.5 gives 5000 / 1980 ≈ 2.53 HP.
            K = PumpPressure == 0 ? PumpKFeet : PumpKPsi;
        }
        X = Flow * Pressure * V(F::GRAVITY1) / (V(F::PUMPEFF1) * K);
        if (Metric)
            X *= KwPerHp;
        Unit = Texts.Power;
        break;
    }
    case R::ROTHP:
        X = V(F::TRQ1) * (Metric ? FtLbsPerNm : 1) * V(F::SPEED1) / FtLbsRpmPerHp;
        if (Metric)
            X *= KwPerHp;
        Unit = Texts.Power;
        break;
    case R::LINEARHP:
        X = V(F::TRQ2) * (Metric ? LbsPerN : 1) * V(F::VELO) * (Metric ? FeetPerMetre : 1) /
            FtLbsPerMinPerHp;
        if (Metric)
            X *= KwPerHp;
        Unit = Texts.Power;
        break;
    case R::TRQ1CALC:
        // Metric power in kW is first turned into HP, and the torque in ft-lb is then turned into
        // Nm.
        X = V(F::HP1) / (Metric ? KwPerHp : 1) * FtLbsRpmPerHp / V(F::SPEED2);
        if (Metric)
            X *= NmPerFtLbs;
        Unit = Texts.Torque;
        FailureText = Texts.ErrorMark;
        break;
    case R::TRQCALC2:
        X = V(F::FORCE1) * (Metric ? LbsPerN : 1) * V(F::RAD) * (Metric ? FeetPerMetre : 1);
        if (Metric)
            X *= NmPerFtLbs;
        Unit = Texts.Torque;
        FailureText = Texts.Error;
        break;
    case R::TRQCALC3: {
        // The same in both unit systems: the result has the unit of the three torques.
        const double Breakdown = V(F::BDT);
        // Example: full load 10, breakdown 20 and locked rotor 30 give (20 + 15 + 30) / 3 ≈ 21.67.
        X = (Breakdown + (V(F::FLT) + Breakdown) / 2 + V(F::LRT)) / 3;
        Unit = Texts.Torque;
        FailureText = Texts.ErrorMark;
        break;
    }
    case R::SPD:
        // Example: 60 Hz and 4 poles give 1800 RPM.
        X = V(F::FREQ) * 120 / V(F::POLES);
        Unit = Texts.Speed;
        FailureText = Texts.Error;
        break;
    case R::SLIP: {
        const double Sync = V(F::SYNCSPEED);
        const double Full = V(F::FULLSPEED);
        FailureText = Texts.ErrorMark;
        if (Sync < Full) {
            Outcome.Warning = Texts.SlipWarning;
            // NaN makes the result fail below, so the label shows the error mark alongside the
            // warning. For comparison, 1800 and 1750 RPM give a slip of about 2.78 %.
            X = std::nan("");
        } else {
            X = (Sync - Full) / Sync * 100;
        }
        Unit = " %";
        break;
    }
    case R::O1:
        // A zero divisor gives an infinite or NaN result, and the label then shows the error text.
        X = V(F::VOLTS) / V(F::AMPS);
        Unit = Texts.Resistance;
        FailureText = Texts.Error;
        break;
    case R::O2:
        X = V(F::VOLTS2) / V(F::RES1);
        Unit = Texts.Current;
        FailureText = Texts.Error;
        break;
    case R::O3:
        X = V(F::AMPS2) * V(F::RES2);
        Unit = Texts.Voltage;
        FailureText = Texts.Error;
        break;
    case R::ACC: {
        const double Volts = V(F::VOLT5);
        const double Amps = V(F::CURR5);
        const double Hp = V(F::HP5);
        const double Pf = V(F::PF5);
        const double Eff = V(F::EFF5);
        // Only the AC result puts a leading blank before its error text.
        FailureText = " " + Texts.Error;
        switch (AcChoice) {
        case TAcCalculation::Amperes:
            // Example: 10 HP, power factor 0.85, 460 V and efficiency 0.9 give 7460 / 609.5 ≈
            // 12.24 A.
            X = Hp * WattsPerHp / (Pf * Volts * ThreePhase * Eff);
            Unit = Texts.AcCurrent;
            break;
        case TAcCalculation::Efficiency:
            // Efficiency and power factor are ratios, so no unit text is appended.
            X = Hp * WattsPerHp / (Volts * ThreePhase * Amps * Pf);
            break;
        case TAcCalculation::PowerFactor:
            X = Hp * WattsPerHp / (Volts * ThreePhase * Amps * Eff);
            break;
        case TAcCalculation::HorsePower:
            X = Pf * Eff * Volts * Amps * ThreePhase / WattsPerHp;
            Unit = Texts.AcHorsePower;
            break;
        case TAcCalculation::Kw:
            X = Pf * Volts * Amps * ThreePhase / 1000;
            Unit = Texts.AcKw;
            break;
        case TAcCalculation::VoltAmperes:
            X = Volts * Amps * ThreePhase / 1000;
            Unit = Texts.AcApparentPower;
            break;
        }
        break;
    }
    }

    // The result is shown in single precision; a value that does not fit fails as well.
    std::string& Label = ResultTexts[IndexOf(Result)];
    if (!std::isfinite(X) || std::fabs(X) > std::numeric_limits<float>::max()) {
        // The power results set no failure text, so when they fail their label keeps what it
        // showed before.
        if (FailureText)
            Label = *FailureText;
        return;
    }
    Label = FormatNumberSingle(2, static_cast<float>(X), FSeparators);
    if (!Unit.empty())
        Label += (Result == R::SLIP ? "" : " ") + Unit;
}

void TFormulasCalculator::UpdateFields() {
    for (std::size_t I = 0; I < FormulaFieldCount; ++I) {
        // This choice must match FormulaFieldDecimals; otherwise the text written here would
        // differ from the value ReadShown rounds to.
        const int Decimals = static_cast<F>(I) == F::POLES ? 0 : 2;
        FieldTexts[I] = FormatNumber(Decimals, Values[I], FSeparators);
    }
}

} // namespace dravent
