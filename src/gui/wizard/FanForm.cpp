/*
 * A modal dialog that runs a five-step wizard for an energy-savings estimation project: customer
 * details, utility rates, defining systems (editor or project tree), results with graphs, and the
 * final report. The constructor builds every widget once, binds each numbered input edit to
 * State.Catalogue and then puts the window into its first modes. Around every call into
 * SystemEditor, ControlsToEditor copies the widgets into SystemEditor.Controls and
 * EditorToControls writes them back with signals blocked, so the editor and the screen stay in
 * step without handlers firing again. The Set*Mode methods each own one group of panels and show
 * exactly the members named by the mode number. Results reach the screen as texts in Texts, copied
 * by name into ResultLabels, and charts come from GraphSet; the Filling and ChangingPage flags
 * keep programmatic tree and tab changes from reaching their handlers.
 */
#include "wizard/FanForm.h"

#include "ReportActions.h"
#include "ShellServices.h"
#include "wizard/ChartView.h"
#include "wizard/InputValidator.h"
#include "wizard/LineEditText.h"
#include "wizard/SystemsTree.h"

#include "editor/EditorControls.h"
#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "project/ProgramSession.h"
#include "project/SettingsKeys.h"
#include "project/UserMessages.h"
#include "report/ChartPictures.h"
#include "report/GraphInput.h"
#include "report/ReportPlan.h"
#include "report/ResultFormats.h"
#include "report/ShowSystemResults.h"
#include "report/SystemTexts.h"
#include "util/SystemLocale.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <cstdio>
#include <functional>

namespace dravent::gui {

namespace {

// PageControl1 tabs are zero-based, so step 3 sits at index 2, step 4 at 3 and the final report at
// 4; StepCount must match the five Build* calls and name tables in BuildWindow and
// BuildIntroduction.
constexpr int StepCount = 5;
constexpr int Step3Index = 2;
constexpr int Step4Index = 3;
constexpr int LastStepIndex = 4;

// Converts engine strings for Qt; QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& Text) {
    return QString::fromStdString(Text);
}

// A string_view need not end in a null byte, so the data pointer is passed together with its
// explicit size.
QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

/// The caption without its mnemonic marker and trailing colon, as a screen reader says it.
QString SpokenName(QString Caption) {
    // Example: "&Cost per kWh:" loses the '&', is trimmed, loses the colon and is trimmed again,
    // giving "Cost per kWh".
    Caption.remove(QLatin1Char('&'));
    Caption = Caption.trimmed();
    if (Caption.endsWith(QLatin1Char(':')))
        Caption.chop(1);
    return Caption.trimmed();
}

// Plain text format keeps Qt from treating a value that contains '<' as rich text, which its
// automatic format detection could do.
QLabel* PlainLabel(const QString& Text, QWidget* Parent = nullptr) {
    auto* Label = new QLabel(Text, Parent);
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

// widgetResizable lets the step page stretch to the area's width and only scroll when too small;
// NoFocus keeps the scroll area itself out of the Tab chain so Tab goes straight into the step's
// fields.
QWidget* Scrolled(QWidget* Content) {
    auto* Area = new QScrollArea;
    Area->setFocusPolicy(Qt::NoFocus);
    Area->setWidgetResizable(true);
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidget(Content);
    return Area;
}

// Refills a combo while keeping the item whose code was selected: with code 7 selected and the new
// list holding code 7 at index 2, index 2 becomes current; if code 7 is gone, index 0 does.
// Signals are blocked so the refill reaches no index-changed handler.
void FillCombo(QComboBox* Combo, const std::vector<TCodedItem>& Items) {
    const QSignalBlocker Block(Combo);
    // With no current item the code -1 is searched, so index 0 is taken unless an item happens to
    // carry code -1.
    const int Code = Combo->currentIndex() >= 0 ? Combo->currentData().toInt() : -1;
    Combo->clear();
    for (const TCodedItem& Item : Items)
        Combo->addItem(Q(Item.Text), Item.Code);
    const int Index = Combo->findData(Code);
    Combo->setCurrentIndex(Index >= 0 ? Index : 0);
}

// Gives the item's code rather than its index; Default covers an empty combo or one with no
// current item.
int SelectedCode(const QComboBox* Combo, int Default) {
    return Combo->currentIndex() < 0 ? Default : Combo->currentData().toInt();
}

// A code that no item carries leaves the selection as it is; signals are blocked so a programmatic
// selection never runs a handler.
void SelectCode(QComboBox* Combo, int Code) {
    const int Index = Combo->findData(Code);
    if (Index >= 0 && Combo->currentIndex() != Index) {
        const QSignalBlocker Block(Combo);
        Combo->setCurrentIndex(Index);
    }
}

// Out-of-range indices are ignored, and an unchanged index is not set again.
void SelectIndex(QComboBox* Combo, int Index) {
    if (Index >= 0 && Index < Combo->count() && Combo->currentIndex() != Index) {
        const QSignalBlocker Block(Combo);
        Combo->setCurrentIndex(Index);
    }
}

// Only writes a changed state, with signals blocked, so toggled handlers do not run while the
// screen is filled from data.
void SetChecked(QAbstractButton* Button, bool Checked) {
    if (Button->isChecked() != Checked) {
        const QSignalBlocker Block(Button);
        Button->setChecked(Checked);
    }
}

// Setting only a differing text keeps the cursor and undo history of an unchanged edit; the
// blocker also stops textChanged, so FillPrepForMemo is not run by these writes.
void SetEditText(QLineEdit* Edit, const std::string& Text) {
    const QString Value = Q(Text);
    if (Edit->text() != Value) {
        const QSignalBlocker Block(Edit);
        Edit->setText(Value);
    }
}

// Red and blue get a style sheet, any other colour clears it; comparing first avoids re-polishing
// the label when nothing changes.
void SetLabelColour(QLabel* Label, TTextColour Colour) {
    const char* Sheet = Colour == TTextColour::Red    ? "color: rgb(255, 0, 0);"
                        : Colour == TTextColour::Blue ? "color: rgb(0, 0, 255);"
                                                      : "";
    if (Label->styleSheet() != QLatin1String(Sheet))
        Label->setStyleSheet(QLatin1String(Sheet));
}

// The chart of the graph pages in tab order, then the project payback chart.
const TChartData& ChartOfView(const TGraphSet& G, int View) {
    // The view index is the one shared by ChartViews and ValueLists: 0 to 5 are GraphControl's
    // tabs, 6 the project payback view.
    switch (View) {
    case 0:
        return G.DutyChart3;
    case 1:
        return G.PaybackChart1;
    case 2:
        return G.PowerChart1;
    case 3:
        return G.PowerChart2;
    case 4:
        return G.SaveChart;
    case 5:
        return G.Co2Chart;
    // Index 6, and any index outside 0 to 5, gives the project payback chart.
    default:
        return G.PaybackChart2;
    }
}

// One graph tab: Caption is its tab title, ValueList the object name of its "Show values" combo,
// and Items that combo's entries, whose index RefreshCharts and ChartChoices pass on as the value
// choice.
struct TGraphTab {
    const char* Caption;
    const char* ValueList;
    std::vector<const char*> Items;
};

// Entries 0 to 5 become GraphControl's tabs in BuildGraphPanel and entry 6 the single tab of
// GraphPanel2; the order must stay that of ChartOfView and ViewPictures, which use the same index.
const std::array<TGraphTab, 7> GraphTabs = {{
    {"Duty Cycle", "DutyCycleValue", {"None", "Duty Cycle"}},
    {"Payback", "PaybackValues", {"None", "Payback"}},
    {"Power Required", "PowerRequiredValues", {"None", "Drive", "Present control"}},
    {"Annual Energy Usage", "AnnualEnergyValues", {"None", "Drive", "Present control"}},
    {"Energy Savings", "EnergySavingsValues", {"None", "Energy Savings"}},
    {"Annual CO2 Emissions", "AnnualCo2Values", {"None", "Drive", "Present control"}},
    {"Payback", "PaybackVal2", {"None", "Payback"}},
}};

// The graph buttons of the results pages: caption and graph tab.
const std::array<std::pair<const char*, int>, 6> GraphButtons = {{{"&Duty Cycle", 0},
                                                                  {"&Payback", 1},
                                                                  {"Power &Required", 2},
                                                                  {"&Annual Energy Usage", 3},
                                                                  {"Annual &Savings", 4},
                                                                  {"&CO2 Emissions", 5}}};

// Picture numbers of the graphs in the order of the graph pages' tabs, then the project's.
constexpr std::array<int, 7> ViewPictures = {
    ChartPicture::DutyCycle,     ChartPicture::Payback,       ChartPicture::PowerRequired,
    ChartPicture::AnnualEnergy,  ChartPicture::EnergySavings, ChartPicture::Co2Emissions,
    ChartPicture::ProjectPayback};

// The export combo lists these in order and its current index, not the text, goes to
// Report.ExportReport, so reordering the entries changes what each index means there.
const std::array<const char*, 7> ExportFormats = {
    "PDF File (Adobe Acrobat Reader)", "RTF (MS-Word)",          "HTML File (Web Browser)",
    "GIF (Graphics Program)",          "BMP (Graphics Program)", "JPG (Graphics Program)",
    "TIF (Graphics Program)"};

} // namespace

// SystemEditor works on the same project state as the form, and Separators are read from the
// system locale once here; every number edit and validator made later uses that decimal separator.
TFanForm::TFanForm(TProgramSession& ProgramSession, TUserMessages& UserMessages,
                   TShellServices& ShellServices, TReportActions& ReportActions, QWidget* Parent)
    : QDialog(Parent), Session(ProgramSession), State(ProgramSession.State), Messages(UserMessages),
      Shell(ShellServices), Report(ReportActions),
      SystemEditor(ProgramSession.State, UserMessages, this),
      Separators(ReadSystemLocaleSeparators()) {
    setObjectName(QStringLiteral("FanForm"));
    setWindowTitle(QStringLiteral("Dravent"));
    setAccessibleName(QStringLiteral("Dravent"));
    setModal(true);
    // All widgets must exist before the editor calls below, because EditorToControls writes into
    // them.
    BuildWindow();
    // Starts from empty results and a fresh system of application type 0, validated and shown, so
    // the controls hold consistent values before FormShow runs.
    Texts.ClearResultTexts();
    SystemEditor.StartNewSystem(0);
    SystemEditor.Set_Fields(0);
    SystemEditor.ValidateDutyCycle(true);
    EditorToControls();
    RefreshResultLabels();
    // First modes: the main page rather than the introduction, step pages with the button row, the
    // Continue button, the help bar, the standard button bar, the system editor in step 3, the
    // overview in step 4, and hours given per day, week and year.
    SetWindowMode(2);
    SetContentMode(3);
    SetStepButtonsMode(2);
    SetHelpBarMode(2);
    SetButtonBarMode(3);
    SetStep3Mode(1);
    SetStep4Mode(2);
    SetHoursMode(1);
    // A first size that shows a whole step: measured in text, so it grows with the font and
    // the display scaling, and never larger than the screen.
    const QFontMetrics Metrics(font());
    // A first size measured in text, 165 average characters by 54 lines, and never below what the
    // layout needs.
    QSize First = QSize(Metrics.averageCharWidth() * 165, Metrics.lineSpacing() * 54)
                      .expandedTo(minimumSizeHint());

    // Capped at nine tenths of the available screen: a 1920 by 1040 area allows at most 1728 by
    // 936.
    if (const QScreen* Screen = screen())
        First = First.boundedTo(Screen->availableGeometry().size() * 9 / 10);
    resize(First);
}

// NumberEdits is indexed by input number and index 0 never holds an edit, so only filled slots
// from 1 up are unbound.
TFanForm::~TFanForm() {
    // The catalogue must not keep pointers to the edits that go with the window.
    for (int n = 1; n < static_cast<int>(NumberEdits.size()); ++n)
        if (NumberEdits[static_cast<std::size_t>(n)] != nullptr)
            State.Catalogue.BindEdit(n, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Building the window.

QLineEdit* TFanForm::MakeTextEdit(const char* Name, int MaxLength, bool Zip) {
    // The validator is parented to the edit and deleted with it; it rejects characters for a text
    // or zip field and beeps through Messages when a keystroke is refused.
    auto* Edit = new QLineEdit;
    Edit->setObjectName(QLatin1String(Name));
    Edit->setMaxLength(MaxLength);
    Edit->setValidator(new TInputValidator(
        Zip ? TInputValidator::TKind::Zip : TInputValidator::TKind::Text, Separators.Decimal,
        [this] { Messages.Beep(); }, Edit));
    return Edit;
}

QLineEdit* TFanForm::MakeNumberEdit(int Number, const QString& AccessibleName) {
    // The object name is "A1" plus the number in at least two digits: input 4 gives "A104", input
    // 36 "A136"; the 8-byte buffer fits this for any number below 100000.
    char Name[8];
    std::snprintf(Name, sizeof Name, "A1%02d", Number);
    auto* Edit = new QLineEdit;
    Edit->setObjectName(QLatin1String(Name));
    Edit->setAccessibleName(AccessibleName);
    Edit->setAlignment(Qt::AlignRight);
    Edit->setMaxLength(16);
    Edit->setValidator(new TInputValidator(
        TInputValidator::TKind::Number, Separators.Decimal, [this] { Messages.Beep(); }, Edit));
    // The event filter turns focus-in and focus-out into EnterNumberEdit and ExitNumberEdit, using
    // the "InputNumber" property set on the next line to know which input it is.
    Edit->installEventFilter(this);
    Edit->setProperty("InputNumber", Number);
    // The catalogue reads and writes the edit through this TLineEditText; EditTexts owns it for
    // the form's life, and FormShow rebinds it by matching its widget.
    auto Text = std::make_unique<TLineEditText>(Edit, Separators.Decimal);
    State.Catalogue.BindEdit(Number, Text.get());
    EditTexts.push_back(std::move(Text));
    // The input number must be below NumberEdits.size(); NumberEdit and the destructor rely on
    // this slot being filled.
    NumberEdits[static_cast<std::size_t>(Number)] = Edit;
    return Edit;
}

// Each label is stored under its name so RefreshResultLabels can look up its text in Texts by the
// same name; selectable text lets the user copy a value.
QLabel* TFanForm::MakeResultLabel(std::string_view Name, const QString& AccessibleName) {
    QLabel* Label = PlainLabel(QString());
    Label->setObjectName(Q(Name));
    Label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (!AccessibleName.isEmpty())
        Label->setAccessibleName(AccessibleName);
    ResultLabels.emplace(std::string(Name), Label);
    return Label;
}

QPushButton* TFanForm::MakeButton(const char* Name, const QString& Caption) {
    auto* Button = new QPushButton(Caption);
    Button->setObjectName(QLatin1String(Name));
    // In a QDialog push buttons are auto-default, so Enter in any edit would click one; turning
    // that off keeps Enter from triggering a button.
    Button->setAutoDefault(false);
    return Button;
}

QComboBox* TFanForm::MakeCombo(const char* Name, const QString& AccessibleName) {
    auto* Combo = new QComboBox;
    Combo->setObjectName(QLatin1String(Name));
    Combo->setAccessibleName(AccessibleName);
    // AdjustToContents lets the combo widen when it is refilled with longer entries.
    Combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return Combo;
}

void TFanForm::AddCaptionRow(QGridLayout* Grid, int Row, const QString& Caption, QWidget* Field,
                             QWidget* After) {
    // The buddy lets the caption's '&' mnemonic move focus to the field; a name derived from the
    // caption is used only when the field has none, so names given earlier, such as those from
    // MakeNumberEdit, stay.
    QLabel* Label = PlainLabel(Caption);
    Label->setBuddy(Field);
    if (Field->accessibleName().isEmpty())
        Field->setAccessibleName(SpokenName(Caption));
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Field, Row, 1);
    // An optional third column holds a unit label or a second control beside the field.
    if (After != nullptr)
        Grid->addWidget(After, Row, 2);
}

void TFanForm::BuildWindow() {
    // The introduction panel and the main page share this layout; SetWindowMode shows one of them.
    auto* Layout = new QVBoxLayout(this);
    ProjectPanel = BuildIntroduction();
    Layout->addWidget(ProjectPanel);

    MainPage = new QWidget;
    MainPage->setObjectName(QStringLiteral("MainPage"));
    auto* MainLayout = new QVBoxLayout(MainPage);
    MainLayout->setContentsMargins(0, 0, 0, 0);
    PageControl1 = new QTabWidget;
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Steps"));
    // Long step titles shorten rather than scroll out of sight in a narrow window.
    PageControl1->setElideMode(Qt::ElideRight);
    PageControl1->setUsesScrollButtons(false);
    const std::array<QWidget*, StepCount> Steps = {BuildStep1(), BuildStep2(), BuildStep3(),
                                                   BuildStep4(), BuildStep5()};
    const std::array<const char*, StepCount> StepNames = {"Step1", "Step2", "Step3", "Step4",
                                                          "Step5"};
    for (int i = 0; i < StepCount; ++i) {
        // Each step is wrapped in a scroll area so a small window scrolls the step instead of
        // squeezing it; the tab titles stay empty until FormShow sets them by project type.
        QWidget* Page = Scrolled(Steps[static_cast<std::size_t>(i)]);
        Page->setObjectName(QLatin1String(StepNames[static_cast<std::size_t>(i)]));
        PageControl1->addTab(Page, QString());
    }
    // Connected only after all tabs exist, so the currentChanged sent when the first tab is added
    // never reaches PageControl1Change.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFanForm::PageControl1Change);
    MainLayout->addWidget(PageControl1, 1);
    // Both graph panels sit beside the step tabs in the same layout; SetContentMode shows either
    // the steps with ButtonPanel or one graph panel.
    GraphPanel = BuildGraphPanel();
    GraphPanel2 = BuildGraphPanel2();
    MainLayout->addWidget(GraphPanel, 1);
    MainLayout->addWidget(GraphPanel2, 1);
    ButtonPanel = BuildButtonPanel();
    MainLayout->addWidget(ButtonPanel);
    Layout->addWidget(MainPage, 1);
}

QWidget* TFanForm::BuildIntroduction() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("ProjectPanel"));
    auto* Layout = new QVBoxLayout(Panel);
    QLabel* Welcome = PlainLabel(QStringLiteral("Welcome to the Dravent"));
    Welcome->setObjectName(QStringLiteral("Label6"));
    QFont Big = Welcome->font();
    // The welcome line is drawn at one and a half times the normal size, in bold.
    Big.setPointSizeF(Big.pointSizeF() * 1.5);
    Big.setBold(true);
    Welcome->setFont(Big);
    Layout->addWidget(Welcome);
    auto* Grid = new QGridLayout;
    const std::array<const char*, StepCount> Names = {"Step1Label", "Step2Label", "Step3Label",
                                                      "Step4Label", "Step5Label"};
    for (int i = 0; i < StepCount; ++i) {
        Grid->addWidget(PlainLabel(QStringLiteral("%1.").arg(i + 1)), i, 0);
        QLabel* Title = PlainLabel(QString());
        Title->setObjectName(QLatin1String(Names[static_cast<std::size_t>(i)]));
        Grid->addWidget(Title, i, 1);
        // The titles of steps 1 and 3 depend on the project type, so their labels are kept and
        // filled by FormShow; the others are fixed here.
        if (i == 0)
            Step1Label = Title;
        else if (i == 1)
            Title->setText(QStringLiteral("Utility Information"));
        else if (i == 2)
            Step3Label = Title;
        else if (i == 3)
            Title->setText(QStringLiteral("Energy Estimation"));
        else
            Title->setText(QStringLiteral("Final Report"));
    }
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    Layout->addWidget(
        PlainLabel(QStringLiteral("Follow each step to complete your energy savings estimation.")));
    // The check box's state is written to the program settings by SaveReportOptions and read back
    // into it by LoadReportOptions.
    IntroScreen = new QCheckBox(QStringLiteral("Show introduction screen"));
    IntroScreen->setObjectName(QStringLiteral("IntroScreen"));
    Layout->addWidget(IntroScreen);
    Layout->addStretch(1);
    auto* Buttons = new QHBoxLayout;
    QPushButton* Start = MakeButton("BitBtn22", QStringLiteral("&Start Project"));
    QPushButton* Help = MakeButton("BitBtn4", QStringLiteral("&Help"));
    QPushButton* Menu = MakeButton("BitBtn23", QStringLiteral("&Main Menu"));
    Buttons->addStretch(1);
    Buttons->addWidget(Start);
    Buttons->addWidget(Help);
    Buttons->addWidget(Menu);
    Layout->addLayout(Buttons);
    connect(Start, &QPushButton::clicked, this, &TFanForm::StartProjectClick);
    connect(Help, &QPushButton::clicked, this, [this] { Shell.GetHelp("NEW_PROJECT"); });
    // Main Menu goes through the reject override, so it leaves only after the same checks as
    // Close.
    connect(Menu, &QPushButton::clicked, this, &TFanForm::reject);
    return Panel;
}

