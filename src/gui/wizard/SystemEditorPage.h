#pragma once

#include "wizard/WizardContext.h"
#include "wizard/WizardPage.h"

#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace dravent {
struct TProjectInfo;
} // namespace dravent

namespace dravent::gui {

class TNumberField;

class TDutyCycleBox;

/// How the hours of operation are entered.
enum class THoursEntry { DaysAndWeeks, PerYear };

/// Step 3's system editor: the system, motor, drive, utility incentive and hours of
/// operation on the left, the duty cycle with its chart on the right. The values are the
/// editor's (the numbered inputs and `TSystemEditorControls`); the widgets show them.
class TSystemEditorPage : public TWizardPage, public TEditorControlsView {
    Q_OBJECT
public:
    explicit TSystemEditorPage(TWizardContext& Context, QWidget* Parent = nullptr);

    /// Units and currency of the project, the lists from the program settings.
    void ShowProject() override;
    /// Refills the lists whose items come from the program settings (the custom flow-control
    /// titles, the currency and power unit of the incentive), keeping each selection.
    void FillSettingsLists();
    void ShowProjectInfo(const TProjectInfo& Record);
    /// The duty cycle's "Graph" button (single-system projects only).
    void SetDutyCycleGraphOffered(bool Offered);

    void StoreControls(TSystemEditorControls& Controls) const override;
    void ShowControls(const TSystemEditorControls& Controls) override;

signals:
    /// "Graph" beside the duty cycle, once the duty cycle is valid (the wizard shows the
    /// system graphs at the duty cycle's tab).
    void DutyCycleGraphRequested();
    /// A duty cycle from logged data is in the editor.
    void MeasuredDutyCycleApplied();

private:
    QWidget* BuildSystemBox();
    QWidget* BuildMotorBox();
    QWidget* BuildDriveBox();
    QWidget* BuildIncentiveBox();
    QWidget* BuildHoursBox();
    void ConnectChoices();
    void ShowHoursEntry(THoursEntry Entry);

    // System: one flow-control list shows, by application type; the minimum head is for
    // pumps.
    QLineEdit* SystemName = nullptr;
    QComboBox *AppType = nullptr, *FanFlowControl = nullptr, *PumpFlowControl = nullptr;
    QWidget *FlowTypePanel = nullptr, *MinHeadPanel = nullptr;
    /// "Design Head:" beside the minimum head, in its unit (the editor checks it on leaving).
    TNumberField* DesignHead = nullptr;
    QLabel* DesignHeadUnit = nullptr;
    /// Beside the drive efficiency: the project's efficiency the calculation uses while the
    /// field holds none of its own.
    QLabel* DriveEfficiencyNote = nullptr;
    // Motor and drive.
    QLabel *PressureUnit = nullptr, *PowerUnit = nullptr;
    QComboBox* VoltageClass = nullptr;
    /// The motor's efficiency class, poles and frequency, and why a class gives no efficiency.
    QComboBox *MotorClass = nullptr, *MotorPoles = nullptr, *MotorHz = nullptr;
    QLabel* MotorClassNote = nullptr;
    QCheckBox *BypassOption = nullptr, *AutoSearch = nullptr;
    QLineEdit* CatalogNumber = nullptr;
    std::vector<QLabel*> CurrencyLabels;
    // Utility incentive.
    QComboBox* IncentiveUnit = nullptr;
    QRadioButton *IncentiveOneTime = nullptr, *IncentiveYearly = nullptr;
    // Hours of operation.
    QRadioButton *HoursDaysAndWeeks = nullptr, *HoursPerYear = nullptr;
    QWidget *DaysAndWeeksPanel = nullptr, *PerYearPanel = nullptr;
    TDutyCycleBox* DutyCycle = nullptr;
    /// Each panel of the hours remembers what it shows; showing it again does nothing.
    std::optional<THoursEntry> ShownHours;
};

} // namespace dravent::gui
