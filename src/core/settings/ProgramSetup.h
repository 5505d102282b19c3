#pragma once

#include "engine/EconomicsInputs.h"
#include "project/InputNumbers.h"
#include "project/ProjectState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsLoader.h"
#include "settings/SettingsStore.h"
#include "util/LocaleSeparators.h"

#include <array>
#include <optional>
#include <string>

namespace dravent {

/// Kilograms per pound, as the unit switch of the CO2 factors uses it.
inline constexpr double KgPerLb = 0.454;

/// The text a number edit shows after a rule ran, and whether the rule changed the value
/// the user typed (the edit then beeps).
struct TEditOutcome {
    std::string Text;
    bool Beep = false;
};

/// Range rule of a numbered edit of the setup dialog, run when the edit is left: the text is
/// read with the locale separators (a text that is no number reads as 0 and beeps), clamped
/// to the input's range (with a beep) and shown with the input's decimals in the locale
/// format. An empty text stays empty.
TEditOutcome ApplySetupRangeRule(const TParameterCatalogue& Catalogue, int Input,
                                 const std::string& Text, const TLocaleSeparators& Separators);

/// Unit switch of a CO2 factor edit: to metric units the value is multiplied by `KgPerLb`,
/// to English units divided by it, and shown with three decimals in the locale format. The
/// result stays within the input's range (with a beep), since a project file cannot hold a
/// factor above it. A text that is no number stays as it is.
TEditOutcome ConvertCo2FactorText(const TParameterCatalogue& Catalogue, int Input,
                                  const std::string& Text, bool ToMetric,
                                  const TLocaleSeparators& Separators);

/// Line breaks of a multi-line settings text (CR LF) for an editor ("\n") and back.
std::string LinesForEditor(const std::string& Stored);
std::string LinesForSettings(const std::string& Edited);

/// What the controls of the setup dialog hold, apart from the curve edits (those are bound
/// to `TEfficiencyCurves`).
struct TSetupChoices {
    bool ShowCustomerInfo = true;   // L1
    bool ShowIntroduction = true;   // L2
    bool CumulativePayback = true;  // L3
    bool AutoPowerUnit = false;     // L4
    bool AutoUpdateEnabled = false; // L50
    bool PowerInKw = false;
    bool MetricUnits = false;
    int CurrencyMode = 1;       // the checked currency button 0..3; -1 when none is
    std::string CustomCurrency; // text of the user-defined currency edit
    std::string Custom1Title = "Custom 1";
    std::string Custom2Title = "Custom 2";
    bool Custom1Selected = false;
    bool Custom2Selected = false;
    bool DamperSelected = true;
    bool InletVaneSelected = true;
    bool ValveSelected = true;
    std::string LogoFileName;
    std::string PreparedBy;
    std::string CompanyInfo; // lines joined with "\n"
    int EmissionSource = 0;  // 0 coal, 1 natural gas, 2 oil, 3 user defined
    std::string CarbonFootprintTitle;
    /// Texts of the factor edits of inputs 38..41 in the locale format, in the units of
    /// `MetricUnits`.
    std::array<std::string, 4> Factors{};
    /// The grid region the user-defined factor was taken from (see ChooseGridRegion and
    /// ClearGridRegion in settings/GridRegionSetting.h). Nothing: the dialog does not show
    /// regions, and the region stays as long as the user-defined factor and its description do.
    std::optional<TGridRegionChoice> GridRegion;
    /// The life-cycle economics inputs new projects start from (section ECONOMICS of the
    /// settings). Nothing: the dialog does not show them, and they stay.
    std::optional<TEconomicsInputs> EconomicsDefaults;

    bool operator==(const TSetupChoices&) const = default;
};

/// The program setup: what its dialog shows from memory, and its OK (`StoreChoices`), which
/// commits the dialog to memory and to the settings in one step. Nothing changes before OK.
class TProgramSetup {
public:
    TProgramSetup(TProjectState& State, TSettingsStore& Reg, TEfficiencyCurves& Curves,
                  TProgramSettings& Settings, TSettingsLoader& Loader);

    /// The choices as memory holds them; the factors with three decimals in the locale
    /// format.
    TSetupChoices Current(const TLocaleSeparators& Separators) const;

    /// EFF DAMPER, INLETVANE and VALVE (default true): the states of the setup dialog's
    /// hidden "Selected" boxes, which nothing else uses.
    void LoadMethodSelections();

    /// Stores the dialog: the curves from their edits (settings, curve table, inputs), the
    /// titles, selections, report texts, preferences, units, currency, fuel and the four
    /// CO2 factors (inputs 38..41 and the analysis; settings with three decimals and ".").
    /// A factor text that is no number keeps the factor; one out of range is clamped. With a
    /// project open, a change of currency symbol, power unit, measurement units, fuel, a
    /// factor, the stored custom currency or fuel description marks the project modified.
    /// Economics defaults given become the settings' defaults and those the open project is
    /// compared with when it is saved.
    void StoreChoices(const TSetupChoices& Choices, const TLocaleSeparators& Separators);

    /// Shows the default curve of a setting kind in its bound edits; the curve table and the
    /// inputs change only when the dialog is stored.
    void ShowDefaultCurve(int SettingKind, const TLocaleSeparators& Separators) const;

    /// Default texts of the factor edits (inputs 38..41) in the locale format.
    std::array<std::string, 4> DefaultFactorTexts(const TLocaleSeparators& Separators) const;

private:
    void StoreCurrency(const TSetupChoices& Choices);
    void StoreFactors(const TSetupChoices& Choices, const TLocaleSeparators& Separators);

    TProjectState& State;
    TSettingsStore& Reg;
    TEfficiencyCurves& Curves;
    TProgramSettings& Settings;
    TSettingsLoader& Loader;
    bool DamperSelected = true;
    bool InletVaneSelected = true;
    bool ValveSelected = true;
};

} // namespace dravent