QWidget* TFanForm::BuildStep1() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    // The step's heading is bold; FormShow sets its text to match the project type.
    lblStp1_Titl = PlainLabel(QString());
    lblStp1_Titl->setObjectName(QStringLiteral("lblStp1_Titl"));
    QFont Bold = lblStp1_Titl->font();
    Bold.setBold(true);
    lblStp1_Titl->setFont(Bold);
    Layout->addWidget(lblStp1_Titl);

    auto* Panel12 = new QWidget;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* Grid = new QGridLayout(Panel12);
    ProjectName = MakeTextEdit("ProjectName", 45);
    ContactFor = MakeTextEdit("ContactFor", 45);
    TitleFor = MakeTextEdit("TitleFor", 25);
    CompanyFor = MakeTextEdit("CompanyFor", 45);
    AddressFor = MakeTextEdit("AddressFor", 45);
    CityFor = MakeTextEdit("CityFor", 45);
    StateFor = MakeTextEdit("StateFor", 2);
    ZipFor = MakeTextEdit("ZipFor", 20, true);
    CountryFor = MakeTextEdit("CountryFor", 45);
    AreaCodeFor = MakeTextEdit("AreaCodeFor", 3);
    TelFor = MakeTextEdit("TelFor", 25);
    FaxFor = MakeTextEdit("FaxFor", 25);
    EmailFor = MakeTextEdit("EmailFor", 45);
    // Watched for focus-out only, so the tree's root caption follows the project name once the
    // user leaves the field.
    ProjectName->installEventFilter(this);
    int Row = 0;
    AddCaptionRow(Grid, Row++, QStringLiteral("Project:"), ProjectName);
    AddCaptionRow(Grid, Row++, QStringLiteral("Contact:"), ContactFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Title:"), TitleFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Company:"), CompanyFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Address:"), AddressFor);
    {
        // City, state and zip share one grid row, so their captions, buddies and accessible names
        // are set by hand instead of through AddCaptionRow.
        auto* CityRow = new QWidget;
        auto* H = new QHBoxLayout(CityRow);
        H->setContentsMargins(0, 0, 0, 0);
        StateFor->setAccessibleName(QStringLiteral("State"));
        ZipFor->setAccessibleName(QStringLiteral("Zip"));
        QLabel* ZipLabel = PlainLabel(QStringLiteral("Zip:"));
        ZipLabel->setBuddy(ZipFor);
        H->addWidget(CityFor, 3);
        H->addWidget(StateFor, 1);
        H->addWidget(ZipLabel);
        H->addWidget(ZipFor, 2);
        QLabel* CityLabel = PlainLabel(QStringLiteral("City, State:"));
        CityLabel->setObjectName(QStringLiteral("lblStp1_CityStatZip"));
        CityLabel->setBuddy(CityFor);
        CityFor->setAccessibleName(QStringLiteral("City"));
        Grid->addWidget(CityLabel, Row, 0);
        Grid->addWidget(CityRow, Row++, 1);
    }
    AddCaptionRow(Grid, Row++, QStringLiteral("Country:"), CountryFor);
    {
        // The area code sits in parentheses before the number; the row caption's buddy is the area
        // code, the first field of the row.
        auto* TelRow = new QWidget;
        auto* H = new QHBoxLayout(TelRow);
        H->setContentsMargins(0, 0, 0, 0);
        H->addWidget(PlainLabel(QStringLiteral("(")));
        H->addWidget(AreaCodeFor, 1);
        H->addWidget(PlainLabel(QStringLiteral(")")));
        H->addWidget(TelFor, 4);
        AreaCodeFor->setAccessibleName(QStringLiteral("Telephone area code"));
        TelFor->setAccessibleName(QStringLiteral("Telephone number"));
        QLabel* TelLabel = PlainLabel(QStringLiteral("Telephone:"));
        TelLabel->setBuddy(AreaCodeFor);
        Grid->addWidget(TelLabel, Row, 0);
        Grid->addWidget(TelRow, Row++, 1);
    }
    AddCaptionRow(Grid, Row++, QStringLiteral("Fax:"), FaxFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("E-mail:"), EmailFor);
    Grid->setColumnStretch(1, 1);
    Layout->addWidget(Panel12);

    // The read-only memo shows the address block as the report will print it, rebuilt by
    // FillPrepForMemo on each text change.
    PrepForMemo = new QPlainTextEdit;
    PrepForMemo->setObjectName(QStringLiteral("PrepForMemo"));
    PrepForMemo->setReadOnly(true);
    PrepForMemo->setAccessibleName(QStringLiteral("Address as shown on the report"));
    // Tab leaves the memo instead of being typed into it, keeping it in the normal focus order.
    PrepForMemo->setTabChangesFocus(true);
    // Never taller than seven lines of its font.
    PrepForMemo->setMaximumHeight(PrepForMemo->fontMetrics().lineSpacing() * 7);
    Layout->addWidget(PrepForMemo);

    auto* Buttons = new QHBoxLayout;
    QPushButton* Clear = MakeButton("ClearInfo", QStringLiteral("Clear"));
    QPushButton* Contact = MakeButton("BitBtn10", QStringLiteral("Edit contact information"));
    Buttons->addWidget(Clear);
    Buttons->addWidget(Contact);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    Layout->addStretch(1);
    connect(Clear, &QPushButton::clicked, this, &TFanForm::ClearInfoClick);
    connect(Contact, &QPushButton::clicked, this,
            [this] { Shell.ShowProgramSetup("ctsReportLayout"); });

    // ClearInfoClick works through this same list, so every customer field added here is also
    // cleared there.
    CustomerEdits = {ProjectName, ContactFor, TitleFor, CompanyFor, AddressFor,
                     CityFor,     StateFor,   ZipFor,   CountryFor, AreaCodeFor,
                     TelFor,      FaxFor,     EmailFor};
    for (QLineEdit* Edit : CustomerEdits) {
        // textEdited fires only for user typing, so loading a project does not mark it modified;
        // textChanged fires for every change not made with signals blocked and keeps the memo
        // current.
        connect(Edit, &QLineEdit::textEdited, this, [this] { State.ProjectModified = true; });
        connect(Edit, &QLineEdit::textChanged, this, &TFanForm::FillPrepForMemo);
    }
    // User edits of the project name are passed on as ProjectNameEdited.
    connect(ProjectName, &QLineEdit::textEdited, this, &TFanForm::ProjectNameEdited);
    return Page;
}

QWidget* TFanForm::BuildStep2() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    auto* Grid = new QGridLayout;
    UtilityName = MakeTextEdit("UtilityName", 45);
    // As on step 1, only typing by the user marks the project modified.
    connect(UtilityName, &QLineEdit::textEdited, this, [this] { State.ProjectModified = true; });
    AddCaptionRow(Grid, 0, QStringLiteral("Utility:"), UtilityName);
    // Input numbers of the four rate fields with their captions; each becomes a catalogue-bound
    // number edit.
    const std::array<std::pair<int, const char*>, 4> Rates = {{{4, "Cost per kWh:"},
                                                               {5, "Alternate Rate:"},
                                                               {6, "Demand Charge:"},
                                                               {7, "Utility Rebate:"}}};
    for (std::size_t i = 0; i < Rates.size(); ++i) {
        const QString Caption = QLatin1String(Rates[i].second);
        QLineEdit* Edit = MakeNumberEdit(Rates[i].first, SpokenName(Caption));
        connect(Edit, &QLineEdit::textEdited, this, [this] { State.ProjectModified = true; });
        auto* Field = new QWidget;
        auto* H = new QHBoxLayout(Field);
        H->setContentsMargins(0, 0, 0, 0);
        QLabel* Currency = PlainLabel(QString());
        // The currency labels are named Curr_01 to Curr_04 here (the system editor adds Curr_05 to
        // Curr_07); FormShow writes the currency symbol into all of them.
        Currency->setObjectName(QStringLiteral("Curr_%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        CurrencyLabels.push_back(Currency);
        H->addWidget(Currency);
        H->addWidget(Edit, 1);
        QLabel* Label = PlainLabel(Caption);
        Label->setBuddy(Edit);
        Grid->addWidget(Label, static_cast<int>(i) + 1, 0);
        Grid->addWidget(Field, static_cast<int>(i) + 1, 1);
    }
    Incentive01 = new QRadioButton(QStringLiteral("One-time"));
    Incentive01->setObjectName(QStringLiteral("Incentive01"));
    Incentive02 = new QRadioButton(QStringLiteral("Yearly"));
    Incentive02->setObjectName(QStringLiteral("Incentive02"));
    // The group makes the two rebate choices exclusive; one-time is the default until a project is
    // loaded.
    auto* RebateGroup = new QButtonGroup(Page);
    RebateGroup->addButton(Incentive01);
    RebateGroup->addButton(Incentive02);
    Incentive01->setChecked(true);
    auto* RebateRow = new QHBoxLayout;
    RebateRow->addWidget(Incentive01);
    RebateRow->addWidget(Incentive02);
    RebateRow->addStretch(1);
    // The rebate choice sits in row 5, under the Utility Rebate field, which is the last rate row
    // (row 4).
    Grid->addLayout(RebateRow, 5, 1);
    KvaKw = MakeCombo("KvaKw", QStringLiteral("Demand Charges and Rebates are per"));
    // Values() and LoadProjectInfoToWizard treat the combo by index: index 0 is demand unit 0 and
    // any later index is demand unit 1.
    FillCombo(KvaKw, DemandUnitItems());
    AddCaptionRow(Grid, 6, QStringLiteral("Demand Charges and Rebates are per:"), KvaKw);
    Grid->setColumnStretch(1, 1);
    Layout->addLayout(Grid);
    for (QRadioButton* Radio : {Incentive01, Incentive02})
        connect(Radio, &QRadioButton::clicked, this, [this] { State.ProjectModified = true; });
    // activated fires only for a user choice, not for SelectIndex from loaded data.
    connect(KvaKw, &QComboBox::activated, this, [this] { State.ProjectModified = true; });
    auto* Buttons = new QHBoxLayout;
    QPushButton* Restore = MakeButton("bibStp2_Rstr", QStringLiteral("Restore"));
    connect(Restore, &QPushButton::clicked, this, &TFanForm::RestoreStep2Click);
    Buttons->addWidget(Restore);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    Layout->addStretch(1);
    return Page;
}

QWidget* TFanForm::BuildStep3() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    // Both step 3 panels are built and stacked; SetStep3Mode shows either the system editor or the
    // project management panel.
    pnlStp3_EditSyst = BuildSystemEditor();
    pnlStp3_ProjMgmt = BuildProjectManagement();
    Layout->addWidget(pnlStp3_EditSyst);
    Layout->addWidget(pnlStp3_ProjMgmt);
    Layout->addStretch(1);
    return Page;
}

