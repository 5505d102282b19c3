#include "dialogs/ProgramSetupDialog.h"
#include "widgets/ScreenFit.h"

#include "dialogs/EconomicsSetupPage.h"
#include "widgets/WidgetHelpers.h"

#include "dialogs/CompanyLogoDialog.h"
#include "dialogs/ProxyForm.h"
#include "dialogs/SetupEditText.h"
#include "engine/FlowControlMethods.h"
#include "platform/QtLocaleSeparators.h"
#include "project/UnitConversion.h"
#include "report/ResultFormats.h"
#include "util/NumberFormat.h"
#include "widgets/EconomicsInputsEdits.h"
#include "widgets/NumberField.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstdlib>

namespace dravent::gui {

namespace {

constexpr int MemoLength = 240;
constexpr int TitleLength = 25;

/// Texts that reach the project file must not hold "=", "[" or "]".
QValidator* FileTextValidator(QObject* Parent) {
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^=\\[\\]]*")),
                                           Parent);
}

QString FlowText(int Point) {
    return QStringLiteral("%1%").arg(PointFlowLabel(Point));
}

QLabel* NewLabel(const QString& Text, QWidget* Parent, QWidget* Buddy = nullptr) {
    auto* Label = new QLabel(Text, Parent);
    Label->setTextFormat(Qt::PlainText);
    if (Buddy != nullptr)
        Label->setBuddy(Buddy);
    return Label;
}

