/*
 * Backs the program setup dialog. Current gathers program settings, project state and analysis
 * factors into a TSetupChoices with locale-formatted texts. StoreChoices writes such a choices set
 * back to the efficiency curves, the project state, the settings and the CO2 loader, then marks an
 * open project as changed when something it compares differs. The free helpers reformat
 * range-clamped input texts, convert CO2 factor texts between pound and kilogram units, and
 * convert line breaks between the editor's "\n" and the settings' CR LF. The damper, inlet-vane
 * and valve selections live in this object and are filled by LoadMethodSelections or StoreChoices.
 */
#include "settings/ProgramSetup.h"

#include "project/UnitConversion.h"

#include "engine/FlowControlMethods.h"
#include "settings/EconomicsDefaults.h"
#include "settings/GridRegionSetting.h"
#include "settings/SettingsKeys.h"
#include "util/NumberFormat.h"
#include "util/Power.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <cmath>

namespace dravent {

namespace {

constexpr int FactorDecimals = 3;

/// The analysis factors in the order of `Co2FactorInputs`.
std::array<double, 4> AnalysisFactors(const TProjectAnalysis& A) {
    return {A.GetUserFactor(), A.GetCoalFactor(), A.GetGasFactor(), A.GetOilFactor()};
}

// The setters follow the order of AnalysisFactors, so index i reads and writes the same factor.
constexpr void (TProjectAnalysis::*SetFactor[4])(double) = {
    &TProjectAnalysis::SetUserFactor, &TProjectAnalysis::SetCoalFactor,
    &TProjectAnalysis::SetGasFactor, &TProjectAnalysis::SetOilFactor};

/// `Value` within the input's range; `Clamped` tells whether it had to move.
double Clamp(const TParameterCatalogue& Catalogue, int Input, double Value, bool& Clamped) {
    const double Minimum = Catalogue.GetMinimum(Input);
    const double Maximum = Catalogue.GetMaximum(Input);
    // Example: 12 with range 0..10 gives 10 and Clamped true; 7 gives 7 and false.
    const double Result = std::clamp(Value, Minimum, Maximum);
    Clamped = Result != Value;
    return Result;
}

/// The value a number shows with `Decimals` decimals (what reading the shown text gives).
double Rounded(double Value, int Decimals) {
    // Example: 0.12345 with 3 decimals gives round(123.45) / 1000 = 0.123, the value the shown
    // three-decimal text reads back as.
    const double Scale = Power(10.0, Decimals);
    return std::round(Value * Scale) / Scale;
}

} // namespace

TEditOutcome ApplySetupRangeRule(const TParameterCatalogue& Catalogue, int Input,
                                 const std::string& Text, const TLocaleSeparators& Separators) {
    // An empty text or an invalid input number is returned unchanged and not flagged.
    if (Text.empty() || !TParameterCatalogue::ValidNumber(Input))
        return {Text, false};
    const std::optional<double> Read = ParseLocaleNumber(Text, Separators);
    bool Clamped = false;
    // An unreadable text is taken as 0 before clamping, and the outcome is flagged, so the caller
    // sees a corrected text; e.g. "abc" for range 1..5 gives the formatted 1 and true.
    const double Value = Clamp(Catalogue, Input, Read.value_or(0.0), Clamped);
    return {FormatNumber(Catalogue.Decimals(Input), Value, Separators), Clamped || !Read};
}

TEditOutcome ConvertCo2FactorText(const TParameterCatalogue& Catalogue, int Input,
                                  const std::string& Text, bool ToMetric,
                                  const TLocaleSeparators& Separators) {
    const std::optional<double> Read = ParseLocaleNumber(Text, Separators);
    if (!Read || !TParameterCatalogue::ValidNumber(Input))
        return {Text, false};
    bool Clamped = false;
    // Converting to metric multiplies by KgPerLb and converting back divides. The result is
    // clamped to the input's range and always shown with three decimals, whatever the input's own
    // decimals.
    const double Value =
        Clamp(Catalogue, Input, ToMetric ? *Read * KgPerLb : *Read / KgPerLb, Clamped);
    return {FormatNumber(FactorDecimals, Value, Separators), Clamped};
}

// CR LF and a lone CR both become "\n", and a lone "\n" stays, e.g. "a\r\nb\rc" gives "a\nb\nc".
std::string LinesForEditor(const std::string& Stored) {
    std::string Result;
    Result.reserve(Stored.size());
    for (std::size_t i = 0; i < Stored.size(); ++i) {
        if (Stored[i] == '\r') {
            Result += '\n';
            if (i + 1 < Stored.size() && Stored[i + 1] == '\n')
                ++i;
            continue;
        }
        Result += Stored[i];
    }
    return Result;
}

std::string LinesForSettings(const std::string& Edited) {
    // Normalising first keeps an existing CR LF from becoming CR CR LF when each "\n" is widened
    // below.
    const std::string Lines = LinesForEditor(Edited);
    std::string Result;
    Result.reserve(Lines.size() + 8);
    for (char C : Lines) {
        if (C == '\n')
            Result += '\r';
        Result += C;
    }
    return Result;
}

TProgramSetup::TProgramSetup(TProjectState& S, TSettingsStore& R, TEfficiencyCurves& C,
                             TProgramSettings& P, TSettingsLoader& L)
    : State(S), Reg(R), Curves(C), Settings(P), Loader(L) {}

TSetupChoices TProgramSetup::Current(const TLocaleSeparators& Separators) const {
    TSetupChoices C;
    C.ShowCustomerInfo = Settings.ShowCustomerInfo;
    C.ShowIntroduction = Settings.ShowIntroduction;
    C.CumulativePayback = State.Analysis.GetCumulativePayback();
    C.AutoPowerUnit = Settings.AutoPowerUnit;
    C.AutoUpdateEnabled = Settings.AutoUpdateEnabled;
    C.PowerInKw = State.Analysis.GetPowerInKw();
    C.MetricUnits = State.MetricUnits;
    C.CurrencyMode = State.CurrencyMode;
    C.CustomCurrency = State.CustomCurrency;
    C.Custom1Title = State.Custom1Title;
    C.Custom2Title = State.Custom2Title;
    C.Custom1Selected = State.Custom1Selected;
    C.Custom2Selected = State.Custom2Selected;
    // The method selections come from this object, not from the settings, so they hold what
    // LoadMethodSelections or the last StoreChoices set.
    C.DamperSelected = DamperSelected;
    C.InletVaneSelected = InletVaneSelected;
    C.ValveSelected = ValveSelected;
    C.LogoFileName = Settings.LogoFileName;
    C.PreparedBy = LinesForEditor(Settings.PreparedBy);
    C.CompanyInfo = LinesForEditor(Settings.CompanyInfo);
    C.EmissionSource = State.Analysis.GetEmissionSource();
    C.CarbonFootprintTitle = State.CarbonFootprintTitle;
    C.GridRegion = State.GridRegion;
    const std::array<double, 4> Factors = AnalysisFactors(State.Analysis);
    for (std::size_t i = 0; i < Factors.size(); ++i)
        C.Factors[i] = FormatNumber(FactorDecimals, Factors[i], Separators);
    // The economics defaults are read from the settings on every call, so they are always present
    // in the choices returned.
    C.EconomicsDefaults = LoadEconomicsDefaults(Reg);
    return C;
}

void TProgramSetup::LoadMethodSelections() {
    // Each selection reads as true when its key is missing.
    DamperSelected = Reg.ReadBool(SettingsSection::Efficiency, EfficiencyKey::DamperSelected, true);
    InletVaneSelected =
        Reg.ReadBool(SettingsSection::Efficiency, EfficiencyKey::InletVaneSelected, true);
    ValveSelected = Reg.ReadBool(SettingsSection::Efficiency, EfficiencyKey::ValveSelected, true);
}

void TProgramSetup::StoreChoices(const TSetupChoices& C, const TLocaleSeparators& Separators) {
    // What the change test compares with.
    const std::string OldSymbol = State.CurrencySymbol;
    const bool OldPowerInKw = State.Analysis.GetPowerInKw();
    const bool OldMetric = State.MetricUnits;
    const int OldSource = State.Analysis.GetEmissionSource();
    const std::array<double, 4> OldFactors = AnalysisFactors(State.Analysis);
    const std::string OldCustomCurrency =
        Reg.ReadString(SettingsSection::Program, ProgramKey::CustomCurrency, "-");
    const std::string OldTitle =
        Reg.ReadString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title, "");
    const TGridRegionChoice OldRegion = State.GridRegion;
    const std::string OldStateTitle = State.CarbonFootprintTitle;