QWidget* TFanForm::BuildSystemEditor() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("pnlStp3_EditSyst"));
    auto* Columns = new QHBoxLayout(Panel);
    Columns->setContentsMargins(0, 0, 0, 0);
    auto* Left = new QVBoxLayout;
    // The left column of input groups takes three parts of the width and the duty cycle box two.
    Columns->addLayout(Left, 3);

    // System.
    auto* SystemBox = new QGroupBox(QStringLiteral("System"));
    auto* SystemGrid = new QGridLayout(SystemBox);
    SystemIndentification = MakeTextEdit("SystemIndentification", 45);
    AddCaptionRow(SystemGrid, 0, QStringLiteral("Name:"), SystemIndentification);
    AppType = MakeCombo("AppType", QStringLiteral("Application type"));
    FillCombo(AppType, AppTypeItems());
    AddCaptionRow(SystemGrid, 1, QStringLiteral("Type:"), AppType);
    FlowTypePanel = new QWidget;
    FlowTypePanel->setObjectName(QStringLiteral("pnlStp3_EditSyst_FlowType"));
    {
        auto* H = new QHBoxLayout(FlowTypePanel);
        H->setContentsMargins(0, 0, 0, 0);
        // Fan and pump flow controls share one row; EditorToControls shows the one the editor's
        // visibility flags pick, and the caption's mnemonic points to the fan combo.
        FanFlowControl = MakeCombo("FanFlowControl", QStringLiteral("Flow control"));
        PumpFlowControl = MakeCombo("PumpFlowControl", QStringLiteral("Flow control"));
        QLabel* Caption = PlainLabel(QStringLiteral("Flow Control:"));
        Caption->setBuddy(FanFlowControl);
        H->addWidget(Caption);
        H->addWidget(FanFlowControl, 1);
        H->addWidget(PumpFlowControl, 1);
    }
    SystemGrid->addWidget(FlowTypePanel, 2, 0, 1, 3);
    MinHeadPanel = new QWidget;
    MinHeadPanel->setObjectName(QStringLiteral("pnlStp3_EditSyst_MinHead"));
    {
        auto* H = new QHBoxLayout(MinHeadPanel);
        H->setContentsMargins(0, 0, 0, 0);
        // Input 36 with its pressure unit in MinHeadExt, which FormShow fills by the metric
        // setting; the whole row is shown or hidden by the editor.
        QLineEdit* Head = MakeNumberEdit(36, QStringLiteral("Min. Head"));
        QLabel* Caption = PlainLabel(QStringLiteral("Min. Head:"));
        Caption->setBuddy(Head);
        MinHeadExt = PlainLabel(QString());
        MinHeadExt->setObjectName(QStringLiteral("MinHeadExt"));
        H->addWidget(Caption);
        H->addWidget(Head, 1);
        H->addWidget(MinHeadExt);
    }
    SystemGrid->addWidget(MinHeadPanel, 3, 0, 1, 3);
    SystemGrid->setColumnStretch(1, 1);
    Left->addWidget(SystemBox);

    // Motor.
    auto* MotorBox = new QGroupBox(QStringLiteral("Motor Data"));
    auto* MotorGrid = new QGridLayout(MotorBox);
    // Power_Label_01 holds the power unit written by FormShow; motor inputs are numbers 8, 9 and
    // 10.
    Power_Label_01 = PlainLabel(QString());
    Power_Label_01->setObjectName(QStringLiteral("Power_Label_01"));
    AddCaptionRow(MotorGrid, 0, QStringLiteral("Power:"),
                  MakeNumberEdit(8, QStringLiteral("Motor power")), Power_Label_01);
    VoltageClass = MakeCombo("VoltageClass", QStringLiteral("Voltage"));
    FillCombo(VoltageClass, VoltageClassItems());
    AddCaptionRow(MotorGrid, 1, QStringLiteral("Voltage:"), VoltageClass,
                  PlainLabel(QStringLiteral("V")));
    AddCaptionRow(MotorGrid, 2, QStringLiteral("FLA:"),
                  MakeNumberEdit(9, QStringLiteral("Full-load current")),
                  PlainLabel(QStringLiteral("A")));
    QLabel* MotorEff = PlainLabel(QStringLiteral("Efficiency:"));
    MotorEff->setObjectName(QStringLiteral("lblStp3_EditSyst_MotrEffc"));
    QLineEdit* A110 = MakeNumberEdit(10, QStringLiteral("Motor efficiency"));
    MotorEff->setBuddy(A110);
    MotorGrid->addWidget(MotorEff, 3, 0);
    MotorGrid->addWidget(A110, 3, 1);
    MotorGrid->addWidget(PlainLabel(QStringLiteral("%")), 3, 2);
    MotorGrid->setColumnStretch(1, 1);
    Left->addWidget(MotorBox);

    // Drive.
    auto* DriveBox = new QGroupBox;
    auto* DriveLayout = new QVBoxLayout(DriveBox);
    QLabel* DriveTitle = PlainLabel(QStringLiteral("Variable Frequency Drive Data"));
    DriveTitle->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivData"));
    DriveLayout->addWidget(DriveTitle);
    auto* DriveGrid = new QGridLayout;
    // The drive efficiency caption is only ":" beside the "VFD System" text; the spoken name comes
    // from the edit's own accessible name.
    QLabel* DriveEff = PlainLabel(QStringLiteral(":"));
    DriveEff->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivMotrEffc"));
    QLineEdit* A193 = MakeNumberEdit(93, QStringLiteral("Drive efficiency"));
    DriveEff->setBuddy(A193);
    DriveGrid->addWidget(PlainLabel(QStringLiteral("VFD System")), 0, 0);
    DriveGrid->addWidget(DriveEff, 0, 1);
    DriveGrid->addWidget(A193, 0, 2);
    DriveGrid->addWidget(PlainLabel(QStringLiteral("%")), 0, 3);
    // Drive inputs 12 to 15 are laid out in order, each caption spanning two columns.
    const std::array<std::pair<int, const char*>, 4> DriveInputs = {
        {{12, "Drive Cost:"}, {13, "Utility Rebate:"}, {14, "Install Cost:"}, {15, "# Systems:"}}};
    for (std::size_t i = 0; i < DriveInputs.size(); ++i) {
        const QString Caption = QLatin1String(DriveInputs[i].second);
        QLineEdit* Edit = MakeNumberEdit(DriveInputs[i].first, SpokenName(Caption));
        QLabel* Label = PlainLabel(Caption);
        Label->setBuddy(Edit);
        const int R = static_cast<int>(i) + 1;
        DriveGrid->addWidget(Label, R, 0, 1, 2);
        // Only the three money inputs get a currency label, Curr_05 to Curr_07; the fourth is a
        // count.
        if (i < 3) {
            QLabel* Currency = PlainLabel(QString());
            Currency->setObjectName(QStringLiteral("Curr_%1").arg(i + 5, 2, 10, QLatin1Char('0')));
            CurrencyLabels.push_back(Currency);
            DriveGrid->addWidget(Currency, R, 3);
        }
        DriveGrid->addWidget(Edit, R, 2);
    }
    DriveGrid->setColumnStretch(2, 1);
    DriveLayout->addLayout(DriveGrid);
    Bypass_Option = new QCheckBox(QStringLiteral("Bypass required"));
    Bypass_Option->setObjectName(QStringLiteral("Bypass_Option"));
    AutoSearch = new QCheckBox(QStringLiteral("Automatic catalog reference"));
    AutoSearch->setObjectName(QStringLiteral("AutoSearch"));
    DriveLayout->addWidget(Bypass_Option);
    DriveLayout->addWidget(AutoSearch);
    auto* CatGrid = new QGridLayout;
    CatNumber = MakeTextEdit("CatNumber", 45);
    AddCaptionRow(CatGrid, 0, QStringLiteral("Catalog #:"), CatNumber);
    DriveLayout->addLayout(CatGrid);
    QLabel* NoDatabase = PlainLabel(QStringLiteral("Drive database file could not be found."));
    NoDatabase->setObjectName(QStringLiteral("lblStp3_EditSyst_DrivDataBase"));
    DriveLayout->addWidget(NoDatabase);
    Left->addWidget(DriveBox);

    // Utility incentive.
    auto* IncentiveBox = new QGroupBox(QStringLiteral("Utility Incentive"));
    auto* IncentiveGrid = new QGridLayout(IncentiveBox);
    // Input 92, with its unit chosen in IncentiveUnit, whose items FillFlowControlLists builds
    // from the currency symbol and power units.
    QLineEdit* A192 = MakeNumberEdit(92, QStringLiteral("Utility Incentive"));
    IncentiveUnit = MakeCombo("cboStp3_EditSyst_UtilMotrPowrRebt_Unit",
                              QStringLiteral("Utility incentive unit"));
    AddCaptionRow(IncentiveGrid, 0, QStringLiteral("Utility Incentive:"), A192, IncentiveUnit);
    IncentiveOneTime = new QRadioButton(QStringLiteral("One-time"));
    IncentiveOneTime->setObjectName(
        QStringLiteral("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_OneTime"));
    IncentiveYearly = new QRadioButton(QStringLiteral("Yearly"));
    IncentiveYearly->setObjectName(QStringLiteral("rdoStp3_EditSyst_UtilMotrPowrRebtIntr_Yrly"));
    auto* IncentiveGroup = new QButtonGroup(IncentiveBox);
    IncentiveGroup->addButton(IncentiveOneTime);
    IncentiveGroup->addButton(IncentiveYearly);
    IncentiveOneTime->setChecked(true);
    auto* IncentiveRow = new QHBoxLayout;
    IncentiveRow->addWidget(IncentiveOneTime);
    IncentiveRow->addWidget(IncentiveYearly);
    IncentiveRow->addStretch(1);
    IncentiveGrid->addLayout(IncentiveRow, 1, 1, 1, 2);
    IncentiveGrid->setColumnStretch(1, 1);
    Left->addWidget(IncentiveBox);

    // Hours of operation.
    auto* HoursBox = new QGroupBox(QStringLiteral("Hours of Operation"));
    auto* HoursLayout = new QVBoxLayout(HoursBox);
    // The two radios choose between Hrs1 (inputs 1, 2 and 3) and Hrs2 (input 37); SetHoursMode
    // shows the matching block.
    YearSelect1 = new QRadioButton(QStringLiteral("Hours per day, days per week, weeks per year"));
    YearSelect1->setObjectName(QStringLiteral("YearSelect1"));
    YearSelect2 = new QRadioButton(QStringLiteral("Hours per year"));
    YearSelect2->setObjectName(QStringLiteral("YearSelect2"));
    auto* HoursGroup = new QButtonGroup(HoursBox);
    HoursGroup->addButton(YearSelect1);
    HoursGroup->addButton(YearSelect2);
    YearSelect1->setChecked(true);
    HoursLayout->addWidget(YearSelect1);
    HoursLayout->addWidget(YearSelect2);
    Hrs1 = new QWidget;
    Hrs1->setObjectName(QStringLiteral("Hrs1"));
    auto* Hrs1Grid = new QGridLayout(Hrs1);
    Hrs1Grid->setContentsMargins(0, 0, 0, 0);
    AddCaptionRow(Hrs1Grid, 0, QStringLiteral("Hours per Day:"),
                  MakeNumberEdit(1, QStringLiteral("Hours per Day")));
    AddCaptionRow(Hrs1Grid, 1, QStringLiteral("Days per Week:"),
                  MakeNumberEdit(2, QStringLiteral("Days per Week")));
    AddCaptionRow(Hrs1Grid, 2, QStringLiteral("Weeks per Year:"),
                  MakeNumberEdit(3, QStringLiteral("Weeks per Year")));
    Hrs2 = new QWidget;
    Hrs2->setObjectName(QStringLiteral("Hrs2"));
    auto* Hrs2Grid = new QGridLayout(Hrs2);
    Hrs2Grid->setContentsMargins(0, 0, 0, 0);
    AddCaptionRow(Hrs2Grid, 0, QStringLiteral("Hours per Year:"),
                  MakeNumberEdit(37, QStringLiteral("Hours per Year")));
    HoursLayout->addWidget(Hrs1);
    HoursLayout->addWidget(Hrs2);
    Left->addWidget(HoursBox);
    Left->addStretch(1);

    // Duty cycle.
    auto* DutyBox = new QGroupBox(QStringLiteral("Duty Cycle"));
    auto* DutyLayout = new QVBoxLayout(DutyBox);
    auto* DutyGrid = new QGridLayout;
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Flow (%)")), 0, 0);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Time (%)")), 0, 1);
    DutyGrid->addWidget(PlainLabel(QStringLiteral("Alt. Rate")), 0, 2);
    WetBulbHeading = PlainLabel(QLatin1String(dravent::WetBulbHeading));
    DutyGrid->addWidget(WetBulbHeading, 0, 3);
    // Ten duty points; point p uses inputs FirstFlow+p-1 and FirstDuty+p-1, so point 1 takes the
    // first of each range.
    for (int p = 1; p <= 10; ++p) {
        const std::size_t i = static_cast<std::size_t>(p - 1);
        QLineEdit* Flow = MakeNumberEdit(InputNumber::FirstFlow + p - 1,
                                         QStringLiteral("Flow (%) of point %1").arg(p));
        QLineEdit* Time = MakeNumberEdit(InputNumber::FirstDuty + p - 1,
                                         QStringLiteral("Time (%) of point %1").arg(p));
        Peak[i] = new QCheckBox;
        // Check box names run downward: point 1 is Peak100 and point 10 is Peak10.
        Peak[i]->setObjectName(QStringLiteral("Peak%1").arg(110 - 10 * p));
        Peak[i]->setToolTip(QStringLiteral("Check to select off-peak/alternate rate"));
        Peak[i]->setAccessibleName(QStringLiteral("Alternate rate at point %1").arg(p));
        // The wet-bulb column's heading and row labels are shown only when the editor's
        // WetBulbPanelVisible flag is set.
        WetBulbLabels[i] = PlainLabel(QLatin1String(WetBulbRowLabels[i]));
        WetBulbLabels[i]->setObjectName(QStringLiteral("lblStp3_EditSyst_WetBulbTemp%1").arg(p));
        DutyGrid->addWidget(Flow, p, 0);
        DutyGrid->addWidget(Time, p, 1);
        DutyGrid->addWidget(Peak[i], p, 2, Qt::AlignCenter);
        DutyGrid->addWidget(WetBulbLabels[i], p, 3);
        // A changed alternate-rate box is copied to the editor and the duty cycle validated again,
        // then the result is written back to the screen.
        connect(Peak[i], &QCheckBox::clicked, this, [this] {
            ControlsToEditor();
            SystemEditor.ValidateDutyCycle(true);
            EditorToControls();
        });
    }
    DutyLayout->addLayout(DutyGrid);
    auto* TotalRow = new QHBoxLayout;
    QLabel* TotalCaption = PlainLabel(QStringLiteral("Total:"));
    TotalDutyCycle = PlainLabel(QString());
    TotalDutyCycle->setObjectName(QStringLiteral("TotalDutyCycle"));
    TotalCaption->setBuddy(TotalDutyCycle);
    DuplicateLabel = PlainLabel(QString());
    DuplicateLabel->setObjectName(QStringLiteral("DuplicateLabel"));
    // The duplicate warning is always red; its text is empty unless the editor reports duplicate
    // points.
    DuplicateLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    TotalRow->addWidget(TotalCaption);
    TotalRow->addWidget(TotalDutyCycle);
    TotalRow->addWidget(DuplicateLabel);
    TotalRow->addStretch(1);
    DutyLayout->addLayout(TotalRow);
    auto* DutyButtons = new QHBoxLayout;
    QPushButton* Restore = MakeButton("RestoreButton", QStringLiteral("Restore"));
    DutyCycleButton = MakeButton("DutyCycleButton", QStringLiteral("Graph"));
    DutyButtons->addWidget(Restore);
    DutyButtons->addWidget(DutyCycleButton);
    DutyButtons->addStretch(1);
    DutyLayout->addLayout(DutyButtons);
    // The small duty chart is redrawn by ShowDutyChart on each EditorToControls.
    DutyChart = CreateChartView(DutyBox);
    DutyChart->setObjectName(QStringLiteral("DutyChart"));
    DutyLayout->addWidget(DutyChart, 1);
    Columns->addWidget(DutyBox, 2);

    // Every editor handler follows the same order: copy the controls in, let the editor react,
    // write its state back.
    connect(AppType, &QComboBox::activated, this, [this] {
        ControlsToEditor();
        SystemEditor.AppTypeChange();
        EditorToControls();
    });
    connect(VoltageClass, &QComboBox::activated, this, [this] {
        // Picking the voltage already shown keeps a full-load current the user typed.
        const int Before = SystemEditor.Controls.VoltageClass;
        // Before holds the voltage copied in at the previous sync; returning early also skips
        // EditorToControls, since nothing changed.
        ControlsToEditor();
        if (SystemEditor.Controls.VoltageClass == Before)
            return;
        SystemEditor.VoltageClassChange();
        EditorToControls();
    });
    connect(IncentiveUnit, &QComboBox::activated, this, [this] {
        ControlsToEditor();
        SystemEditor.cboStp3_EditSyst_UtilMotrPowrRebt_UnitChange();
        EditorToControls();
    });
    connect(Bypass_Option, &QCheckBox::clicked, this, [this] {
        ControlsToEditor();
        SystemEditor.Bypass_OptionClick();
        EditorToControls();
    });
    connect(YearSelect1, &QRadioButton::clicked, this, [this] { SetHoursMode(1); });
    connect(YearSelect2, &QRadioButton::clicked, this, [this] { SetHoursMode(2); });
    connect(Restore, &QPushButton::clicked, this, [this] {
        ControlsToEditor();
        SystemEditor.RestoreButtonClick();
        EditorToControls();
    });
    // The graph opens only for a valid duty cycle; otherwise EditorToControls shows the editor's
    // marking of the totals.
    connect(DutyCycleButton, &QPushButton::clicked, this, [this] {
        ControlsToEditor();
        if (!SystemEditor.ValidateDutyCycle(false)) {
            EditorToControls();
            return;
        }
        // PrepareStepChange stores and calculates the system before the duty cycle tab (tab 0) of
        // the graph panel is shown.
        PrepareStepChange();
        ShowGraphTab(0);
    });
    return Panel;
}

