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
struct TProjectRecord;
} // namespace dravent

namespace dravent::gui {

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
    void ShowProjectRecord(const TProjectRecord& Record);
    /// The duty cycle's "Graph" button (single-system projects only).
    void SetDutyCycleGraphOffered(bool Offered);

    void StoreControls(TSystemEditorControls& Controls) const override;
    void ShowControls(const TSystemEditorControls& Controls) override;

signals:
    /// "Graph" beside the duty cycle, once the duty cycle is valid.
    void DutyCycleGraphRequested();

private:
    QWidget* BuildSystemBox();
    QWidget* BuildMotorBox();
    QWidget* BuildDriveBox();
    QWidget* BuildIncentiveBox();
    QWidget* BuildHoursBox();
    QWidget* BuildDutyCycleBox();
    void ShowHoursEntry(THoursEntry Entry);
    void ShowDutyChart(const TSystemEditorControls& Controls);

    QLineEdit* SystemName = nullptr;
    QComboBox* AppType = nullptr;
    QComboBox* FanFlowControl = nullptr;
    QComboBox* PumpFlowControl = nullptr;
    QWidget* FlowTypePanel = nullptr;
    QWidget* MinHeadPanel = nullptr;
    QLabel* PressureUnit = nullptr;
    QLabel* PowerUnit = nullptr;
    QComboBox* VoltageClass = nullptr;
    QCheckBox* BypassOption = nullptr;
    QCheckBox* AutoSearch = nullptr;
    QLineEdit* CatalogNumber = nullptr;
    QComboBox* IncentiveUnit = nullptr;
    QRadioButton* IncentiveOneTime = nullptr;
    QRadioButton* IncentiveYearly = nullptr;
    QRadioButton* HoursDaysAndWeeks = nullptr;
    QRadioButton* HoursPerYear = nullptr;
    QWidget* DaysAndWeeksPanel = nullptr;
    QWidget* PerYearPanel = nullptr;
    std::array<QCheckBox*, 10> Peak{};
    std::array<QLabel*, 10> WetBulbLabels{};
    QLabel* WetBulbHeading = nullptr;
    QLabel* TotalDutyCycle = nullptr;
    QLabel* DuplicateLabel = nullptr;
    QPushButton* DutyCycleButton = nullptr;
    QWidget* DutyChart = nullptr;
    std::vector<QLabel*> CurrencyLabels;
    /// Each panel of the hours remembers what it shows; showing it again does nothing.
    std::optional<THoursEntry> ShownHours;
};

} // namespace dravent::gui
