/*
 * Builds Step 5: a choice between the one-page estimation and the full report with its sections,
 * six graph boxes and the economics pages, and below them the links that view, print, export or
 * e-mail the report. LoadChoices reads the stored TReportOptions from the session registry into
 * the widgets. Choices reads the widgets back into a TReportOptions, and SaveChoices stores that.
 * The full report's section and graph boxes are enabled only while the full report is chosen, and
 * at least one of the two sections is kept checked. Each output link shows its own wait label
 * while the report action runs.
 */
#include "wizard/ReportOptionsPage.h"

#include "ReportActions.h"
#include "ShellServices.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/WizardContext.h"

#include "session/ProgramSession.h"
#include "settings/SettingsKeys.h"
#include "util/UserMessages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// The combo's index goes straight to ExportReport, so this order is the format number the export
// receives; for example, the first entry is index 0.
const std::array<const char*, 7> ExportFormats = {
    "PDF File (Adobe Acrobat Reader)", "RTF (MS-Word)",          "HTML File (Web Browser)",
    "GIF (Graphics Program)",          "BMP (Graphics Program)", "JPG (Graphics Program)",
    "TIF (Graphics Program)"};

} // namespace

TReportOptionsPage::TReportOptionsPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(BuildLayoutChoices());
    Layout->addWidget(BuildOutputs());
    // The two save buttons only emit the page's signals and do no saving here.
    QPushButton* Save = MakeButton("BitBtn15", QStringLiteral("Save"));
    QPushButton* SaveAs = MakeButton("SaveButton", QStringLiteral("Save as..."));
    Layout->addLayout(ButtonRow({Save, SaveAs}));
    Layout->addStretch(1);
    connect(Save, &QPushButton::clicked, this, &TReportOptionsPage::SaveRequested);
    connect(SaveAs, &QPushButton::clicked, this, &TReportOptionsPage::SaveAsRequested);
}

QWidget* TReportOptionsPage::BuildLayoutChoices() {
    auto* Choices = new QGroupBox(QStringLiteral("Report Layout"));
    auto* C = new QVBoxLayout(Choices);
    EstimationPage = MakeRadio("Page_R1", QStringLiteral("Energy Savings Estimation Page"));
    FullReport = MakeRadio("Page_R2", QStringLiteral("Full Energy Savings Estimation Report"));
    SystemData = MakeCheck("Page_R2b", QStringLiteral("System Data"));
    ChartPages = MakeCheck("Page_R2c", QStringLiteral("Chart Page(s)"));
    C->addWidget(EstimationPage);
    C->addWidget(FullReport);
    // The sections and graphs of the full report, indented under it.
    auto* Sections = new QVBoxLayout;
    // The 24-pixel left margin indents the full report's sections under its radio button.
    Sections->setContentsMargins(24, 0, 0, 0);
    Sections->addWidget(SystemData);
    Sections->addWidget(ChartPages);
    auto* Charts = new QGridLayout;
    Charts->setContentsMargins(24, 0, 0, 0);
    const std::array<const char*, 6> ChartNames = {"Payback",        "Duty Cycle",
                                                   "Power Required", "Annual Energy Usage",
                                                   "CO2 Emissions",  "Annual Energy Savings"};
    // Six boxes in a two-column grid: i = 0 and 1 fill row 0, and i = 4 goes to row 2, column 0.
    // Each box is named G1 to G6.
    for (int i = 0; i < 6; ++i) {
        auto* Box = new QCheckBox(QLatin1String(ChartNames[static_cast<std::size_t>(i)]));
        Box->setObjectName(QStringLiteral("G%1").arg(i + 1));
        // GraphChoices index i matches O.Charts index i in LoadChoices and Choices.
        GraphChoices[static_cast<std::size_t>(i)] = Box;
        Charts->addWidget(Box, i / 2, i % 2);
    }
    Sections->addLayout(Charts);
    C->addLayout(Sections);
    EconomicsPages = MakeCheck("Page_R2e", QStringLiteral("Life-Cycle Economics"));
    C->addWidget(EconomicsPages);
    QPushButton* EditReport = MakeButton("btnStp5_EditRept", QStringLiteral("&Edit Report"));
    C->addWidget(EditReport, 0, Qt::AlignLeft);
    // toggled fires on both checking and unchecking, so enabling follows whichever radio turns on.
    connect(EstimationPage, &QRadioButton::toggled, this, &TReportOptionsPage::ShowPageChoice);
    // clicked fires only on user clicks and not on setChecked, so loading the choices never runs
    // SectionToggled.
    connect(SystemData, &QCheckBox::clicked, this, [this] { SectionToggled(SystemData); });
    connect(ChartPages, &QCheckBox::clicked, this, [this] { SectionToggled(ChartPages); });
    connect(EditReport, &QPushButton::clicked, this,
            [this] { Context.Shell.ShowProgramSetup("ctsReportLayout"); });
    return Choices;
}

