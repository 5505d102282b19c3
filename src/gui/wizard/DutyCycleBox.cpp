/*
 * Builds the duty-cycle group of the system editor: ten rows of flow and time edits made through
 * the wizard context, an alternate-rate check box and a wet-bulb label per row, a total line, a
 * source line, three buttons and a bar chart. Every text change runs the editor's duty-cycle
 * validation and then redraws the total, duplicate note, chart and source from the editor's
 * controls. The context calls StoreControls and ShowControls to move the check boxes between the
 * widgets and the controls. "From Logged Data..." stores the inputs, reads the flow points, asks
 * for a file and applies the accepted dialog's cycle through Context.Edit. Typing a time can drop
 * a logged source, with a notice.
 */
#include "wizard/DutyCycleBox.h"

#include "dialogs/LoggedDutyCycleDialog.h"
#include "platform/QtFileDialogs.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/ChartView.h"

#include "dutylog/LogTimestamp.h"
#include "util/FileFilter.h"

#include "editor/EditorControls.h"
#include "project/InputNumbers.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

namespace dravent::gui {

namespace {

// Asks the platform's open-file dialog for a trend log and returns its answer unchanged; an empty
// optional means no file was chosen, and ChooseLoggedDutyCycle then stops.
std::optional<std::string> ChooseLogFile() {
    TFileDialogRequest Request;
    Request.Title = "Open a Trend Log";
    Request.Filter =
        BuildFileFilter("Trend logs", {"csv", "txt", "tsv", "xlsx"}) + "All files (*)|*|";
    return TQtFileDialogs().OpenFile(Request);
}

} // namespace

// ChooseLog starts as the real file dialog but can be replaced; ChooseLoggedDutyCycle calls it and
// also hands it to the logged-duty-cycle dialog.
TDutyCycleBox::TDutyCycleBox(TWizardContext& WizardContext, QWidget* Parent)
    : QGroupBox(QStringLiteral("Duty Cycle"), Parent), ChooseLog(ChooseLogFile),
      Context(WizardContext) {
    auto* DutyLayout = new QVBoxLayout(this);
    auto* DutyGrid = new QGridLayout;
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Flow (%)")), 0, 0);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Time (%)")), 0, 1);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Alt. Rate")), 0, 2);
    WetBulbHeading = PlainLabel(QLatin1String(dravent::WetBulbHeading));
    DutyGrid->addWidget(WetBulbHeading, 0, 3);
    // Point p sits on grid row p because row 0 holds the headings. The arrays use i = p - 1, and
    // the inputs are FirstFlow + p - 1 and FirstDuty + p - 1, so point 3 is FirstFlow + 2.
    for (int p = 1; p <= 10; ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        QLineEdit* Flow = Context.MakeNumberEdit(InputNumber::FirstFlow + p - 1,
                                                 QStringLiteral("Flow (%) of point %1").arg(p));
        QLineEdit* Time = Context.MakeNumberEdit(InputNumber::FirstDuty + p - 1,
                                                 QStringLiteral("Time (%) of point %1").arg(p));
        // The total, its colour and the bars follow every keystroke, not only leaving a field.
        for (QLineEdit* Edit : {Flow, Time})
            connect(Edit, &QLineEdit::textChanged, this, &TDutyCycleBox::FollowDutyCycle);
        // textEdited fires only on the user's typing, not on setText, so showing a system does not
        // drop its logged source.
        connect(Time, &QLineEdit::textEdited, this, &TDutyCycleBox::ForgetSourceIfTyped);
        Peak[i] = new QCheckBox;
        // The names run from Peak100 for point 1 down to Peak10 for point 10 (110 - 10 * p).
        Peak[i]->setObjectName(QStringLiteral("Peak%1").arg(110 - 10 * p));
        Peak[i]->setToolTip(QStringLiteral("Check to select off-peak/alternate rate"));
        Peak[i]->setAccessibleName(QStringLiteral("Alternate rate at point %1").arg(p));
        WetBulbLabels[i] = PlainLabel(QLatin1String(WetBulbRowLabels[i]));
        WetBulbLabels[i]->setObjectName(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(p));
        DutyGrid->addWidget(Flow, p, 0);
        DutyGrid->addWidget(Time, p, 1);
        DutyGrid->addWidget(Peak[i], p, 2, Qt::AlignCenter);
        DutyGrid->addWidget(WetBulbLabels[i], p, 3);
        // Passes true, as FollowDutyCycle does; only Graph passes false and acts on the returned
        // result.
        connect(Peak[i], &QCheckBox::clicked, this,
                [this] { Context.Edit([](TSystemEditor& E) { E.ValidateDutyCycle(true); }); });
    }
    DutyLayout->addLayout(DutyGrid);
    auto* TotalRow = new QHBoxLayout;
    QLabel* TotalCaption = PlainLabel(QStringLiteral("Total:"));
    TotalDutyCycle = PlainLabel(QString());
    TotalDutyCycle->setObjectName(QStringLiteral("TotalDutyCycle"));
    TotalCaption->setBuddy(TotalDutyCycle);
    DuplicateLabel = PlainLabel(QString());
    DuplicateLabel->setObjectName(QStringLiteral("DuplicateLabel"));
    DuplicateLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    TotalRow->addWidget(TotalCaption);
    TotalRow->addWidget(TotalDutyCycle);
    TotalRow->addWidget(DuplicateLabel);
    TotalRow->addStretch(1);
    DutyLayout->addLayout(TotalRow);
    SourceLabel = PlainLabel(QString());
    SourceLabel->setObjectName(QStringLiteral("DutySourceLabel"));
    SourceLabel->setWordWrap(true);
    SourceLabel->setAccessibleName(QStringLiteral("Source of the duty cycle"));
    // Stays hidden until ShowSource has a non-empty text for it.
    SourceLabel->hide();
    DutyLayout->addWidget(SourceLabel);
    QPushButton* Restore = MakeButton("RestoreButton", QStringLiteral("Restore"));
    QPushButton* FromLog =
        MakeButton("FromLoggedDataButton", QStringLiteral("From Logged Data..."));
    FromLog->setToolTip(QStringLiteral(
        "Take the duty cycle and the hours per year from a trend log of flow, speed or power"));
    GraphButton = MakeButton("DutyCycleButton", QStringLiteral("Graph"));
    DutyLayout->addLayout(ButtonRow({Restore, FromLog, GraphButton}));
    connect(FromLog, &QPushButton::clicked, this, &TDutyCycleBox::ChooseLoggedDutyCycle);
    Chart = CreateChartView(this);
    Chart->setObjectName(QStringLiteral("DutyChart"));
    DutyLayout->addWidget(Chart, 1);
    // ForgetSourceIfTyped runs after the defaults are applied, so it compares the restored times
    // and may drop a logged source and post its notice.
    connect(Restore, &QPushButton::clicked, this, [this] {
        Context.Edit([](TSystemEditor& E) { E.RestoreDutyCycleDefaults(); });
        ForgetSourceIfTyped();
    });
    // The widgets are stored first so that validation sees the current entries. On failure the
    // controls are shown again, with the validation's outcome, and GraphRequested is not emitted.
    connect(GraphButton, &QPushButton::clicked, this, [this] {
        Context.StoreControls();
        if (!Context.Editor.ValidateDutyCycle(false)) {
            Context.ShowControls();
            return;
        }
        emit GraphRequested();
    });
    // Registers the box so that the context calls its StoreControls and ShowControls.
    Context.AddControlsView(this);
}