QCheckBox* NewCheck(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Box = new QCheckBox(Text, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

QRadioButton* NewRadio(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Button = new QRadioButton(Text, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    return Button;
}

QPushButton* NewButton(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Button = new QPushButton(Text, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    Button->setAutoDefault(false);
    return Button;
}

/// A memo of at most `MaxLength` characters; Tab moves on rather than typing a tab.
QPlainTextEdit* NewMemo(const char* Name, QWidget* Parent) {
    auto* Memo = new QPlainTextEdit(Parent);
    Memo->setObjectName(QString::fromLatin1(Name));
    Memo->setTabChangesFocus(true);
    QObject::connect(Memo, &QPlainTextEdit::textChanged, Memo, [Memo] {
        const QString Text = Memo->toPlainText();
        if (Text.size() <= MemoLength)
            return;
        QTextCursor Cursor = Memo->textCursor();
        const int Position = std::min(Cursor.position(), MemoLength);
        Memo->setPlainText(Text.left(MemoLength));
        Cursor = Memo->textCursor();
        Cursor.setPosition(Position);
        Memo->setTextCursor(Cursor);
    });
    return Memo;
}

std::string S(const QString& Text) {
    return Text.toStdString();
}

/// Factor edits in the order of `Co2FactorInputs` and the fuel each belongs to.
struct FactorRow {
    const char* Button;
    const char* Caption;
    const char* Edit;
    int Factor; // index into Co2FactorInputs
};
constexpr FactorRow FactorRows[] = {
    {"Cfp01", "Coal", "CfpLbs1", 1},
    {"Cfp02", "Natural Gas", "CfpLbs2", 2},
    {"Cfp03", "Oil", "CfpLbs3", 3},
    {"Cfp04", "User defined", "CfpLbs", 0},
};

} // namespace

TProgramSetupDialog::TProgramSetupDialog(TProgramSession& Sess, TUserMessages& M,
                                         TSecretStore* Secrets, TFileDialogs& FileDialogs,
                                         QWidget* Parent)
    : QDialog(Parent), Session(Sess), Messages(M),
      Setup(Sess.State, Sess.Reg, Sess.Curves, Sess.Settings, Sess.Loader),
      Separators(SeparatorsOfLocale(QLocale())) {
    setObjectName(QStringLiteral("Multip"));
    setWindowTitle(QStringLiteral("Program Setup"));
    Session.Curves.SetLocaleSeparators(Separators.Decimal, Separators.Thousand);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setAccessibleName(QStringLiteral("Program setup pages"));
    PageControl1->setUsesScrollButtons(false); // every page's tab in sight
    PageControl1->addTab(BuildPreferences(), QStringLiteral("Preferences"));
    PageControl1->addTab(BuildEfficiencySetup(), QStringLiteral("Efficiency Setup"));
    PageControl1->addTab(BuildCustomEfficiency(), QStringLiteral("Custom Efficiency"));
    PageControl1->addTab(BuildCarbonFootprint(), QStringLiteral("Carbon Footprint"));
    PageControl1->addTab(BuildReportLayout(), QStringLiteral("Report Layout"));
    EconomicsPage = new TEconomicsSetupPage(Messages);
    PageControl1->addTab(EconomicsPage, QStringLiteral("Economics"));

    auto* GoBack = NewButton("GoBack_Button", QStringLiteral("&Go Back"), this);
    auto* Next = NewButton("NextButton", QStringLiteral("&Next Page"), this);
    auto* Ok = NewButton("SelectBtn", QStringLiteral("&Ok"), this);
    Ok->setDefault(true);
    auto* Cancel = NewButton("Cancel_Button", QStringLiteral("&Cancel"), this);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(GoBack);
    Buttons->addWidget(Next);
    Buttons->addStretch();
    Buttons->addWidget(Ok);
    Buttons->addWidget(Cancel);

    // What a number field did with a typed value, in words, under the pages.
    MessageLine = new QLabel(this);
    MessageLine->setObjectName(QStringLiteral("SetupMessage"));
    MessageLine->setTextFormat(Qt::PlainText);
    MessageLine->setWordWrap(true);
    MessageLine->setAccessibleName(QStringLiteral("Message"));
    connect(EconomicsPage->Edits(), &TEconomicsInputsEdits::Notice, MessageLine, &QLabel::setText);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(PageControl1);
    Layout->addWidget(MessageLine);
    Layout->addLayout(Buttons);

    connect(GoBack, &QPushButton::clicked, this, &TProgramSetupDialog::ShowPreviousPage);
    connect(Next, &QPushButton::clicked, this, &TProgramSetupDialog::ShowNextPage);
    connect(Ok, &QPushButton::clicked, this, &TProgramSetupDialog::SaveAndClose);
    connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);

    Logo = new TCompanyLogoDialog(Messages, FileDialogs, this);
    Proxy = new TProxyForm(Session, Messages, Secrets, this);

    if (!Session.Curves.BindEfficiencyEdits(this)) {
        Messages.Error("Multip.FormCreate(): InitializeControlArrays() Failed");
        std::exit(EXIT_FAILURE);
    }
    L3->setChecked(true);
    PageControl1->setCurrentIndex(0);
}

TProgramSetupDialog::~TProgramSetupDialog() = default;

QLineEdit* TProgramSetupDialog::NewNumberEdit(QWidget* Parent, const QString& Name,
                                              const QString& Accessible, int Input) {
    auto* Edit = new TNumberField(Separators, Parent);
    Edit->setObjectName(Name);
    Edit->setAccessibleName(Accessible);
    Edit->setProperty("input", Input);
    Edit->setAlignment(Qt::AlignLeft);
    Edit->SetSignAllowed(false);
    NumberFields.append(Edit);
    connect(Edit, &TNumberField::Notice, this, [this](const QString& Words) {
        if (MessageLine != nullptr)
            MessageLine->setText(Words);
    });
    connect(Edit, &QLineEdit::editingFinished, this,
            [this, Edit, Input] { NumberExit(Edit, Input); });
    return Edit;
}

QWidget* TProgramSetupDialog::BuildPreferences() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("ctsPreferences"));

    L2 = NewCheck("L2", QStringLiteral("Project introduction screen"), Page);
    L3 = NewCheck("L3", QStringLiteral("Display payback values per year cumulative"), Page);
    L4 = NewCheck("L4", QStringLiteral("Automatic power unit selection kW / MW "), Page);
    L50 = NewCheck("L50", QStringLiteral("Check for updates"), Page);
    L1 = NewCheck("L1", QStringLiteral("Welcome message"), Page);
    L1->setVisible(false);

    Units = new QGroupBox(QStringLiteral(" Power Units "), Page);
    Units->setObjectName(QStringLiteral("Units"));
    Kw = NewRadio("Kw", QStringLiteral("kW"), Units);
    Hp = NewRadio("Hp", QStringLiteral("HP"), Units);
    auto* UnitsLayout = new QHBoxLayout(Units);
    UnitsLayout->addWidget(Kw);
    UnitsLayout->addWidget(Hp);
    UnitsLayout->addStretch();

    Currency = new QGroupBox(QStringLiteral(" Currency "), Page);
    Currency->setObjectName(QStringLiteral("Currency"));
    CurrencyButtons = new QButtonGroup(Currency);
    auto* CurrencyLayout = new QGridLayout(Currency);
    const char* CurrencyNames[] = {"Cur001", "Cur002", "Cur003", "Cur004"};
    const QString CurrencyTexts[] = {QStringLiteral("\u20AC, Euro"), QStringLiteral("$, Dollar"),
                                     QStringLiteral("\u00A3, Pound Sterling"),
                                     QStringLiteral("User defined currency")};
    for (int i = 0; i < 4; ++i) {
        auto* Button = NewRadio(CurrencyNames[i], CurrencyTexts[i], Currency);
        CurrencyButtons->addButton(Button, i);
        CurrencyLayout->addWidget(Button, i, 0);
    }
    CurrCustom = new QLineEdit(Currency);
    CurrCustom->setObjectName(QStringLiteral("CurrCustom"));
    CurrCustom->setMaxLength(3);
    CurrCustom->setValidator(FileTextValidator(CurrCustom));
    CurrCustom->setAccessibleName(QStringLiteral("User defined currency symbol"));
    CurrencyLayout->addWidget(CurrCustom, 3, 1);
    CurrencyLayout->addWidget(NewLabel(QStringLiteral("(Max 3.)"), Currency), 3, 2);
    CurrencyLayout->setColumnStretch(3, 1);

    auto* Measurement =
        new QGroupBox(QStringLiteral(" Measurement / Weight / Pressure Units "), Page);
    Measurement->setObjectName(QStringLiteral("Measurement"));
    Metric = NewRadio("Metric", QStringLiteral("Metric Units (cm, m, kg, ton, Pa)"), Measurement);
    English =
        NewRadio("English", QStringLiteral("Imperial / English Units (inch, ft, lb, ton, in.wg)"),
                 Measurement);
    auto* MeasurementLayout = new QVBoxLayout(Measurement);
    MeasurementLayout->addWidget(Metric);
    MeasurementLayout->addWidget(English);
    // On the change of state, so keys and screen readers switch the units as a click does.
    connect(Metric, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            UseMetricUnits();
    });
    connect(English, &QRadioButton::toggled, this, [this](bool On) {
        if (On)
            UseEnglishUnits();
    });

    auto* Url = new QLabel(QStringLiteral("<a href=\"proxy\">Use Proxy Server</a>"), Page);
    Url->setObjectName(QStringLiteral("Url"));
    Url->setTextFormat(Qt::RichText);
    Url->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    Url->setFocusPolicy(Qt::StrongFocus);
    Url->setAccessibleName(QStringLiteral("Use Proxy Server"));
    connect(Url, &QLabel::linkActivated, this, [this](const QString&) { ShowProxySettings(); });

    auto* Note = NewLabel(
        QStringLiteral(
            "Power Units and Currency can only be changed when there is no active project."),
        Page);
    Note->setWordWrap(true);

    auto* Layout = new QVBoxLayout(Page);
    for (QWidget* W :
         {static_cast<QWidget*>(L2), static_cast<QWidget*>(L3), static_cast<QWidget*>(L4),
          static_cast<QWidget*>(L50), static_cast<QWidget*>(L1)})
        Layout->addWidget(W);
    auto* Groups = new QHBoxLayout;
    Groups->addWidget(Units);
    Groups->addWidget(Currency, 1);
    Layout->addLayout(Groups);
    Layout->addWidget(Measurement);
    Layout->addWidget(Url, 0, Qt::AlignLeft);
    Layout->addWidget(Note);
    Layout->addStretch();
    return Page;
}