QWidget* TFanForm::BuildProjectManagement() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("pnlStp3_ProjMgmt"));
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* CounterRow = new QHBoxLayout;
    CounterRow->addWidget(
        PlainLabel(QStringLiteral("Number of systems currently defined in this project:")));
    // Update_System_Counter writes the number of systems into this label.
    SystemCounterLabel = PlainLabel(QStringLiteral("0"));
    SystemCounterLabel->setObjectName(QStringLiteral("SystemCounterLabel"));
    CounterRow->addWidget(SystemCounterLabel);
    CounterRow->addStretch(1);
    Layout->addLayout(CounterRow);

    auto* Body = new QHBoxLayout;
    tvwSystems = new TSystemsTree;
    tvwSystems->setObjectName(QStringLiteral("tvwSystems"));
    tvwSystems->setAccessibleName(QStringLiteral("Systems"));
    // The custom context menu policy sends right-clicks to customContextMenuRequested, which pops
    // up ppmSystems.
    tvwSystems->setContextMenuPolicy(Qt::CustomContextMenu);
    SystemIcon = style()->standardIcon(QStyle::SP_FileIcon);
    Body->addWidget(tvwSystems, 1);

    // Four information tabs; TreeSelectionChanged shows only those that fit the selected node and
    // chooses the active one by widget.
    tpcSystems = new QTabWidget;
    tpcSystems->setObjectName(QStringLiteral("tpcSystems"));
    tpcSystems->setAccessibleName(QStringLiteral("System information"));
    ttsNavigation = new QWidget;
    ttsNavigation->setObjectName(QStringLiteral("ttsNavigation"));
    {
        auto* V = new QVBoxLayout(ttsNavigation);
        QLabel* Help = PlainLabel(QStringLiteral(
            "Add a system with \"Add System\". Select a system to see its data; double-click it "
            "to edit it. Drag a system within its type, or press Ctrl+Up / Ctrl+Down, to change "
            "the order of the report."));
        Help->setWordWrap(true);
        V->addWidget(Help);
        QPushButton* Customer =
            MakeButton("btnStp3_ProjMgmt_CustInfo", QStringLiteral("Customer Information"));
        connect(Customer, &QPushButton::clicked, this, [this] { SelectPage(0); });
        V->addWidget(Customer, 0, Qt::AlignLeft);
        V->addStretch(1);
    }
    ttsApplTypeAggr = new QWidget;
    ttsApplTypeAggr->setObjectName(QStringLiteral("ttsApplTypeAggr"));
    {
        auto* G = new QGridLayout(ttsApplTypeAggr);
        G->addWidget(PlainLabel(QStringLiteral("Number of Systems:")), 0, 0);
        G->addWidget(MakeResultLabel("lblApplTypeAggr_NumbOfSyst_Valu"), 0, 1);
        G->addWidget(PlainLabel(QStringLiteral("Total Power:")), 1, 0);
        G->addWidget(MakeResultLabel("lblApplTypeAggr_TotlPowr_Valu"), 1, 1);
        G->setRowStretch(2, 1);
        G->setColumnStretch(1, 1);
    }
    ttsMainSystemData = new QWidget;
    ttsMainSystemData->setObjectName(QStringLiteral("ttsMainSystemData"));
    {
        auto* V = new QVBoxLayout(ttsMainSystemData);
        auto* G = new QGridLayout;
        int Row = 0;
        // Lines that depend on the system are shown or hidden as a pair.
        auto Line = [&](const QString& Caption, std::string_view Name) {
            QLabel* Label = PlainLabel(Caption);
            QLabel* Value = MakeResultLabel(Name, SpokenName(Caption));
            G->addWidget(Label, Row, 0);
            G->addWidget(Value, Row++, 1);
            return std::vector<QWidget*>{Label, Value};
        };
        Line(QStringLiteral("System Identification:"), "lblStp3_ProjMgmt_SystIden_Valu");
        Line(QStringLiteral("Application Type:"), "lblStp3_ProjMgmt_ApplType_Valu");
        FlowControlLine = Line(QStringLiteral("Flow Control:"), "lblStp3_ProjMgmt_FlowType_Valu");
        MinHeadLine = Line(QStringLiteral("Minimum Head:"), "lblStp3_ProjMgmt_FlowMiniHead_Valu");
        Line(QStringLiteral("Motor Power:"), "lblStp3_ProjMgmt_MotrPowr_Valu");
        Line(QStringLiteral("Voltage:"), "lblStp3_ProjMgmt_MotrVltg_Valu");
        Line(QStringLiteral("FLA:"), "lblStp3_ProjMgmt_MotrFla_Valu");
        Line(QStringLiteral("Motor Efficiency:"), "lblStp3_ProjMgmt_MotrEffc_Valu");
        QLabel* DriveCaption = PlainLabel(QStringLiteral("Variable Frequency Drive Data:"));
        DriveCaption->setObjectName(QStringLiteral("lblStp3_ProjMgmt_DrivData"));
        G->addWidget(DriveCaption, Row++, 0, 1, 2);
        Line(QStringLiteral("Drive Efficiency:"), "lblStp3_ProjMgmt_DrivMotrEffc_Valu");
        Line(QStringLiteral("Drive Cost:"), "lblStp3_ProjMgmt_DrivPric_Valu");
        Line(QStringLiteral("Install Cost:"), "lblStp3_ProjMgmt_DrivInstCost_Valu");
        Line(QStringLiteral("Utility Rebate:"), "lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu");
        Line(QStringLiteral("# Systems:"), "lblStp3_ProjMgmt_NumbOfSyst_Valu");
        Line(QStringLiteral("Catalog #:"), "lblStp3_ProjMgmt_CataNumb_Valu");
        Line(QStringLiteral("Utility Incentive:"), "lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu");
        // The caption of the hours line is itself a result label, so its wording comes from Texts
        // like the values.
        G->addWidget(MakeResultLabel("lblStp3_ProjMgmt_HorsPerDayOrYear"), Row, 0);
        G->addWidget(
            MakeResultLabel("lblStp3_ProjMgmt_HorsPerDayOrYear_Valu", QStringLiteral("Hours")),
            Row++, 1);
        DaysWeeksLines =
            Line(QStringLiteral("Days per Week:"), "lblStp3_ProjMgmt_DaysPerWeek_Valu");
        const std::vector<QWidget*> Weeks =
            Line(QStringLiteral("Weeks per Year:"), "lblStp3_ProjMgmt_WeekPerYear_Valu");
        // Days per week and weeks per year are shown or hidden as one group of four widgets.
        DaysWeeksLines.insert(DaysWeeksLines.end(), Weeks.begin(), Weeks.end());
        G->setColumnStretch(1, 1);
        V->addLayout(G);
        V->addStretch(1);
    }
    ttsDutyCycleData = new QWidget;
    ttsDutyCycleData->setObjectName(QStringLiteral("ttsDutyCycleData"));
    {
        auto* V = new QVBoxLayout(ttsDutyCycleData);
        auto* G = new QGridLayout;
        G->addWidget(PlainLabel(QStringLiteral("Flow (%)")), 0, 1);
        G->addWidget(PlainLabel(QStringLiteral("Time (%)")), 0, 2);
        G->addWidget(PlainLabel(QStringLiteral("Rate")), 0, 3);
        for (int p = 1; p <= 10; ++p) {
            QLabel* Caption = PlainLabel(QStringLiteral("%1.").arg(p));
            Caption->setObjectName(QStringLiteral("lblStp3_ProjMgmt_DutyCycl%1").arg(p));
            G->addWidget(Caption, p, 0);
            // Names per point run from "lblStp3_ProjMgmt_FlowPerc1_Valu" to the tenth point,
            // matching the names under which Texts holds the values.
            G->addWidget(MakeResultLabel("lblStp3_ProjMgmt_FlowPerc" + std::to_string(p) + "_Valu"),
                         p, 1);
            G->addWidget(MakeResultLabel("lblStp3_ProjMgmt_FlowTime" + std::to_string(p) + "_Valu"),
                         p, 2);
            G->addWidget(
                MakeResultLabel("lblStp3_ProjMgmt_UtilAltrRate" + std::to_string(p) + "_Valu"), p,
                3);
        }
        G->setColumnStretch(3, 1);
        V->addLayout(G);
        chtDutyCycle = CreateChartView(ttsDutyCycleData);
        chtDutyCycle->setObjectName(QStringLiteral("chtDutyCycle"));
        V->addWidget(chtDutyCycle, 1);
    }
    tpcSystems->addTab(ttsNavigation, QStringLiteral("Navigation: "));
    tpcSystems->addTab(ttsApplTypeAggr, QStringLiteral("Systems:"));
    tpcSystems->addTab(ttsMainSystemData, QStringLiteral("Main System Data: "));
    tpcSystems->addTab(ttsDutyCycleData, QStringLiteral("Duty Cycle Data: "));
    Body->addWidget(tpcSystems, 2);
    Layout->addLayout(Body, 1);

    auto* Buttons = new QHBoxLayout;
    QPushButton* Edit = MakeButton("btnStp3_ProjMgmt_EditSyst", QStringLiteral("&Edit System"));
    QPushButton* Remove = MakeButton("btnStp3_ProjMgmt_RmvSyst", QStringLiteral("&Remove System"));
    QPushButton* Add = MakeButton("btnStp3_ProjMgmt_AddSyst", QStringLiteral("&Add System"));
    QPushButton* Copy = MakeButton("btnStp3_ProjMgmt_CopySyst", QStringLiteral("C&opy System"));
    QPushButton* Calc =
        MakeButton("btnStp3_ProjMgmt_SystCalc", QStringLiteral("&System Calculation"));
    QPushButton* Print = MakeButton("btnStp3_ProjMgmt_Prnt", QStringLiteral("Print"));
    for (QPushButton* B : {Edit, Remove, Add, Copy, Calc, Print})
        Buttons->addWidget(B);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);

    // The menu is parented to the form and offers the same actions as the buttons below.
    ppmSystems = new QMenu(this);
    ppmSystems->setObjectName(QStringLiteral("ppmSystems"));
    QAction* mnuAdd = ppmSystems->addAction(QStringLiteral("&Add System"));
    mnuAdd->setObjectName(QStringLiteral("mnuAddSystem"));
    QAction* mnuEdit = ppmSystems->addAction(QStringLiteral("&Edit System"));
    mnuEdit->setObjectName(QStringLiteral("mnuEditSystem"));
    QAction* mnuCopy = ppmSystems->addAction(QStringLiteral("C&opy System"));
    mnuCopy->setObjectName(QStringLiteral("mnuCopySystem"));
    QAction* mnuCalc = ppmSystems->addAction(QStringLiteral("System Calculation"));
    mnuCalc->setObjectName(QStringLiteral("SystemCalculation1"));
    ppmSystems->addSeparator();
    QAction* mnuRemove = ppmSystems->addAction(QStringLiteral("Remove System"));
    mnuRemove->setObjectName(QStringLiteral("mnuRemoveSystem"));

    // The buttons and menu ask with messages when nothing is selected; a double-click edits
    // silently.
    connect(Edit, &QPushButton::clicked, this, [this] { EditSelectedSystem(true); });
    connect(mnuEdit, &QAction::triggered, this, [this] { EditSelectedSystem(true); });
    connect(Remove, &QPushButton::clicked, this, &TFanForm::DeleteSelectedSystem);
    connect(mnuRemove, &QAction::triggered, this, &TFanForm::DeleteSelectedSystem);
    connect(Add, &QPushButton::clicked, this, &TFanForm::AddSystemFromTree);
    connect(mnuAdd, &QAction::triggered, this, &TFanForm::AddSystemFromTree);
    connect(Copy, &QPushButton::clicked, this, &TFanForm::CopySelectedSystem);
    connect(mnuCopy, &QAction::triggered, this, &TFanForm::CopySelectedSystem);
    connect(Calc, &QPushButton::clicked, this, &TFanForm::SystemCalculationFromTree);
    connect(mnuCalc, &QAction::triggered, this, &TFanForm::SystemCalculationFromTree);
    // SelectPage sets ChangingPage, so this jump to the final step runs no PageControl1Change
    // checks; the report options are stored first because the report reads them from the settings.
    connect(Print, &QPushButton::clicked, this, [this] {
        SelectPage(LastStepIndex);
        UpdateStepButtons();
        SaveReportOptions();
        Report.PrintReport();
    });
    connect(tvwSystems, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        ppmSystems->popup(tvwSystems->viewport()->mapToGlobal(At));
    });
    // Filling is set wherever the code changes the current item itself; those places then call
    // TreeSelectionChanged once.
    connect(tvwSystems, &QTreeWidget::currentItemChanged, this, [this] {
        if (!Filling)
            TreeSelectionChanged();
    });
    // Double-clicking the root or a category node does nothing.
    connect(tvwSystems, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* Item) {
        if (tvwSystems->IsSystemNode(Item))
            EditSelectedSystem(false);
    });
    // A reordered tree marks the project modified and refreshes the selection, which also rebuilds
    // the Defined Systems combo in the new order.
    connect(tvwSystems, &TSystemsTree::SystemsMoved, this, [this] {
        State.ProjectModified = true;
        TreeSelectionChanged();
    });
    return Panel;
}

QWidget* TFanForm::BuildStep4() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    // SetStep4Mode shows the overview (modes 1 and 2) or the system calculation (mode 3).
    pnlStp4_Over = BuildEstimationOverview();
    pnlStp4_SystCalc = BuildSystemCalculation();
    Layout->addWidget(pnlStp4_Over);
    Layout->addWidget(pnlStp4_SystCalc);
    Layout->addStretch(1);
    return Page;
}

QWidget* TFanForm::BuildSystemCalculation() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("pnlStp4_SystCalc"));
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);

    auto* Ident = new QGroupBox(QStringLiteral("System"));
    {
        auto* G = new QGridLayout(Ident);
        G->addWidget(PlainLabel(QStringLiteral("System Identification:")), 0, 0);
        G->addWidget(MakeResultLabel("SystemIdLabel"), 0, 1);
        G->addWidget(PlainLabel(QStringLiteral("System Type:")), 1, 0);
        G->addWidget(MakeResultLabel("SystemType"), 1, 1);
        // The flow control caption is a result label too, so its text comes from Texts.
        G->addWidget(MakeResultLabel("FlowControlLabel2"), 2, 0);
        G->addWidget(MakeResultLabel("FlowType"), 2, 1);
        G->setColumnStretch(1, 1);
    }
    Layout->addWidget(Ident);

    // Single unit and all units side by side.
    auto* Operating = new QGroupBox(QStringLiteral("Operating Information"));
    {
        auto* G = new QGridLayout(Operating);
        G->addWidget(PlainLabel(QStringLiteral("Single")), 0, 1);
        G->addWidget(PlainLabel(QStringLiteral("Total")), 0, 2);
        int Row = 1;
        // Each pair gives both values spoken names such as "Operating Hours, single" and
        // "Operating Hours, total".
        auto Pair = [&](const QString& Caption, std::string_view Single, std::string_view Total) {
            G->addWidget(PlainLabel(Caption), Row, 0);
            G->addWidget(MakeResultLabel(Single, SpokenName(Caption) + QStringLiteral(", single")),
                         Row, 1);
            G->addWidget(MakeResultLabel(Total, SpokenName(Caption) + QStringLiteral(", total")),
                         Row++, 2);
        };
        Pair(QStringLiteral("Operating Hours:"), "Opr_Hours", "Tot_Opr_Hours");
        Pair(QStringLiteral("Present System:"), "Present_Kw", "Tot_Present_Kw");
        Pair(QStringLiteral("VFD System:"), "Kw_System", "Tot_Kw_System");
        Pair(QStringLiteral("Energy Saved:"), "Kw_Saved", "Tot_Kw_Saved");
        G->addWidget(PlainLabel(QStringLiteral("Estimated Carbon Footprint")), Row++, 0, 1, 3);
        Pair(QStringLiteral("Present System:"), "Present_Co2", "Tot_Present_Co2");
        Pair(QStringLiteral("VFD System:"), "Co2_System", "Tot_Co2_System");
        Pair(QStringLiteral("CO2 Saved:"), "Co2_Saved", "Tot_Co2_Saved");
        G->addWidget(PlainLabel(QStringLiteral("Yearly Energy Savings")), Row++, 0, 1, 3);
        Pair(QStringLiteral("Energy Savings:"), "Energy_Saved", "Tot_Energy_Saved");
        Pair(QStringLiteral("Demand Savings:"), "Demand_Saved", "Tot_Demand_Saved");
        Pair(QStringLiteral("Total Savings:"), "Tot_Single", "Tot_Multi");
        G->setColumnStretch(1, 1);
        G->setColumnStretch(2, 1);
    }
    Layout->addWidget(Operating);

    auto* Payback = new QGroupBox(QStringLiteral("Payback Estimation"));
    {
        auto* G = new QGridLayout(Payback);
        QLabel* Selected = PlainLabel(QStringLiteral("Payback Estimation Selected VFD System"));
        Selected->setObjectName(QStringLiteral("lblStp4_SystCalc_PaybEstm"));
        G->addWidget(Selected, 0, 0, 1, 2);
        G->addWidget(
            PlainLabel(QStringLiteral("Note: Does not include total project utility incentive.")),
            1, 0, 1, 2);
        G->addWidget(PlainLabel(QStringLiteral("Estimated Payback Time:")), 2, 0);
        G->addWidget(MakeResultLabel("PaybackLabel02"), 2, 1);
        G->addWidget(PlainLabel(QStringLiteral("Equipment Cost:")), 3, 0);
        G->addWidget(MakeResultLabel("Equipment_Cost"), 3, 1);
        G->addWidget(PlainLabel(QStringLiteral("Installation Cost:")), 4, 0);
        G->addWidget(MakeResultLabel("Install_Cost"), 4, 1);
        G->addWidget(PlainLabel(QStringLiteral("Utility Rebate:")), 5, 0);
        G->addWidget(MakeResultLabel("Util_Rebate"), 5, 1);
        G->setColumnStretch(1, 1);
    }
    Layout->addWidget(Payback);

    auto* FiveYears = new QGroupBox(QStringLiteral("Five-Year Payback Analysis"));
    {
        auto* V = new QVBoxLayout(FiveYears);
        V->addWidget(MakeResultLabel("CmLabel2"));
        auto* G = new QGridLayout;
        const QStringList Heads = {QStringLiteral("Year 1"), QStringLiteral("Year 2"),
                                   QStringLiteral("Year 3"), QStringLiteral("Year 4"),
                                   QStringLiteral("Year 5"), QStringLiteral("Total")};
        for (int c = 0; c < Heads.size(); ++c)
            G->addWidget(PlainLabel(Heads[c]), 0, c + 1);
        // Accessible names follow the column: columns 1 to 5 say ", year 1" to ", year 5", column
        // 6 says ", total"; a row with six names starting at column 1 fills the whole table row.
        auto RowOf = [&](int Row, const QString& Caption,
                         const std::vector<std::string_view>& Names, int FirstColumn) {
            G->addWidget(PlainLabel(Caption), Row, 0);
            int c = FirstColumn;
            for (std::string_view Name : Names) {
                const QString Column =
                    c <= 5 ? QStringLiteral(", year %1").arg(c) : QStringLiteral(", total");
                G->addWidget(MakeResultLabel(Name, SpokenName(Caption) + Column), Row, c++);
            }
        };
        // Cost rows have a value only in year 1, so their totals are placed in column 6 by hand.
        RowOf(1, QStringLiteral("Equipment Cost:"), {"Tot_Equipment_Cost"}, 1);
        G->addWidget(
            MakeResultLabel("Tot_Equipment_Cost_5Years", QStringLiteral("Equipment Cost, total")),
            1, 6);
        RowOf(2, QStringLiteral("Installation Cost:"), {"Tot_Install_Cost"}, 1);
        G->addWidget(
            MakeResultLabel("Tot_Install_Cost_5Years", QStringLiteral("Installation Cost, total")),
            2, 6);
        RowOf(3, QStringLiteral("Utility Rebates:"), {"Tot_Util_Rebate"}, 1);
        // Rebate years 2 to 5 share one panel spanning columns 2 to 5, so RefreshResultLabels can
        // hide them together according to GetUtilityRebateRowVisible.
        pnlStp4_SystCalc_UtilRebt = new QWidget;
        pnlStp4_SystCalc_UtilRebt->setObjectName(QStringLiteral("pnlStp4_SystCalc_UtilRebt"));
        {
            auto* H = new QHBoxLayout(pnlStp4_SystCalc_UtilRebt);
            H->setContentsMargins(0, 0, 0, 0);
            for (int y = 2; y <= 5; ++y)
                H->addWidget(MakeResultLabel("Tot_Util_Rebate_Year" + std::to_string(y),
                                             QStringLiteral("Utility Rebates, year %1").arg(y)),
                             1);
        }
        G->addWidget(pnlStp4_SystCalc_UtilRebt, 3, 2, 1, 4);
        G->addWidget(
            MakeResultLabel("Tot_Util_Rebate_5Years", QStringLiteral("Utility Rebates, total")), 3,
            6);
        RowOf(4, QStringLiteral("Energy Saved:"),
              {"Tot_Energy_Saved_Year1", "Tot_Energy_Saved_Year2", "Tot_Energy_Saved_Year3",
               "Tot_Energy_Saved_Year4", "Tot_Energy_Saved_Year5", "Tot_Energy_Saved_After_5Years"},
              1);
        RowOf(5, QStringLiteral("Net Cash Flow:"),
              {"Net_Cash_Flow_Year1", "Net_Cash_Flow_Year2", "Net_Cash_Flow_Year3",
               "Net_Cash_Flow_Year4", "Net_Cash_Flow_Year5", "Net_Cash_Flow_Total_5Year"},
              1);
        V->addLayout(G);
    }
    Layout->addWidget(FiveYears);

    auto* Buttons = new QHBoxLayout;
    for (std::size_t i = 0; i < GraphButtons.size(); ++i) {
        // Button names are numbered 1 to 6 in GraphButtons order; Tab is captured by value so each
        // button opens its own graph tab.
        const std::string Name = "btnStp4_SystCalc_Graph" + std::to_string(i + 1);
        QPushButton* B = MakeButton(Name.c_str(), QLatin1String(GraphButtons[i].first));
        const int Tab = GraphButtons[i].second;
        connect(B, &QPushButton::clicked, this, [this, Tab] { ShowGraphTab(Tab); });
        Buttons->addWidget(B);
    }
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    return Panel;
}

