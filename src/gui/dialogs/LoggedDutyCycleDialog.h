#pragma once

#include "dutylog/DutyBinning.h"
#include "dutylog/LogFile.h"
#include "engine/DutyCycleSource.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dravent::gui {

class TChartWidget;

/// "Duty Cycle from Logged Data": picks a trend log (a text table or a workbook), shows the
/// time and value columns found (both may be changed), what the values are (flow, speed or
/// power, and the value that is 100 %), what was read (samples, period, gaps, off time, date
/// order), the ten flow points as bars and the series over time. OK gives the duty cycle.
class TLoggedDutyCycleDialog : public QDialog {
    Q_OBJECT
public:
    /// `Points` are the system's flow points; `LocaleOrder` decides dates the data cannot;
    /// `ChooseFile` asks for a log (nothing when the user cancels).
    TLoggedDutyCycleDialog(const std::array<int, DutyPointCount>& Points, TDateOrder LocaleOrder,
                           std::function<std::optional<std::string>()> ChooseFile,
                           QWidget* Parent = nullptr);

    /// Reads the log at `Path` with the columns found in it; false (the dialog says why) when
    /// it gives no duty cycle.
    bool OpenLog(const std::string& Path);

    /// The duty cycle and its source once a log gave one.
    const std::optional<TDutyCycle>& Cycle() const { return Result; }
    TDutyCycleSource Source() const;

    /// Logs at least this large show a progress dialog with Cancel while they are read.
    static constexpr std::size_t ProgressFromBytes = 2u * 1024u * 1024u;

protected:
    /// Keeps OK and Cancel on the screen at any scaling.
    void showEvent(QShowEvent* Event) override;

private:
    /// Reads the log again with the sheet, time column and date order chosen.
    bool ReadLog();
    /// Bins the chosen value column with the quantity and full value shown.
    void Bin();
    void ShowError(const QString& Text);
    void FillColumnLists();
    TBinningOptions BinningOptions(bool& Ok) const;

    std::array<int, DutyPointCount> Points;
    TDateOrder LocaleOrder;
    std::function<std::optional<std::string>()> ChooseFile;
    std::string Path;
    TLogData Log;
    std::optional<TDutyCycle> Result;
    bool Filling = false;

    QLineEdit* FileName = nullptr;
    QComboBox *Sheet = nullptr, *TimeColumn = nullptr, *ValueColumn = nullptr;
    QComboBox *Quantity = nullptr, *DateOrder = nullptr;
    QLineEdit *FullValue = nullptr, *OffBelow = nullptr;
    QLabel *Summary = nullptr, *Error = nullptr, *HoursPerYear = nullptr;
    TChartWidget *PointsChart = nullptr, *SeriesChart = nullptr;
    QDialogButtonBox* Buttons = nullptr;
};

} // namespace dravent::gui