QWidget* TProgramSetupDialog::BuildEfficiencySetup() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("ctsEfficiencySetup"));
    auto* Grid = new QGridLayout;
    Grid->addWidget(NewLabel(QStringLiteral("Flow"), Page), 0, 0);

    struct Column {
        int Kind;
        const char* Title;
        const char* SelectName;
    };
    const Column Columns[] = {
        {SettingKind::Drive, "VFD / Inverter", nullptr},
        {SettingKind::InletVane, "Inlet Vane", "InletVaneSelect"},
        {SettingKind::OutletDamper, "Outlet Damper", "DamperSelect"},
        {SettingKind::ThrottlingValve, "Throttling Valve", "ValveSelect"},
    };
    for (int p = 1; p <= 10; ++p)
        Grid->addWidget(NewLabel(FlowText(p), Page), p, 0);
    // Reading order: one column after the other.
    for (int c = 0; c < 4; ++c) {
        const Column& Col = Columns[c];
        const TEfficiencySetupRecord Record =
            EfficiencySettingsOf(Col.Kind).value_or(TEfficiencySetupRecord{});
        const QString Title = QString::fromLatin1(Col.Title);
        Grid->addWidget(NewLabel(Title, Page), 0, c + 1);
        for (int p = 1; p <= 10; ++p) {
            const QString Name = Q(PointEditName(Record.EditPattern, p));
            QLineEdit* Edit = NewNumberEdit(
                Page, Name, QStringLiteral("%1 efficiency at %2 flow").arg(Title, FlowText(p)),
                Record.ParameterNumbers[p - 1]);
            Grid->addWidget(Edit, p, c + 1);
            if (Col.Kind == SettingKind::Drive && p > 1) {
                // One drive efficiency for every point: the other nine follow the first.
                Edit->setVisible(false);
                HiddenDriveEdits[p - 2] = Edit;
            } else if (Col.Kind == SettingKind::Drive) {
                VfdE100 = Edit;
                VfdE100->setAccessibleName(QStringLiteral("VFD / Inverter efficiency"));
            }
        }
        if (Col.SelectName != nullptr) {
            QCheckBox* Box = NewCheck(Col.SelectName, QStringLiteral("Selected"), Page);
            Box->setAccessibleName(Title + QStringLiteral(" selected"));
            Box->setVisible(false);
            Grid->addWidget(Box, 11, c + 1);
            if (Col.Kind == SettingKind::InletVane)
                InletVaneSelect = Box;
            else if (Col.Kind == SettingKind::OutletDamper)
                DamperSelect = Box;
            else
                ValveSelect = Box;
        }
    }
    connect(VfdE100, &QLineEdit::textChanged, this, [this](const QString& Text) {
        for (QLineEdit* Edit : HiddenDriveEdits)
            Edit->setText(Text);
    });
    auto* Reset = NewButton("bibEffcSetp_Rset", QStringLiteral("&Reset"), Page);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default efficiency curves"));
    connect(Reset, &QPushButton::clicked, this, &TProgramSetupDialog::ResetEfficiencySetup);

    auto* Layout = new QVBoxLayout(Page);
    Layout->addLayout(Grid);
    Layout->addWidget(Reset, 0, Qt::AlignLeft);
    Layout->addStretch();
    return Page;
}

