/*
 * Keeps one record per numbered input 1..93, indexed by its number, together with the edit box
 * bound to each; slot 0 is a default record that any lookup with an out-of-range number falls back
 * to. The constructor gives every input its table row, default and value. RegisterAll then
 * redefines the inputs in the program's order through DefineInput, which takes range and scale
 * from a row, checks the default against them and binds an edit box found by name through a
 * TEditResolver. The remaining methods read and write the stored values and format them with the
 * decimals their scale implies. They also move values between the records and the bound edit
 * boxes.
 */
#include "project/ParameterCatalogue.h"

#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"
#include "util/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace dravent {

namespace {

// Scale sets how many decimals an input shows through DecimalsOfScale: 1 gives none, 100 gives
// two, 10000 gives four.
struct Row {
    float Default, Minimum, Maximum, Scale;
};

// Default, minimum, maximum and scale of the inputs that stand alone. The groups (duty 16..25,
// flow 26..35, the efficiency curves 42..91 in tens) come from `RowOf`.
constexpr struct {
    // The input the row belongs to; RowOf finds it by a linear search and returns the first match.
    int Number;
    Row Values;
} Singles[] = {
    {1, {24, 1, 24, 1}},         // hours per day
    {2, {7, 1, 7, 1}},           // days per week
    {3, {52, 1, 52, 1}},         // weeks per year
    {4, {0.1f, 0, 10, 100}},     // energy rate
    {5, {0.1f, 0, 10, 100}},     // alternate rate
    {6, {0, 0, 100, 100}},       // demand charge
    {7, {0, 0, 99999, 10}},      // project utility rebate
    {8, {20, 0.2f, 5000, 10}},   // motor power (HP)
    {9, {4, 0, 2000, 10}},       // full-load amps
    {10, {95, 50, 100, 10}},     // motor efficiency
    {11, {97, 50, 100, 10}},     // drive efficiency
    {12, {3000, 0, 1000000, 1}}, // drive cost
    {13, {0, 0, 100, 100}},      // demand rebate
    {14, {0, 0, 1000000, 1}},    // installation cost
    {15, {1, 1, 100, 1}},        // identical systems
    {36, {10, 0, 1000, 10}},     // minimum head
    {37, {8760, 0, 8760, 1}},    // hours per year
    {38, {1, 0, 2, 1000}},       // CO2 user-defined
    {39, {0.705f, 0, 2, 1000}},  // coal
    {40, {0.419f, 0, 2, 1000}},  // natural gas
    {41, {0.55f, 0, 2, 1000}},   // oil
    {92, {0, 0, 9999, 10}},      // utility incentive
    // Drive motor efficiency: a percentage like the motor efficiency; 0 means "use the motor
    // efficiency".
    {93, {0, 0, 100, 10}},
};

/// The setting kind whose curve input `Number` is; -1 for none.
int CurveKindOfInput(int Number) {
    // Only the first kind whose first and tenth parameter numbers enclose the input counts; the
    // drive kind is skipped here, as DefineEfficiencyInputs also refuses it.
    for (int Kind : CurveSettingKinds) {
        const std::optional<TEfficiencySetupRecord> S = EfficiencySettingsOf(Kind);
        if (S && Kind != SettingKind::Drive && Number >= S->ParameterNumbers[0] &&
            Number <= S->ParameterNumbers[9])
            return Kind;
    }
    // -1 sends RowOf on to the table of single inputs.
    return -1;
}

/// The row of an input: its own, or its group's range and scale with its own default.
Row RowOf(int Number) {
    // Duty and flow points share their group's range 0..100 and scale 1 but keep their own
    // default, taken for application type 1: input 28 is flow point 28-26+1 = 3, whose default is
    // 110-10*3 = 80.
    if (Number >= 16 && Number <= 35) {
        const int First = Number <= 25 ? 16 : 26;
        return {TParameterCatalogue::ApplicationDefault(First, 1, Number - First + 1), 0, 100, 1};
    }
    // Curve points get range 0..1 and scale 10000, so four decimals; the point is
    // (Number-42)%10+1, so input 57 is point 6, which relies on the blocks starting at 42, 52, 62
    // and so on.
    if (const int Kind = CurveKindOfInput(Number); Kind >= 0)
        return {static_cast<float>(DefaultCurveValue(Kind, (Number - 42) % 10 + 1)), 0, 1, 10000};
    for (const auto& S : Singles)
        if (S.Number == Number)
            return S.Values;
    // A number found nowhere gets the empty range 0..0, which DefineInput refuses because it needs
    // the minimum below the maximum.
    return {0, 0, 0, 1};
}

// Duty percentages of the ten points, shared by every application type; they add up to
// 1+2+9+17+24+17+13+11+6+0 = 100.
constexpr float DutyDefaults[10] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

std::string FixedText(double Value, int Decimals) {
    return PlainFixed(Value, Decimals);
}

// Appends the input number, e.g. "Default.NewPrm(): Invalid Parameter; Num = 12".
std::string WithNumber(const std::string& Message, int Number) {
    return Message + "; Num = " + std::to_string(Number);
}

} // namespace