QWidget* TFanForm::BuildEstimationOverview() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("pnlStp4_Over"));
    auto* Layout = new QVBoxLayout(Panel);
    Layout->setContentsMargins(0, 0, 0, 0);
    auto* Ident = new QGridLayout;
    Ident->addWidget(PlainLabel(QStringLiteral("Project:")), 0, 0);
    ProjectNameLabel = PlainLabel(QString());
    ProjectNameLabel->setObjectName(QStringLiteral("ProjectNameLabel"));
    Ident->addWidget(ProjectNameLabel, 0, 1);
    Ident->setColumnStretch(1, 1);
    Layout->addLayout(Ident);

    auto* Totals = new QGroupBox(QStringLiteral("All Systems"));
    {
        auto* G = new QGridLayout(Totals);
        int Row = 0;
        auto Line = [&](const QString& Caption, std::string_view Name) {
            G->addWidget(PlainLabel(Caption), Row, 0);
            G->addWidget(MakeResultLabel(Name, SpokenName(Caption)), Row++, 1);
        };
        G->addWidget(PlainLabel(QStringLiteral("Energy Usage")), Row++, 0, 1, 2);
        // The names end in 3 where the calculation panel has the same stem, such as Tot_Present_Kw
        // and Tot_Present_Kw3, so each label keeps its own key in ResultLabels.
        Line(QStringLiteral("Present System:"), "Tot_Present_Kw3");
        Line(QStringLiteral("VFD System:"), "Tot_Kw_System3");
        Line(QStringLiteral("Energy Saved:"), "Tot_Kw_Saved3");
        G->addWidget(PlainLabel(QStringLiteral("Estimated Carbon Footprint")), Row++, 0, 1, 2);
        Line(QStringLiteral("Present System CO2:"), "Tot_Present_Co23");
        Line(QStringLiteral("VFD System CO2:"), "Tot_Co2_System3");
        Line(QStringLiteral("CO2 Saved:"), "Tot_Co2_Saved3");
        G->addWidget(PlainLabel(QStringLiteral("Project Cost and Rebates")), Row++, 0, 1, 2);
        Line(QStringLiteral("Equipment Cost:"), "Tot_Equipment_Cost3");
        Line(QStringLiteral("Installation Cost:"), "Tot_Install_Cost3");
        Line(QStringLiteral("Utility Rebates:"), "Tot_Util_Rebate3");
        G->addWidget(PlainLabel(QStringLiteral("Yearly Savings")), Row++, 0, 1, 2);
        Line(QStringLiteral("Energy Saved/Year:"), "Tot_Energy_Saved3");
        Line(QStringLiteral("Demand Savings/Year:"), "Tot_Demand_Saved3");
        Line(QStringLiteral("Total Savings/Year:"), "Tot_Multi3");
        G->addWidget(PlainLabel(QStringLiteral("Project Payback")), Row++, 0, 1, 2);
        Line(QStringLiteral("Estimated Payback Time:"), "PaybackLabel023");
        G->addWidget(MakeResultLabel("CmLabel"), Row++, 0, 1, 2);
        G->setColumnStretch(1, 1);
    }
    Layout->addWidget(Totals);

    auto* Co2 = new QGroupBox(QStringLiteral("Carbon Footprint"));
    {
        auto* V = new QVBoxLayout(Co2);
        // The carbon footprint description wraps, since its text comes from Texts and may be long.
        QLabel* Description = MakeResultLabel("Co2LabelMain");
        Description->setWordWrap(true);
        V->addWidget(Description);
        V->addWidget(MakeResultLabel("WeightLabelMain"));
        QPushButton* Setup =
            MakeButton("btnStp4_Over_Co2", QStringLiteral("Carbon Footprint Settings"));
        connect(Setup, &QPushButton::clicked, this,
                [this] { Shell.ShowProgramSetup("ctsCarbonFootprint"); });
        V->addWidget(Setup, 0, Qt::AlignLeft);
    }
    Layout->addWidget(Co2);

    auto* Defined = new QHBoxLayout;
    cboDefinedSystems = MakeCombo("cboDefinedSystems", QStringLiteral("Defined Systems"));
    QLabel* DefinedCaption = PlainLabel(QStringLiteral("Defined Systems"));
    DefinedCaption->setBuddy(cboDefinedSystems);
    QPushButton* EditView =
        MakeButton("btnStp4_Over_EditSyst", QStringLiteral("&Edit/View System"));
    QPushButton* Calc = MakeButton("btnStp4_Over_SystCalc", QStringLiteral("&System Calculation"));
    Defined->addWidget(DefinedCaption);
    Defined->addWidget(cboDefinedSystems, 1);
    Defined->addWidget(EditView);
    Defined->addWidget(Calc);
    Layout->addLayout(Defined);
    // Each item's data is a system number, so the choice selects that system's tree node.
    connect(cboDefinedSystems, &QComboBox::activated, this,
            [this](int Index) { SelectSystem(cboDefinedSystems->itemData(Index).toInt()); });
    // With no systems, RequireSystems(2) may offer to add one; FromSystemCalculation makes a later
    // Go Back on the overview bar return to step 4.
    connect(EditView, &QPushButton::clicked, this, [this] {
        if (!RequireSystems(2))
            return;
        SelectSystem(SelectedCode(cboDefinedSystems, 0));
        if (!RequireSelectedSystem(true))
            return;
        FromSystemCalculation = true;
        SelectPage(Step3Index);
        EditSelectedSystem(true);
    });
    // Same checks as Edit/View, then the stored system is calculated and shown in step 4's
    // calculation view.
    connect(Calc, &QPushButton::clicked, this, [this] {
        if (!RequireSystems(2))
            return;
        SelectSystem(SelectedCode(cboDefinedSystems, 0));
        if (!RequireSelectedSystem(true))
            return;
        FromSystemCalculation = true;
        SystemCalculationFromTree();
    });

    // The per-system graph buttons are always part of the overview, while the project payback
    // button below is shown only in step 4 mode 1.
    auto* Single = new QWidget;
    Single->setObjectName(QStringLiteral("pnlStp4_Over_Btns_Sngl"));
    auto* SingleRow = new QHBoxLayout(Single);
    SingleRow->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < GraphButtons.size(); ++i) {
        const std::string Name = "btnStp4_Over_Graph" + std::to_string(i + 1);
        QPushButton* B = MakeButton(Name.c_str(), QLatin1String(GraphButtons[i].first));
        const int Tab = GraphButtons[i].second;
        connect(B, &QPushButton::clicked, this, [this, Tab] { ShowGraphTab(Tab); });
        SingleRow->addWidget(B);
    }
    SingleRow->addStretch(1);
    Layout->addWidget(Single);
    pnlStp4_Over_Btns_Mult = new QWidget;
    pnlStp4_Over_Btns_Mult->setObjectName(QStringLiteral("pnlStp4_Over_Btns_Mult"));
    auto* MultRow = new QHBoxLayout(pnlStp4_Over_Btns_Mult);
    MultRow->setContentsMargins(0, 0, 0, 0);
    QPushButton* Total = MakeButton("BitBtn14", QStringLiteral("&Payback Graph Total Project"));
    connect(Total, &QPushButton::clicked, this, &TFanForm::ShowProjectGraph);
    MultRow->addWidget(Total);
    MultRow->addStretch(1);
    Layout->addWidget(pnlStp4_Over_Btns_Mult);
    return Panel;
}

QWidget* TFanForm::BuildStep5() {
    auto* Page = new QWidget;
    auto* Layout = new QVBoxLayout(Page);
    auto* Choices = new QGroupBox(QStringLiteral("Report Layout"));
    auto* C = new QVBoxLayout(Choices);
    // The two page choices have no QButtonGroup; as sibling radio buttons in the same group box,
    // Qt's auto-exclusivity keeps one of them checked.
    Page_R1 = new QRadioButton(QStringLiteral("Energy Savings Estimation Page"));
    Page_R1->setObjectName(QStringLiteral("Page_R1"));
    Page_R2 = new QRadioButton(QStringLiteral("Full Energy Savings Estimation Report"));
    Page_R2->setObjectName(QStringLiteral("Page_R2"));
    C->addWidget(Page_R1);
    C->addWidget(Page_R2);
    auto* Sections = new QVBoxLayout;
    Sections->setContentsMargins(24, 0, 0, 0);
    Page_R2b = new QCheckBox(QStringLiteral("System Data"));
    Page_R2b->setObjectName(QStringLiteral("Page_R2b"));
    Page_R2c = new QCheckBox(QStringLiteral("Chart Page(s)"));
    Page_R2c->setObjectName(QStringLiteral("Page_R2c"));
    Sections->addWidget(Page_R2b);
    Sections->addWidget(Page_R2c);
    auto* Charts = new QGridLayout;
    Charts->setContentsMargins(24, 0, 0, 0);
    const std::array<const char*, 6> ChartNames = {"Payback",        "Duty Cycle",
                                                   "Power Required", "Annual Energy Usage",
                                                   "CO2 Emissions",  "Annual Energy Savings"};
    // Six chart choices in two columns: G1 and G2 share the first row, G3 and G4 the second, G5
    // and G6 the third.
    for (int i = 0; i < 6; ++i) {
        auto* Box = new QCheckBox(QLatin1String(ChartNames[static_cast<std::size_t>(i)]));
        Box->setObjectName(QStringLiteral("G%1").arg(i + 1));
        GraphChoices[static_cast<std::size_t>(i)] = Box;
        Charts->addWidget(Box, i / 2, i % 2);
    }
    Sections->addLayout(Charts);
    C->addLayout(Sections);
    QPushButton* EditReport = MakeButton("btnStp5_EditRept", QStringLiteral("&Edit Report"));
    C->addWidget(EditReport, 0, Qt::AlignLeft);
    Layout->addWidget(Choices);
    // toggled on Page_R1 fires whichever of the two radios the user picks, since each pick changes
    // Page_R1.
    connect(Page_R1, &QRadioButton::toggled, this, &TFanForm::ReportPageChoice);
    connect(Page_R2b, &QCheckBox::clicked, this, [this] { ReportSectionToggled(Page_R2b); });
    connect(Page_R2c, &QCheckBox::clicked, this, [this] { ReportSectionToggled(Page_R2c); });
    connect(EditReport, &QPushButton::clicked, this,
            [this] { Shell.ShowProgramSetup("ctsReportLayout"); });

    auto* Outputs = new QGroupBox(QStringLiteral("Report"));
    auto* O = new QGridLayout(Outputs);
    // Each output is a flat button styled as a link, with its hidden "Please wait" label,
    // lblStp5_Wait1 to lblStp5_Wait4, in column 2 of the same row.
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
    QPushButton* Url = Link("Url", QStringLiteral("View Energy Savings Estimation Report"), 0);
    QPushButton* Link1 = Link("Link1", QStringLiteral("Print Energy Savings Estimation Report"), 1);
    QPushButton* Link2 =
        Link("Link2", QStringLiteral("Export Energy Savings Estimation Report"), 2);
    ExportSelection = MakeCombo("ExportSelection", QStringLiteral("Export format"));
    for (const char* Format : ExportFormats)
        ExportSelection->addItem(QLatin1String(Format));
    O->addWidget(ExportSelection, 2, 1);
    QPushButton* Link3 =
        Link("Link3", QStringLiteral("E-mail Energy Savings Estimation Report"), 3);
    O->setColumnStretch(2, 1);
    Layout->addWidget(Outputs);
    // Each link shows its "Please wait" line while the report is prepared.
    // The report reads its choices from the settings: store what the step shows first.
    auto Run = [this](int Row, const std::function<void()>& Output) {
        SaveReportOptions();
        // repaint draws the label at once, because Output runs to its end before control returns
        // to the event loop.
        QLabel* Wait = findChild<QLabel*>(QStringLiteral("lblStp5_Wait%1").arg(Row + 1));
        Wait->show();
        Wait->repaint();
        Output();
        Wait->hide();
    };
    connect(Url, &QPushButton::clicked, this,
            [this, Run] { Run(0, [this] { Report.ViewReport(); }); });
    connect(Link1, &QPushButton::clicked, this,
            [this, Run] { Run(1, [this] { Report.PrintReport(); }); });
    connect(Link2, &QPushButton::clicked, this, [this, Run] {
        Run(2, [this] { Report.ExportReport(ExportSelection->currentIndex()); });
    });
    connect(Link3, &QPushButton::clicked, this,
            [this, Run] { Run(3, [this] { Report.EmailReport(); }); });

    auto* SaveRow = new QHBoxLayout;
    QPushButton* Save = MakeButton("BitBtn15", QStringLiteral("Save"));
    QPushButton* SaveAs = MakeButton("SaveButton", QStringLiteral("Save as..."));
    SaveRow->addWidget(Save);
    SaveRow->addWidget(SaveAs);
    SaveRow->addStretch(1);
    Layout->addLayout(SaveRow);
    Layout->addStretch(1);
    // The save order is built from the tree first, so the saved project keeps the order the user
    // arranged.
    connect(Save, &QPushButton::clicked, this, [this] {
        BuildSystemOrder();
        Shell.btnSaveClick();
    });
    connect(SaveAs, &QPushButton::clicked, this, [this] {
        BuildSystemOrder();
        Shell.SaveAsClick();
    });
    return Page;
}

QWidget* TFanForm::BuildGraphPanel() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("GraphPanel"));
    auto* Layout = new QVBoxLayout(Panel);
    GraphControl = new QTabWidget;
    GraphControl->setObjectName(QStringLiteral("GraphControl"));
    GraphControl->setAccessibleName(QStringLiteral("Graphs"));
    const std::array<const char*, 6> ChartNames = {"DutyChart3",  "PaybackChart1", "PowerChart1",
                                                   "PowerChart2", "SaveChart",     "Co2Chart"};
    for (int i = 0; i < 6; ++i) {
        // GraphTabs[i], ValueLists[i] and ChartViews[i] share index i with ChartOfView, so tab i
        // shows chart i.
        const TGraphTab& Tab = GraphTabs[static_cast<std::size_t>(i)];
        auto* Page = new QWidget;
        auto* V = new QVBoxLayout(Page);
        auto* Row = new QHBoxLayout;
        QComboBox* Values = MakeCombo(Tab.ValueList, QStringLiteral("Show values"));
        for (const char* Item : Tab.Items)
            Values->addItem(QLatin1String(Item));
        ValueLists[static_cast<std::size_t>(i)] = Values;
        QLabel* Caption = PlainLabel(QStringLiteral("Show values:"));
        Caption->setBuddy(Values);
        Row->addWidget(Caption);
        Row->addWidget(Values);
        // Only the payback tab has an X-axis choice; RefreshCharts reads YearsCombo for view 1.
        if (i == 1) {
            YearsCombo = MakeCombo("YearsCombo", QStringLiteral("X-axis Max"));
            for (const char* Item : PaybackYearItems)
                YearsCombo->addItem(QLatin1String(Item));
            QLabel* Years = PlainLabel(QStringLiteral("X-axis Max:"));
            Years->setBuddy(YearsCombo);
            Row->addWidget(Years);
            Row->addWidget(YearsCombo);
            connect(YearsCombo, &QComboBox::currentIndexChanged, this, &TFanForm::RefreshCharts);
        }
        Row->addStretch(1);
        V->addLayout(Row);
        QWidget* View = CreateChartView(Page);
        View->setObjectName(QLatin1String(ChartNames[static_cast<std::size_t>(i)]));
        ChartViews[static_cast<std::size_t>(i)] = View;
        V->addWidget(View, 1);
        GraphControl->addTab(Page, QLatin1String(Tab.Caption));
        // Changing a choice redraws all views from the stored GraphSet without recalculating.
        connect(Values, &QComboBox::currentIndexChanged, this, &TFanForm::RefreshCharts);
    }
    Layout->addWidget(GraphControl, 1);
    auto* Buttons = new QHBoxLayout;
    QPushButton* Back = MakeButton("BitBtn5", QStringLiteral("&Go Back"));
    QPushButton* Print = MakeButton("PrintGraph", QStringLiteral("&Print Page"));
    Buttons->addStretch(1);
    Buttons->addWidget(Back);
    Buttons->addWidget(Print);
    Layout->addLayout(Buttons);
    connect(Back, &QPushButton::clicked, this, &TFanForm::GraphGoBackClick);
    connect(Print, &QPushButton::clicked, this, &TFanForm::PrintGraphClick);
    return Panel;
}

QWidget* TFanForm::BuildGraphPanel2() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("GraphPanel2"));
    auto* Layout = new QVBoxLayout(Panel);
    GraphControl2 = new QTabWidget;
    GraphControl2->setObjectName(QStringLiteral("GraphControl2"));
    GraphControl2->setAccessibleName(QStringLiteral("Project graph"));
    auto* Page = new QWidget;
    auto* V = new QVBoxLayout(Page);
    auto* Row = new QHBoxLayout;
    // The project graph panel holds only view 6, the project payback, with its own X-axis combo.
    const TGraphTab& Tab = GraphTabs[6];
    QComboBox* Values = MakeCombo(Tab.ValueList, QStringLiteral("Show values"));
    for (const char* Item : Tab.Items)
        Values->addItem(QLatin1String(Item));
    ValueLists[6] = Values;
    QLabel* Caption = PlainLabel(QStringLiteral("Show values:"));
    Caption->setBuddy(Values);
    YearsCombo2 = MakeCombo("YearsCombo2", QStringLiteral("X-axis Max"));
    for (const char* Item : PaybackYearItems)
        YearsCombo2->addItem(QLatin1String(Item));
    QLabel* Years = PlainLabel(QStringLiteral("X-axis Max:"));
    Years->setBuddy(YearsCombo2);
    Row->addWidget(Caption);
    Row->addWidget(Values);
    Row->addWidget(Years);
    Row->addWidget(YearsCombo2);
    Row->addStretch(1);
    V->addLayout(Row);
    ChartViews[6] = CreateChartView(Page);
    ChartViews[6]->setObjectName(QStringLiteral("PaybackChart2"));
    V->addWidget(ChartViews[6], 1);
    GraphControl2->addTab(Page, QStringLiteral("Payback"));
    Layout->addWidget(GraphControl2, 1);
    connect(Values, &QComboBox::currentIndexChanged, this, &TFanForm::RefreshCharts);
    connect(YearsCombo2, &QComboBox::currentIndexChanged, this, &TFanForm::RefreshCharts);
    auto* Buttons = new QHBoxLayout;
    QPushButton* Back = MakeButton("BitBtn5_2", QStringLiteral("&Go Back"));
    QPushButton* Print = MakeButton("PrintGraph2", QStringLiteral("&Print Page"));
    Buttons->addStretch(1);
    Buttons->addWidget(Back);
    Buttons->addWidget(Print);
    Layout->addLayout(Buttons);
    connect(Back, &QPushButton::clicked, this, &TFanForm::GraphGoBackClick);
    connect(Print, &QPushButton::clicked, this, &TFanForm::PrintGraphClick);
    return Panel;
}

QWidget* TFanForm::BuildButtonPanel() {
    auto* Panel = new QWidget;
    Panel->setObjectName(QStringLiteral("ButtonPanel"));
    auto* Row = new QHBoxLayout(Panel);
    Row->setContentsMargins(0, 0, 0, 0);
    // A bar of buttons in the panel's row; each button is made, placed and connected at once.
    QHBoxLayout* BarRow = nullptr;
    // Each Bar call starts a new bar, and Button adds to the bar made most recently, so the
    // buttons must follow their own Bar call.
    auto Bar = [&](const char* Name) {
        auto* W = new QWidget;
        W->setObjectName(QLatin1String(Name));
        BarRow = new QHBoxLayout(W);
        BarRow->setContentsMargins(0, 0, 0, 0);
        Row->addWidget(W);
        return W;
    };
    // Slot may be a member function or a lambda; both connect to clicked with the form as context.
    auto Button = [&](const char* Name, const QString& Caption, auto Slot) {
        QPushButton* B = MakeButton(Name, Caption);
        BarRow->addWidget(B);
        connect(B, &QPushButton::clicked, this, Slot);
        return B;
    };

    ButtonPanel2 = Bar("ButtonPanel2");
    Button("HelpButton", QStringLiteral("&Help"), &TFanForm::StepHelpClick);
    Button("CalculatorButton", QStringLiteral("&Calculator"), [this] { Shell.BtnCalcClick(); });
    // The stretch keeps the help bar on the left and pushes the following bars to the right.
    Row->addStretch(1);

    StandardButtonBar = Bar("StandardButtonBar");
    Button("GoBack", QStringLiteral("&Go Back"), &TFanForm::GoBackClick);
    Continue = Button("Continue", QStringLiteral("&Continue"), &TFanForm::ContinueClick);
    // Close goes through the reject override and its leave checks.
    CloseButton = Button("CloseButton", QStringLiteral("&Close"), &TFanForm::reject);
    CloseButton->setToolTip(QStringLiteral("Close active project"));

    pnlAddSystemButtons = Bar("pnlAddSystemButtons");
    Button("bibAddSystem", QStringLiteral("&Add System"), &TFanForm::bibAddSystemClick);
    Button("AddSystemGoBack", QStringLiteral("&Go Back"), &TFanForm::AddSystemGoBackClick);

    pnlUpdateSystemButtons = Bar("pnlUpdateSystemButtons");
    Button("bibUpdateSystem", QStringLiteral("&Update System"), &TFanForm::bibUpdateSystemClick);
    Button("BitBtn11", QStringLiteral("&Go Back"), &TFanForm::UpdateSystemGoBackClick);

    ButtonPanelOverview = Bar("ButtonPanelOverview");
    Button("OverviewClose", QStringLiteral("&Go Back"), &TFanForm::OverviewCloseClick);
    Button("BitBtn6", QStringLiteral("&Help"), &TFanForm::StepHelpClick);
    return Panel;
}