QWidget* TProgramSetupDialog::BuildCustomGroup(QWidget* Parent, int Number) {
    const QString Caption = QStringLiteral("Custom Control %1").arg(Number);
    auto* Group = new QGroupBox(Caption, Parent);
    auto* Title = new QLineEdit(Group);
    Title->setObjectName(QStringLiteral("CustomTitle%1").arg(Number));
    Title->setMaxLength(TitleLength);
    Title->setValidator(FileTextValidator(Title));
    auto* Grid = new QGridLayout(Group);
    Grid->addWidget(NewLabel(QStringLiteral("Title &%1:").arg(Number), Group, Title), 0, 0);
    Grid->addWidget(Title, 0, 1);
    const TEfficiencySetupRecord Record =
        EfficiencySettingsOf(Number == 1 ? SettingKind::Custom1 : SettingKind::Custom2)
            .value_or(TEfficiencySetupRecord{});
    for (int p = 1; p <= 10; ++p) {
        Grid->addWidget(NewLabel(FlowText(p), Group), p, 0);
        Grid->addWidget(
            NewNumberEdit(Group, Q(PointEditName(Record.EditPattern, p)),
                          QStringLiteral("%1 efficiency at %2 flow").arg(Caption, FlowText(p)),
                          Record.ParameterNumbers[p - 1]),
            p, 1);
    }
    QCheckBox* Select =
        NewCheck(Number == 1 ? "Cust1Select" : "Cust2Select", QStringLiteral("Selected"), Group);
    Select->setAccessibleName(Caption + QStringLiteral(" selected"));
    Select->setVisible(false);
    Grid->addWidget(Select, 11, 1);
    if (Number == 1) {
        CustomTitle1 = Title;
        Cust1Select = Select;
    } else {
        CustomTitle2 = Title;
        Cust2Select = Select;
    }
    return Group;
}