    // The curves: settings first, then the curve table and the inputs.
    Curves.StoreAll(CurveStoreFrom::Edits);
    Curves.ApplyAll(CurveSource::Dialog);

    // The titles are cut before they are stored, so the state and the settings hold the same text.
    State.Custom1Title = Utf8Cut(C.Custom1Title, 30);
    State.Custom2Title = Utf8Cut(C.Custom2Title, 30);
    Reg.WriteString(SettingsSection::Efficiency, EfficiencyKey::Custom1Title, State.Custom1Title);
    Reg.WriteString(SettingsSection::Efficiency, EfficiencyKey::Custom2Title, State.Custom2Title);

    DamperSelected = C.DamperSelected;
    InletVaneSelected = C.InletVaneSelected;
    ValveSelected = C.ValveSelected;
    Reg.WriteBool(SettingsSection::Efficiency, EfficiencyKey::DamperSelected, DamperSelected);
    Reg.WriteBool(SettingsSection::Efficiency, EfficiencyKey::InletVaneSelected, InletVaneSelected);
    Reg.WriteBool(SettingsSection::Efficiency, EfficiencyKey::ValveSelected, ValveSelected);
    State.Custom1Selected = C.Custom1Selected;
    State.Custom2Selected = C.Custom2Selected;
    Reg.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom1Selected, C.Custom1Selected);
    Reg.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom2Selected, C.Custom2Selected);

    Settings.LogoFileName = C.LogoFileName;
    // The editor's "\n" breaks become CR LF here, and Current turns them back for the editor.
    Settings.PreparedBy = LinesForSettings(C.PreparedBy);
    Settings.CompanyInfo = LinesForSettings(C.CompanyInfo);
    Reg.WriteString(SettingsSection::CustomReport, CustomReportKey::LogoFileName,
                    Settings.LogoFileName);
    Reg.WriteString(SettingsSection::User, UserKey::PreparedBy, Settings.PreparedBy);
    Reg.WriteString(SettingsSection::User, UserKey::CompanyInfo, Settings.CompanyInfo);

    Settings.ShowCustomerInfo = C.ShowCustomerInfo;
    Settings.ShowIntroduction = C.ShowIntroduction;
    State.Analysis.SetCumulativePayback(C.CumulativePayback);
    Settings.AutoPowerUnit = C.AutoPowerUnit;
    Settings.AutoUpdateEnabled = C.AutoUpdateEnabled;
    Reg.WriteBool(SettingsSection::Program, ProgramKey::ShowCustomerInfo, C.ShowCustomerInfo);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::ShowIntroduction, C.ShowIntroduction);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::CumulativePayback, C.CumulativePayback);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::AutoPowerUnit, C.AutoPowerUnit);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::AutoUpdate, C.AutoUpdateEnabled);

    State.Analysis.SetPowerInKw(C.PowerInKw);
    // A change of units converts the values that carry them (heads, CO2 factors) instead of
    // relabelling them; the factors converted exactly are kept where the dialog shows them.
    std::optional<std::array<double, 4>> ConvertedFactors;
    if (OldMetric != C.MetricUnits) {
        // The conversion runs before StoreFactors, so the unrounded converted factors are captured
        // before the dialog's texts are applied.
        ConvertProjectUnits(State, C.MetricUnits);
        ConvertedFactors = AnalysisFactors(State.Analysis);
    }
    Reg.WriteBool(SettingsSection::Program, ProgramKey::PowerInKw, C.PowerInKw);
    Reg.WriteBool(SettingsSection::Program, ProgramKey::MetricUnits, C.MetricUnits);

    StoreCurrency(C);

    // Emission sources outside 1..3 are stored as 0.
    const int Source = C.EmissionSource >= 1 && C.EmissionSource <= 3 ? C.EmissionSource : 0;
    State.Analysis.SetEmissionSource(Source);
    State.CarbonFootprintTitle = C.CarbonFootprintTitle;
    // A grid region's description names the region's factor: once another fuel is chosen the
    // region is gone, and so is its description, unless the user typed one of their own
    // (kept, it would otherwise become the fuel title of every later project).
    std::optional<TGridRegionChoice> RegionChoice = C.GridRegion;
    // RegionChosenHere means a chosen region that differs from the old one; RegionWasInForce
    // checks the choices' region when they carry one, else the region held before.
    const bool RegionChosenHere =
        RegionChoice && RegionChoice->Chosen() && *RegionChoice != OldRegion;
    const bool RegionWasInForce = RegionChoice ? RegionChoice->Chosen() : OldRegion.Chosen();
    // Example: the choices carry a region but coal is chosen as source; the region is dropped, and
    // the title is cleared when the region was chosen in this dialog or the title was left as it
    // was.
    if (Source != UserDefinedEmissionSource && RegionWasInForce) {
        if (RegionChosenHere || State.CarbonFootprintTitle == OldStateTitle)
            State.CarbonFootprintTitle.clear();
        RegionChoice = TGridRegionChoice{};
    }
    Reg.WriteInteger(SettingsSection::CarbonFootprint, CarbonFootprintKey::EmissionSource, Source);
    Reg.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title,
                    State.CarbonFootprintTitle);

    StoreFactors(C, Separators);
    // When the dialog still shows a converted factor's three-decimal text, the unrounded converted
    // value replaces the rounded one StoreFactors wrote. Example: 1 lb converted to about 0.45359
    // kg is shown as "0.454"; StoreFactors writes 0.454, and this puts back 0.45359..., so
    // switching units back and forth adds no rounding.
    if (ConvertedFactors)
        for (std::size_t i = 0; i < ConvertedFactors->size(); ++i)
            if (C.Factors[i] == FormatNumber(3, (*ConvertedFactors)[i], Separators))
                (State.Analysis.*SetFactor[i])((*ConvertedFactors)[i]);
    // Choices without a region keep the old one unless the user factor or the title changed; the
    // user factor is compared with its converted value after a change of units. Example: a
    // region's 0.400 retyped as 0.450 drops the region.
    if (RegionChoice)
        State.GridRegion = *RegionChoice;
    else if ((ConvertedFactors ? (*ConvertedFactors)[0] : OldFactors[0]) !=
                 State.Analysis.GetUserFactor() ||
             OldStateTitle != State.CarbonFootprintTitle)
        State.GridRegion = {}; // no longer the region's factor
    // The region is written every time, including the empty choice.
    StoreGridRegionSetting(Reg, State.GridRegion);

    // The economics defaults are stored only when the choices carry them.
    if (C.EconomicsDefaults) {
        StoreEconomicsDefaults(Reg, *C.EconomicsDefaults);
        State.Economics.Defaults = *C.EconomicsDefaults;
    }

    // Factors are compared as exact doubles after rounding. Curves, custom titles, method
    // selections and the report texts are not part of this test.
    const bool Changed =
        OldSymbol != State.CurrencySymbol || OldPowerInKw != State.Analysis.GetPowerInKw() ||
        OldMetric != State.MetricUnits || OldSource != State.Analysis.GetEmissionSource() ||
        OldFactors != AnalysisFactors(State.Analysis) || OldCustomCurrency != C.CustomCurrency ||
        OldTitle != State.CarbonFootprintTitle || OldRegion != State.GridRegion;
    // Without an open project there is nothing that could be saved.
    if (Changed && State.ProjectActive)
        State.NoteChange(TProjectChange::Setup);
}

