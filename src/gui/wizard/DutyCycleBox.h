#pragma once

#include "wizard/WizardContext.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;

namespace dravent::gui {

/// The duty cycle of the system editor: flow and time of ten points with their alternate
/// rate (and wet-bulb temperature of a cooling tower), the total, Restore, Graph and the
/// chart of the points.
class TDutyCycleBox : public QGroupBox, public TEditorControlsView {
    Q_OBJECT
public:
    explicit TDutyCycleBox(TWizardContext& Context, QWidget* Parent = nullptr);

    /// Asks for the log "From Logged Data..." reads (the open-file dialog; tests answer it).
    std::function<std::optional<std::string>()> ChooseLog;

    /// The "Graph" button (single-system projects only).
    void SetGraphOffered(bool Offered);

    void StoreControls(TSystemEditorControls& Controls) const override;
    void ShowControls(const TSystemEditorControls& Controls) override;

signals:
    /// "Graph", once the duty cycle is valid.
    void GraphRequested();
    /// A duty cycle from logged data is shown (one change to record).
    void MeasuredDutyCycleApplied();

private:
    /// Refreshes the total, its colour, the duplicate label and the bars from the fields.
    void FollowDutyCycle();
    /// Shows the total in its colour, the duplicate label and the bars.
    void ShowTotal(const TSystemEditorControls& K);
    /// "From Logged Data...": the dialog, and its duty cycle into the editor on OK.
    void ChooseLoggedDutyCycle();
    /// After the user changed a duty: a duty cycle from logged data is theirs now.
    void ForgetSourceIfTyped();
    void ShowSource(const TSystemEditorControls& K);

    TWizardContext& Context;
    std::array<QCheckBox*, 10> Peak{};
    // The wet-bulb temperatures show for cooling towers only.
    QLabel* WetBulbHeading = nullptr;
    std::array<QLabel*, 10> WetBulbLabels{};
    QLabel *TotalDutyCycle = nullptr, *DuplicateLabel = nullptr;
    QPushButton* GraphButton = nullptr;
    /// Where a measured duty cycle came from, under the total.
    QLabel* SourceLabel = nullptr;
    QWidget* Chart = nullptr;

    void ShowChart(const TSystemEditorControls& Controls);
};

} // namespace dravent::gui