QWidget* TProgramSetupDialog::BuildCustomEfficiency() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("ctsCustomEfficiency"));
    auto* Groups = new QHBoxLayout;
    Groups->addWidget(BuildCustomGroup(Page, 1));
    Groups->addWidget(BuildCustomGroup(Page, 2));
    auto* Reset = NewButton("bibCustEffc_Rset", QStringLiteral("&Reset"), Page);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default custom controls"));
    connect(Reset, &QPushButton::clicked, this, &TProgramSetupDialog::ResetCustomEfficiency);
    auto* Layout = new QVBoxLayout(Page);
    Layout->addLayout(Groups);
    Layout->addWidget(Reset, 0, Qt::AlignLeft);
    Layout->addStretch();
    return Page;
}

QWidget* TProgramSetupDialog::BuildCarbonFootprint() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("ctsCarbonFootprint"));
    auto* Heading =
        NewLabel(QStringLiteral(
                     "Calculate Carbon Dioxide (CO2) savings based on electricity produced from:"),
                 Page);
    Heading->setWordWrap(true);

    auto* Grid = new QGridLayout;
    WeightLabel = NewLabel(QStringLiteral("Lbs"), Page);
    WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
    auto* Unit = new QHBoxLayout;
    Unit->addWidget(WeightLabel);
    Unit->addWidget(NewLabel(QStringLiteral("of CO2 produced per kWh"), Page));
    Unit->addStretch();
    Grid->addLayout(Unit, 0, 2);

    FuelButtons = new QButtonGroup(Page);
    for (int Row = 0; Row < 4; ++Row) {
        const FactorRow& R = FactorRows[Row];
        const QString Caption = QString::fromLatin1(R.Caption);
        auto* Button = NewRadio(R.Button, Caption, Page);
        FuelButtons->addButton(Button, Row);
        Grid->addWidget(Button, Row + 1, 0);
        if (Row == 3) {
            CfpDes = new QLineEdit(Page);
            CfpDes->setObjectName(QStringLiteral("CfpDes"));
            CfpDes->setMaxLength(12);
            CfpDes->setValidator(FileTextValidator(CfpDes));
            CfpDes->setAccessibleName(QStringLiteral("User defined fuel description"));
            Grid->addWidget(CfpDes, Row + 1, 1);
        }
        const int Input = Co2FactorInputs[R.Factor];
        FactorEdits[R.Factor] = NewNumberEdit(Page, QString::fromLatin1(R.Edit),
                                              Caption + QStringLiteral(" CO2 per kWh"), Input);
        Grid->addWidget(FactorEdits[R.Factor], Row + 1, 2);
    }
    Grid->setColumnStretch(3, 1);

    auto* Reset = NewButton("bibCrbnFtpr_Rset", QStringLiteral("&Reset"), Page);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default CO2 factors"));
    connect(Reset, &QPushButton::clicked, this, &TProgramSetupDialog::ResetCarbonFootprint);
    auto* Regions = NewButton("bibCrbnFtpr_Grid", QStringLiteral("Gr&id Region..."), Page);
    connect(Regions, &QPushButton::clicked, this, &TProgramSetupDialog::ShowGridRegions);
    // A factor typed by hand is no longer the region's.
    connect(FactorEdits[0], &QLineEdit::textEdited, this, [this] {
        if (Region)
            Region = TGridRegionChoice{};
    });

    auto* Layout = new QVBoxLayout(Page);
    Layout->addWidget(Heading);
    Layout->addLayout(Grid);
    auto* ButtonsRow = new QHBoxLayout;
    ButtonsRow->addWidget(Reset);
    ButtonsRow->addWidget(Regions);
    ButtonsRow->addStretch();
    Layout->addLayout(ButtonsRow);
    Layout->addWidget(
        NewLabel(QStringLiteral("Weight unit based on selection in preferences."), Page));
    auto* Source = NewLabel(QStringLiteral("Carbon emissions default conversion data is based on "
                                           "fuel type in Lbs of CO2 for USA."),
                            Page);
    Source->setWordWrap(true);
    Layout->addWidget(Source);
    Layout->addStretch();
    return Page;
}