// ---------------------------------------------------------------------------------------------
// Controls <-> editor.

void TFanForm::ControlsToEditor() {
    // Combos with coded items give their code (-1 when empty); VoltageClass and KvaKw give their
    // index, KvaKw never below 0. Numeric inputs are absent: the catalogue is bound to their edits
    // directly.
    TSystemEditorControls& K = SystemEditor.Controls;
    K.AppType = SelectedCode(AppType, -1);
    K.FanFlowControl = SelectedCode(FanFlowControl, -1);
    K.PumpFlowControl = SelectedCode(PumpFlowControl, -1);
    K.VoltageClass = VoltageClass->currentIndex();
    K.IncentiveUnit = SelectedCode(IncentiveUnit, -1);
    K.KvaKw = std::max(0, KvaKw->currentIndex());
    for (std::size_t i = 0; i < Peak.size(); ++i)
        K.Peak[i] = Peak[i]->isChecked();
    K.YearSelect2 = YearSelect2->isChecked();
    K.IncentiveOneTime = IncentiveOneTime->isChecked();
    K.Incentive01 = Incentive01->isChecked();
    K.BypassOption = Bypass_Option->isChecked();
    K.AutoSearch = AutoSearch->isChecked();
    K.SystemIndentification = SystemIndentification->text().toStdString();
    K.UtilityName = UtilityName->text().toStdString();
    K.CatNumber = CatNumber->text().toStdString();
}

void TFanForm::EditorToControls() {
    // Every setter used here blocks signals, so writing the editor's state back never runs a
    // handler and cannot loop back into the editor.
    const TSystemEditorControls& K = SystemEditor.Controls;
    SelectCode(AppType, K.AppType);
    SelectCode(FanFlowControl, K.FanFlowControl);
    SelectCode(PumpFlowControl, K.PumpFlowControl);
    SelectIndex(VoltageClass, K.VoltageClass);
    SelectCode(IncentiveUnit, K.IncentiveUnit);
    SelectIndex(KvaKw, K.KvaKw);
    for (std::size_t i = 0; i < Peak.size(); ++i)
        SetChecked(Peak[i], K.Peak[i]);
    // Both buttons of each exclusive group are set: unchecking the checked button of a
    // QButtonGroup alone has no effect, so checking its partner is what moves the choice.
    SetChecked(IncentiveOneTime, K.IncentiveOneTime);
    SetChecked(IncentiveYearly, !K.IncentiveOneTime);
    SetChecked(Incentive01, K.Incentive01);
    SetChecked(Incentive02, !K.Incentive01);
    SetChecked(Bypass_Option, K.BypassOption);
    SetChecked(AutoSearch, K.AutoSearch);
    SetEditText(SystemIndentification, K.SystemIndentification);
    SetEditText(UtilityName, K.UtilityName);
    SetEditText(CatNumber, K.CatNumber);
    // Which flow-control combo, flow panel, minimum-head row and wet-bulb column appear is decided
    // by the editor, for example by application type.
    FanFlowControl->setVisible(K.FanFlowControlVisible);
    PumpFlowControl->setVisible(K.PumpFlowControlVisible);
    FlowTypePanel->setVisible(K.FlowTypePanelVisible);
    MinHeadPanel->setVisible(K.MinHeadPanelVisible);
    WetBulbHeading->setVisible(K.WetBulbPanelVisible);
    for (QLabel* Label : WetBulbLabels)
        Label->setVisible(K.WetBulbPanelVisible);
    TotalDutyCycle->setText(Q(K.TotalDutyCycle));
    // The duty total turns red when the editor reports it is not valid.
    TotalDutyCycle->setStyleSheet(K.DutyTotalOk ? QString()
                                                : QStringLiteral("color: rgb(255, 0, 0);"));
    DuplicateLabel->setText(Q(K.DuplicateLabel));
    // The hours mode follows the editor's YearSelect2 flag on every sync.
    SetHoursMode(K.YearSelect2 ? 2 : 1);
    ShowDutyChart();
}

void TFanForm::ShowDutyChart() {
    const TSystemEditorControls& K = SystemEditor.Controls;
    // The duty chart is rebuilt from Controls each time: no legend, flow (%) on the bottom axis
    // with a fixed maximum of 100 and no automatic minimum, time (%) on the left.
    TChartData Chart;
    Chart.Name = "DutyChart";
    Chart.LegendVisible = false;
    Chart.BottomAxis.Title = "Flow (%)";
    Chart.BottomAxis.AutomaticMinimum = Chart.BottomAxis.AutomaticMaximum = false;
    Chart.BottomAxis.Maximum = 100;
    Chart.LeftAxis.Title = "Time (%)";
    Chart.BarWidthPercent = K.DutyBarWidthPercent;
    TChartSeries Bars;
    Bars.Name = "DutySeries1";
    // Bars take the valid colour only when the duty total is valid, matching the red total text.
    const TRgb C = K.DutyTotalOk ? DutyColourOk : DutyColourWrong;
    Bars.Colour = TChartColour{static_cast<std::uint8_t>(C.Red), static_cast<std::uint8_t>(C.Green),
                               static_cast<std::uint8_t>(C.Blue)};
    // One bar per duty point the editor lists, labelled by its flow.
    for (const TDutyBar& Bar : K.DutyBars) {
        Chart.XValues.push_back(Bar.Flow);
        Chart.XLabels.push_back(std::to_string(Bar.Flow));
        Bars.Values.push_back(Bar.Time);
    }
    Chart.Series.push_back(std::move(Bars));
    SetChartViewData(DutyChart, Chart);
}

void TFanForm::FillFlowControlLists() {
    // The custom titles become the names of custom flow controls; FillCombo keeps the chosen code
    // when the lists are refilled.
    FillCombo(FanFlowControl, FanFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(PumpFlowControl, PumpFlowControlItems(State.Custom1Title, State.Custom2Title));
    FillCombo(IncentiveUnit, IncentiveUnitItems(State.CurrencySymbol, GetPowerUnits(State)));
}

std::string TFanForm::GetPowerUnits(const TProjectState& ProjectState) {
    // The power unit follows the analysis's power-in-kW setting.
    return TSystemTexts::GetPowerUnits(ProjectState.Analysis.GetPowerInKw());
}

std::string TFanForm::GetPressureUnits(const TProjectState& ProjectState) {
    return TSystemTexts::GetPressureUnits(ProjectState.MetricUnits);
}

QLineEdit* TFanForm::NumberEdit(int Number) const {
    // Returns null for 0, negative numbers and numbers beyond NumberEdits, as well as for slots
    // never given an edit.
    return Number > 0 && Number < static_cast<int>(NumberEdits.size())
               ? NumberEdits[static_cast<std::size_t>(Number)]
               : nullptr;
}

void TFanForm::EnterNumberEdit(int Number) {
    // Entering needs no copy of the controls; only leaving can change values the editor must react
    // to.
    SystemEditor.EditEnter(Number);
}

void TFanForm::ExitNumberEdit(int Number) {
    // The editor reacts to the left input with the current controls and its changes are shown at
    // once.
    ControlsToEditor();
    SystemEditor.EditExit(Number);
    EditorToControls();
}

bool TFanForm::eventFilter(QObject* Watched, QEvent* Event) {
    // Number edits are known by their "InputNumber" property; ProjectName has none and gets only
    // the focus-out branch.
    if (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut) {
        const QVariant Number = Watched->property("InputNumber");
        if (Number.isValid()) {
            if (Event->type() == QEvent::FocusIn)
                EnterNumberEdit(Number.toInt());
            else
                ExitNumberEdit(Number.toInt());
        } else if (Watched == ProjectName && Event->type() == QEvent::FocusOut) {
            UpdateProjectNode();
        }
    }
    // The event is not consumed here, so the edit still gets its focus event.
    return QDialog::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------
// Modes. Each group remembers its mode; setting it again does nothing.

namespace {

/// Takes a new mode of a group; false for mode 0 and for the mode the group already has.
bool ChangeMode(int& Current, int Mode) {
    // Mode 0 leaves a group as it is; with current mode 3, asking for 3 again also returns false
    // and the setter does nothing.
    if (Mode == 0 || Mode == Current)
        return false;
    Current = Mode;
    return true;
}

} // namespace

void TFanForm::SetWindowMode(int Mode) {
    if (!ChangeMode(ModeWindow, Mode))
        return;
    // Mode 1 shows the introduction, mode 2 the main page; any other mode hides both.
    ProjectPanel->setVisible(Mode == 1);
    MainPage->setVisible(Mode == 2);
}

void TFanForm::SetContentMode(int Mode) {
    if (!ChangeMode(ModeContent, Mode))
        return;
    // Mode 3 shows the steps with the button row, mode 2 the graph panel, mode 1 the project graph
    // panel.
    PageControl1->setVisible(Mode == 3);
    ButtonPanel->setVisible(Mode == 3);
    GraphPanel->setVisible(Mode == 2);
    GraphPanel2->setVisible(Mode == 1);
}

void TFanForm::SetButtonBarMode(int Mode) {
    if (!ChangeMode(ModeButtonBar, Mode))
        return;
    // Mode 2 shows the add-system bar, 3 the standard bar, 4 the overview bar and 5 the
    // update-system bar; ButtonPanel2 has its own mode.
    pnlAddSystemButtons->setVisible(Mode == 2);
    StandardButtonBar->setVisible(Mode == 3);
    ButtonPanelOverview->setVisible(Mode == 4);
    pnlUpdateSystemButtons->setVisible(Mode == 5);
}

void TFanForm::SetStepButtonsMode(int Mode) {
    if (!ChangeMode(ModeStepButtons, Mode))
        return;
    // Mode 1 shows Close (the last step), mode 2 Continue.
    CloseButton->setVisible(Mode == 1);
    Continue->setVisible(Mode == 2);
}

void TFanForm::SetHelpBarMode(int Mode) {
    if (!ChangeMode(ModeHelpBar, Mode))
        return;
    // Mode 2 shows the help and calculator bar; any other mode, such as 1 in the system
    // calculation, hides it.
    ButtonPanel2->setVisible(Mode == 2);
}

void TFanForm::SetStep3Mode(int Mode) {
    if (!ChangeMode(ModeStep3, Mode))
        return;
    // Mode 1 shows the system editor, mode 2 the project management panel.
    pnlStp3_EditSyst->setVisible(Mode == 1);
    pnlStp3_ProjMgmt->setVisible(Mode == 2);
}

void TFanForm::SetStep4Mode(int Mode) {
    if (!ChangeMode(ModeStep4, Mode))
        return;
    // Mode 1 is the overview with the project payback button (multi-system projects), mode 2 the
    // overview alone, mode 3 the system calculation.
    pnlStp4_Over->setVisible(Mode == 1 || Mode == 2);
    pnlStp4_Over_Btns_Mult->setVisible(Mode == 1);
    pnlStp4_SystCalc->setVisible(Mode == 3);
}

void TFanForm::SetHoursMode(int Mode) {
    // The radios are synced before the mode check, so they follow the requested mode even when the
    // mode itself is unchanged.
    SetChecked(YearSelect1, Mode != 2);
    SetChecked(YearSelect2, Mode == 2);
    if (!ChangeMode(ModeHours, Mode))
        return;
    Hrs1->setVisible(Mode == 1);
    Hrs2->setVisible(Mode == 2);
}

// ---------------------------------------------------------------------------------------------
// Showing and leaving.

void TFanForm::ShowModal() {
    // FormShow prepares the whole window before exec starts the dialog's own event loop.
    FormShow();
    exec();
}

void TFanForm::FormShow() {
    // The numbered edits answer for their inputs again (another window may have bound its
    // own edits in the meantime).
    for (std::size_t n = 1; n < NumberEdits.size(); ++n)
        if (NumberEdits[n] != nullptr)
            for (const auto& Text : EditTexts)
                if (Text->Widget() == NumberEdits[n])
                    State.Catalogue.BindEdit(static_cast<int>(n), Text.get());
    // Step 5's choices come from the settings each time the form is shown.
    LoadReportOptions();
    // WizardShown stays false until the end of FormShow, so the tab changes made while setting up
    // are ignored by PageControl1Change.
    EditingSystem = WizardShown = FromSystemCalculation = false;

    // Units and currency are written to their labels on each showing, since the project settings
    // may have changed in between.
    const QString Currency = Q(State.CurrencySymbol);
    for (QLabel* Label : CurrencyLabels)
        Label->setText(Currency);
    MinHeadExt->setText(Q(GetPressureUnits(State)));
    Power_Label_01->setText(Q(GetPowerUnits(State)));
    FillFlowControlLists();
    // Multi-system projects use "Project and Customer Information" and "Define System(s) / Project
    // Overview" for steps 1 and 3; single-system projects use the shorter titles.
    const bool Multi = IsMulti();
    const QString Title1 = Multi ? QStringLiteral("Project and Customer Information")
                                 : QStringLiteral("Customer Information");
    const QString Title2 = Multi ? QStringLiteral("Define System(s) / Project Overview")
                                 : QStringLiteral("Define System");
    PageControl1->setTabText(0, QStringLiteral("Step 1. ") + Title1);
    PageControl1->setTabText(1, QStringLiteral("Step 2. Utility Information"));
    PageControl1->setTabText(2, QStringLiteral("Step 3. ") + Title2);
    PageControl1->setTabText(3, QStringLiteral("Step 4. Energy Estimation"));
    PageControl1->setTabText(4, QStringLiteral("Step 5. Final Report"));
    lblStp1_Titl->setText(Title1);
    Step1Label->setText(Title1);
    Step3Label->setText(Title2);
    // The duty cycle graph button is offered only in single-system projects.
    DutyCycleButton->setVisible(!Multi);
    // Both X-axis combos start at their fifth entry on each showing.
    YearsCombo->setCurrentIndex(4);
    YearsCombo2->setCurrentIndex(4);

    // Old results are cleared and the labels emptied before anything is calculated.
    Texts.ClearResultTexts();
    RefreshResultLabels();
    FillPrepForMemo();
    SetContentMode(3);
    SetStepButtonsMode(2);
    // Multi-system projects open step 3 on the project overview, single-system ones on the editor.
    SetStep4Mode(Multi ? 1 : 2);
    if (Multi)
        ShowProjectOverview();
    else
        ShowSystemEditor();
    // The form always opens on step 1; SelectPage keeps this from running PageControl1Change.
    SelectPage(0);

    // The introduction is skipped when the setting is off or the project asks to skip it; focus
    // then goes to the project name.
    if (!Session.Settings.ShowIntroduction || State.SkipIntroduction) {
        SetWindowMode(2);
        ProjectName->setFocus();
    } else {
        SetWindowMode(1);
    }

    // The editor is reset to its fields and validated; a newly accepted project starts a system of
    // its chosen application type, or of the current type when that value is negative.
    SystemEditor.Set_Fields(0);
    ControlsToEditor();
    SystemEditor.ValidateDutyCycle(true);
    if (State.NewProjectAccepted) {
        SystemEditor.StartNewSystem(State.NewApplicationType >= 0 ? State.NewApplicationType
                                                                  : SystemEditor.Controls.AppType);
        // The flag is cleared so the new system is started only on the first showing after
        // acceptance.
        State.NewProjectAccepted = false;
    }
    EditorToControls();
    Update_System_Counter();
    // Fills the tree from the project and selects its last system.
    LoadSystemsTree();
    // A loaded system keeps the full-load current it was saved with; the table value comes
    // back only when the motor power or the voltage changes.
    WizardShown = true;
    // Wide enough for the whole step titles of this project type where the screen allows;
    // a size the user chose is only ever grown.
    const QFontMetrics Metrics(PageControl1->tabBar()->font());
    // Each tab title is measured without its '&' plus five average characters of padding: five
    // titles of 200 pixels with 7-pixel characters give 1175.
    int TitlesWidth = 0;
    for (int Tab = 0; Tab < PageControl1->count(); ++Tab)
        TitlesWidth += Metrics.horizontalAdvance(PageControl1->tabText(Tab).remove('&')) +
                       Metrics.averageCharWidth() * 5;
    // Four more characters for the frame, at most nine tenths of the screen width, and the window
    // only ever grows.
    int Wanted = TitlesWidth + Metrics.averageCharWidth() * 4;
    if (const QScreen* Screen = screen())
        Wanted = std::min(Wanted, Screen->availableGeometry().width() * 9 / 10);
    if (Wanted > width())
        resize(Wanted, height());
}

bool TFanForm::FormCloseQuery() {
    // Closing is refused while the duty cycle is not valid; the user is taken to step 3 to correct
    // it.
    ControlsToEditor();
    const bool Ok = SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok) {
        SetContentMode(3);
        SelectPage(Step3Index);
    }
    return Ok;
}

void TFanForm::FormClose() {
    // Report options are stored and the window put back on step 1 in its normal layout, ready for
    // the next showing.
    SaveReportOptions();
    ShowProjectOrEditor();
    SetContentMode(3);
    SelectPage(0);
    ControlsToEditor();
    // The one system of a single-system project takes the editor's values on closing too,
    // not only on a step change, so closing never drops them (a change marks the project
    // modified).
    if (!IsMulti()) {
        if (State.GetSystemCount() != 1)
            State.SetSystemCount(1);
        State.SelectedSystem = 1;
        SystemEditor.Update_Record_System(1);
    }
    // Set_Fields(1) runs last, after the record has been stored.
    SystemEditor.Set_Fields(1);
}

void TFanForm::reject() {
    // Cancel in the update question, or an invalid duty cycle, keeps the dialog open; Escape
    // reaches this override too.
    if (!LeaveSystemEditor() || !FormCloseQuery())
        return;
    FormClose();
    QDialog::reject();
}

void TFanForm::StartProjectClick() {
    SetWindowMode(2);
    ProjectName->setFocus();
}

void TFanForm::StepHelpClick() {
    // Outside the step pages the help opens at "contents"; on a step it opens at "Step_1" to
    // "Step_5".
    if (ModeContent != 3) {
        Shell.GetHelp("contents");
        return;
    }
    Shell.GetHelp("Step_" + std::to_string(PageControl1->currentIndex() + 1));
}

// ---------------------------------------------------------------------------------------------
// Steps.

bool TFanForm::IsMulti() const {
    // Project type 1 is a multi-system project; every other value is treated as single-system.
    return State.ProjectType == 1;
}

void TFanForm::SelectPage(int Index) {
    // ChangingPage stops PageControl1Change from treating this as a user tab change.
    ChangingPage = true;
    PageControl1->setCurrentIndex(Index);
    ChangingPage = false;
    // Read back from the control, because an index outside the tabs leaves the current page
    // unchanged.
    ShownPage = PageControl1->currentIndex();
}

void TFanForm::FillPrepForMemo() {
    // The address block as the report shows it.
    if (KvaKw == nullptr)
        return; // still being built
    // The block is built from the current field values, not from stored project data.
    PrepForMemo->setPlainText(Q(CustomerBlockText(Values())));
}

void TFanForm::CalculateSelectedSystem() {
    ControlsToEditor();
    // Calculates the system number held in State.SelectedSystem with the current controls.
    SystemEditor.Calculate_Single_System(State.SelectedSystem, 0);
    EditorToControls();
}

void TFanForm::PrepareStepChange() {
    FillPrepForMemo();
    // In a single-system project the editor's values are stored as system 1 first, so the
    // calculation uses what is on screen.
    if (!IsMulti()) {
        if (State.GetSystemCount() != 1)
            State.SetSystemCount(1);
        State.SelectedSystem = 1;
        ControlsToEditor();
        SystemEditor.Update_Record_System(1);
    }
    CalculateSelectedSystem();
}

void TFanForm::UpdateStepButtons() {
    // Close replaces Continue on the final step; step 4 goes back to its overview mode for the
    // project type.
    SetStepButtonsMode(PageControl1->currentIndex() == LastStepIndex ? 1 : 2);
    SetStep4Mode(IsMulti() ? 1 : 2);
    SetHelpBarMode(2);
    // The overview repeats the project name as typed in step 1.
    ProjectNameLabel->setText(ProjectName->text());
}

void TFanForm::ContinueClick() {
    ControlsToEditor();
    // An invalid duty cycle stops the step change on any step.
    const bool Ok = SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok)
        return;
    // Leaving step 3 may ask whether to store an edited system; Cancel keeps the user there.
    if (PageControl1->currentIndex() == Step3Index && !LeaveSystemEditor())
        return;
    PrepareStepChange();
    // Moves to the next visible tab; on the final step nothing follows and the page stays.
    for (int i = PageControl1->currentIndex() + 1; i < PageControl1->count(); ++i)
        if (PageControl1->isTabVisible(i)) {
            SelectPage(i);
            break;
        }
    // Arriving on step 3 keeps whichever step 3 panel was showing; other steps put step 3 back to
    // its default panel for the project type.
    if (PageControl1->currentIndex() != Step3Index)
        ShowProjectOrEditor();
    UpdateStepButtons();
}

