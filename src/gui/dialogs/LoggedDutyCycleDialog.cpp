/*
 * Lets the user turn a logged trend file into a duty cycle over the system's flow points, and
 * reports what was read or why it failed. Path, Log and Result carry the state: OpenLog resets the
 * choices and calls ReadLog, ReadLog parses the file into Log and refills the combo lists, and Bin
 * turns the chosen column into Result or hands the failure to ShowError. Choices that change how
 * the file is parsed (sheet, time column, date order) read the whole file again, while choices
 * that only change binning call Bin on the Log already held. The Filling flag silences the combo
 * handlers while the lists are being refilled. OK is enabled only while Result holds a cycle.
 */
#include "dialogs/LoggedDutyCycleDialog.h"

#include "charts/ChartWidget.h"
#include "widgets/ScreenFit.h"
#include "widgets/WidgetHelpers.h"

#include "dutylog/ApplyDutyCycle.h"
#include "dutylog/DutyLogCharts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <filesystem>
#include <memory>

namespace dravent::gui {

namespace {

// Gives a new label tied to Buddy. It has no parent until a layout takes it in.
QLabel* Caption(const QString& Text, QWidget* Buddy) {
    auto* Label = new QLabel(Text);
    Label->setBuddy(Buddy);
    return Label;
}

std::optional<double> ReadNumber(const QString& Text) {
    QString Plain = Text.trimmed();
    Plain.replace(QLatin1Char(','), QLatin1Char('.'));
    bool Ok = false;
    const double Value = Plain.toDouble(&Ok);
    return Ok ? std::optional<double>(Value) : std::nullopt;
}

} // namespace

// Only builds and wires the widgets; nothing is read until OpenLog runs, and OK stays disabled
// until Bin yields a cycle.
TLoggedDutyCycleDialog::TLoggedDutyCycleDialog(const std::array<int, DutyPointCount>& FlowPoints,
                                               TDateOrder Order,
                                               std::function<std::optional<std::string>()> Choose,
                                               QWidget* Parent)
    : QDialog(Parent), Points(FlowPoints), LocaleOrder(Order), ChooseFile(std::move(Choose)) {
    setWindowTitle(QStringLiteral("Duty Cycle from Logged Data"));
    setObjectName(QStringLiteral("LoggedDutyCycleDialog"));
    // Everything but OK and Cancel scrolls where the screen is small.
    auto* Content = new QWidget;
    auto* Layout = new QVBoxLayout(Content);
    Layout->setContentsMargins(0, 0, 0, 0);

    auto* Form = new QGridLayout;
    FileName = new QLineEdit;
    FileName->setReadOnly(true);
    FileName->setObjectName(QStringLiteral("LogFileName"));
    FileName->setAccessibleName(QStringLiteral("Log file"));
    QPushButton* Browse = MakeButton("LogBrowseButton", QStringLiteral("Browse..."));
    Browse->setAccessibleName(QStringLiteral("Choose the log file"));
    auto* FileRow = new QHBoxLayout;
    FileRow->addWidget(FileName, 1);
    FileRow->addWidget(Browse);
    Form->addWidget(Caption(QStringLiteral("Log file:"), FileName), 0, 0);
    Form->addLayout(FileRow, 0, 1, 1, 3);

    // Sheet and TimeColumn start empty and are filled by FillColumnLists after a read. While a
    // list is empty, ReadLog leaves that option for the reader to decide.
    Sheet = MakeCombo("LogSheet", QStringLiteral("Sheet"));
    TimeColumn = MakeCombo("LogTimeColumn", QStringLiteral("Time column"));
    ValueColumn = MakeCombo("LogValueColumn", QStringLiteral("Value column"));
    DateOrder = MakeCombo("LogDateOrder", QStringLiteral("Date order"));
    // Each item's data is the enum as an int, which ReadLog casts back. OpenLog selects index 0,
    // so "From the data" has to stay first.
    DateOrder->addItem(QStringLiteral("From the data"), static_cast<int>(TDateOrder::Unknown));
    DateOrder->addItem(QStringLiteral("Day first"), static_cast<int>(TDateOrder::DayFirst));
    DateOrder->addItem(QStringLiteral("Month first"), static_cast<int>(TDateOrder::MonthFirst));
    Quantity = MakeCombo("LogQuantity", QStringLiteral("The values are"));
    // BinningOptions casts this item data back to TLoggedQuantity, and Source reuses the result.
    Quantity->addItem(QStringLiteral("Flow"), static_cast<int>(TLoggedQuantity::Flow));
    Quantity->addItem(QStringLiteral("Speed"), static_cast<int>(TLoggedQuantity::Speed));
    Quantity->addItem(QStringLiteral("Power"), static_cast<int>(TLoggedQuantity::Power));
    // These defaults suit a log given in percent. Both fields are parsed by ReadNumber only when
    // binning runs.
    FullValue = new QLineEdit(QStringLiteral("100"));
    FullValue->setObjectName(QStringLiteral("LogFullValue"));
    FullValue->setAccessibleName(QStringLiteral("Value at 100 %"));
    FullValue->setToolTip(
        QStringLiteral("The logged value that stands for full flow or speed, or the power at "
                       "full flow; 100 when the log gives percent"));
    OffBelow = new QLineEdit(QStringLiteral("5"));
    OffBelow->setObjectName(QStringLiteral("LogOffBelow"));
    OffBelow->setAccessibleName(QStringLiteral("Off below (%)"));
    OffBelow->setToolTip(QStringLiteral("Samples below this flow are off time"));

    Form->addWidget(Caption(QStringLiteral("Sheet:"), Sheet), 1, 0);
    Form->addWidget(Sheet, 1, 1);
    Form->addWidget(Caption(QStringLiteral("Date order:"), DateOrder), 1, 2);
    Form->addWidget(DateOrder, 1, 3);
    Form->addWidget(Caption(QStringLiteral("Time column:"), TimeColumn), 2, 0);
    Form->addWidget(TimeColumn, 2, 1);
    Form->addWidget(Caption(QStringLiteral("Value column:"), ValueColumn), 2, 2);
    Form->addWidget(ValueColumn, 2, 3);
    Form->addWidget(Caption(QStringLiteral("Values are:"), Quantity), 3, 0);
    Form->addWidget(Quantity, 3, 1);
    Form->addWidget(Caption(QStringLiteral("Value at 100 %:"), FullValue), 3, 2);
    Form->addWidget(FullValue, 3, 3);
    Form->addWidget(Caption(QStringLiteral("Off below (%):"), OffBelow), 4, 2);
    Form->addWidget(OffBelow, 4, 3);
    Form->setColumnStretch(1, 1);
    Form->setColumnStretch(3, 1);
    Layout->addLayout(Form);

    // Stays hidden until ShowError shows it; a successful Bin hides it again.
    Error = new QLabel;
    Error->setObjectName(QStringLiteral("LogError"));
    Error->setWordWrap(true);
    Error->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    Error->hide();
    Layout->addWidget(Error);
    auto* ReadRow = new QHBoxLayout;
    Summary = new QLabel(QStringLiteral("Choose a log file: a CSV or text export of a trend, a "
                                        "logger or a drive, or an .xlsx workbook."));
    Summary->setObjectName(QStringLiteral("LogSummary"));
    Summary->setWordWrap(true);
    Summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Summary->setAccessibleName(QStringLiteral("What was read"));
    HoursPerYear = new QLabel;
    HoursPerYear->setObjectName(QStringLiteral("LogHoursPerYear"));
    HoursPerYear->setAccessibleName(QStringLiteral("Hours per year"));
    HoursPerYear->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QFont Bold = HoursPerYear->font();
    Bold.setBold(true);
    HoursPerYear->setFont(Bold);
    ReadRow->addWidget(Summary, 1);
    ReadRow->addWidget(HoursPerYear);
    Layout->addLayout(ReadRow);

    auto* Charts = new QHBoxLayout;
    PointsChart = new TChartWidget;
    PointsChart->setObjectName(QStringLiteral("LoggedDutyChart"));
    PointsChart->setAccessibleName(QStringLiteral("Duty of the flow points"));
    SeriesChart = new TChartWidget;
    SeriesChart->setObjectName(QStringLiteral("LoggedSeriesChart"));
    SeriesChart->setAccessibleName(QStringLiteral("Logged flow over time"));
    // Both charts get the same minimum size and equal stretch, so they share the row evenly.
    for (TChartWidget* Chart : {PointsChart, SeriesChart}) {
        Chart->setMinimumSize(220, 180);
        Charts->addWidget(Chart, 1);
    }
    Layout->addLayout(Charts, 1);

    // OK starts disabled; only a Bin that produces a cycle enables it.
    Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    Buttons->button(QDialogButtonBox::Ok)
        ->setAccessibleName(QStringLiteral("Apply the duty cycle to the system"));
    auto* Outer = new QVBoxLayout(this);
    Outer->addWidget(Scrolled(Content), 1);
    Outer->addWidget(Buttons);

    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // When there is no chooser, or the user cancels it, the log already open is kept.
    connect(Browse, &QPushButton::clicked, this, [this] {
        if (!ChooseFile)
            return;
        if (const std::optional<std::string> Chosen = ChooseFile())
            OpenLog(*Chosen);
    });
    // These choices change how the file is parsed, so the whole file is read again. Filling blocks
    // reads triggered by the dialog's own clear or add calls, and an empty Path blocks reads
    // before any file has been chosen.
    for (QComboBox* Reread : {Sheet, TimeColumn, DateOrder})
        connect(Reread, &QComboBox::currentIndexChanged, this, [this] {
            if (!Filling && !Path.empty())
                ReadLog();
        });
    // These choices only change how the Log already held is binned, so the file is not read again.
    for (QComboBox* Rebin : {ValueColumn, Quantity})
        connect(Rebin, &QComboBox::currentIndexChanged, this, [this] {
            if (!Filling)
                Bin();
        });
    // textEdited fires only on user edits, so every keystroke re-bins and invalid text shows the
    // number error at once.
    for (QLineEdit* Edit : {FullValue, OffBelow})
        connect(Edit, &QLineEdit::textEdited, this, [this] { Bin(); });
    // Enabled only once a read workbook has more than one sheet to choose from.
    Sheet->setEnabled(false);
    resize(760, 600);
}

// Fits the dialog to the screen only when the application shows it, not when the window system
// sends a spontaneous show.
void TLoggedDutyCycleDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous())
        FitToScreen(this);
}