QWidget* TProgramSetupDialog::BuildReportLayout() {
    auto* Page = new QWidget;
    Page->setObjectName(QStringLiteral("ctsReportLayout"));
    CompanyInfo = NewMemo("CompanyInfo", Page);
    PrBy = NewMemo("PrBy", Page);
    LogoFileN = new QLineEdit(Page);
    LogoFileN->setObjectName(QStringLiteral("LogoFileN"));
    auto* View = NewButton("VIEVLogo", QStringLiteral("&View / Select Company Logo"), Page);
    auto* Clear = NewButton("ClearButton", QStringLiteral("Cl&ear"), Page);
    connect(View, &QPushButton::clicked, this, &TProgramSetupDialog::ChooseLogo);
    connect(Clear, &QPushButton::clicked, this, &TProgramSetupDialog::ClearLogo);

    auto* Layout = new QVBoxLayout(Page);
    Layout->addWidget(NewLabel(QStringLiteral("Company &Address Information:"), Page, CompanyInfo));
    Layout->addWidget(CompanyInfo);
    Layout->addWidget(NewLabel(QStringLiteral("&Prepared By:"), Page, PrBy));
    Layout->addWidget(PrBy);
    Layout->addWidget(NewLabel(QStringLiteral("Company &logo file:"), Page, LogoFileN));
    Layout->addWidget(LogoFileN);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(View);
    Buttons->addWidget(Clear);
    Buttons->addStretch();
    Layout->addLayout(Buttons);
    return Page;
}

TEditText* TProgramSetupDialog::FindEdit(int Binding, const std::string& Name,
                                         TFindResult& Result) {
    Result = TFindResult::NotFound;
    if (Binding != 2)
        return nullptr;
    QWidget* Found = findChild<QWidget*>(Q(Name));
    if (Found == nullptr)
        return nullptr;
    auto* Edit = qobject_cast<QLineEdit*>(Found);
    if (Edit == nullptr) {
        Result = TFindResult::NotAnEdit;
        return nullptr;
    }
    Result = TFindResult::Found;
    std::unique_ptr<TSetupEditText>& Text = EditTexts[Name];
    if (!Text)
        Text = std::make_unique<TSetupEditText>(Edit);
    return Text.get();
}

void TProgramSetupDialog::SetLocaleSeparators(TLocaleSeparators S) {
    Separators = S;
    for (const QPointer<TNumberField>& Field : NumberFields)
        if (Field)
            Field->SetSeparators(S);
    EconomicsPage->Edits()->SetSeparators(S);
    Session.Curves.SetLocaleSeparators(S.Decimal, S.Thousand);
    if (isVisible())
        FormShow();
}

void TProgramSetupDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    if (!Event->spontaneous()) {
        FormShow();
        FitToScreen(this); // OK and Cancel stay on the screen at any scaling
    }
}

void TProgramSetupDialog::FormShow() {
    const bool Free = !Session.State.ProjectActive;
    Units->setEnabled(Free);
    Currency->setEnabled(Free);
    ShowChoices(Setup.Current(Separators));
    EconomicsPage->ShowDefaults(Session.Reg, Q(Session.State.CurrencySymbol));
    Session.Curves.ApplyAll(CurveSource::Show);
}

void TProgramSetupDialog::LoadAtStartUp() {
    Setup.LoadMethodSelections();
    FormShow();
}

void TProgramSetupDialog::ReloadSettings() {
    Session.Loader.ReloadSettings();
    Setup.LoadMethodSelections();
    FormShow();
}

/// Shows a stored text whole, even where it is longer than what may be typed (a project file
/// or an older version may have stored it), so "&Ok" does not cut it.
void TProgramSetupDialog::ShowWhole(QLineEdit* Edit, const QString& Text) {
    const int Typed = Edit->property("TypedLength").isValid()
                          ? Edit->property("TypedLength").toInt()
                          : Edit->maxLength();
    Edit->setProperty("TypedLength", Typed);
    Edit->setMaxLength(std::max(Typed, static_cast<int>(Text.size())));
    Edit->setText(Text);
}

