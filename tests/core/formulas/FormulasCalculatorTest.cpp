/*
 * Checks TFormulasCalculator, the engineering formulas page, through its text interface: field
 * texts are set, a result is calculated or a field is left, and the displayed result or field text
 * is compared. The English and Metric twins share the same fields but differ in units and pressure
 * choices. Leaving a field applies range rules that may rewrite the text, beep and return a
 * message or warning. Values are stored as the field shows them and are reused when the page is
 * shown again. Number text follows TLocaleSeparators.
 */
#include "formulas/FormulasCalculator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace dravent;
using F = TFormulaField;
using R = TFormulaResult;
using A = TAcCalculation;

namespace {

constexpr auto English = TFormulaUnits::English;
constexpr auto Metric = TFormulaUnits::Metric;
// The exact warning text, spelling included, that LeaveField returns when the full-load speed
// exceeds the synchronous speed.
const char* const SlipWarning = "Synchronous Speed must to be greater or equal to Full Load RPM!";

// One table row: the twin, the field texts to type, the result to calculate and its expected text.
struct CalculationCase {
    TFormulaUnits Units;
    std::vector<std::pair<F, const char*>> Inputs;
    R Result;
    const char* Expected;
    // -1 leaves the calculator's default unit; otherwise it is an index into the twin's pressure
    // list.
    int Pressure = -1; // fan or pump pressure unit, when the case needs one
    A Ac = A::Amperes;
};

// Types the inputs, picks the choices and runs the calculation.
std::string Run(TFormulasCalculator& Calculator, const CalculationCase& C) {
    for (const auto& [Field, Text] : C.Inputs)
        Calculator.SetFieldText(Field, Text);
    // A unit is set only for the result it belongs to, so a fan row never changes the pump unit.
    if (C.Pressure >= 0 && C.Result == R::FANHP)
        Calculator.SetFanPressureUnit(C.Pressure);
    if (C.Pressure >= 0 && C.Result == R::PUMPHP)
        Calculator.SetPumpPressureUnit(C.Pressure);
    Calculator.SetAcCalculation(C.Ac);
    Calculator.Calculate(C.Result);
    return Calculator.ResultText(C.Result);
}

void ExpectResults(const std::vector<CalculationCase>& Cases) {
    for (std::size_t I = 0; I < Cases.size(); ++I) {
        // A new calculator per row keeps the stored values of one row from feeding the next; the
        // index names the failing row.
        TFormulasCalculator Calculator(Cases[I].Units);
        EXPECT_EQ(Run(Calculator, Cases[I]), Cases[I].Expected) << "case " << I;
    }
}

} // namespace