// Clears the sheet and time lists and sets date order back to "From the data" under Filling, so no
// handler reads the new file halfway through the reset. ValueColumn is left alone so
// FillColumnLists can keep a column of the same name. The return value is ReadLog's.
bool TLoggedDutyCycleDialog::OpenLog(const std::string& NewPath) {
    Path = NewPath;
    FileName->setText(QString::fromStdString(NewPath));
    Filling = true;
    Sheet->clear();
    TimeColumn->clear();
    SelectIndex(DateOrder, 0);
    Filling = false;
    return ReadLog();
}

// Builds the read options from the combos as they stand. An empty sheet or time list leaves that
// option unset.
bool TLoggedDutyCycleDialog::ReadLog() {
    TLogReadOptions Options;
    Options.LocaleOrder = LocaleOrder;
    Options.Order = static_cast<TDateOrder>(DateOrder->currentData().toInt());
    if (Sheet->count() > 0)
        Options.Sheet = Sheet->currentText().toStdString();
    if (TimeColumn->count() > 0)
        Options.TimeColumn = TimeColumn->currentData().toInt();
    // The error_code overload does not throw; if the size cannot be found, the file is read
    // without a progress dialog.
    std::error_code Code;
    const auto Size = std::filesystem::file_size(Path, Code);
    std::unique_ptr<QProgressDialog> Progress;
    // For example, a 3 MB file is at or above the 2 MiB (2,097,152 byte) limit and shows progress;
    // a 1 MB file does not.
    if (!Code && Size >= ProgressFromBytes) {
        Progress = std::make_unique<QProgressDialog>(QStringLiteral("Reading the log..."),
                                                     QStringLiteral("Cancel"), 0, 100, this);
        Progress->setWindowModality(Qt::WindowModal);
        Progress->setMinimumDuration(0);
        Progress->setAccessibleName(QStringLiteral("Reading the log"));
        // Share runs from 0 to 1 and is scaled to percent, so 0.37 shows 37. processEvents keeps
        // the dialog painting and the Cancel button clickable, and the callback returns false once
        // Cancel has been pressed.
        Options.Progress = [&Progress](double Share) {
            Progress->setValue(static_cast<int>(Share * 100));
            QCoreApplication::processEvents();
            return !Progress->wasCanceled();
        };
    }
    // Clears the previous cycle before reading, so a failed read can never leave the old one in
    // place.
    Result.reset();
    const TLogReadResult Read = ReadLogFile(Path, Options, Log);
    // Closes the progress dialog before any error or chart is shown.
    Progress.reset();
    if (!Read.Ok) {
        // Emptying Log empties both column lists. Because Log.Times is then empty, ShowError also
        // hides the series chart.
        Log = TLogData{};
        FillColumnLists();
        ShowError(Read.Cancelled ? QStringLiteral("Reading the log was cancelled.")
                                 : QStringLiteral("This log gives no duty cycle: %1.")
                                       .arg(QString::fromStdString(Read.Error)));
        return false;
    }
    FillColumnLists();
    Bin();
    // A file that reads but does not bin still gives false, since this reports whether Bin set
    // Result.
    return Result.has_value();
}