// Fills every record 1..93 before any registration, so inputs that RegisterAll never reaches, or
// reaches only after a failure, still have a range, a default, a value equal to it and its text;
// slot 0 keeps its defaults and every edit pointer stays null.
TParameterCatalogue::TParameterCatalogue() {
    for (int n = 1; n <= Count; ++n) {
        const Row Values = RowOf(n);
        TInputRecord& R = Records[n];
        R.Number = n;
        R.Default = Values.Default;
        R.Minimum = Values.Minimum;
        R.Maximum = Values.Maximum;
        R.Scale = Values.Scale;
        R.Value = R.Default;
        // The default text uses the scale's decimals: the energy rate 0.1 with scale 100 gets two.
        R.DefaultText = FixedText(R.Default, DecimalsOfScale(R.Scale));
    }
}

// Bounds are inclusive: a scale of 10 gives one decimal, 11 gives two.
int TParameterCatalogue::DecimalsOfScale(float Scale) {
    if (Scale <= 1)
        return 0;
    if (Scale <= 10)
        return 1;
    if (Scale <= 100)
        return 2;
    if (Scale <= 1000)
        return 3;
    return 4;
}

// Number is the input being defined and RowNumber the row whose range and scale it takes, so a
// group can share one row: DefineFlowInputs passes 16 or 26 for all ten points. The default comes
// from the caller, not the row, and also becomes the current value.
bool TParameterCatalogue::DefineInput(int Number, int Binding, const std::string& EditName,
                                      int RowNumber, float Default, TEditResolver* Resolver,
                                      std::string& ErrorMessage) {
    if (!ValidNumber(Number) || !ValidNumber(RowNumber)) {
        ErrorMessage = "Default.NewPrm(): Invalid Parameter";
        return false;
    }
    const Row R = RowOf(RowNumber);
    // Refuses an empty or reversed range, a default outside it or a scale below 1: a duty default
    // of 24 passes against 0..100, a curve default of 1.2 would fail against 0..1.
    if (!(R.Minimum < R.Maximum) || Default < R.Minimum || Default > R.Maximum || R.Scale < 1) {
        ErrorMessage = WithNumber("Default.NewPrm(): Invalid Parameter", Number);
        return false;
    }
    TInputRecord& P = Records[Number];
    P.Number = Number;
    P.Prefix = "A1";
    P.Minimum = R.Minimum;
    P.Maximum = R.Maximum;
    P.Scale = R.Scale;
    P.Default = Default;
    P.Value = Default;
    P.DefaultText = FixedText(Default, DecimalsOfScale(R.Scale));
    // The old binding is dropped before the lookup, so a failed lookup or a call without a
    // resolver leaves the input with no edit box while the record keeps the new values.
    Edits[Number] = nullptr;
    // Binding 0 or no resolver defines the record only and counts as success.
    if (Binding == 0 || Resolver == nullptr)
        return true;
    std::string Name = EditName;
    // Without a name the edit is looked up as the prefix plus the number in two digits: input 7
    // gives "A107", input 36 gives "A136".
    if (Name.empty()) {
        char Buffer[8];
        std::snprintf(Buffer, sizeof Buffer, "%02d", Number);
        Name = P.Prefix + Buffer;
    }
    // Starts as NotFound, so a resolver that leaves the result untouched reports a missing edit.
    TEditResolver::TFindResult Found = TEditResolver::TFindResult::NotFound;
    TEditText* Edit = Resolver->FindEdit(Binding, Name, Found);
    if (Found == TEditResolver::TFindResult::NotFound) {
        ErrorMessage = WithNumber("Default.DefineInput(): FindComponent() Failed", Number);
        return false;
    }
    // A component that is not an edit, or a null pointer under any other result, is an error too.
    if (Found == TEditResolver::TFindResult::NotAnEdit || Edit == nullptr) {
        ErrorMessage = WithNumber("Default.DefineInput(): cmpEdit Type Cast Failed", Number);
        return false;
    }
    Edits[Number] = Edit;
    return true;
}