void TProgramSetup::StoreCurrency(const TSetupChoices& C) {
    // Modes outside 0..3 become 0. For mode 3 the same text gives the custom currency cut to 5 and
    // the symbol cut to 10, while the settings get the uncut text; the other modes go through
    // SetCurrencyMode.
    const int Mode = C.CurrencyMode >= 0 && C.CurrencyMode <= 3 ? C.CurrencyMode : 0;
    if (Mode == 3) {
        State.CustomCurrency = Utf8Cut(C.CustomCurrency, 5);
        State.CurrencyMode = 3;
        State.CurrencySymbol = Utf8Cut(C.CustomCurrency, 10);
    } else {
        State.SetCurrencyMode(Mode);
    }
    Reg.WriteInteger(SettingsSection::Program, ProgramKey::CurrencyMode, Mode);
    Reg.WriteString(SettingsSection::Program, ProgramKey::CustomCurrency, C.CustomCurrency);
}

void TProgramSetup::StoreFactors(const TSetupChoices& C, const TLocaleSeparators& Separators) {
    for (std::size_t i = 0; i < Co2FactorInputs.size(); ++i) {
        const int Input = Co2FactorInputs[i];
        // Each text is read with the locale separators; an unreadable text keeps its factor, and
        // the other factors are still read.
        const std::optional<double> Read = ParseLocaleNumber(C.Factors[i], Separators);
        if (!Read)
            continue; // no number: the factor stays
        bool Clamped = false;
        // Clamped to the input's range and rounded to three decimals, so the analysis and the
        // catalogue hold the value the dialog's text shows.
        const double Value = Rounded(Clamp(State.Catalogue, Input, *Read, Clamped), FactorDecimals);
        (State.Analysis.*SetFactor[i])(Value);
        State.Catalogue.SetValue(Input, static_cast<float>(Value));
    }
    // The loader stores the CO2 factors even when no factor text was readable.
    Loader.StoreCo2Factors();
}