// Refills the lists under Filling so no handler fires while they change. The sheet follows the
// reader's choice, or failing that the name shown before. The time column is the item whose data
// is Log.TimeColumn, and findData gives -1 (no selection) if there is none. The value column keeps
// its old name when the new log has it; otherwise it stays on the first item, which QComboBox
// selects on the first add to an empty list.
void TLoggedDutyCycleDialog::FillColumnLists() {
    Filling = true;
    const QString ShownSheet = Sheet->currentText();
    Sheet->clear();
    for (const std::string& Name : Log.Sheets)
        Sheet->addItem(QString::fromStdString(Name));
    Sheet->setCurrentText(Log.Sheet.empty() ? ShownSheet : QString::fromStdString(Log.Sheet));
    // A single sheet leaves nothing to choose, so the combo is enabled only for two or more.
    Sheet->setEnabled(Log.Sheets.size() > 1);
    TimeColumn->clear();
    for (std::size_t c = 0; c < Log.Header.size(); ++c)
        TimeColumn->addItem(QString::fromStdString(Log.Header[c]), static_cast<int>(c));
    TimeColumn->setCurrentIndex(TimeColumn->findData(Log.TimeColumn));
    const QString ShownValue = ValueColumn->currentText();
    ValueColumn->clear();
    for (std::size_t c = 0; c < Log.Columns.size(); ++c)
        ValueColumn->addItem(QString::fromStdString(Log.Columns[c].Name), static_cast<int>(c));
    if (const int Kept = ValueColumn->findText(ShownValue); Kept >= 0)
        ValueColumn->setCurrentIndex(Kept);
    Filling = false;
}