// The application type is only range-checked, as the three types share one table. Flow point 1 is
// 100 and each later point is 10 lower, down to 10 at point 10; any other FirstIndex gives 0.
float TParameterCatalogue::ApplicationDefault(int FirstIndex, int ApplicationType, int Point) {
    if (ApplicationType < 1 || ApplicationType > 3 || Point < 1 || Point > 10)
        return 0;
    // The fan, pump and cooling-tower rows are equal.
    if (FirstIndex == 16)
        return DutyDefaults[Point - 1];
    if (FirstIndex == 26)
        return static_cast<float>(110 - 10 * Point);
    return 0;
}

// Defines inputs FirstIndex..FirstIndex+9 on binding 1 under the default names (A116..A125 or
// A126..A135) and stops at the first point that fails, leaving later points as the constructor set
// them.
bool TParameterCatalogue::DefineFlowInputs(int ApplicationType, int FirstIndex,
                                           TEditResolver* Resolver, std::string& ErrorMessage) {
    if (ApplicationType < 1 || ApplicationType > 3) {
        ErrorMessage = "Default.DefineFlowInputs(): Invalid Parameter";
        return false;
    }
    if (FirstIndex != 16 && FirstIndex != 26) {
        ErrorMessage = "Default.DefineFlowInputs(): Invalid FirstIndex";
        return false;
    }
    for (int p = 1; p <= 10; ++p)
        if (!DefineInput(FirstIndex + p - 1, 1, "", FirstIndex,
                         ApplicationDefault(FirstIndex, ApplicationType, p), Resolver,
                         ErrorMessage))
            return false;
    return true;
}

// Each of the ten points is bound on binding 2 under a name built from Pattern: "DE%d" with 100
// and -10 gives DE100, DE90, ..., DE10. A negative step is allowed; a zero step, a negative first
// point, an empty pattern and the drive kind are refused. All ten take the range and scale of the
// block's first input, and their defaults come from DefaultCurveValue point by point.
bool TParameterCatalogue::DefineEfficiencyInputs(int EfficiencyType, const std::string& Pattern,
                                                 int FirstPoint, int Step, TEditResolver* Resolver,
                                                 std::string& ErrorMessage) {
    if (Pattern.empty() || FirstPoint < 0 || Step == 0) {
        ErrorMessage = "Default.DefineEfficiencyInputs(): Invalid Parameter";
        return false;
    }
    const std::optional<TEfficiencySetupRecord> Settings = EfficiencySettingsOf(EfficiencyType);
    if (!Settings || EfficiencyType == SettingKind::Drive) {
        ErrorMessage = "Default.DefineEfficiencyInputs(): Invalid EfficiencyType";
        return false;
    }
    const int First = Settings->ParameterNumbers[0];
    for (int p = 1; p <= 10; ++p) {
        std::string Name = Pattern;
        // Only the first "%d" is replaced; a pattern without one gives all ten points the same
        // edit name.
        const auto Pos = Name.find("%d");
        if (Pos != std::string::npos)
            Name.replace(Pos, 2, std::to_string(FirstPoint + (p - 1) * Step));
        if (!DefineInput(First + p - 1, 2, Name, First,
                         static_cast<float>(DefaultCurveValue(EfficiencyType, p)), Resolver,
                         ErrorMessage))
            return false;
    }
    return true;
}