void TDutyCycleBox::FollowDutyCycle() {
    // The alternate-rate boxes reach the controls when clicked; while a system is being
    // shown they may not match it yet, so they are neither read nor written here.
    TSystemEditorControls& K = Context.Editor.Controls;
    // Validation fills K's total, DutyTotalOk, duplicate label and bars, which ShowTotal reads
    // next.
    Context.Editor.ValidateDutyCycle(true);
    ShowTotal(K);
}

void TDutyCycleBox::ShowTotal(const TSystemEditorControls& K) {
    TotalDutyCycle->setText(Q(K.TotalDutyCycle));
    // An empty style sheet restores the default colour; the text is red only while DutyTotalOk is
    // false.
    TotalDutyCycle->setStyleSheet(K.DutyTotalOk ? QString()
                                                : QStringLiteral("color: rgb(255, 0, 0);"));
    DuplicateLabel->setText(Q(K.DuplicateLabel));
    ShowChart(K);
    ShowSource(K);
}

void TDutyCycleBox::ShowSource(const TSystemEditorControls& K) {
    // An empty source text hides the label, so no caption is left showing without a source.
    const QString Text = Q(DutySourceText(K.DutySource));
    SourceLabel->setText(Text);
    SourceLabel->setAccessibleDescription(Text);
    SourceLabel->setVisible(!Text.isEmpty());
}

void TDutyCycleBox::ForgetSourceIfTyped() {
    // The times are read straight from the edits. A missing edit or text toInt cannot parse (for
    // example "12.5") counts as 0.
    std::array<int, 10> Duties{};
    for (int p = 1; p <= 10; ++p)
        if (const QLineEdit* Time = Context.NumberEdit(InputNumber::FirstDuty + p - 1))
            Duties[static_cast<std::size_t>(p - 1)] = Time->text().trimmed().toInt();
    // Copied before the call so that the notice can still name the file if the call clears the
    // source.
    const std::string File = Context.Editor.Controls.DutySource.FileName;
    // Nothing was dropped, so the label and notices stay as they were.
    if (!Context.Editor.DropDutySourceIfTyped(Duties))
        return;
    ShowSource(Context.Editor.Controls);
    Context.HoldNotice(
        QStringLiteral("The duty cycle was changed by hand: it no longer comes from the logged "
                       "data of %1.")
            .arg(Q(File)));
}