void TProgramSetupDialog::ShowChoices(const TSetupChoices& C) {
    L1->setChecked(C.ShowCustomerInfo);
    L2->setChecked(C.ShowIntroduction);
    L3->setChecked(C.CumulativePayback);
    L4->setChecked(C.AutoPowerUnit);
    L50->setChecked(C.AutoUpdateEnabled);
    (C.PowerInKw ? Kw : Hp)->setChecked(true);
    UnitsMetric = C.MetricUnits; // showing the stored choice converts nothing
    (C.MetricUnits ? Metric : English)->setChecked(true);
    if (QAbstractButton* Button = CurrencyButtons->button(C.CurrencyMode))
        Button->setChecked(true);
    ShowWhole(CurrCustom, Q(C.CustomCurrency));
    ShowWhole(CustomTitle1, Q(C.Custom1Title));
    ShowWhole(CustomTitle2, Q(C.Custom2Title));
    Cust1Select->setChecked(C.Custom1Selected);
    Cust2Select->setChecked(C.Custom2Selected);
    DamperSelect->setChecked(C.DamperSelected);
    InletVaneSelect->setChecked(C.InletVaneSelected);
    ValveSelect->setChecked(C.ValveSelected);
    LogoFileN->setText(Q(C.LogoFileName));
    LogoFileN->setToolTip(Q(C.LogoFileName));
    PrBy->setPlainText(Q(C.PreparedBy));
    CompanyInfo->setPlainText(Q(C.CompanyInfo));
    for (int Row = 0; Row < 4; ++Row)
        if (C.EmissionSource == Row || (Row == 0 && (C.EmissionSource < 0 || C.EmissionSource > 3)))
            FuelButtons->button(Row)->setChecked(true);
    ShowWhole(CfpDes, Q(C.CarbonFootprintTitle));
    const TProjectAnalysis& A = Session.State.Analysis;
    ExactFactors = {A.GetUserFactor(), A.GetCoalFactor(), A.GetGasFactor(), A.GetOilFactor()};
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        FactorEdits[i]->setText(Q(C.Factors[i]));
    Region = C.GridRegion;
    UnitsMetric = C.MetricUnits;
    ShowWeightLabel(UnitsMetric);
}

TSetupChoices TProgramSetupDialog::Choices() const {
    TSetupChoices C;
    C.ShowCustomerInfo = L1->isChecked();
    C.ShowIntroduction = L2->isChecked();
    C.CumulativePayback = L3->isChecked();
    C.AutoPowerUnit = L4->isChecked();
    C.AutoUpdateEnabled = L50->isChecked();
    C.PowerInKw = Kw->isChecked();
    C.MetricUnits = Metric->isChecked();
    C.CurrencyMode = CurrencyButtons->checkedId();
    C.CustomCurrency = S(CurrCustom->text());
    C.Custom1Title = S(CustomTitle1->text());
    C.Custom2Title = S(CustomTitle2->text());
    C.Custom1Selected = Cust1Select->isChecked();
    C.Custom2Selected = Cust2Select->isChecked();
    C.DamperSelected = DamperSelect->isChecked();
    C.InletVaneSelected = InletVaneSelect->isChecked();
    C.ValveSelected = ValveSelect->isChecked();
    C.LogoFileName = S(LogoFileN->text());
    C.PreparedBy = S(PrBy->toPlainText());
    C.CompanyInfo = S(CompanyInfo->toPlainText());
    C.EmissionSource = std::max(FuelButtons->checkedId(), 0);
    C.CarbonFootprintTitle = S(CfpDes->text());
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        C.Factors[i] = S(FactorEdits[i]->text());
    C.GridRegion = Region;
    return C;
}

bool TProgramSetupDialog::StoreChoices() {
    Setup.StoreChoices(Choices(), Separators);
    EconomicsPage->StoreDefaults(Session.Reg, Session.State);
    UnitsMetric = Session.State.MetricUnits;
    ShowWeightLabel(UnitsMetric);
    emit SettingsSaved();
    return true;
}

void TProgramSetupDialog::SaveAndClose() {
    StoreChoices();
    accept();
}

void TProgramSetupDialog::ShowPage(const QString& ObjectName) {
    for (int i = 0; i < PageControl1->count(); ++i)
        if (PageControl1->widget(i)->objectName() == ObjectName)
            PageControl1->setCurrentIndex(i);
}

void TProgramSetupDialog::ShowNextPage() {
    PageControl1->setCurrentIndex(
        std::min(PageControl1->currentIndex() + 1, PageControl1->count() - 1));
}

void TProgramSetupDialog::ShowPreviousPage() {
    PageControl1->setCurrentIndex(std::max(PageControl1->currentIndex() - 1, 0));
}