// Shows the catalogue defaults with each input's own decimals, not the record's default texts;
// unbound boxes are skipped, and neither the table nor the settings change.
void TProgramSetup::ShowDefaultCurve(int SettingKind, const TLocaleSeparators& Separators) const {
    const std::optional<TEfficiencySetupRecord> Found = EfficiencySettingsOf(SettingKind);
    if (!Found)
        return;
    const TEfficiencySetupRecord& S = *Found;
    for (int p = 1; p <= 10; ++p)
        if (TEditText* E = Curves.Edit(SettingKind, p)) {
            const int Input = S.ParameterNumbers[p - 1];
            E->SetText(FormatNumber(State.Catalogue.Decimals(Input),
                                    State.Catalogue.GetDefault(Input), Separators));
        }
}

std::array<std::string, 4>
TProgramSetup::DefaultFactorTexts(const TLocaleSeparators& Separators) const {
    // Three-decimal texts of the catalogue defaults, in the order of Co2FactorInputs, so slot 0 is
    // the user-defined factor.
    std::array<std::string, 4> Texts;
    for (std::size_t i = 0; i < Co2FactorInputs.size(); ++i)
        Texts[i] = FormatNumber(FactorDecimals, State.Catalogue.GetDefault(Co2FactorInputs[i]),
                                Separators);
    return Texts;
}

} // namespace dravent
