#pragma once

#include "dutylog/DutyBinning.h"
#include "editor/DesignHeadInput.h"
#include "editor/EditorControls.h"
#include "editor/InputCaptions.h"
#include "engine/EnergySystem.h"
#include "project/ProjectState.h"
#include "util/LocaleSeparators.h"
#include "util/UserMessages.h"

#include <array>

namespace dravent {

class TSystemResultsView;

/// Lines of the "Main System Data" tab that depend on the system.
struct TMainSystemDataLines {
    bool MinimumHead = false; ///< "Minimum Head" (pumps)
    bool FlowControl = false; ///< "Flow Control" (fans and pumps)
    bool DaysAndWeeks = true; ///< "Days per Week:" and "Weeks per Year:" (hours not per year)
};

/// The system editor of the wizard without its widgets. Values travel edit text <-> numbered
/// input (the catalogue, whose bound edits are the editor's numbered edits) <-> system inputs.
/// The other controls are the plain fields of `Controls`. Clamping beeps and messages go to
/// `Messages`; nothing here computes results.
class TSystemEditor {
public:
    /// `Results` may be null (nothing is shown then).
    TSystemEditor(TProjectState& State, TUserMessages& Messages,
                  TSystemResultsView* Results = nullptr);
    TSystemEditor(const TSystemEditor&) = delete;
    TSystemEditor& operator=(const TSystemEditor&) = delete;

    TSystemEditorControls Controls;
    /// The marks the words about a replaced value show numbers with (the user's locale).
    TLocaleSeparators Separators;

    void SetResultsView(TSystemResultsView* Results) { ResultsView = Results; }
    /// The editor's own scratch record, filled by `StoreEditorIntoSystem`.
    const TEnergySystem& WizardSystem() const { return Scratch; }
    /// Motor or drive data typed by hand since the motor power or current last changed.
    bool GetManualDriveData() const { return ManualDriveData; }

    // Edits <-> numbered inputs. Showing puts the input's value into its edit; storing takes
    // the edit's number as the input's value (text that is no number leaves the value).
    /// False (after the warning "List Tag Number = 0") for an edit bound to no input; the
    /// program cannot go on then.
    bool ShowInput(const TEditText* Edit);
    bool StoreInput(const TEditText* Edit);
    void ShowInputNumber(int Number);
    void StoreInputNumber(int Number);
    /// Every numbered edit of the wizard.
    void ShowAllInputs();
    /// Every numbered edit of the wizard; then every system of the project takes the utility
    /// name.
    void StoreAllInputs();

    // Numbered inputs and controls <-> systems. False for a number outside 1..250.
    /// System `Number` -> controls and inputs; `ShowAllInputs()` then shows the inputs.
    bool LoadSystemIntoEditor(int Number);
    /// Controls and inputs -> system `Number`; a real change marks the project modified.
    bool StoreEditorIntoSystem(int Number);
    /// Whether storing the controls and inputs would change system `Number` or the project
    /// rebate; changes nothing but the stored inputs.
    bool DiffersFromSystem(int Number);
    /// Brings the utility values into the system (multi-system projects) and shows its results.
    void CalculateSystem(int Number);
    TMainSystemDataLines UpdateMainSystemData(int Number);

    /// Prepares the editor for a new system of the given application type.
    void StartNewSystem(int ApplicationType);
    /// Forgets every value of the project that was open before: the system inputs go back to
    /// the defaults of the program settings, the other controls to their first items, and
    /// (with `WithUtility`, for a new project) the utility inputs too. Then starts a new
    /// system of `ApplicationType` (the current type when it is none).
    void StartFromDefaults(int ApplicationType, bool WithUtility);

    // Application type.
    void SelectApplicationType(int Type);
    void AppTypeChange();