bool TParameterCatalogue::RegisterAll(TEditResolver* Resolver, std::string& ErrorMessage) {
    // Cleared first, so a success leaves an empty message.
    ErrorMessage.clear();
    auto Simple = [&](int N, int Binding = 1, const std::string& Name = "") {
        return DefineInput(N, Binding, Name, N, RowOf(N).Default, Resolver, ErrorMessage);
    };
    // The && chain stops at the first step that fails, so later inputs keep their constructor rows
    // and have no edit bound. Inputs 11 and 38..41 are bound on binding 2 under their own names;
    // the other single inputs use binding 1 and the default names.
    bool Ok =
        Simple(1) && Simple(2) && Simple(3) && Simple(4) && Simple(5) && Simple(6) && Simple(13) &&
        Simple(8) && Simple(9) && Simple(10) && Simple(11, 2, "VfdE100") && Simple(12) &&
        Simple(7) && Simple(14) && Simple(15) && DefineFlowInputs(1, 16, Resolver, ErrorMessage) &&
        DefineFlowInputs(1, 26, Resolver, ErrorMessage) && Simple(36) && Simple(37) &&
        Simple(38, 2, "CfpLbs") && Simple(39, 2, "CfpLbs1") && Simple(40, 2, "CfpLbs2") &&
        Simple(41, 2, "CfpLbs3") &&
        DefineEfficiencyInputs(SettingKind::OutletDamper, "DE%d", 100, -10, Resolver,
                               ErrorMessage) &&
        DefineEfficiencyInputs(SettingKind::InletVane, "IvE%d", 100, -10, Resolver, ErrorMessage) &&
        DefineEfficiencyInputs(SettingKind::ThrottlingValve, "VaE%d", 100, -10, Resolver,
                               ErrorMessage) &&
        DefineEfficiencyInputs(SettingKind::Custom1, "C1E%d", 100, -10, Resolver, ErrorMessage) &&
        DefineEfficiencyInputs(SettingKind::Custom2, "C2E%d", 100, -10, Resolver, ErrorMessage) &&
        Simple(92) && Simple(93);
    // Covers a failing step that left no message behind.
    if (!Ok && ErrorMessage.empty())
        ErrorMessage = "Unknown Error";
    return Ok;
}

// An invalid number reads slot 0: default 0, range 0..0, scale 1 and value 0, so callers get zeros
// instead of an error.
const TInputRecord& TParameterCatalogue::Record(int N) const {
    return Records[ValidNumber(N) ? N : 0];
}

int TParameterCatalogue::Decimals(int N) const {
    return DecimalsOfScale(Record(N).Scale);
}
float TParameterCatalogue::GetValue(int N) const {
    return Record(N).Value;
}

// std::nearbyint rounds in the current rounding mode; in the default mode halves go to the even
// neighbour, so 2.5 gives 2 and 3.5 gives 4.
long long TParameterCatalogue::GetValueRounded(int N) const {
    return static_cast<long long>(std::nearbyint(static_cast<double>(Record(N).Value)));
}

std::string TParameterCatalogue::GetValueText(int N) const {
    return FormatValue(N, GetValue(N));
}
std::string TParameterCatalogue::GetDefaultText(int N) const {
    return Record(N).DefaultText;
}
float TParameterCatalogue::GetDefault(int N) const {
    return Record(N).Default;
}
float TParameterCatalogue::GetMaximum(int N) const {
    return Record(N).Maximum;
}
float TParameterCatalogue::GetMinimum(int N) const {
    return Record(N).Minimum;
}