QWidget* TReportOptionsPage::BuildOutputs() {
    auto* Outputs = new QGroupBox(QStringLiteral("Report"));
    auto* O = new QGridLayout(Outputs);
    // Each link gets a hidden wait label in column 2 of its row, named lblStp5_Wait with Row + 1.
    // RunOutput looks the label up by that name, so rows and names must stay matched.
    auto Link = [&](const char* Name, const QString& Caption, int Row) {
        QPushButton* B = MakeButton(Name, Caption);
        B->setFlat(true);
        B->setCursor(Qt::PointingHandCursor);
        B->setStyleSheet(
            QStringLiteral("text-align: left; color: palette(link); text-decoration: underline;"));
        O->addWidget(B, Row, 0);
        QLabel* Wait = PlainLabel(QStringLiteral("Please wait preparing report...."));
        Wait->setObjectName(QStringLiteral("lblStp5_Wait%1").arg(Row + 1));
        Wait->hide();
        O->addWidget(Wait, Row, 2);
        return B;
    };
    QPushButton* View = Link("Url", QStringLiteral("View Energy Savings Estimation Report"), 0);
    QPushButton* Print = Link("Link1", QStringLiteral("Print Energy Savings Estimation Report"), 1);
    QPushButton* Export =
        Link("Link2", QStringLiteral("Export Energy Savings Estimation Report"), 2);
    ExportFormat = MakeCombo("ExportSelection", QStringLiteral("Export format"));
    for (const char* Format : ExportFormats)
        ExportFormat->addItem(QLatin1String(Format));
    // The format combo sits in column 1 of the Export link's row.
    O->addWidget(ExportFormat, 2, 1);
    QPushButton* Email =
        Link("Link3", QStringLiteral("E-mail Energy Savings Estimation Report"), 3);
    O->setColumnStretch(2, 1);
    TReportActions& Report = Context.Report;
    connect(View, &QPushButton::clicked, this,
            [this, &Report] { RunOutput(0, [&Report] { Report.ViewReport(); }); });
    connect(Print, &QPushButton::clicked, this,
            [this, &Report] { RunOutput(1, [&Report] { Report.PrintReport(); }); });
    connect(Export, &QPushButton::clicked, this, [this, &Report] {
        RunOutput(2, [this, &Report] { Report.ExportReport(ExportFormat->currentIndex()); });
    });
    connect(Email, &QPushButton::clicked, this,
            [this, &Report] { RunOutput(3, [&Report] { Report.EmailReport(); }); });
    return Outputs;
}

void TReportOptionsPage::RunOutput(int Row, const std::function<void()>& Output) {
    // OutputStarting is emitted before the wait label appears and before the output runs.
    emit OutputStarting();
    QLabel* Wait = findChild<QLabel*>(QStringLiteral("lblStp5_Wait%1").arg(Row + 1));
    Wait->show();
    // repaint paints the label at once, because the output runs in this same call before the event
    // loop could paint it.
    Wait->repaint();
    Output();
    Wait->hide();
}

void TReportOptionsPage::LoadChoices() {
    // One reading of the stored choices for the step and the command line alike.
    const TReportOptions O = TReportOptions::Load(Context.Session.Reg);
    for (std::size_t i = 0; i < GraphChoices.size(); ++i)
        GraphChoices[i]->setChecked(O.Charts[i]);
    // Both radios are set explicitly, so the loaded choice does not depend on which radio was
    // checked before.
    FullReport->setChecked(!O.SummaryOnly);
    EstimationPage->setChecked(O.SummaryOnly);
    SystemData->setChecked(O.SystemData);
    ChartPages->setChecked(O.ChartPages);
    EconomicsPages->setChecked(O.Economics);
    // Called directly because toggled does not fire when the radio's state is unchanged, and
    // enabling must still match the loaded choice.
    ShowPageChoice();
}

void TReportOptionsPage::SaveChoices() {
    Choices().Save(Context.Session.Reg);
}

TReportOptions TReportOptionsPage::Choices() const {
    TReportOptions O;
    for (std::size_t i = 0; i < GraphChoices.size(); ++i)
        O.Charts[i] = GraphChoices[i]->isChecked();
    // The summary needs the estimation page checked and the full report unchecked.
    O.SummaryOnly = EstimationPage->isChecked() && !FullReport->isChecked();
    O.SystemData = SystemData->isChecked();
    O.ChartPages = ChartPages->isChecked();
    O.Economics = EconomicsPages->isChecked();
    return O;
}

void TReportOptionsPage::ShowPageChoice() {
    const bool Full = FullReport->isChecked();
    for (QCheckBox* Box : GraphChoices)
        Box->setEnabled(Full);
    SystemData->setEnabled(Full);
    ChartPages->setEnabled(Full);
}

// Runs after the click has changed the box. If both sections are now off, the other one is checked
// again; for example, unchecking System Data while Chart Pages is off checks Chart Pages and tells
// the user.
void TReportOptionsPage::SectionToggled(QCheckBox* Toggled) {
    if (SystemData->isChecked() || ChartPages->isChecked())
        return;
    (Toggled == SystemData ? ChartPages : SystemData)->setChecked(true);
    Context.Messages.Info("At least one report section has to be selected.");
}

} // namespace dravent::gui