// Ok is true only when both fields parse, Full is above 0 and Off is 0 or more. For example "0"
// for the full value or an empty off field gives false. Points and Quantity are filled either way;
// Full and OffBelow keep their defaults when Ok is false.
TBinningOptions TLoggedDutyCycleDialog::BinningOptions(bool& Ok) const {
    TBinningOptions Options;
    Options.Points = Points;
    Options.Quantity = static_cast<TLoggedQuantity>(Quantity->currentData().toInt());
    const std::optional<double> Full = ReadNumber(FullValue->text());
    const std::optional<double> Off = ReadNumber(OffBelow->text());
    Ok = Full && *Full > 0 && Off && *Off >= 0;
    if (Ok) {
        Options.Full = *Full;
        Options.OffBelow = *Off;
    }
    return Options;
}

// Clears Result first so OK always matches the current inputs. With no columns or no value column
// selected, it only disables OK and leaves any message from ReadLog in place.
void TLoggedDutyCycleDialog::Bin() {
    Result.reset();
    if (Log.Columns.empty() || ValueColumn->currentIndex() < 0) {
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
        return;
    }
    bool Ok = false;
    const TBinningOptions Options = BinningOptions(Ok);
    // Stops before drawing either chart, so the charts keep what they showed for the last valid
    // numbers.
    if (!Ok) {
        ShowError(QStringLiteral("The value at 100 % must be a number above 0, the off limit "
                                 "a number of 0 or more."));
        return;
    }
    const auto Column = static_cast<std::size_t>(ValueColumn->currentData().toInt());
    const TBinningResult Binned = BinDutyCycle(Log, Column, Options);
    // The series is drawn before the binning result is checked, so the data stays in view when
    // binning fails. ShowError hides this chart only when Log.Times is empty.
    SeriesChart->setChart(LogSeriesChart(Log, Column, Options));
    SeriesChart->setVisible(true);
    if (!Binned.Ok) {
        ShowError(QStringLiteral("This log gives no duty cycle: %1.")
                      .arg(QString::fromStdString(Binned.Error)));
        return;
    }
    // On success, the cycle, summary, hours per year and bar chart are all shown together, and
    // only then is OK enabled.
    Result = Binned.Cycle;
    Error->hide();
    Summary->setText(QString::fromStdString(DutyReadSummary(Log, Binned.Cycle)));
    HoursPerYear->setText(QStringLiteral("%1 hours per year").arg(Binned.Cycle.HoursPerYear));
    PointsChart->setChart(DutyPointsChart(Binned.Cycle));
    PointsChart->setVisible(true);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(true);
}

// Clears the result, summary and hours, and disables OK, so no part of a failed read or bin can be
// accepted.
void TLoggedDutyCycleDialog::ShowError(const QString& Text) {
    Result.reset();
    Error->setText(Text);
    Error->setAccessibleDescription(Text);
    Error->show();
    Summary->clear();
    HoursPerYear->clear();
    // Empty charts would show axes of nothing: a chart shows only what was read.
    PointsChart->setVisible(false);
    if (Log.Times.empty())
        SeriesChart->setVisible(false);
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
}

// Empty until a cycle exists. Otherwise the source is built from the path, the log, the chosen
// value column and the quantity. The Ok from BinningOptions is ignored because Quantity is set
// whatever the number fields hold.
TDutyCycleSource TLoggedDutyCycleDialog::Source() const {
    if (!Result)
        return {};
    bool Ok = false;
    return MakeDutySource(Path, Log, static_cast<std::size_t>(ValueColumn->currentData().toInt()),
                          BinningOptions(Ok).Quantity, *Result);
}

} // namespace dravent::gui
