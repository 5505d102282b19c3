/*
 * Moves one system's data between the project and the wizard's controls: the numbered edits, held
 * as values in the parameter catalogue, and the other controls in `Controls`.
 * `LoadSystemIntoEditor` copies a stored system into both. `StoreEditorIntoSystem` first stores
 * the edits, then builds the system afresh in `Scratch` from the stored one, and writes it back
 * only when it differs. While the user edits, `EditEnter` records each edit's value in
 * `Remembered`, and `EditExit` range-checks the text, fills motor defaults and refreshes the
 * duty-cycle chart. The exit handlers compare against `Remembered` to decide whether the drive
 * data count as typed by hand (`ManualDriveData`).
 */
#include "editor/SystemEditor.h"

#include "editor/MotorDefaults.h"
#include "editor/SystemResultsView.h"
#include "engine/FlowControlMethods.h"
#include "project/EditText.h"
#include "project/InputNumbers.h"
#include "project/UnitConversion.h"
#include "report/ResultFormats.h"
#include "util/ProjectText.h"
#include "util/TypedNumber.h"

#include <algorithm>
#include <cfloat>

namespace dravent {

namespace {

// These match the codes of `AppTypeItems`, and `FlowControlNone` matches the code of the "None
// (Across-the-Line)" item in both flow-control lists.
constexpr int AppFan = 0;
constexpr int AppPump = 1;
constexpr int AppCoolingTower = 2;
constexpr int FlowControlNone = 4;
// With the incentive given per power unit, this cap replaces the catalogue maximum in
// `RangeMaximum`.
constexpr float IncentivePerPowerUnitMaximum = 250;

// Numbered edits of the wizard; the others (drive efficiency curve, CO2 factors, efficiency
// curves) belong to the setup dialog.
bool IsWizardInput(int Number) {
    return (Number >= 1 && Number <= 37 && Number != 11) || Number == 92 || Number == 93;
}

// The utility inputs of Step 2: energy rate, alternate rate, demand charge, utility rebate and
// demand rebate.
bool IsUtilityInput(int Number) {
    return Number == 4 || Number == 5 || Number == 6 || Number == 7 || Number == 13;
}

// Clamping before the cast keeps a huge parsed value such as 1e300 at FLT_MAX, instead of
// converting a double that float cannot hold.
float ToFloat(double Value) {
    return static_cast<float>(
        std::clamp(Value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

// Clamps to the range of a 16-bit field: -3 gives 0 and 70000 gives 65535.
std::uint16_t ToWhole(long long Value) {
    return static_cast<std::uint16_t>(std::clamp<long long>(Value, 0, 65535));
}

// Only spaces and tabs are stripped. A text of blanks alone gives an empty string, so "  12\t"
// gives "12".
std::string Trimmed(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string::npos)
        return {};
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

bool ValidApplicationType(int Type) {
    return Type >= AppFan && Type <= AppCoolingTower;
}

// Only the codes of these lists are used, so they are built once with empty custom names.
const std::vector<TCodedItem>& FanCodes() {
    static const std::vector<TCodedItem> Items = FanFlowControlItems("", "");
    return Items;
}

const std::vector<TCodedItem>& PumpCodes() {
    static const std::vector<TCodedItem> Items = PumpFlowControlItems("", "");
    return Items;
}

// A coded list keeps its selection when no item has the code.
void SelectByCode(int& Selected, const std::vector<TCodedItem>& Items, int Code) {
    if (HasCode(Items, Code))
        Selected = Code;
}

// An index outside 0..Count-1 keeps the current selection. For example, a stored demand unit of 5
// leaves `DemandUnitIndex` as it was.
void SelectIndex(int& Selected, int Count, int Index) {
    if (Index >= 0 && Index < Count)
        Selected = Index;
}

} // namespace

// `Scratch` gets the project's analysis as its power-unit source before it is reset.
// `AppTypeChange` then makes the visibility flags match the initial application type.
TSystemEditor::TSystemEditor(TProjectState& ProjectState, TUserMessages& UserMessages,
                             TSystemResultsView* Results)
    : State(ProjectState), Messages(UserMessages), ResultsView(Results) {
    Scratch.SetPowerUnitSource(&State.Analysis);
    Scratch.ResetSystem();
    AppTypeChange();
}

// Reads the edit's current text, not the stored value. A text that is no number gives 0.
double TSystemEditor::EditValue(int Number) const {
    return State.Catalogue.ReadEditReal(Number, 0);
}

// Finds the number by comparing edit pointers across the whole catalogue. A null or unknown edit
// gives a warning and 0, and the callers take 0 as "not handled".
int TSystemEditor::InputOfEdit(const TEditText* Edit) {
    for (int n = 1; Edit != nullptr && n <= TParameterCatalogue::Count; ++n)
        if (State.Catalogue.Edit(n) == Edit)
            return n;
    Messages.Warning("List Tag Number = 0");
    return 0;
}

bool TSystemEditor::ShowInput(const TEditText* Edit) {
    const int Number = InputOfEdit(Edit);
    if (Number != 0)
        ShowInputNumber(Number);
    return Number != 0;
}

bool TSystemEditor::StoreInput(const TEditText* Edit) {
    const int Number = InputOfEdit(Edit);
    if (Number != 0)
        StoreInputNumber(Number);
    return Number != 0;
}

// Numbers without an edit are skipped, so the bulk loops can pass every number.
void TSystemEditor::ShowInputNumber(int Number) {
    if (Catalogue().Edit(Number) != nullptr)
        Catalogue().ShowCurrentValue(Number);
}

// A text that is no number falls back to the stored value, so storing it changes nothing.
void TSystemEditor::StoreInputNumber(int Number) {
    TParameterCatalogue& C = Catalogue();
    // An edit that still shows the stored value keeps it with all its digits (a motor power
    // converted to kW shows fewer decimals than it has).
    if (C.Edit(Number) != nullptr &&
        C.ReadEditText(Number, "") != C.FormatValue(Number, C.GetValue(Number)))
        C.SetValue(Number, ToFloat(C.ReadEditReal(Number, C.GetValue(Number))));
}

// Only wizard inputs are shown; the setup dialog's inputs keep what their edits show.
void TSystemEditor::ShowAllInputs() {
    for (int n = 1; n <= TParameterCatalogue::Count; ++n)
        if (IsWizardInput(n))
            ShowInputNumber(n);
}

// The utility name is written into every system of the project, not only the one being edited.
void TSystemEditor::StoreAllInputs() {
    for (int n = 1; n <= TParameterCatalogue::Count; ++n)
        if (IsWizardInput(n))
            StoreInputNumber(n);
    for (int i = 1; i <= State.GetSystemCount(); ++i)
        Analysis().System(i)->SetUtilityName(Controls.UtilityName);
}

// Stores the pending edits before anything is overwritten, which also spreads the utility name to
// all systems. Every catalogue value and control the system holds is then replaced by the system's
// own. Returns false, changing nothing, when there is no such system.
bool TSystemEditor::LoadSystemIntoEditor(int Number) {
    TSystemAnalysis* S = Analysis().System(Number);
    if (S == nullptr)
        return false;
    StoreAllInputs();

    const int Type = S->GetApplicationType();
    // An invalid stored type keeps the current selection, but the visibility flags are still
    // refreshed.
    SelectApplicationType(Type);
    Controls.AutoSearch = S->GetAutoCatalogSearch() != 0;
    Controls.BypassOption = S->GetBypassRequired() != 0;
    Controls.CatNumber = S->GetCatalogNumber();
    // A flow-control code missing from the list keeps the previous selection. For a cooling tower,
    // the stored system itself is set to no flow control while it loads.
    if (Type == AppFan)
        SelectByCode(Controls.FanFlowControl, FanCodes(), S->GetFlowControl());
    else if (Type == AppPump)
        SelectByCode(Controls.PumpFlowControl, PumpCodes(), S->GetFlowControl());
    else if (Type == AppCoolingTower)
        S->SetFlowControl(FlowControlNone);

    // The rebate and its basis belong to the project analysis, so every system loads the same
    // values.
    Controls.RebateOneTime = Analysis().GetProjectRebateOneTime() != 0;
    Controls.IncentiveOneTime = S->GetIncentiveOneTime() != 0;
    SelectByCode(Controls.IncentiveUnit, IncentiveUnitItems("", ""), S->GetIncentiveUnit());

    for (int p = 1; p <= TEnergySystem::PointCount; ++p)
        Controls.Peak[p - 1] = S->GetAlternateRatePoint(p) != 0;
    // Demand unit and voltage class are stored as item positions, so they are checked against the
    // list lengths (2 and 3).
    SelectIndex(Controls.DemandUnitIndex, static_cast<int>(DemandUnitItems().size()),
                S->GetDemandUnit());
    Controls.SystemName = S->GetSystemName();
    Controls.UtilityName = S->GetUtilityName();
    SelectIndex(Controls.VoltageClass, static_cast<int>(VoltageClassItems().size()),
                S->GetVoltageClass());
    Controls.HoursPerYear = S->GetHoursMode() == 1;
    // Recording the system's duties as the source's duties keeps the source while the duties stay
    // the same; `FillWizardSystem` drops it as soon as one differs.
    Controls.DutySource = S->GetDutySource();
    for (int p = 1; p <= TEnergySystem::PointCount; ++p)
        Controls.DutySourceDuties[p - 1] = S->GetDutyPercent(p);

    TParameterCatalogue& C = Catalogue();
    C.SetValue(InputNumber::InstallCost, S->GetInstallCost());
    C.SetValue(InputNumber::DrivePrice, S->GetDrivePrice());
    C.SetValue(InputNumber::MinimumHead, S->GetMinimumHead());
    // The design head is a text control, so it is formatted with the minimum head's format rather
    // than set as a catalogue value.
    Controls.DesignHead = C.FormatValue(InputNumber::MinimumHead, S->GetDesignHead());
    const TMotorClassChoice Motor = S->GetMotorClass();
    Controls.MotorClass = static_cast<int>(Motor.Class);
    Controls.MotorPoles = Motor.Poles;
    Controls.MotorHz = Motor.Hz;
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        C.SetValue(InputNumber::FirstFlow + p - 1, S->GetFlowPercent(p));
        C.SetValue(InputNumber::FirstDuty + p - 1, S->GetDutyPercent(p));
    }
    C.SetValue(InputNumber::DriveMotorEfficiency, S->GetDriveEfficiency());
    C.SetValue(InputNumber::MotorEfficiency, S->GetMotorEfficiency());
    C.SetValue(InputNumber::MotorFla, S->GetMotorFla());
    C.SetValue(InputNumber::MotorPower, S->GetMotorPower());
    C.SetValue(InputNumber::UnitCount, S->GetUnitCount());
    C.SetValue(InputNumber::DaysPerWeek, S->GetDaysPerWeek());
    C.SetValue(InputNumber::HoursPerDay, S->GetHoursPerDay());
    C.SetValue(InputNumber::HoursPerYear, S->GetHoursPerYear());
    C.SetValue(InputNumber::WeeksPerYear, S->GetWeeksPerYear());
    C.SetValue(InputNumber::AlternateRate, S->GetAlternateRate());
    C.SetValue(InputNumber::DemandCharge, S->GetDemandCharge());
    C.SetValue(InputNumber::DemandRebate, S->GetDemandRebate());
    C.SetValue(InputNumber::UtilityRebate, Analysis().GetProjectRebate());
    C.SetValue(InputNumber::Incentive, S->GetIncentive());
    C.SetValue(InputNumber::EnergyRate, S->GetEnergyRate());

    ManualDriveData = S->GetManualDriveData() != 0;
    return true;
}

// Writes the basis and the value, then compares what the project reports afterwards with the
// values before. Any rounding in the setters therefore decides whether a change is reported.
bool TSystemEditor::StoreProjectRebate() {
    TProjectAnalysis& A = Analysis();
    const std::uint16_t OneTime = A.GetProjectRebateOneTime();
    const float Rebate = A.GetProjectRebate();
    A.SetProjectRebateOneTime(Controls.RebateOneTime ? 1 : 0);
    A.SetProjectRebate(Catalogue().GetValue(InputNumber::UtilityRebate));
    return A.GetProjectRebateOneTime() != OneTime || A.GetProjectRebate() != Rebate;
}

// Fan and pump read their own list. With nothing selected (-1), code 3 is used, which is the
// second custom method's code in both lists.
int TSystemEditor::SelectedFlowControl(int ApplicationType) const {
    if (ApplicationType != AppFan && ApplicationType != AppPump)
        return FlowControlNone;
    const int Code = ApplicationType == AppFan ? Controls.FanFlowControl : Controls.PumpFlowControl;
    return Code < 0 ? 3 : Code;
}

void TSystemEditor::FillWizardSystem(const TEnergySystem& Stored) {
    // Starting from the stored system, the setters change only what differs, so an unchanged
    // motor power keeps its horsepower and kilowatt figures as they were.
    Scratch.Assign(&Stored);
    const TParameterCatalogue& C = Catalogue();
    auto Whole = [&C](int N) { return ToWhole(C.GetValueRounded(N)); };
    // An application type outside 0..2 falls back to the stored system's type.
    const int Type =
        ValidApplicationType(Controls.AppType) ? Controls.AppType : Stored.GetApplicationType();
    const int FlowControl = SelectedFlowControl(Type);

    TEnergySystem& W = Scratch;
    W.SetAlternateRate(C.GetValue(InputNumber::AlternateRate));
    // Whatever reached the fields, the system keeps only what its file can hold.
    Controls.SystemName = ToProjectText(Controls.SystemName);
    Controls.CatNumber = ToProjectText(Controls.CatNumber);
    Controls.UtilityName = ToProjectText(Controls.UtilityName);
    W.SetSystemName(Controls.SystemName);
    W.SetApplicationType(Type);
    W.SetManualDriveData(ManualDriveData ? 1 : 0);
    W.SetAutoCatalogSearch(Controls.AutoSearch ? 1 : 0);
    W.SetBypassRequired(Controls.BypassOption ? 1 : 0);
    W.SetCatalogNumber(Controls.CatNumber);
    W.SetDaysPerWeek(Whole(InputNumber::DaysPerWeek));
    W.SetDemandCharge(C.GetValue(InputNumber::DemandCharge));
    W.SetDemandRebate(C.GetValue(InputNumber::DemandRebate));
    W.SetDriveEfficiency(C.GetValue(InputNumber::DriveMotorEfficiency));
    // Drive price and install cost are stored rounded, as the catalogue rounds them.
    W.SetDrivePrice(static_cast<float>(C.GetValueRounded(InputNumber::DrivePrice)));
    W.SetMotorFla(C.GetValue(InputNumber::MotorFla));
    W.SetFlowControl(FlowControl);
    // The across-the-line flag always follows the flow control: it is set only for code 4.
    W.SetAcrossTheLine(FlowControl == FlowControlNone ? 1 : 0);
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        W.SetFlowPercent(p, Whole(InputNumber::FirstFlow + p - 1));
        W.SetDutyPercent(p, Whole(InputNumber::FirstDuty + p - 1));
    }
    W.SetMinimumHead(C.GetValue(InputNumber::MinimumHead));
    // A text that is no number leaves the stored design head, and so does the text the stored
    // head shows (it keeps all its digits, as a converted head must to convert back); any
    // other value is taken as `DesignHeadExit` would take it.
    const bool ShowsStored =
        Controls.DesignHead == C.FormatValue(InputNumber::MinimumHead, Stored.GetDesignHead());
    if (double Typed = 0;
        !ShowsStored && TParameterCatalogue::ParseReal(Controls.DesignHead, Typed))
        W.SetDesignHead(
            static_cast<float>(CheckTypedDesignHead(C.GetValue(InputNumber::MinimumHead)).Value));
    W.SetHoursPerDay(Whole(InputNumber::HoursPerDay));
    W.SetHoursPerYear(Whole(InputNumber::HoursPerYear));
    W.SetHoursMode(Controls.HoursPerYear ? 1 : 0);
    W.SetInstallCost(static_cast<float>(C.GetValueRounded(InputNumber::InstallCost)));
    W.SetDemandUnit(Controls.DemandUnitIndex);
    W.SetMotorPower(C.GetValue(InputNumber::MotorPower));
    W.SetMotorEfficiency(C.GetValue(InputNumber::MotorEfficiency));
    W.SetMotorClass(ControlsMotorClass());
    for (int p = 1; p <= TEnergySystem::PointCount; ++p)
        W.SetAlternateRatePoint(p, Controls.Peak[p - 1] ? 1 : 0);
    W.SetUnitCount(Whole(InputNumber::UnitCount));
    W.SetIncentive(C.GetValue(InputNumber::Incentive));
    W.SetIncentiveOneTime(Controls.IncentiveOneTime ? 1 : 0);
    // With no incentive unit selected (-1), the system is given unit 0 (per power unit).
    W.SetIncentiveUnit(Controls.IncentiveUnit < 0 ? 0 : Controls.IncentiveUnit);
    W.SetUtilityName(Controls.UtilityName);
    W.SetEnergyRate(C.GetValue(InputNumber::EnergyRate));
    W.SetVoltageClass(Controls.VoltageClass);
    W.SetWeeksPerYear(Whole(InputNumber::WeeksPerYear));
    // If any of the ten duties differs from those recorded at load or measurement, the source is
    // cleared in `Controls` as well as in the system. For example, changing point 3 from 20 to 25
    // drops the log link.
    bool SameDuties = true;
    for (int p = 1; p <= TEnergySystem::PointCount; ++p)
        SameDuties = SameDuties && W.GetDutyPercent(p) == Controls.DutySourceDuties[p - 1];
    if (!SameDuties)
        Controls.DutySource = TDutyCycleSource{};
    W.SetDutySource(Controls.DutySource);
}

// The edits must be stored first, because `FillWizardSystem` reads the catalogue values. The
// rebate goes to the project on its own path, and the system is assigned only when the rebuilt
// copy differs.
bool TSystemEditor::StoreEditorIntoSystem(int Number) {
    TSystemAnalysis* S = Analysis().System(Number);
    if (S == nullptr)
        return false;
    StoreAllInputs();
    const bool RebateChanged = StoreProjectRebate();
    FillWizardSystem(*S);
    TEnergySystem& W = Scratch;
    const bool SystemChanged = !W.Equals(S);
    if (SystemChanged)
        S->Assign(&W);
    // The rebate is kept with the project, not with a system, so its change counts too.
    if (SystemChanged || RebateChanged)
        State.NoteChange(TProjectChange::System);
    return true;
}

// Leaves the system and the project rebate untouched. It still stores the edits, which also sets
// the utility name in all systems, and `FillWizardSystem` still normalises the names and may clear
// the duty source in `Controls`.
bool TSystemEditor::DiffersFromSystem(int Number) {
    TSystemAnalysis* S = Analysis().System(Number);
    if (S == nullptr)
        return false;
    StoreAllInputs();
    const TProjectAnalysis& A = Analysis();
    if ((Controls.RebateOneTime ? 1 : 0) != A.GetProjectRebateOneTime() ||
        Catalogue().GetValue(InputNumber::UtilityRebate) != A.GetProjectRebate())
        return true;
    FillWizardSystem(*S);
    return !Scratch.Equals(S);
}

void TSystemEditor::CalculateSystem(int Number) {
    TSystemAnalysis* S = Analysis().System(Number);
    if (S == nullptr)
        return;
    // For project type 1, the edits of the utility set (the same numbers as `IsUtilityInput`) are
    // stored, copied into this system and compared field by field. Only a real difference notes a
    // utility change.
    if (State.ProjectType == 1) {
        // The utility values of the project apply to every system that is calculated.
        for (int n : {5, 6, 13, 7, 4})
            StoreInputNumber(n);
        bool Changed = StoreProjectRebate();
        const TParameterCatalogue& C = Catalogue();
        const float AlternateRate = S->GetAlternateRate();
        const float DemandCharge = S->GetDemandCharge();
        const float DemandRebate = S->GetDemandRebate();
        const std::int32_t DemandUnit = S->GetDemandUnit();
        const float EnergyRate = S->GetEnergyRate();
        S->SetAlternateRate(C.GetValue(InputNumber::AlternateRate));
        S->SetDemandCharge(C.GetValue(InputNumber::DemandCharge));
        S->SetDemandRebate(C.GetValue(InputNumber::DemandRebate));
        S->SetDemandUnit(Controls.DemandUnitIndex);
        S->SetEnergyRate(C.GetValue(InputNumber::EnergyRate));
        Changed = Changed || AlternateRate != S->GetAlternateRate() ||
                  DemandCharge != S->GetDemandCharge() || DemandRebate != S->GetDemandRebate() ||
                  DemandUnit != S->GetDemandUnit() || EnergyRate != S->GetEnergyRate();
        if (Changed)
            State.NoteChange(TProjectChange::Utility);
    }
    // Without a results view, only the utility values above are applied.
    if (ResultsView != nullptr)
        ResultsView->ShowSystemResults(Number, CalculationMethod::PresentControl);
}

// The flags come from the stored system, not from the controls. For a missing system they keep
// their defaults, and `CalculateSystem` returns at once.
TMainSystemDataLines TSystemEditor::UpdateMainSystemData(int Number) {
    TMainSystemDataLines Lines;
    if (TSystemAnalysis* S = Analysis().System(Number)) {
        const int Type = S->GetApplicationType();
        Lines.MinimumHead = Type == AppPump;
        Lines.FlowControl = Type == AppFan || Type == AppPump;
        Lines.DaysAndWeeks = S->GetHoursMode() != 1;
    }
    CalculateSystem(Number);
    return Lines;
}

// Resets the controls that the catalogue does not hold. The type must be selected before the duty
// defaults are restored, because those defaults depend on it. `RefreshDriveData(false, false)`
// fills the default current but not the efficiency.
void TSystemEditor::StartNewSystem(int ApplicationType) {
    Controls.DutySource = TDutyCycleSource{};
    Controls.DesignHead = Catalogue().FormatValue(InputNumber::MinimumHead, 0);
    Controls.MotorClass = 0;
    Controls.MotorPoles = 4;
    Controls.MotorHz = 50;
    Controls.BypassOption = false;
    Controls.AutoSearch = false;
    Controls.RebateOneTime = true;
    Controls.IncentiveOneTime = true;
    SelectApplicationType(ApplicationType);
    RestoreDutyCycleDefaults();
    RefreshDriveData(false, false);
}

void TSystemEditor::StartFromDefaults(int ApplicationType, bool WithUtility) {
    TParameterCatalogue& C = Catalogue();
    // Each wizard input is set to its default and shown at once. When `WithUtility` is false, the
    // utility inputs and the incentive keep their values.
    for (int n = 1; n <= TParameterCatalogue::Count; ++n) {
        // An opened project keeps what its file holds: the utility inputs and the incentive.
        if (!IsWizardInput(n) ||
            (!WithUtility && (IsUtilityInput(n) || n == InputNumber::Incentive)))
            continue;
        C.SetValue(n, C.GetDefault(n));
        C.ShowCurrentValue(n);
    }
    // A fresh controls object resets everything else. Without `WithUtility`, the utility name,
    // demand unit, rebate and incentive choices are carried over, and the application type is
    // always kept.
    TSystemEditorControls Fresh;
    if (!WithUtility) {
        Fresh.UtilityName = Controls.UtilityName;
        Fresh.DemandUnitIndex = Controls.DemandUnitIndex;
        Fresh.RebateOneTime = Controls.RebateOneTime;
        Fresh.IncentiveOneTime = Controls.IncentiveOneTime;
        Fresh.IncentiveUnit = Controls.IncentiveUnit;
    }
    Fresh.AppType = Controls.AppType;
    Controls = Fresh;
    ManualDriveData = false;
    Remembered.fill(0);
    // `StartNewSystem` sets both one-time boxes to true, so their values are saved here and
    // restored after it. The incentive box is always restored; the rebate box only for an opened
    // project.
    const bool OneTime = Controls.IncentiveOneTime;
    const bool RebateOneTime = Controls.RebateOneTime;
    StartNewSystem(ValidApplicationType(ApplicationType) ? ApplicationType : Controls.AppType);
    Controls.IncentiveOneTime = OneTime;
    // The utility rebate's basis is the opened project's (Step 2), not a new system's.
    if (!WithUtility)
        Controls.RebateOneTime = RebateOneTime;
}

// An invalid type leaves the selection as it was.
void TSystemEditor::SelectApplicationType(int Type) {
    if (ValidApplicationType(Type))
        Controls.AppType = Type;
    AppTypeChange();
}

// A pump, for example, shows the pump flow-control list, the flow-type panel and the minimum-head
// panel. A cooling tower shows only the wet-bulb panel.
void TSystemEditor::AppTypeChange() {
    TSystemEditorControls& K = Controls;
    K.FanFlowControlVisible = K.AppType == AppFan;
    K.PumpFlowControlVisible = K.AppType == AppPump;
    K.FlowTypePanelVisible = K.AppType == AppFan || K.AppType == AppPump;
    K.MinHeadPanelVisible = K.AppType == AppPump;
    K.WetBulbPanelVisible = K.AppType == AppCoolingTower;
}

// The value on entry is what the exit handlers compare against to see whether the user changed the
// edit.
void TSystemEditor::EditEnter(int Number) {
    if (TParameterCatalogue::ValidNumber(Number))
        Remembered[Number] = EditValue(Number);
}

void TSystemEditor::EditExit(int Number) {
    switch (Number) {
    case InputNumber::MotorPower:
        MotorPowerExit();
        break;
    case InputNumber::MotorFla:
        MotorFlaExit();
        break;
    case InputNumber::MotorEfficiency:
    case 93:
        EfficiencyExit(Number);
        break;
    case 12:
    case InputNumber::Incentive:
        CostExit(Number);
        break;
    case InputNumber::MinimumHead: {
        // A design head the new minimum head leaves below itself is corrected at once.
        const double MinimumHead = CheckRange(Number);
        double Typed = 0;
        if (TParameterCatalogue::ParseReal(Controls.DesignHead, Typed) && Typed > 0 &&
            Typed < MinimumHead)
            DesignHeadExit();
        break;
    }
    // Any number from `FirstDuty` up to the last flow point goes through `FlowPointExit`. Every
    // other input only gets the range check.
    default:
        if (Number >= InputNumber::FirstDuty &&
            Number < InputNumber::FirstFlow + TEnergySystem::PointCount)
            FlowPointExit(Number);
        else
            CheckRange(Number);
    }
}

// In kilowatt mode, the motor-power maximum is the horsepower maximum scaled by `KwPerHp`.
float TSystemEditor::RangeMaximum(int Number) const {
    const TParameterCatalogue& C = State.Catalogue;
    if (Number == InputNumber::MotorPower && State.Analysis.GetPowerInKw())
        return static_cast<float>(C.GetMaximum(InputNumber::MotorPower) * KwPerHp);
    if (Number == InputNumber::Incentive && Controls.IncentiveUnit == 0)
        return IncentivePerPowerUnitMaximum;
    return static_cast<float>(InputMaximum(C, Number, State.MetricUnits));
}

// Empty unless the edit reads 0; a text that is no number counts as the stored value. The note
// then shows the project's drive efficiency.
std::string TSystemEditor::DriveEfficiencyNote() const {
    const TParameterCatalogue& C = State.Catalogue;
    const int Number = InputNumber::DriveMotorEfficiency;
    if (C.ReadEditReal(Number, C.GetValue(Number)) != 0)
        return {};
    return "Project default used: " +
           FormatPlainValue(C.GetValue(InputNumber::DriveEfficiency), {}, "%");
}

// Returns the value used and shows it in the edit, or returns 0 when the input has no edit. With a
// maximum of 10, "15" becomes 10 and a notice is written. "abc" parses as 0 and is then raised to
// the minimum, with a "no number" notice. `ClampNotice` is cleared on each call, so it describes
// only the latest check.
double TSystemEditor::CheckRange(int Number) {
    TParameterCatalogue& C = Catalogue();
    TEditText* Edit = C.Edit(Number);
    if (Edit == nullptr)
        return 0;
    const std::string Typed = Edit->GetText();
    double Parsed = 0;
    const bool NoNumber = !TParameterCatalogue::ParseReal(Typed, Parsed);
    if (NoNumber)
        Parsed = 0;
    float Value = ToFloat(Parsed);
    const float Maximum = RangeMaximum(Number);
    ClampNotice = {};
    // A blank text is not reported as replaced. It becomes 0, and a notice appears only if 0 is
    // below the minimum.
    bool Replaced = NoNumber && Trimmed(Typed).empty() == false;
    bool Above = false;
    if (Value > Maximum) {
        Value = Maximum;
        Replaced = Above = true;
    } else if (Value < C.GetMinimum(Number)) {
        Value = C.GetMinimum(Number);
        Replaced = true;
    }
    if (Replaced) {
        // The beep draws the eye; the words say what happened.
        Messages.Beep();
        // Both the typed text and the value used are shown with the user's decimal mark.
        ClampNotice = {Number,
                       ClampMessage(Number, LocaleFieldText(Trimmed(Typed), Separators),
                                    LocaleFieldText(C.FormatValue(Number, Value), Separators),
                                    Above, NoNumber)};
    }
    // The value is shown even when nothing was replaced, so the edit always carries the
    // catalogue's formatting.
    C.ShowValue(Number, Value);
    return Value;
}

// Only a power that changed since entry resets the drive data. The new default current is then
// remembered, so leaving the FLA edit afterwards does not count it as typed.
void TSystemEditor::MotorPowerExit() {
    CheckRange(InputNumber::MotorPower);
    const double Power = EditValue(InputNumber::MotorPower);
    if (Power == Remembered[InputNumber::MotorPower])
        return;
    ManualDriveData = false;
    Remembered[InputNumber::MotorPower] = Power;
    RefreshDriveData(ManualDriveData, true);
    Remembered[InputNumber::MotorFla] = EditValue(InputNumber::MotorFla);
}

// A changed current updates both remembered values, so a following exit of either edit sees no
// change.
void TSystemEditor::MotorFlaExit() {
    CheckRange(InputNumber::MotorFla);
    if (EditValue(InputNumber::MotorFla) == Remembered[InputNumber::MotorFla])
        return;
    // A current typed by hand stays: the table value returns only when the motor power or the
    // voltage changes.
    ManualDriveData = false;
    Remembered[InputNumber::MotorFla] = EditValue(InputNumber::MotorFla);
    Remembered[InputNumber::MotorPower] = EditValue(InputNumber::MotorPower);
}

// A value that differs from the one on entry marks the drive data as entered by hand.
void TSystemEditor::EfficiencyExit(int Number) {
    CheckRange(Number);
    if (EditValue(Number) != Remembered[Number])
        ManualDriveData = true;
}

// Inputs 12 and `Incentive` get the same range check and change tracking as the efficiencies.
void TSystemEditor::CostExit(int Number) {
    EfficiencyExit(Number);
}

// The quiet check refreshes the total, the bars and the duplicate label without messages.
void TSystemEditor::FlowPointExit(int Number) {
    CheckRange(Number);
    ValidateDutyCycle(true);
}

// The upper limit is the minimum head's own maximum in the current unit system, and its decimals
// set the rounding of the result.
TDesignHeadCheck TSystemEditor::CheckTypedDesignHead(double MinimumHead) const {
    const TParameterCatalogue& C = State.Catalogue;
    return CheckDesignHead(Controls.DesignHead, MinimumHead,
                           InputMaximum(C, InputNumber::MinimumHead, State.MetricUnits),
                           C.Decimals(InputNumber::MinimumHead));
}

// The text is rewritten with the value used whether or not the check passed, so an invalid entry
// is replaced on exit.
bool TSystemEditor::DesignHeadExit() {
    const TDesignHeadCheck Check = CheckTypedDesignHead(EditValue(InputNumber::MinimumHead));
    if (!Check.Ok)
        Messages.Warning(Check.Message);
    Controls.DesignHead = Catalogue().FormatValue(InputNumber::MinimumHead, Check.Value);
    return Check.Ok;
}

// An invalid type falls back to the fan defaults. `ShowApplicationDefault` takes the type counted
// from 1 (fan 1, pump 2, cooling tower 3).
void TSystemEditor::RestoreDutyCycleDefaults() {
    const int Type = ValidApplicationType(Controls.AppType) ? Controls.AppType : AppFan;
    for (int n = InputNumber::FirstDuty; n < InputNumber::FirstFlow + TEnergySystem::PointCount;
         ++n)
        Catalogue().ShowApplicationDefault(n, Type + 1);
    ValidateDutyCycle(true);
}

// With `KeepManual` set, nothing is changed; otherwise the current, and optionally the efficiency,
// return to their defaults.
void TSystemEditor::RefreshDriveData(bool KeepManual, bool WithEfficiency) {
    // No drive catalogue is installed, so there is no catalogue lookup; only the motor
    // defaults follow the motor data.
    if (KeepManual)
        return;
    SetDefaultFullLoadCurrent();
    if (WithEfficiency)
        SetDefaultMotorEfficiency();
}

// Reads the edit's text, falling back to the stored value, and treats a negative power as 0. A
// power given in kW is turned into horsepower.
double TSystemEditor::MotorPowerHp() const {
    const TParameterCatalogue& C = State.Catalogue;
    const double Power =
        std::max(0.0, C.ReadEditReal(InputNumber::MotorPower, C.GetValue(InputNumber::MotorPower)));
    return State.Analysis.GetPowerInKw() ? Power / KwPerHp : Power;
}

// A class outside 1..4, or an invalid pole count or frequency, gives the default-constructed
// choice, meaning no class.
TMotorClassChoice TSystemEditor::ControlsMotorClass() const {
    TMotorClassChoice Choice;
    if (Controls.MotorClass >= 1 && Controls.MotorClass <= 4 &&
        ValidMotorPoles(Controls.MotorPoles) && ValidMotorHz(Controls.MotorHz))
        Choice = {static_cast<TMotorClass>(Controls.MotorClass),
                  static_cast<std::uint8_t>(Controls.MotorPoles),
                  static_cast<std::uint8_t>(Controls.MotorHz)};
    return Choice;
}

// The class's nominal value is looked up by power in kW. When the lookup gives no percent, the
// horsepower band default is used instead; for example, 10 hp gives 91.5.
void TSystemEditor::SetDefaultMotorEfficiency() {
    const TNominalEfficiency Nominal =
        NominalMotorEfficiency(ControlsMotorClass(), MotorPowerHp() * KwPerHp);
    Catalogue().ShowValue(InputNumber::MotorEfficiency,
                          Nominal.Percent.value_or(DefaultMotorEfficiency(MotorPowerHp())));
}

void TSystemEditor::MotorClassChange() {
    SetDefaultMotorEfficiency();
    // Remembering the new default means the next exit of the efficiency edit does not count it as
    // typed by hand.
    Remembered[InputNumber::MotorEfficiency] = EditValue(InputNumber::MotorEfficiency);
}

std::string TSystemEditor::MotorClassNote() const {
    const TMotorClassChoice Choice = ControlsMotorClass();
    if (!Choice.Chosen())
        return {};
    // Empty without a class; otherwise the lookup's error text, which is shown beside the class
    // list.
    return NominalMotorEfficiency(Choice, MotorPowerHp() * KwPerHp).Error;
}

// When no current can be derived, the FLA edit keeps its text.
void TSystemEditor::SetDefaultFullLoadCurrent() {
    double Amps = 0;
    if (!FullLoadCurrentAt460(MotorPowerHp(), Amps))
        return;
    const std::vector<TCodedItem> Voltages = VoltageClassItems();
    const int Index = Controls.VoltageClass;
    // A selection outside the list gives 0 V, which `VoltageFactor` maps to 1. For 10 hp at
    // position 0 (208 V), this gives 14 A × 2.2 = 30.8 A.
    const int Volts =
        Index >= 0 && Index < static_cast<int>(Voltages.size()) ? Voltages[Index].Code : 0;
    Catalogue().ShowValue(InputNumber::MotorFla, Amps * VoltageFactor(Volts));
}

bool TSystemEditor::ValidateDutyCycle(bool Quiet) {
    constexpr int Points = TEnergySystem::PointCount;
    const TParameterCatalogue& C = State.Catalogue;
    std::array<long long, Points> Flow{};
    std::array<long long, Points> Time{};
    for (int i = 0; i < Points; ++i) {
        // Reads the edits' texts as integers, and a text that is no number counts as 0.
        Flow[i] = C.ReadEditInteger(InputNumber::FirstFlow + i, 0);
        Time[i] = C.ReadEditInteger(InputNumber::FirstDuty + i, 0);
    }

    // A flow may appear twice: once at the normal and once at the alternate rate.
    bool Duplicate = false;
    // A zero flow is never a duplicate. Flows of 50 and 50 at the same rate are a duplicate, but
    // one at the normal rate and one at the alternate rate are not. The search stops at the first
    // duplicate.
    for (int i = 0; i < Points && !Duplicate; ++i)
        for (int j = i + 1; j < Points && !Duplicate && Flow[i] > 0; ++j)
            Duplicate = Flow[j] == Flow[i] && Controls.Peak[j] == Controls.Peak[i];
    if (Duplicate && !Quiet)
        Messages.Error("Duplicate Flow Percentage entered!\r"
                       "Please re-enter Flow Percentages or click Restore button.");
    Controls.DuplicateLabel = Duplicate ? "Duplicate" : "";

    long long Total = 0;
    for (long long T : Time)
        Total += T;
    const std::string TotalText = std::to_string(Total) + "%";
    Controls.TotalDutyCycle = TotalText;
    Controls.DutyTotalOk = Total == 100;
    // When a duplicate has already been reported, the total's error is not shown as well.
    if (Total != 100 && !Quiet && !Duplicate)
        Messages.Error("Total Duty Cycle Percentages should equal 100%\r"
                       "Percentages entered currently equal: " +
                       TotalText);

    // Only points with both a flow and a time above 0 become bars. Each bar adds 6 % to the width
    // and a further 6 % is added once, so 4 bars give 30.
    Controls.DutyBars.clear();
    for (int i = 0; i < Points; ++i)
        if (Flow[i] > 0 && Time[i] > 0)
            Controls.DutyBars.push_back({static_cast<int>(Flow[i]), static_cast<int>(Time[i])});
    Controls.DutyBarWidthPercent = 6 * static_cast<int>(Controls.DutyBars.size()) + 6;

    // The result ignores `Quiet`: it is true only with no duplicate flow and a total of exactly
    // 100.
    return !Duplicate && Total == 100;
}

} // namespace dravent
