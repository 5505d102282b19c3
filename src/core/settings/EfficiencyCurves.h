#pragma once

#include "engine/FlowControlMethods.h"
#include "project/EditText.h"
#include "project/ProjectState.h"
#include "settings/SettingsStore.h"

#include <array>
#include <string>

namespace dravent {

/// Where `ApplyEfficiencyCurve` takes a curve from.
namespace CurveSource {
inline constexpr int Defaults = 0;  // the default texts of the points
inline constexpr int Dialog = 1;    // the setup dialog's edit boxes
inline constexpr int Show = 2;      // no source: the table is shown in the edit boxes
inline constexpr int Catalogue = 3; // the current values of the numbered inputs
inline constexpr int Registry = 4;  // the settings, section EFF
} // namespace CurveSource

/// What `StoreEfficiencyCurve` writes to the settings.
namespace CurveStoreFrom {
inline constexpr int Edits = 0;
inline constexpr int Catalogue = 1;
} // namespace CurveStoreFrom

/// Carries the efficiency curves of the flow-control methods between the settings, the setup
/// dialog's edit boxes, the numbered inputs and the project's curve table.
class TEfficiencyCurves {
public:
    TEfficiencyCurves(TProjectState& State, TSettingsStore& Reg);

    /// Separators of the user's locale, used for the dialog's edit boxes. When both are the
    /// same, "." and "," are used.
    void SetLocaleSeparators(char Decimal, char Thousands);
    char DecimalSeparator() const { return Decimal; }
    char ThousandsSeparator() const { return Thousands; }

    /// Finds the ten edit boxes of every curve on the setup dialog (binding 2) by name.
    /// False as soon as one is missing or is not an edit box.
    bool BindEfficiencyEdits(TEditResolver* Resolver);
    /// Edit box of a point (1..10) of a setting kind; null when not bound.
    TEditText* Edit(int SettingKind, int Point) const;

    /// Brings the curve of a setting kind into the curve table from a source (`CurveSource`).
    void ApplyEfficiencyCurve(int SettingKind, int Source);
    /// Writes the ten points of a setting kind to section EFF (`CurveStoreFrom`).
    void StoreEfficiencyCurve(int SettingKind, int From);

    /// `ApplyEfficiencyCurve` for every curve setting kind.
    void ApplyAll(int Source);
    /// `StoreEfficiencyCurve` for every curve setting kind.
    void StoreAll(int From);
    /// The start-up load: every curve from the settings, then from the numbered inputs.
    void ApplyAllFromSettings();

    /// Display name of a setting kind with the custom titles of the project state.
    std::string GetFlowControlName(int SettingKind) const;

    /// Reads a number typed with the given locale separators: thousands separators are
    /// dropped, the decimal separator stands for ".", the rest must be a plain number.
    static bool ReadLocalNumber(const std::string& Text, char Decimal, char Thousands,
                                double& Value);
    /// Reads a curve point kept in the settings: a plain number with "." as decimal mark;
    /// a single "," is taken as the decimal mark too (values stored by a comma locale).
    static bool ReadStoredNumber(const std::string& Text, double& Value);

private:
    bool ReadDialogText(const std::string& Text, double& Value) const;
    /// Plain settings text ("." decimal mark, no grouping) of an edit text; false when the
    /// text is not a number.
    bool NormaliseDialogText(const std::string& Text, std::string& Plain) const;
    std::string ShowText(int Parameter, double Value) const;

    TProjectState& State;
    TSettingsStore& Reg;
    char Decimal = '.';
    char Thousands = ',';
    std::array<std::array<TEditText*, 10>, 7> Edits{};
};

} // namespace dravent
