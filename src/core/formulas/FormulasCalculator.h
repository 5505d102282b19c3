#pragma once

#include "formulas/FormulaFields.h"
#include "formulas/FormulaTexts.h"
#include "util/LocaleSeparators.h"

#include <array>
#include <string>
#include <vector>

namespace dravent {

/// What a window has to do after an event of the calculator besides showing the new texts.
struct TFormulaOutcome {
    bool Beep = false;   // a range rule changed a typed value
    std::string Warning; // text of a warning box to show; empty for none
    /// What a range rule did, in words ("Pump Efficiency: 75 is above the maximum 1.00, set
    /// to 1.00"); shown beside the fields until the next event. Empty when nothing changed.
    std::string Message;
};

/// The state and the maths of one formula calculator dialog (English or metric units).
///
/// The window binds its edit boxes to the field texts, its labels to the result texts and its
/// three choices to the choice indices, and forwards its events: opening (Show), leaving a
/// field (LeaveField), a "&Calculate" button (Calculate) and a choice change. After each event
/// it shows every field text and result text again, beeps and shows the warning as told.
///
/// Each field keeps a stored value for the run of the program (0 at first). A calculation
/// reads its fields' texts with the locale's separators (a text that is not a number reads as
/// 0), stores each rounded to the decimals its field shows (so the result follows from the
/// inputs as shown), writes its result text and then writes every stored value back into its
/// field with two decimals ("POLES" with none). Failures (division by zero, 0 / 0) never
/// escape: they give the calculation's error text, or leave the fan and pump results as they
/// were. Nothing here throws.
class TFormulasCalculator {
public:
    explicit TFormulasCalculator(TFormulaUnits Units, TLocaleSeparators Separators = {});
    TFormulasCalculator(TFormulaUnits Units, TLocaleSeparators Separators, TFormulaTexts Texts);

    TFormulaUnits Units() const { return FUnits; }
    const TLocaleSeparators& Separators() const { return FSeparators; }

    /// Opening the dialog: every field shows its stored value, all thirteen calculations run
    /// in result order.
    TFormulaOutcome Show();

    /// The user left a field: its range rule, then the calculation it belongs to.
    /// Efficiencies and the power factor are kept within 0.1 to 1, "SPEED2" above 0, poles
    /// even, and a text that is not a number reads as 0 (or the minimum): each change with a
    /// beep and a message in words naming the field, what was typed and what was set.
    TFormulaOutcome LeaveField(TFormulaField Field);

    /// Runs one calculation, as its "&Calculate" button does.
    TFormulaOutcome Calculate(TFormulaResult Result);

    /// The text of an edit box; setting it is typing and computes nothing.
    const std::string& FieldText(TFormulaField Field) const;
    void SetFieldText(TFormulaField Field, std::string Text);
    double StoredValue(TFormulaField Field) const;

    /// Whether the edit box is enabled: the "Power AC" page disables the field of the chosen
    /// quantity and the fields its formula does not use.
    bool FieldEnabled(TFormulaField Field) const;

    /// The text of a result label; empty until the calculation first succeeds.
    const std::string& ResultText(TFormulaResult Result) const;

    /// The fan pressure unit (`PRESSURE1`); choosing another one runs the fan calculation.
    int FanPressureUnit() const { return FanPressure; }
    TFormulaOutcome SetFanPressureUnit(int Index);
    std::vector<std::string> FanPressureItems() const;

    /// The pump pressure unit (`PRESSURE2`); choosing another one runs the pump calculation.
    /// The metric twin offers metres of water head after the four pressures.
    int PumpPressureUnit() const { return PumpPressure; }
    TFormulaOutcome SetPumpPressureUnit(int Index);
    std::vector<std::string> PumpPressureItems() const;

    /// The "Power AC" calculation (`SELAC`); choosing only changes which fields are enabled.
    TAcCalculation AcCalculation() const { return AcChoice; }
    void SetAcCalculation(TAcCalculation Choice) { AcChoice = Choice; }
    static std::vector<std::string> AcCalculationItems();

    /// The key filter of every field: digits, backspace and the two locale separators.
    static bool AcceptKey(char Key, const TLocaleSeparators& Separators);

private:
    double& Value(TFormulaField Field) { return Values[static_cast<std::size_t>(Field)]; }
    double ReadField(TFormulaField Field) const;
    /// The field's text read as a number rounded to the decimals the field shows.
    double ReadShown(TFormulaField Field) const;
    void ApplyPolesRule();
    void RunFormula(TFormulaResult Result, TFormulaOutcome& Outcome);
    void UpdateFields();

    TFormulaUnits FUnits;
    TLocaleSeparators FSeparators;
    TFormulaTexts Texts;
    std::array<double, FormulaFieldCount> Values{};
    std::array<std::string, FormulaFieldCount> FieldTexts{};
    std::array<std::string, FormulaResultCount> ResultTexts{};
    int FanPressure = 0;
    int PumpPressure = 0;
    TAcCalculation AcChoice = TAcCalculation::Amperes;
};

} // namespace dravent