void TProgramSetupDialog::ShowWeightLabel(bool MetricUnits) {
    WeightLabel->setText(Q(std::string(WeightUnitName(MetricUnits))));
}

void TProgramSetupDialog::ConvertFactors(bool ToMetric) {
    ShowWeightLabel(ToMetric);
    if (ToMetric == UnitsMetric)
        return;
    UnitsMetric = ToMetric;
    bool Beep = false;
    for (std::size_t i = 0; i < FactorEdits.size(); ++i) {
        // A factor the edit shows unchanged is converted with all its digits, so that a switch
        // there and back gives the factor it started from (0.550 stays 0.550).
        const std::string Shown = S(FactorEdits[i]->text());
        if (FormatNumber(3, ExactFactors[i], Separators) == Shown) {
            ExactFactors[i] = ConvertCo2Factor(ExactFactors[i], ToMetric);
            FactorEdits[i]->setText(Q(FormatNumber(3, ExactFactors[i], Separators)));
            continue;
        }
        const TEditOutcome Out = ConvertCo2FactorText(Session.State.Catalogue, Co2FactorInputs[i],
                                                      Shown, ToMetric, Separators);
        FactorEdits[i]->setText(Q(Out.Text));
        ExactFactors[i] = ParseLocaleNumber(Out.Text, Separators).value_or(0.0);
        Beep = Beep || Out.Beep;
    }
    // A region's factor is taken from its table rather than converted from the text.
    if (Region && Region->Chosen())
        if (auto Text = GridRegionFactorText(GridRegions(), *Region, ToMetric, Separators)) {
            FactorEdits[0]->setText(Q(*Text));
            ExactFactors[0] = ParseLocaleNumber(*Text, Separators).value_or(0.0);
        }
    if (Beep)
        Messages.Beep();
}

void TProgramSetupDialog::UseMetricUnits() {
    ConvertFactors(true);
}

void TProgramSetupDialog::UseEnglishUnits() {
    ConvertFactors(false);
}

void TProgramSetupDialog::NumberExit(QLineEdit* Edit, int Input) {
    auto* Field = static_cast<TNumberField*>(Edit);
    const TParameterCatalogue& Catalogue = Session.State.Catalogue;
    if (Field->text().trimmed().isEmpty() || !TParameterCatalogue::ValidNumber(Input))
        return;
    const double Minimum = Catalogue.GetMinimum(Input);
    const double Maximum = Catalogue.GetMaximum(Input);
    Field->SetRange(Minimum, Maximum, Catalogue.Decimals(Input));
    const std::optional<double> Typed = Field->Reading().Value;
    Field->TakeTyped(SpokenName(Field->accessibleName()));
    if (!Typed || *Typed < Minimum || *Typed > Maximum)
        Messages.Beep();
}

void TProgramSetupDialog::ResetEfficiencySetup() {
    for (int Kind : {SettingKind::Drive, SettingKind::OutletDamper, SettingKind::InletVane,
                     SettingKind::ThrottlingValve})
        Setup.ShowDefaultCurve(Kind, Separators);
}

void TProgramSetupDialog::ResetCustomEfficiency() {
    Setup.ShowDefaultCurve(SettingKind::Custom1, Separators);
    Setup.ShowDefaultCurve(SettingKind::Custom2, Separators);
    Cust1Select->setChecked(false);
    Cust2Select->setChecked(false);
    CustomTitle1->setText(QStringLiteral("Custom 1"));
    CustomTitle2->setText(QStringLiteral("Custom 2"));
}

void TProgramSetupDialog::ResetCarbonFootprint() {
    const std::array<std::string, 4> Texts = Setup.DefaultFactorTexts(Separators);
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        FactorEdits[i]->setText(Q(Texts[i]));
}

void TProgramSetupDialog::ChooseLogo() {
    Logo->SetLogoFileName(S(LogoFileN->text()));
    Logo->exec();
    if (!Logo->LogoAccepted())
        return;
    LogoFileN->setText(Q(Logo->LogoFileName()));
    LogoFileN->setToolTip(Q(Logo->LogoFileName()));
}

void TProgramSetupDialog::ClearLogo() {
    LogoFileN->clear();
    LogoFileN->setToolTip(QString());
}

void TProgramSetupDialog::ShowProxySettings() {
    Proxy->exec();
}

} // namespace dravent::gui