void TDutyCycleBox::ChooseLoggedDutyCycle() {
    // Both stores run first so that the catalogue holds the current flow entries read just below.
    Context.StoreControls();
    Context.Editor.StoreAllInputs();
    // The flow points are rounded to whole percents and are passed to the dialog.
    std::array<int, DutyPointCount> Points{};
    for (int p = 1; p <= DutyPointCount; ++p)
        Points[static_cast<std::size_t>(p - 1)] = static_cast<int>(
            Context.State.Catalogue.GetValueRounded(InputNumber::FirstFlow + p - 1));
    // Formats a date with distinct day (3) and month (2) in the locale's short format, so that
    // DateOrderOfShortDate can tell their order. An Unknown result falls back to MonthFirst.
    const QLocale Locale;
    const TDateOrder LocaleOrder = DateOrderOfShortDate(
        Locale.toString(QDate(2001, 2, 3), QLocale::ShortFormat).toStdString());
    // A cancelled file choice returns before any dialog opens or anything changes.
    const std::optional<std::string> Chosen = ChooseLog();
    if (!Chosen)
        return;
    TLoggedDutyCycleDialog Dialog(
        Points, LocaleOrder == TDateOrder::Unknown ? TDateOrder::MonthFirst : LocaleOrder,
        ChooseLog, this);
    Dialog.OpenLog(*Chosen);
    // A cancelled dialog, or one without a cycle, leaves the editor untouched.
    if (Dialog.exec() != QDialog::Accepted || !Dialog.Cycle())
        return;
    const TDutyCycleSource Source = Dialog.Source();
    // Cycle and source are applied together in one editor change. Source is copied first, so the
    // notice reads the applied file name.
    Context.Edit([&](TSystemEditor& E) { E.ApplyMeasuredDutyCycle(*Dialog.Cycle(), Source); });
    emit Context.InputNoticeChanged(
        QStringLiteral("Duty cycle and %1 hours per year taken from the logged data of %2.")
            .arg(Dialog.Cycle()->HoursPerYear)
            .arg(Q(Source.FileName)));
    // Emitted only after the editor change and the notice.
    emit MeasuredDutyCycleApplied();
}

void TDutyCycleBox::SetGraphOffered(bool Offered) {
    GraphButton->setVisible(Offered);
}

void TDutyCycleBox::StoreControls(TSystemEditorControls& K) const {
    // Copies each check box into K.Peak at the same index when the context gathers the controls.
    for (std::size_t i = 0; i < Peak.size(); ++i)
        K.Peak[i] = Peak[i]->isChecked();
}

void TDutyCycleBox::ShowControls(const TSystemEditorControls& K) {
    for (std::size_t i = 0; i < Peak.size(); ++i)
        SetChecked(Peak[i], K.Peak[i]);
    // The heading and all ten wet-bulb labels follow WetBulbPanelVisible together.
    WetBulbHeading->setVisible(K.WetBulbPanelVisible);
    for (QLabel* Label : WetBulbLabels)
        Label->setVisible(K.WetBulbPanelVisible);
    // Then shows the total, chart and source from the same controls.
    ShowTotal(K);
}

void TDutyCycleBox::ShowChart(const TSystemEditorControls& K) {
    TChartData Data;
    Data.Name = "DutyChart";
    Data.LegendVisible = false;
    Data.BottomAxis.Title = "Flow (%)";
    // The flow axis is fixed rather than automatic, with its maximum at 100 %, so the bars keep
    // their places when the points change.
    Data.BottomAxis.AutomaticMinimum = Data.BottomAxis.AutomaticMaximum = false;
    Data.BottomAxis.Maximum = 100;
    Data.LeftAxis.Title = "Time (%)";
    Data.BarWidthPercent = K.DutyBarWidthPercent;
    TChartSeries Bars;
    Bars.Name = "DutySeries1";
    // The bars take the same valid or invalid state as the total's colour.
    const TRgb C = K.DutyTotalOk ? DutyColourOk : DutyColourWrong;
    Bars.Colour = TChartColour{static_cast<std::uint8_t>(C.Red), static_cast<std::uint8_t>(C.Green),
                               static_cast<std::uint8_t>(C.Blue)};
    // One bar per entry of K.DutyBars: a bar of flow 80 and time 25 gives x 80, label "80" and
    // height 25.
    for (const TDutyBar& Bar : K.DutyBars) {
        Data.XValues.push_back(Bar.Flow);
        Data.XLabels.push_back(std::to_string(Bar.Flow));
        Bars.Values.push_back(Bar.Time);
    }
    Data.Series.push_back(std::move(Bars));
    SetChartViewData(Chart, Data);
}

} // namespace dravent::gui