    // Focus handlers of the numbered edits. `EditEnter`/`EditExit` route input `Number` to its
    // handler; every edit's exit checks its range first.
    void EditEnter(int Number);
    void EditExit(int Number);
    /// Clamps the edit of input `Number` to its range (beeping when it does) and shows the
    /// value formatted; answers the value used.
    double CheckRange(int Number);
    /// What the last range check replaced, in words; empty `Message` when the typed value was
    /// taken as it is. The window shows it beside the field and in its status line.
    const TClampNotice& GetClampNotice() const { return ClampNotice; }
    /// What the drive efficiency field leaves to the project: empty while the field holds an
    /// efficiency of its own, else the project's drive efficiency that the calculation uses
    /// ("Project default used: 97 %").
    std::string DriveEfficiencyNote() const;
    /// The largest value input `Number` accepts in this project and with these controls.
    float RangeMaximum(int Number) const;
    void MotorPowerExit();
    void MotorFlaExit();
    /// Motor (10) and drive (93) efficiency.
    void EfficiencyExit(int Number);
    /// Drive cost (12) and utility incentive (92).
    void CostExit(int Number);
    /// Time (16..25) and flow (26..35) of the flow points.
    void FlowPointExit(int Number);
    /// Checks "Design Head:" against its range and the rule that it is 0 or not below the
    /// minimum head shown. A value it cannot take is replaced by the nearest one it can and
    /// the user is told why in words; the value is shown formatted. True when the typed value
    /// was taken as it is.
    bool DesignHeadExit();

    // Other controls.
    void VoltageClassChange() { RefreshDriveData(false, false); }
    /// The bypass plays no part in the motor defaults while no drive catalogue is installed.
    void BypassOptionChanged() {}
    void IncentiveUnitChange() { CostExit(92); }
    void RestoreDutyCycleDefaults();
    /// Shows a duty cycle binned from a log: the duty of each flow point, the hours per year
    /// (hours are then given per year) and where they came from.
    void ApplyMeasuredDutyCycle(const TDutyCycle& Cycle, const TDutyCycleSource& Source);
    /// Forgets the log the duty cycle came from when `Duties` (as shown now) differ from what
    /// it gave; true when it was forgotten just now.
    bool DropDutySourceIfTyped(const std::array<int, 10>& Duties);

    /// Sets the default full-load current (and with `WithEfficiency` the default motor
    /// efficiency) unless `KeepManual`.
    void RefreshDriveData(bool KeepManual, bool WithEfficiency);
    void SetDefaultMotorEfficiency();
    void SetDefaultFullLoadCurrent();
    /// The motor class, poles or frequency changed: the motor efficiency takes the class's
    /// nominal value (the US default without a class or where the class has no value).
    void MotorClassChange();
    /// Why the chosen class gives no efficiency for the motor shown ("the classes cover
    /// 0.12 kW to 1000 kW"); empty without a class or when it gives one.
    std::string MotorClassNote() const;

    /// Checks the ten flow points for duplicates and the time total for 100 %, refreshes the
    /// total, the duplicate label and the chart, and unless `Quiet` tells the user what is
    /// wrong. True when the duty cycle can be used.
    bool ValidateDutyCycle(bool Quiet);

private:
    /// The numbered input an edit is bound to; 0 (after the warning) for none.
    int InputOfEdit(const TEditText* Edit);
    TProjectAnalysis& Analysis() { return State.Analysis; }
    TParameterCatalogue& Catalogue() { return State.Catalogue; }
    double EditValue(int Number) const;
    /// Motor power of the power edit in horsepower.
    double MotorPowerHp() const;
    /// The class, poles and frequency of the controls.
    TMotorClassChoice ControlsMotorClass() const;
    /// Stores the rebate and its one-time flag; true when either changed.
    bool StoreProjectRebate();
    int SelectedFlowControl(int ApplicationType) const;
    /// The typed design head checked against `MinimumHead`.
    TDesignHeadCheck CheckTypedDesignHead(double MinimumHead) const;
    /// Fills the scratch record from the controls and the stored inputs; `Stored` gives the
    /// application type when none is selected.
    void FillWizardSystem(const TEnergySystem& Stored);

    TProjectState& State;
    TUserMessages& Messages;
    TSystemResultsView* ResultsView;
    TEnergySystem Scratch;
    bool ManualDriveData = false;
    TClampNotice ClampNotice;
    /// Value of each numbered edit when it was entered (or last taken as the reference).
    std::array<double, TParameterCatalogue::Count + 1> Remembered{};
};

} // namespace dravent