void TFanForm::GoBackClick() {
    ControlsToEditor();
    const bool Ok = SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok)
        return;
    const int Index = PageControl1->currentIndex();
    if (Index == Step3Index && !LeaveSystemEditor())
        return;
    PrepareStepChange();
    // Going back from step 1 closes the dialog through reject and its checks.
    if (Index == 0) {
        reject();
        return;
    }
    // In step 4's system calculation the page does not change; UpdateStepButtons then returns step
    // 4 to its overview, so Go Back leaves the calculation first.
    if (!(Index == Step4Index && ModeStep4 == 3))
        for (int i = Index - 1; i >= 0; --i)
            if (PageControl1->isTabVisible(i)) {
                SelectPage(i);
                break;
            }
    if (PageControl1->currentIndex() != Step3Index)
        ShowProjectOrEditor();
    UpdateStepButtons();
}

void TFanForm::PageControl1Change(int Index) {
    // Programmatic changes and those during FormShow are ignored; the tab has already switched
    // when this runs, so each refusal below switches back with SelectPage.
    if (ChangingPage || !WizardShown)
        return;
    // ShownPage is the page being left: leaving step 3 with an unanswered system edit returns to
    // it.
    if (ShownPage == Step3Index && Index != Step3Index && !LeaveSystemEditor()) {
        SelectPage(Step3Index);
        return;
    }
    ControlsToEditor();
    // Entering step 3 needs no valid duty cycle, since that is where it is corrected.
    const bool Ok = Index == Step3Index || SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok) {
        SelectPage(Step3Index);
        return;
    }
    ShownPage = Index;
    PrepareStepChange();
    if (Index != Step3Index)
        ShowProjectOrEditor();
    UpdateStepButtons();
}

bool TFanForm::LeaveSystemEditor() {
    // Only a multi-system project with the editor open on an existing, selected system can have
    // edits to keep or drop.
    if (!IsMulti() || ModeStep3 != 1 || !EditingSystem || State.SelectedSystem < 1)
        return true;
    ControlsToEditor();
    // Nothing changed means nothing to ask.
    if (!SystemEditor.DiffersFromSystem(State.SelectedSystem))
        return true;
    switch (Messages.ConfirmYesNoCancel("Update system?")) {
    // Yes stores the edits if the duty cycle is valid; an invalid one keeps the editor open.
    case TConfirmAnswer::Yes:
        if (!SystemEditor.ValidateDutyCycle(false)) {
            EditorToControls();
            return false;
        }
        UpdateSystem(State.SelectedSystem);
        EditingSystem = false;
        return true;
    case TConfirmAnswer::No:
        // The edits are dropped: the editor shows the stored system again, so nothing that
        // follows (the step change's calculation) takes them over.
        Transfer_Record_To_System(State.SelectedSystem);
        EditingSystem = false;
        return true;
    // Cancel, and any other answer, stays in the editor.
    default:
        return false;
    }
}

void TFanForm::ShowProjectOverview() {
    // The counter is refreshed, and step 3 shows the project panel with the standard buttons.
    Update_System_Counter();
    SetStep3Mode(2);
    SetButtonBarMode(3);
    SetHelpBarMode(2);
}

void TFanForm::ShowSystemEditor() {
    ControlsToEditor();
    // The editor reacts to the current application type each time it is shown.
    SystemEditor.AppTypeChange();
    EditorToControls();
    SetStep3Mode(1);
    SetHelpBarMode(2);
    // A single-system project only needs the standard bar and stays on its current page.
    if (!IsMulti()) {
        SetButtonBarMode(3);
        return;
    }
    // Editing a stored system shows the Update System bar; otherwise the Add System bar.
    SetButtonBarMode(EditingSystem ? 5 : 2);
    SystemEditor.ValidateDutyCycle(true);
    EditorToControls();
    SelectPage(Step3Index);
}

void TFanForm::ShowProjectOrEditor() {
    // Picks the default step 3 panel for the project type.
    if (IsMulti())
        ShowProjectOverview();
    else
        ShowSystemEditor();
}

// ---------------------------------------------------------------------------------------------
// Project information.

void TFanForm::ClearInfoClick() {
    // Only fields that had text are cleared and only then is the project marked modified; clear()
    // sends textChanged but not textEdited, so the memo follows while the modified flag must be
    // set here.
    bool Changed = false;
    for (QLineEdit* Edit : CustomerEdits)
        if (!Edit->text().isEmpty()) {
            Changed = true;
            Edit->clear();
        }
    if (Changed)
        State.ProjectModified = true;
    // The tree's root caption and listeners of ProjectNameEdited learn of the now empty name.
    UpdateProjectNode();
    emit ProjectNameEdited(ProjectName->text());
}

void TFanForm::LoadProjectInfoToWizard() {
    // Each field is paired with its record text; SetEditText blocks signals, so neither the
    // modified flag nor the memo reacts to these writes.
    const TProjectRecord& R = State.ProjectRecord;
    const std::array<std::pair<QLineEdit*, const std::string*>, 14> Fields = {{
        {AddressFor, &R.Address},
        {CityFor, &R.City},
        {CompanyFor, &R.Company},
        {ContactFor, &R.Contact},
        {CountryFor, &R.Country},
        {EmailFor, &R.Email},
        {FaxFor, &R.Fax},
        {ProjectName, &R.Project},
        {StateFor, &R.State},
        {AreaCodeFor, &R.TelArea},
        {TelFor, &R.TelNumber},
        {TitleFor, &R.Title},
        {UtilityName, &R.UtilityName},
        {ZipFor, &R.Zip},
    }};
    for (const auto& [Edit, Text] : Fields)
        SetEditText(Edit, *Text);
    // The flow control and incentive lists are refilled before IncentiveUnit's code is selected,
    // so the code can be found.
    FillFlowControlLists();
    // Any non-zero demand unit selects the second entry.
    SelectIndex(KvaKw, R.DemandUnit != 0 ? 1 : 0);
    SetChecked(Incentive01, R.UtilityRebateOneTime != 0);
    SetChecked(Incentive02, R.UtilityRebateOneTime == 0);
    SetChecked(IncentiveOneTime, R.IncentiveOneTime != 0);
    SetChecked(IncentiveYearly, R.IncentiveOneTime == 0);
    SelectCode(IncentiveUnit, R.IncentiveUnit);
    TParameterCatalogue& C = State.Catalogue;
    // The rates are stored in the catalogue and then shown in their bound edits.
    const std::array<std::pair<int, float>, 6> Inputs = {
        {{InputNumber::AlternateRate, R.AlternateRate},
         {InputNumber::DemandCharge, R.DemandCharge},
         {InputNumber::DemandRebate, R.DemandRebate},
         {InputNumber::UtilityRebate, R.UtilityRebate},
         {InputNumber::Incentive, R.Incentive},
         {InputNumber::EnergyRate, R.EnergyRate}}};
    for (const auto& [Number, Value] : Inputs) {
        C.SetValue(Number, Value);
        C.ShowCurrentValue(Number);
    }
    ControlsToEditor();
    // Loading is not a modification, so the flag is cleared after all fields are set.
    State.ProjectModified = false;
    // A negative file project type keeps the current project type.
    if (R.FileProjectType >= 0)
        State.ProjectType = R.FileProjectType;
    UpdateProjectNode();
    // Needed because the blocked writes above did not refresh the memo.
    FillPrepForMemo();
}

void TFanForm::Update_System_Counter() {
    SystemCounterLabel->setText(QString::number(State.GetSystemCount()));
}

void TFanForm::Transfer_Record_To_System(int System) {
    ControlsToEditor();
    // If the editor cannot load the system, the screen is left as it was.
    if (!SystemEditor.Transfer_Record_To_System(System))
        return;
    SystemEditor.Set_Fields(0);
    EditorToControls();
}

TWizardValues TFanForm::Values() const {
    TWizardValues V;
    const auto Text = [](const QLineEdit* Edit) { return Edit->text().toStdString(); };
    V.ProjectName = Text(ProjectName);
    V.Contact = Text(ContactFor);
    V.Company = Text(CompanyFor);
    V.Title = Text(TitleFor);
    V.Address = Text(AddressFor);
    V.City = Text(CityFor);
    V.State = Text(StateFor);
    V.Zip = Text(ZipFor);
    V.Country = Text(CountryFor);
    V.TelArea = Text(AreaCodeFor);
    V.TelNumber = Text(TelFor);
    V.Fax = Text(FaxFor);
    V.Email = Text(EmailFor);
    V.UtilityName = Text(UtilityName);
    const TParameterCatalogue& C = State.Catalogue;
    // Reads an edit's number, using the catalogue value when the text cannot be read, and rounds
    // it to float precision, the precision the project record keeps these rates in.
    const auto Input = [&C](int Number) {
        return static_cast<double>(static_cast<float>(C.ReadEditReal(Number, C.GetValue(Number))));
    };
    V.EnergyRate = Input(InputNumber::EnergyRate);
    V.AlternateRate = Input(InputNumber::AlternateRate);
    V.DemandCharge = Input(InputNumber::DemandCharge);
    V.UtilityRebate = Input(InputNumber::UtilityRebate);
    // Any index after the first counts as demand unit 1.
    V.DemandUnit = KvaKw->currentIndex() > 0 ? 1 : 0;
    V.UtilityRebateOneTime = Incentive01->isChecked() ? 1 : 0;
    return V;
}

void TFanForm::RestoreStep2Click() {
    // Restores step 2's defaults: one-time rebate, first demand unit, no utility name, and the
    // catalogue default of each listed input.
    SetChecked(Incentive01, true);
    SetChecked(Incentive02, false);
    SelectIndex(KvaKw, 0);
    UtilityName->clear();
    TParameterCatalogue& C = State.Catalogue;
    for (int Number : {5, 6, 13, 7, 4}) {
        C.SetValue(Number, C.GetDefault(Number));
        C.ShowCurrentValue(Number);
    }
    ControlsToEditor();
    // Unlike loading, a restore is a change the user made, so the project is marked modified.
    State.ProjectModified = true;
}

// ---------------------------------------------------------------------------------------------
// Systems tree.

QString TFanForm::ProjectRootText() const {
    // An empty project name shows a placeholder on the tree's root.
    return ProjectName->text().isEmpty() ? QStringLiteral("Project: <No Name>")
                                         : ProjectName->text();
}

void TFanForm::RebuildSystemsTree() {
    // Filling keeps clearing and refilling from running TreeSelectionChanged.
    Filling = true;
    tvwSystems->clear();
    auto* Root = new QTreeWidgetItem(tvwSystems, QStringList(ProjectRootText()));
    Root->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    QStringList Categories;
    // The category nodes are the application types 0 to 2 in order, so a category's child index
    // equals its type; AddSystemNode, UpdateSystem and TreeSelectionChanged rely on this. A
    // multi-system project without systems gets a single "No Systems Defined" node instead.
    if (!IsMulti() || State.GetSystemCount() > 0)
        for (int Type = 0; Type <= 2; ++Type)
            Categories << Q(TSystemTexts::ApplicationTypeName(Type) + " Systems");
    else
        Categories << QStringLiteral("No Systems Defined");
    for (const QString& Category : Categories)
        (new QTreeWidgetItem(Root, QStringList(Category)))
            ->setIcon(0, style()->standardIcon(QStyle::SP_DirIcon));
    tvwSystems->expandItem(Root);
    tvwSystems->setCurrentItem(Root);
    Filling = false;
}

void TFanForm::AddSystemNode(int Number, bool Selected) {
    const TOrvEnergySystemAnalysis* S = State.Analysis.System(Number);
    QTreeWidgetItem* Root = tvwSystems->topLevelItem(0);
    // Missing systems, a missing root, types without a category node and systems with an empty
    // display name get no node.
    if (S == nullptr || Root == nullptr)
        return;
    const int Category = S->GetApplicationType();
    if (Category < 0 || Category >= Root->childCount())
        return;
    const std::string Text = TSystemTexts::SystemDisplayName(State, Number);
    if (Text.empty())
        return;
    auto* Item = new QTreeWidgetItem(Root->child(Category), QStringList(Q(Text)));
    Item->setIcon(0, SystemIcon);
    // The system number is stored in the node and read back by TSystemsTree::SystemOf.
    Item->setData(0, TSystemsTree::SystemRole, Number);
    Root->child(Category)->setExpanded(true);
    if (Selected) {
        // The caller's Filling state is restored, so a caller that already set it keeps it set.
        const bool WasFilling = Filling;
        Filling = true;
        tvwSystems->setCurrentItem(Item);
        Filling = WasFilling;
    }
}

void TFanForm::LoadSystemsTree() {
    RebuildSystemsTree();
    const int Count = State.GetSystemCount();
    // The last system becomes the selected one; with no systems the selection is left unchanged.
    if (Count > 0)
        State.SelectedSystem = Count;
    Filling = true;
    for (int n = 1; n <= Count; ++n)
        AddSystemNode(n, n == State.SelectedSystem);
    Filling = false;
    // One selection refresh after all nodes are added, instead of one per node.
    TreeSelectionChanged();
}

void TFanForm::TreeSelectionChanged() {
    // The selection is cleared first and set again only for a valid system node, so category and
    // root nodes leave no system selected.
    State.SelectedSystem = -1;
    QTreeWidgetItem* Item = tvwSystems->currentItem();
    if (Item == nullptr) {
        RefreshDefinedSystems();
        return;
    }
    // The root, or a category while there are no systems, shows only the navigation tab.
    QWidget* Active = ttsNavigation;
    std::vector<QWidget*> Visible;
    QTreeWidgetItem* Root = tvwSystems->topLevelItem(0);
    if (tvwSystems->IsSystemNode(Item)) {
        Visible = {ttsMainSystemData, ttsDutyCycleData};
        // A system node keeps the duty cycle tab when it was already open; otherwise the main data
        // tab.
        Active =
            tpcSystems->currentWidget() == ttsDutyCycleData ? ttsDutyCycleData : ttsMainSystemData;
        const int Number = TSystemsTree::SystemOf(Item);
        if (Number >= 1 && Number <= State.GetSystemCount()) {
            ControlsToEditor();
            // The editor fills the system's data texts and tells which optional lines apply to it.
            const TMainSystemDataLines Lines = SystemEditor.UpdateMainSystemData(Number);
            for (QWidget* W : MinHeadLine)
                W->setVisible(Lines.MinimumHead);
            for (QWidget* W : FlowControlLine)
                W->setVisible(Lines.FlowControl);
            for (QWidget* W : DaysWeeksLines)
                W->setVisible(Lines.DaysAndWeeks);
            State.SelectedSystem = Number;
        }
        // The parent's index among the root's children is the application type.
        SystemEditor.Set_Application_Type(Root->indexOfChild(Item->parent()));
        EditorToControls();
    } else if (Item->parent() != nullptr && State.GetSystemCount() > 0) {
        // A category node shows the totals of its application type under a tab title naming the
        // type.
        const int Category = Root->indexOfChild(Item);
        Active = ttsApplTypeAggr;
        tpcSystems->setTabText(tpcSystems->indexOf(ttsApplTypeAggr),
                               Q(TSystemTexts::ApplicationTypeName(Category) + " Systems:"));
        UpdateSystemsAggregates(Category);
        ControlsToEditor();
        SystemEditor.Set_Application_Type(Category);
        EditorToControls();
    }
    // Only the active tab and those listed for system nodes stay visible.
    for (int i = 0; i < tpcSystems->count(); ++i) {
        QWidget* Tab = tpcSystems->widget(i);
        tpcSystems->setTabVisible(
            i, Tab == Active || std::find(Visible.begin(), Visible.end(), Tab) != Visible.end());
    }
    if (tpcSystems->currentWidget() != Active)
        tpcSystems->setCurrentWidget(Active);
    RefreshDefinedSystems();
}