TEST(FormulasCalculatorTest, EnglishFormulasGiveNumberTwoBlanksAndUnit) {
    // The comma in "10,000" is a thousands separator. Fan: 10,000 cfm × 10 PSFt / (33,000 × 0.5) =
    // 6.06 HP; 1 PSI is 144 PSFt, so 1000 × 144 / 16,500 = 8.73; in. wg uses 6356, giving 10,000 ×
    // 2 / (6356 × 0.5) = 6.29. Pump in feet: 100 × 100 × 1.2 / (3960 × 0.5) = 6.06. Speed is 120 ×
    // 60 / 4 = 1800 RPM, and slip is (1800 − 1750) / 1800 = 2.78 %, shown with one blank before %
    // where other units get two.
    ExpectResults({
        {English,
         {{F::F1, "10,000"}, {F::FANPRESS, "10"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "6.06  HP",
         0},
        {English,
         {{F::F1, "1000"}, {F::FANPRESS, "1"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "8.73  HP",
         1},
        {English,
         {{F::F1, "10000"}, {F::FANPRESS, "2"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "6.29  HP",
         2},
        {English,
         {{F::GPM, "100"}, {F::PUMPPRES, "100"}, {F::GRAVITY1, "1.2"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "6.06  HP",
         0},
        {English,
         {{F::GPM, "100"}, {F::PUMPPRES, "50"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "5.84  HP",
         1},
        {English, {{F::TRQ1, "100"}, {F::SPEED1, "5252"}}, R::ROTHP, "100.00  HP"},
        {English, {{F::TRQ2, "330"}, {F::VELO, "100"}}, R::LINEARHP, "1.00  HP"},
        {English, {{F::TRQ2, "-330"}, {F::VELO, "100"}}, R::LINEARHP, "-1.00  HP"},
        {English, {{F::HP1, "10"}, {F::SPEED2, "1750"}}, R::TRQ1CALC, "30.01  LbFt"},
        {English, {{F::FORCE1, "50"}, {F::RAD, "2"}}, R::TRQCALC2, "100.00  LbFt"},
        {English, {{F::FLT, "10"}, {F::BDT, "20"}, {F::LRT, "30"}}, R::TRQCALC3, "21.67  LbFt"},
        {English, {{F::FREQ, "60"}, {F::POLES, "4"}}, R::SPD, "1,800.00  RPM"},
        {English, {{F::SYNCSPEED, "1800"}, {F::FULLSPEED, "1750"}}, R::SLIP, "2.78 %"},
        {English, {{F::SYNCSPEED, "1800"}, {F::FULLSPEED, "1800"}}, R::SLIP, "0.00 %"},
        {English, {{F::VOLTS, "480"}, {F::AMPS, "10"}}, R::O1, "48.00  Ohm(s)"},
        {English, {{F::VOLTS2, "120"}, {F::RES1, "60"}}, R::O2, "2.00  Amp(s)"},
        {English, {{F::AMPS2, "2"}, {F::RES2, "60"}}, R::O3, "120.00  Volt(s)"},
    });
}

TEST(FormulasCalculatorTest, PowerAcCalculations) {
    // Each choice solves for the one quantity it leaves out, using 746 W per HP: current 7460 /
    // (√3 × 460 × 0.85 × 0.9) = 12.24 A; efficiency 7460 / (√3 × 460 × 12 × 0.85) = 0.92;
    // horsepower √3 × 460 × 12 × 0.85 × 0.9 / 746 = 9.80; kW √3 × 460 × 12 × 0.85 / 1000 = 8.13;
    // KVA √3 × 460 × 12 / 1000 = 9.56.
    const std::vector<std::pair<F, const char*>> Motor = {
        {F::VOLT5, "460"}, {F::CURR5, "12"}, {F::HP5, "10"}, {F::PF5, "0.85"}, {F::EFF5, "0.9"}};
    ExpectResults({
        {English, Motor, R::ACC, "12.24  A.", -1, A::Amperes},
        {English, Motor, R::ACC, "0.92", -1, A::Efficiency},
        {English, Motor, R::ACC, "0.87", -1, A::PowerFactor},
        {English, Motor, R::ACC, "9.80  HP", -1, A::HorsePower},
        {English, Motor, R::ACC, "8.13  kW", -1, A::Kw},
        {English, Motor, R::ACC, "9.56  KVA", -1, A::VoltAmperes},
        // The metric twin keeps this page in English units.
        {Metric, Motor, R::ACC, "9.80  HP", -1, A::HorsePower},
    });
}

TEST(FormulasCalculatorTest, MetricTwinConvertsInputsAndResults) {
    // Flow is in m³ per minute: 100 m³/min at 1 kPa and 0.5 efficiency is 1.667 × 1000 / 0.5 ≈
    // 3333 W, or 3.33 kW. The Pa, kPa and mBar rows each amount to 1 kPa, while 10 cm wg is a
    // little less, hence 3.26. Rotary power is 100 Nm × 2π × 1500 / 60 = 15.71 kW.
    ExpectResults({
        {Metric,
         {{F::F1, "100"}, {F::FANPRESS, "10"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "3.26  kW",
         0},
        {Metric,
         {{F::F1, "100"}, {F::FANPRESS, "1000"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "3.33  kW",
         1},
        {Metric,
         {{F::F1, "100"}, {F::FANPRESS, "1"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "3.33  kW",
         2},
        {Metric,
         {{F::F1, "100"}, {F::FANPRESS, "10"}, {F::FANEFF1, "0.5"}},
         R::FANHP,
         "3.33  kW",
         3},
        {Metric,
         {{F::GPM, "1"}, {F::PUMPPRES, "1000"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "3.26  kW",
         0},
        {Metric,
         {{F::GPM, "1"}, {F::PUMPPRES, "100000"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "3.33  kW",
         1},
        {Metric,
         {{F::GPM, "1"}, {F::PUMPPRES, "100"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "3.33  kW",
         2},
        {Metric,
         {{F::GPM, "1"}, {F::PUMPPRES, "1000"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.5"}},
         R::PUMPHP,
         "3.33  kW",
         3},
        {Metric, {{F::TRQ1, "100"}, {F::SPEED1, "1500"}}, R::ROTHP, "15.71  kW"},
        {Metric, {{F::TRQ2, "1000"}, {F::VELO, "60"}}, R::LINEARHP, "1.00  kW"},
        {Metric, {{F::HP1, "15"}, {F::SPEED2, "1500"}}, R::TRQ1CALC, "95.49  Nm"},
        {Metric, {{F::FORCE1, "100"}, {F::RAD, "2"}}, R::TRQCALC2, "200.00  Nm"},
        {Metric, {{F::FLT, "100"}, {F::BDT, "100"}, {F::LRT, "100"}}, R::TRQCALC3, "100.00  Nm"},
        {Metric, {{F::FREQ, "50"}, {F::POLES, "4"}}, R::SPD, "1,500.00  RPM"},
        {Metric, {{F::VOLTS, "480"}, {F::AMPS, "10"}}, R::O1, "48.00  Ohm(s)"},
    });
}

// Each result keeps its own failure text: "Error!" for torque and slip, "Error" for the Ohm's law
// rows, and " Error" with a leading blank for the AC rows. KVA with zero current involves no
// division and gives 0.00.
TEST(FormulasCalculatorTest, FailuresShowTheirErrorText) {
    const std::vector<std::pair<F, const char*>> NoCurrent = {
        {F::VOLT5, "460"}, {F::CURR5, "0"}, {F::HP5, "10"}, {F::PF5, "0.85"}, {F::EFF5, "0.9"}};
    ExpectResults({
        {English, {{F::HP1, "10"}, {F::SPEED2, "0"}}, R::TRQ1CALC, "Error!"},
        {Metric, {{F::HP1, "10"}, {F::SPEED2, "0"}}, R::TRQ1CALC, "Error!"},
        {English, {{F::SYNCSPEED, "0"}, {F::FULLSPEED, "0"}}, R::SLIP, "Error!"},
        {English, {{F::VOLTS, "480"}, {F::AMPS, "0"}}, R::O1, "Error"},
        {English, {{F::VOLTS, "0"}, {F::AMPS, "0"}}, R::O1, "Error"},
        {English, {{F::VOLTS2, "120"}, {F::RES1, ""}}, R::O2, "Error"},
        {English, NoCurrent, R::ACC, " Error", -1, A::Efficiency},
        {English, NoCurrent, R::ACC, " Error", -1, A::PowerFactor},
        {English, NoCurrent, R::ACC, "0.00  KVA", -1, A::VoltAmperes},
        {English,
         {{F::PF5, "0"}, {F::HP5, "10"}, {F::VOLT5, "460"}},
         R::ACC,
         " Error",
         -1,
         A::Amperes},
    });
}

TEST(FormulasCalculatorTest, FanAndPumpKeepTheirLastResultOnFailure) {
    for (auto [Flow, Pressure, Efficiency, Result] :
         {std::tuple{F::F1, F::FANPRESS, F::FANEFF1, R::FANHP},
          std::tuple{F::GPM, F::PUMPPRES, F::PUMPEFF1, R::PUMPHP}}) {
        TFormulasCalculator Calculator(English);
        Calculator.SetFieldText(F::GRAVITY1, "1");
        Calculator.SetFieldText(Flow, "3960");
        Calculator.SetFieldText(Pressure, "1");
        Calculator.SetFieldText(Efficiency, "1");
        // For the pump, 3960 gpm × 1 ft × 1 / (3960 × 1) is 1.00 HP, a nonempty result to keep.
        Calculator.Calculate(Result);
        const std::string Before = Calculator.ResultText(Result);
        EXPECT_FALSE(Before.empty());
        Calculator.SetFieldText(Efficiency, "0");
        // Zero efficiency divides by zero; the earlier text stays instead of being replaced by an
        // error.
        Calculator.Calculate(Result);
        EXPECT_EQ(Calculator.ResultText(Result), Before);
        Calculator.SetFieldText(Flow, "0");
        Calculator.Calculate(Result); // 0 / 0
        EXPECT_EQ(Calculator.ResultText(Result), Before);
    }
}

TEST(FormulasCalculatorTest, SlipWarnsWhenFullLoadSpeedIsAboveSynchronousSpeed) {
    TFormulasCalculator Calculator(English);
    Calculator.SetFieldText(F::SYNCSPEED, "1750");
    Calculator.SetFieldText(F::FULLSPEED, "1800");
    const TFormulaOutcome Outcome = Calculator.LeaveField(F::FULLSPEED);
    EXPECT_EQ(Outcome.Warning, SlipWarning);
    // The slip rule only warns; it does not beep.
    EXPECT_FALSE(Outcome.Beep);
    EXPECT_EQ(Calculator.ResultText(R::SLIP), "Error!");

    Calculator.SetFieldText(F::SYNCSPEED, "1800");
    Calculator.SetFieldText(F::FULLSPEED, "1750");
    // Leaving either speed field reruns the check, and with valid speeds the warning is empty.
    EXPECT_EQ(Calculator.LeaveField(F::SYNCSPEED).Warning, "");
    EXPECT_EQ(Calculator.ResultText(R::SLIP), "2.78 %");
}

TEST(FormulasCalculatorTest, RangeRulesOnLeavingAField) {
    struct Case {
        F Field;
        const char* Typed;
        const char* Shown;
        bool Beep;
    };
    // Efficiencies and power factor are held to 0.10..1.00, and an empty efficiency becomes the
    // minimum. Speed must be above 0, so 0 becomes 1.00 while 0.5 stands. Flow has no range and is
    // only reformatted with grouping and two decimals.
    const std::vector<Case> Cases = {
        {F::FANEFF1, "85", "1.00", true},     {F::FANEFF1, "0.05", "0.10", true},
        {F::PUMPEFF1, "0.5", "0.50", false},  {F::PUMPEFF1, "", "0.10", true},
        {F::PF5, "2", "1.00", true},          {F::EFF5, "0", "0.10", true},
        {F::EFF5, "1", "1.00", false},        {F::SPEED2, "0", "1.00", true},
        {F::SPEED2, "0.5", "0.50", false},    {F::F1, "85", "85.00", false},
        {F::F1, "1234.5", "1,234.50", false},
    };
    for (const Case& C : Cases) {
        TFormulasCalculator Calculator(English);
        Calculator.SetFieldText(C.Field, C.Typed);
        const TFormulaOutcome Outcome = Calculator.LeaveField(C.Field);
        EXPECT_EQ(Calculator.FieldText(C.Field), C.Shown) << C.Typed;
        EXPECT_EQ(Outcome.Beep, C.Beep) << C.Typed;
    }
}

TEST(FormulasCalculatorTest, RangeRulesSayWhatTheyDidInWords) {
    struct Case {
        F Field;
        const char* Typed;
        const char* Message;
    };
    // Each message names the field, what was wrong and the value set; a beep is expected exactly
    // when there is a message.
    const std::vector<Case> Cases = {
        {F::PUMPEFF1, "75", "Pump Efficiency: 75 is above the maximum 1.00, set to 1.00"},
        {F::PUMPEFF1, "0", "Pump Efficiency: 0 is below the minimum 0.10, set to 0.10"},
        {F::PUMPEFF1, "-5", "Pump Efficiency: -5 is below the minimum 0.10, set to 0.10"},
        {F::PUMPEFF1, "abc", "Pump Efficiency: \"abc\" is not a number, set to 0.10"},
        {F::PUMPEFF1, "", "Pump Efficiency: the field is empty, set to 0.10"},
        {F::PUMPEFF1, "0.75", ""},
        {F::FANEFF1, "2", "Fan Efficiency: 2 is above the maximum 1.00, set to 1.00"},
        {F::PF5, "0.05", "Power Factor: 0.05 is below the minimum 0.10, set to 0.10"},
        {F::SPEED2, "0", "Speed: 0 must be above 0, set to 1.00"},
        {F::POLES, "3", "Number of Motor Poles: 3 is not an even number of at least 2, set to 4"},
        {F::GPM, "twelve", "Flow: \"twelve\" is not a number, set to 0.00"},
        {F::GPM, "1.6667", ""}, // taken as shown, no rule broken
    };
    for (const Case& C : Cases) {
        TFormulasCalculator Calculator(English);
        Calculator.SetFieldText(C.Field, C.Typed);
        const TFormulaOutcome Outcome = Calculator.LeaveField(C.Field);
        EXPECT_EQ(Outcome.Message, C.Message) << C.Typed;
        EXPECT_EQ(Outcome.Beep, *C.Message != '\0') << C.Typed;
    }
}

TEST(FormulasCalculatorTest, ResultsFollowFromTheInputsAsShown) {
    // 1.6667 m3/min is shown as 1.67: the result is that of 1.67, whatever was typed.
    auto Pump = [](const char* Flow) {
        TFormulasCalculator Calculator(Metric);
        Calculator.SetFieldText(F::GPM, Flow);
        Calculator.SetFieldText(F::PUMPPRES, "100");
        Calculator.SetFieldText(F::GRAVITY1, "1");
        Calculator.SetFieldText(F::PUMPEFF1, "0.7");
        Calculator.SetPumpPressureUnit(2);
        // Leaving the flow field rounds 1.6667 to the shown 1.67 and stores that value.
        Calculator.LeaveField(F::GPM);
        EXPECT_EQ(Calculator.FieldText(F::GPM), "1.67");
        return Calculator.ResultText(R::PUMPHP);
    };
    EXPECT_EQ(Pump("1.6667"), Pump("1.67"));
    // Metres of water head: 10.197 m is 100 kPa of water.
    TFormulasCalculator Metres(Metric);
    for (const auto& [Field, Text] : std::vector<std::pair<F, const char*>>{
             {F::GPM, "1.67"}, {F::PUMPPRES, "10.20"}, {F::GRAVITY1, "1"}, {F::PUMPEFF1, "0.7"}})
        Metres.SetFieldText(Field, Text);
    // Unit 4 is metres of head in the metric pump list; without any Calculate call the result
    // already equals the 1.67 m³/min at 100 kPa case.
    Metres.SetPumpPressureUnit(4);
    EXPECT_EQ(Metres.ResultText(R::PUMPHP), Pump("1.67"));
}

TEST(FormulasCalculatorTest, PolesBecomeAnEvenNumberOfAtLeastTwo) {
    // Odd counts move to an even neighbour (3 to 4, 7 to 8, 99 to 98), and anything below 2, or an
    // empty field, becomes 2.
    const std::vector<std::pair<const char*, const char*>> Cases = {
        {"3", "4"}, {"99", "98"}, {"0", "2"}, {"1", "2"}, {"", "2"}, {"6", "6"}, {"7", "8"}};
    for (const auto& [Typed, Kept] : Cases) {
        TFormulasCalculator Calculator(English);
        Calculator.SetFieldText(F::POLES, Typed);
        const TFormulaOutcome Outcome = Calculator.LeaveField(F::POLES);
        EXPECT_EQ(Calculator.FieldText(F::POLES), Kept) << Typed;
        // A changed number is said in words; an empty field quietly shows the least.
        const bool Changed = std::string(Typed) != Kept && *Typed != '\0';
        EXPECT_EQ(Outcome.Beep, Changed) << Typed;
        EXPECT_EQ(Outcome.Message.empty(), !Changed) << Typed;
    }
    TFormulasCalculator Calculator(English);
    Calculator.SetFieldText(F::FREQ, "60");
    Calculator.SetFieldText(F::POLES, "3");
    // Leaving the frequency field reads the poles as corrected: 120 × 60 / 4 = 1800, not the 2400
    // that 3 poles would give.
    Calculator.LeaveField(F::FREQ);
    EXPECT_EQ(Calculator.ResultText(R::SPD), "1,800.00  RPM");
}

TEST(FormulasCalculatorTest, ShowWithInitialValues) {
    TFormulasCalculator Calculator(English);
    const TFormulaOutcome Outcome = Calculator.Show();
    EXPECT_EQ(Outcome.Warning, "");
    // Fan and pump start blank, and the others are computed from zero inputs, so any that divide
    // by zero show their error texts.
    const std::vector<std::pair<R, const char*>> Expected = {
        {R::FANHP, ""},
        {R::PUMPHP, ""},
        {R::ROTHP, "0.00  HP"},
        {R::LINEARHP, "0.00  HP"},
        {R::TRQ1CALC, "Error!"},
        {R::TRQCALC2, "0.00  LbFt"},
        {R::TRQCALC3, "0.00  LbFt"},
        {R::SPD, "0.00  RPM"},
        {R::SLIP, "Error!"},
        {R::O1, "Error"},
        {R::O2, "Error"},
        {R::O3, "0.00  Volt(s)"},
        {R::ACC, " Error"},
    };
    for (const auto& [Result, Text] : Expected)
        EXPECT_EQ(Calculator.ResultText(Result), Text) << static_cast<int>(Result);
    // Poles start at the least allowed value 2, other fields at 0.00.
    EXPECT_EQ(Calculator.FieldText(F::POLES), "2");
    EXPECT_EQ(Calculator.FieldText(F::F1), "0.00");
}

TEST(FormulasCalculatorTest, CalculationsStoreWhatTheyReadAndRewriteTheFields) {
    TFormulasCalculator Calculator(English);
    Calculator.SetFieldText(F::TRQ1, "1234.567");
    Calculator.SetFieldText(F::SPEED1, "twelve");
    Calculator.SetFieldText(F::TRQ2, "7"); // another group: not read yet
    // Leaving TRQ1 reads its group, TRQ1 and SPEED1, storing each as shown: 1234.567 becomes
    // 1234.57, and "twelve" becomes 0.
    Calculator.LeaveField(F::TRQ1);
    // The value is taken as the field shows it.
    EXPECT_DOUBLE_EQ(Calculator.StoredValue(F::TRQ1), 1234.57);
    EXPECT_EQ(Calculator.FieldText(F::TRQ1), "1,234.57");
    EXPECT_EQ(Calculator.FieldText(F::SPEED1), "0.00");
    // The 7 typed into TRQ2 is not stored, and its text shows the stored 0 again.
    EXPECT_EQ(Calculator.StoredValue(F::TRQ2), 0);
    EXPECT_EQ(Calculator.FieldText(F::TRQ2), "0.00");

    // Opening the dialog again shows and uses the stored values.
    Calculator.SetFieldText(F::SPEED1, "5252");
    Calculator.Calculate(R::ROTHP);
    Calculator.SetFieldText(F::TRQ1, "1");
    // Show rewrites the fields from the stored values, dropping the typed 1, and shows the result
    // from them: 1234.57 × 5252 / 5252 = 1234.57 HP.
    Calculator.Show();
    EXPECT_EQ(Calculator.FieldText(F::TRQ1), "1,234.57");
    EXPECT_EQ(Calculator.ResultText(R::ROTHP), "1,234.57  HP");
}

TEST(FormulasCalculatorTest, CommaDecimalLocale) {
    TFormulasCalculator Calculator(English, TLocaleSeparators{',', '.'});
    Calculator.SetFieldText(F::FANEFF1, "0,05");
    EXPECT_TRUE(Calculator.LeaveField(F::FANEFF1).Beep);
    EXPECT_EQ(Calculator.FieldText(F::FANEFF1), "0,10");
    EXPECT_DOUBLE_EQ(Calculator.StoredValue(F::FANEFF1), 0.1);

    Calculator.SetFieldText(F::F1, "10.000");
    Calculator.SetFieldText(F::FANPRESS, "0,2");
    // 10,000 cfm × 0.2 in. wg / (6356 × 0.10), using the efficiency already raised to 0.10, gives
    // 3.15 HP with no Calculate call.
    Calculator.SetFanPressureUnit(2);
    EXPECT_DOUBLE_EQ(Calculator.StoredValue(F::F1), 10000);
    EXPECT_EQ(Calculator.FieldText(F::F1), "10.000,00");
    // Results keep a point before the decimals and group with the locale's separator.
    EXPECT_EQ(Calculator.ResultText(R::FANHP), "3.15  HP");
    Calculator.SetFieldText(F::FREQ, "60");
    Calculator.SetFieldText(F::POLES, "4");
    Calculator.Calculate(R::SPD);
    // Grouping follows the locale while the decimal separator stays a point, so 1800 reads as
    // 1.800.00.
    EXPECT_EQ(Calculator.ResultText(R::SPD), "1.800.00  RPM");
}

TEST(FormulasCalculatorTest, ChoicesOfEachTwin) {
    TFormulasCalculator English_(English);
    EXPECT_EQ(English_.FanPressureItems(), (std::vector<std::string>{"PSFt", "PSI", "in. wg."}));
    EXPECT_EQ(English_.PumpPressureItems(),
              (std::vector<std::string>{"Water Head in feet", "PSI"}));
    // An index past the end of the list is ignored and the unit stays at 0.
    English_.SetPumpPressureUnit(2); // no such item
    EXPECT_EQ(English_.PumpPressureUnit(), 0);

    TFormulasCalculator Metric_(Metric);
    const std::vector<std::string> MetricPressures = {"cm wg", "Pa", "kPa", "mBar"};
    EXPECT_EQ(Metric_.FanPressureItems(), MetricPressures);
    EXPECT_EQ(Metric_.PumpPressureItems(),
              (std::vector<std::string>{"cm wg", "Pa", "kPa", "mBar", "Water Head in metres"}));
    Metric_.SetPumpPressureUnit(3);
    EXPECT_EQ(Metric_.PumpPressureUnit(), 3);
    // Index 4 exists only in the metric pump list; for the fan it is ignored, and so is -1.
    Metric_.SetFanPressureUnit(4); // metres of head are for pumps only
    EXPECT_EQ(Metric_.FanPressureUnit(), 0);
    Metric_.SetFanPressureUnit(-1);
    EXPECT_EQ(Metric_.FanPressureUnit(), 0);
}

TEST(FormulasCalculatorTest, PowerAcFieldRule) {
    struct Case {
        A Choice;
        bool Current, Power, PowerFactor, Efficiency;
    };
    // The quantity being solved for is disabled, and voltage is always entered; kW needs neither
    // horsepower nor efficiency, and KVA needs only voltage and current.
    const std::vector<Case> Cases = {
        {A::Amperes, false, true, true, true},     {A::Efficiency, true, true, true, false},
        {A::PowerFactor, true, true, false, true}, {A::HorsePower, true, false, true, true},
        {A::Kw, true, false, true, false},         {A::VoltAmperes, true, false, false, false},
    };
    TFormulasCalculator Calculator(English);
    for (const Case& C : Cases) {
        Calculator.SetAcCalculation(C.Choice);
        const int Index = static_cast<int>(C.Choice);
        EXPECT_TRUE(Calculator.FieldEnabled(F::VOLT5)) << Index;
        EXPECT_EQ(Calculator.FieldEnabled(F::CURR5), C.Current) << Index;
        EXPECT_EQ(Calculator.FieldEnabled(F::HP5), C.Power) << Index;
        EXPECT_EQ(Calculator.FieldEnabled(F::PF5), C.PowerFactor) << Index;
        EXPECT_EQ(Calculator.FieldEnabled(F::EFF5), C.Efficiency) << Index;
    }
}

TEST(FormulasCalculatorTest, KeyFilterAcceptsDigitsBackspaceAndTheLocaleSeparators) {
    // Comma decimals with a space for grouping.
    const TLocaleSeparators French{',', ' '};
    for (char Key : {'0', '9', '\b', ',', ' '})
        EXPECT_TRUE(TFormulasCalculator::AcceptKey(Key, French)) << Key;
    // Signs and exponent letters are refused; the -330 linear power row above is set as text, not
    // typed through this filter.
    for (char Key : {'.', '-', '+', 'e', 'a'})
        EXPECT_FALSE(TFormulasCalculator::AcceptKey(Key, French)) << Key;
    // A default TLocaleSeparators accepts the point, which the comma-decimal set refuses.
    EXPECT_TRUE(TFormulasCalculator::AcceptKey('.', TLocaleSeparators{}));
}