void TParameterCatalogue::SetValue(int N, float Value) {
    if (ValidNumber(N))
        Records[N].Value = Value;
}

std::string TParameterCatalogue::FormatValue(int N, double Value) const {
    // Tariffs are quoted to the hundredth of a cent ($0.0875, EUR 0.2345 per kWh) and motors
    // are rated to the hundredth of a kilowatt or horsepower (0.37 kW, 0.55 kW, 0.75 hp): these
    // show the decimals a value has, up to four and two, and at least the input's own.
    int MostDecimals = Decimals(N);
    if (N == InputNumber::EnergyRate || N == InputNumber::AlternateRate)
        MostDecimals = 4;
    else if (N == InputNumber::MotorPower)
        MostDecimals = 2;
    // Taken only when the widened limit exceeds the input's own decimals, which with the table's
    // scales holds for inputs 4 and 5 (2 below 4) and 8 (1 below 2); every other input gets fixed
    // text.
    if (MostDecimals > Decimals(N))
        return PlainFewestDecimals(Value, Decimals(N), MostDecimals);
    return FixedText(Value, Decimals(N));
}

// Null for an invalid number or an input with no edit bound.
TEditText* TParameterCatalogue::Edit(int N) const {
    return ValidNumber(N) ? Edits[N] : nullptr;
}

// Replaces any earlier binding, and null unbinds; the catalogue stores only the pointer, so the
// edit must stay alive while it is bound.
void TParameterCatalogue::BindEdit(int N, TEditText* EditBox) {
    if (ValidNumber(N))
        Edits[N] = EditBox;
}

// Value is left untouched when the text does not parse.
bool TParameterCatalogue::ParseReal(const std::string& Text, double& Value) {
    const std::optional<double> Number = ParsePlainNumber(Trim(Text));
    if (Number)
        Value = *Number;
    return Number.has_value();
}

bool TParameterCatalogue::ParseWhole(const std::string& Text, long long& Value) {
    const std::optional<long long> Number = ParseWholeNumber(Trim(Text));
    if (Number)
        Value = *Number;
    return Number.has_value();
}

// Falls back when no edit is bound or its trimmed text is not a whole number; the record's value
// is neither read nor changed.
long long TParameterCatalogue::ReadEditInteger(int N, long long Fallback) const {
    const TEditText* E = Edit(N);
    long long Value = 0;
    if (E == nullptr || !ParseWhole(E->GetText(), Value))
        return Fallback;
    return Value;
}

double TParameterCatalogue::ReadEditReal(int N, double Fallback) const {
    const TEditText* E = Edit(N);
    double Value = 0;
    if (E == nullptr || !ParseReal(E->GetText(), Value))
        return Fallback;
    return Value;
}

// The text comes back as typed, without trimming.
std::string TParameterCatalogue::ReadEditText(int N, const std::string& Fallback) const {
    const TEditText* E = Edit(N);
    return E == nullptr ? Fallback : E->GetText();
}

// Writes only the edit box, leaving the record's value as it was; an input without an edit is
// skipped.
void TParameterCatalogue::ShowValue(int N, double Value) const {
    if (TEditText* E = Edit(N))
        E->SetText(FormatValue(N, Value));
}

void TParameterCatalogue::ShowCurrentValue(int N) const {
    ShowValue(N, GetValue(N));
}

// Only duty (16..25) and flow (26..35) inputs react: input 18 shows duty point 3, which is 9, and
// input 30 shows flow point 5, which is 60; the record's value is not changed.
void TParameterCatalogue::ShowApplicationDefault(int N, int ApplicationType) const {
    if (ApplicationType < 1 || ApplicationType > 3)
        return;
    if (N >= 16 && N <= 25)
        ShowValue(N, ApplicationDefault(16, ApplicationType, N - 15));
    else if (N >= 26 && N <= 35)
        ShowValue(N, ApplicationDefault(26, ApplicationType, N - 25));
}

} // namespace dravent