void TFanForm::UpdateSystemsAggregates(int Category) {
    // Totals of the category's systems, formatted with the project's power unit.
    const auto [Count, Power] = State.ApplicationTypeTotals(Category);
    Texts.SetResultText(TResultText::ApplicationTypeSystems, FormatPlainValue(Count));
    Texts.SetResultText(TResultText::ApplicationTypePower,
                        FormatPlainValue(Power, {}, GetPowerUnits(State)));
    RefreshResultLabels();
}

void TFanForm::RefreshDefinedSystems() {
    // The combo is rebuilt from the tree with signals blocked and stays hidden when the project
    // has no systems.
    const QSignalBlocker Block(cboDefinedSystems);
    cboDefinedSystems->clear();
    cboDefinedSystems->hide();
    if (State.GetSystemCount() < 1)
        return;
    const int Current = TSystemsTree::SystemOf(tvwSystems->currentItem());
    int Selected = 0;
    // Entries follow the tree's display order; the current tree node's system becomes current, or
    // the first entry when the current node is no listed system.
    for (QTreeWidgetItemIterator It(tvwSystems); *It; ++It)
        if (tvwSystems->IsSystemNode(*It)) {
            const int Number = TSystemsTree::SystemOf(*It);
            if (Number == Current)
                Selected = cboDefinedSystems->count();
            cboDefinedSystems->addItem((*It)->text(0), Number);
        }
    cboDefinedSystems->setCurrentIndex(Selected);
    cboDefinedSystems->show();
}

void TFanForm::UpdateProjectNode() {
    // Only the root caption is updated; the tree is not rebuilt.
    if (QTreeWidgetItem* Root = tvwSystems->topLevelItem(0))
        Root->setText(0, ProjectRootText());
}

bool TFanForm::RequireSystems(int Mode) {
    // Single-system projects and projects with systems pass; otherwise mode 1 informs, mode 2
    // offers to open the editor for a new system, and any other mode stays silent.
    if (!IsMulti() || State.GetSystemCount() > 0)
        return true;
    if (Mode == 1) {
        Messages.Info("No systems have been defined");
    } else if (Mode == 2 &&
               Messages.Confirm("This project does not contain any systems, would you like to "
                                "add a system to the active project?")) {
        EditingSystem = false;
        ShowSystemEditor();
    }
    return false;
}

bool TFanForm::RequireSelectedSystem(bool WithMessage) {
    // SelectedSystem is -1 whenever no system node is current, so any positive number counts as
    // selected.
    if (State.SelectedSystem > 0)
        return true;
    if (WithMessage)
        Messages.Info("Please select a system by clicking on the \"System Name\"");
    return false;
}

void TFanForm::SelectSystem(int Number) {
    // An unknown number is ignored and the selection stays.
    QTreeWidgetItem* Node = tvwSystems->FindSystemNode(Number);
    if (Node == nullptr)
        return;
    Filling = true;
    tvwSystems->setCurrentItem(Node);
    Filling = false;
    TreeSelectionChanged();
}

void TFanForm::AddSystemFromTree() {
    // The editor opens for a new system, with the Add System bar.
    EditingSystem = false;
    ShowSystemEditor();
}

void TFanForm::bibAddSystemClick() {
    ControlsToEditor();
    // The system is added only with a valid duty cycle.
    const bool Ok = SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok || !AddSystem())
        return;
    ShowProjectOverview();
    State.ProjectModified = true;
}

bool TFanForm::AddSystem() {
    const int Count = State.GetSystemCount();
    // MaxSystems limits the project; the warning leaves everything unchanged.
    if (Count >= MaxSystems) {
        Messages.Warning("Maximum number of systems reached.");
        return false;
    }
    // With 3 systems the new one is number 4, stored from the editor's current values.
    const int Number = Count + 1;
    State.SetSystemCount(Number);
    State.SelectedSystem = Number;
    ControlsToEditor();
    SystemEditor.Update_Record_System(Number);
    // The first system replaces the "No Systems Defined" node with the category nodes before its
    // node is added.
    if (Number == 1)
        RebuildSystemsTree();
    AddSystemNode(Number, true);
    TreeSelectionChanged();
    Update_System_Counter();
    return true;
}

void TFanForm::CopySelectedSystem() {
    if (!RequireSystems(1) || !RequireSelectedSystem(true))
        return;
    // CopySystem returns the new number, or 0 when no copy was made, which is reported as the
    // system limit.
    const int Number = State.CopySystem(State.SelectedSystem);
    if (Number == 0) {
        Messages.Warning("Maximum number of systems reached.");
        return;
    }
    State.SelectedSystem = Number;
    AddSystemNode(Number, true);
    TreeSelectionChanged();
    Update_System_Counter();
    State.ProjectModified = true;
}

void TFanForm::EditSelectedSystem(bool WithMessages) {
    // A single-system project has only the editor to show.
    if (!IsMulti()) {
        ShowSystemEditor();
        return;
    }
    if (!RequireSystems(WithMessages ? 2 : 0) || !RequireSelectedSystem(WithMessages))
        return;
    ControlsToEditor();
    // The stored system is loaded into the editor so the user edits its saved values.
    SystemEditor.Transfer_Record_To_System(State.SelectedSystem);
    SystemEditor.Set_Fields(0);
    EditorToControls();
    // EditingSystem makes ShowSystemEditor offer Update System and makes leaving step 3 ask about
    // changes.
    EditingSystem = true;
    ShowSystemEditor();
}

void TFanForm::UpdateSystem(int Number) {
    ControlsToEditor();
    // The editor's values are stored under the same number.
    SystemEditor.Update_Record_System(Number);
    QTreeWidgetItem* Node = tvwSystems->FindSystemNode(Number);
    QTreeWidgetItem* Root = tvwSystems->topLevelItem(0);
    const TOrvEnergySystemAnalysis* S = State.Analysis.System(Number);
    if (Node != nullptr && Root != nullptr && S != nullptr) {
        Filling = true;
        Node->setText(0, Q(TSystemTexts::SystemDisplayName(State, Number)));
        // A changed application type moves the node to its new category node.
        QTreeWidgetItem* Category = Root->child(S->GetApplicationType());
        if (Category != nullptr && Category != Node->parent()) {
            Node->parent()->removeChild(Node);
            Category->addChild(Node);
            Category->setExpanded(true);
        }
        tvwSystems->setCurrentItem(Node);
        Filling = false;
    }
    TreeSelectionChanged();
    Update_System_Counter();
}

void TFanForm::bibUpdateSystemClick() {
    // The update is stored only with a valid duty cycle.
    ControlsToEditor();
    const bool Ok = SystemEditor.ValidateDutyCycle(false);
    EditorToControls();
    if (!Ok)
        return;
    UpdateSystem(State.SelectedSystem);
    EditingSystem = false;
    ShowProjectOverview();
}

void TFanForm::AddSystemGoBackClick() {
    ControlsToEditor();
    // Restore discards the new system's values before going back to the overview.
    SystemEditor.RestoreButtonClick();
    EditorToControls();
    ShowProjectOverview();
}

void TFanForm::UpdateSystemGoBackClick() {
    ControlsToEditor();
    // The edits are discarded and the editor leaves editing mode before the overview returns.
    SystemEditor.RestoreButtonClick();
    EditorToControls();
    Update_System_Counter();
    EditingSystem = false;
    OverviewCloseClick();
}

void TFanForm::OverviewCloseClick() {
    ShowProjectOverview();
    // Reached from step 4's Edit/View, Go Back returns to step 4.
    if (FromSystemCalculation) {
        FromSystemCalculation = false;
        SelectPage(Step4Index);
        UpdateStepButtons();
    }
}

void TFanForm::DeleteSelectedSystem() {
    if (!RequireSystems(1) || !RequireSelectedSystem(true))
        return;
    // Nothing is deleted without confirmation.
    if (!Messages.Confirm("Delete system?"))
        return;
    const int Selected = State.SelectedSystem;
    const int Count = State.GetSystemCount();
    if (!State.DeleteSystem(Selected))
        return;
    Filling = true;
    // Example: deleting system 2 of 4 removes its node, then node 3 becomes 2 and node 4 becomes
    // 3; going upward matters, since going downward would leave two nodes numbered 3 for the
    // search.
    delete tvwSystems->FindSystemNode(Selected);
    // Later systems moved down one slot; their nodes keep their place and caption.
    for (int k = Selected + 1; k <= Count; ++k)
        if (QTreeWidgetItem* Node = tvwSystems->FindSystemNode(k))
            Node->setData(0, TSystemsTree::SystemRole, k - 1);
    Filling = false;
    Update_System_Counter();
    State.ProjectModified = true;
    // Systems remain, so only the selection is refreshed.
    if (Count - 1 > 0) {
        TreeSelectionChanged();
        return;
    }
    // The last system is gone: the tree goes back to its empty form and the results are cleared.
    RebuildSystemsTree();
    TreeSelectionChanged();
    Texts.ClearResultTexts();
    RefreshResultLabels();
}

void TFanForm::SystemCalculationFromTree() {
    if (!RequireSelectedSystem(true))
        return;
    ControlsToEditor();
    // The stored system is loaded and calculated, so the results show its saved values, not the
    // editor's unsaved ones.
    SystemEditor.Transfer_Record_To_System(State.SelectedSystem);
    SystemEditor.Set_Fields(0);
    EditorToControls();
    CalculateSelectedSystem();
    SelectPage(Step4Index);
    // Step 4 shows the calculation view with the help bar hidden and the standard bar.
    SetStep4Mode(3);
    SetHelpBarMode(1);
    SetButtonBarMode(3);
    SetStepButtonsMode(2);
}

void TFanForm::BuildSystemOrder() {
    if (!IsMulti()) {
        // A single-system project orders just system 1, the rest of the order zero.
        State.SystemOrder.fill(0);
        State.SystemOrder[0] = 1;
        return;
    }
    // The order is taken from the tree as the user arranged it.
    State.SetSaveSystemOrder(tvwSystems->SystemsInDisplayOrder());
}

void TFanForm::BuildReportSystemOrder() {
    // The order is cleared first; a multi-system project without systems keeps it all zero.
    State.SystemOrder.fill(0);
    if (!IsMulti()) {
        State.SystemOrder[0] = 1;
        return;
    }
    if (State.GetSystemCount() < 1)
        return;
    std::size_t k = 0;
    // Systems beyond the order's size are left out.
    for (int Number : tvwSystems->SystemsInDisplayOrder())
        if (k < State.SystemOrder.size())
            State.SystemOrder[k++] = Number;
}

// ---------------------------------------------------------------------------------------------
// Results and graphs.

void TFanForm::ShowSystemResults(int SystemNumber, int PresentCase) {
    TResultTextOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.Separators = Separators;
    // The results code calls back into FillGraphs, so charts are built from the same calculation
    // as the texts.
    Options.FillGraphs = [this](int System) { FillGraphs(System); };
    dravent::ShowSystemResults(Texts, State, Options, SystemNumber, PresentCase);
    RefreshResultLabels();
}

void TFanForm::RefreshResultLabels() {
    for (const auto& [Name, Label] : ResultLabels) {
        const TLabelText* Text = Texts.FindLabel(Name);
        // Labels with no text in Texts keep what they show.
        if (Text == nullptr)
            continue;
        const QString Value = Q(Text->Text);
        if (Label->text() != Value)
            Label->setText(Value);
        SetLabelColour(Label, Text->Colour);
    }
    // The later rebate years appear only when the results say so.
    pnlStp4_SystCalc_UtilRebt->setVisible(Texts.GetUtilityRebateRowVisible());
}

void TFanForm::FillGraphs(int System) {
    const std::optional<TGraphInput> Input = CollectGraphInput(State.Analysis, System, 3);
    // Without graph input the previous GraphSet and charts remain.
    if (!Input)
        return;
    TGraphTexts GraphTexts;
    GraphTexts.SystemId = Texts.GetText(TResultText::SystemId);
    GraphTexts.FlowControlName = Texts.GetText(TResultText::FlowType);
    GraphTexts.ApplicationTypeName = Texts.GetText(TResultText::SystemType);
    GraphTexts.ProjectName = ProjectName->text().toStdString();
    TGraphOptions Options;
    Options.AutoPowerUnit = Session.Settings.AutoPowerUnit;
    Options.MetricUnits = State.MetricUnits;
    Options.CurrencySymbol = State.CurrencySymbol;
    // All graphs are rebuilt at once and then pushed to every view.
    GraphSet = BuildGraphs(*Input, GraphTexts, Options);
    RefreshCharts();
}

void TFanForm::RefreshCharts() {
    for (std::size_t i = 0; i < ChartViews.size(); ++i) {
        int AxisItem = -1;
        // Only the payback views 1 and 6 have an X-axis choice; the other views get -1.
        if (i == 1 || i == 6)
            AxisItem = (i == 1 ? YearsCombo : YearsCombo2)->currentIndex();
        SetChartViewData(ChartViews[i], ChartOfView(GraphSet, static_cast<int>(i)),
                         std::max(0, ValueLists[i]->currentIndex()), AxisItem);
    }
    // The duty chart on step 3's project panel is drawn from the same GraphSet.
    SetChartViewData(chtDutyCycle, GraphSet.chtDutyCycle);
}

std::array<TChartViewChoices, 8> TFanForm::ChartChoices() const {
    std::array<TChartViewChoices, 8> Choices{};
    for (std::size_t i = 0; i < ViewPictures.size(); ++i) {
        // Choices are indexed by picture number, not view index, so every ViewPictures value must
        // be below 8; entries without a view keep their defaults.
        TChartViewChoices& C = Choices[static_cast<std::size_t>(ViewPictures[i])];
        C.ValueChoice = std::max(0, ValueLists[i]->currentIndex());
        if (i == 1 || i == 6)
            C.BottomMaximum =
                PaybackAxisMaximum((i == 1 ? YearsCombo : YearsCombo2)->currentIndex());
    }
    return Choices;
}

void TFanForm::ShowGraphTab(int Tab) {
    GraphControl->setCurrentIndex(Tab);
    SetContentMode(2);
}

void TFanForm::ShowProjectGraph() {
    // With no systems, the user may be offered to add one instead.
    if (!RequireSystems(2))
        return;
    // The selected system is calculated before the project payback panel is shown.
    CalculateSelectedSystem();
    SetContentMode(1);
}

void TFanForm::GraphGoBackClick() {
    SetContentMode(3);
}

void TFanForm::PrintGraphClick() {
    // Only meaningful while a graph panel is showing: mode 2 prints the current graph tab, mode 1
    // the project payback view.
    if (ModeContent != 1 && ModeContent != 2)
        return;
    QWidget* View = ModeContent == 2
                        ? ChartViews[static_cast<std::size_t>(GraphControl->currentIndex())]
                        : ChartViews[6];
    QPrinter Printer;
    Printer.setPageOrientation(QPageLayout::Landscape);
    QPrintDialog Dialog(&Printer, this);
    // A cancelled print dialog prints nothing.
    if (Dialog.exec() != QDialog::Accepted)
        return;
    QPainter Painter(&Printer);
    // The chart is painted to fill the printer's viewport in landscape.
    PaintChartView(View, Painter, Painter.viewport());
}

// ---------------------------------------------------------------------------------------------
// Report page.

void TFanForm::LoadReportOptions() {
    TReg& Reg = Session.Reg;
    const char* Section = SettingsSection::ReportChoices;
    for (std::size_t i = 0; i < GraphChoices.size(); ++i)
        GraphChoices[i]->setChecked(Reg.ReadBool(Section, ReportChoiceKey::Graphs[i], true));
    Page_R2->setChecked(Reg.ReadBool(Section, ReportChoiceKey::Page2, true));
    Page_R1->setChecked(Reg.ReadBool(Section, ReportChoiceKey::EstimationPage, false));
    Page_R2b->setChecked(Reg.ReadBool(Section, ReportChoiceKey::Page2B, true));
    Page_R2c->setChecked(Reg.ReadBool(Section, ReportChoiceKey::Page2C, true));
    // Called directly because toggled fires only when a state changes, and loaded values may match
    // the current ones.
    ReportPageChoice();
    IntroScreen->setChecked(Session.Settings.ShowIntroduction);
}

void TFanForm::SaveReportOptions() {
    TReg& Reg = Session.Reg;
    const char* Section = SettingsSection::ReportChoices;
    for (std::size_t i = 0; i < GraphChoices.size(); ++i)
        Reg.WriteBool(Section, ReportChoiceKey::Graphs[i], GraphChoices[i]->isChecked());
    Reg.WriteBool(Section, ReportChoiceKey::EstimationPage, Page_R1->isChecked());
    Reg.WriteBool(Section, ReportChoiceKey::Page2, Page_R2->isChecked());
    Reg.WriteBool(Section, ReportChoiceKey::Page2B, Page_R2b->isChecked());
    Reg.WriteBool(Section, ReportChoiceKey::Page2C, Page_R2c->isChecked());
    // The introduction setting is held in the session and in the program section of the settings.
    Session.Settings.ShowIntroduction = IntroScreen->isChecked();
    Reg.WriteBool(SettingsSection::Program, ProgramKey::ShowIntroduction,
                  Session.Settings.ShowIntroduction);
}

void TFanForm::ReportPageChoice() {
    // Graph and section choices apply only to the full report, so they are disabled for the single
    // estimation page.
    const bool Full = Page_R2->isChecked();
    for (QCheckBox* Box : GraphChoices)
        Box->setEnabled(Full);
    Page_R2b->setEnabled(Full);
    Page_R2c->setEnabled(Full);
}

void TFanForm::ReportSectionToggled(QCheckBox* Toggled) {
    // At least one section stays checked: unchecking System Data while Chart Pages is already off
    // checks Chart Pages again and explains why.
    if (Page_R2b->isChecked() || Page_R2c->isChecked())
        return;
    (Toggled == Page_R2b ? Page_R2c : Page_R2b)->setChecked(true);
    Messages.Info("At least one report section has to be selected.");
}

} // namespace dravent::gui
