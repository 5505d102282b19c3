#include "wizard/CustomerPage.h"

#include "ShellServices.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/WizardContext.h"

#include "project/ProgramSession.h"
#include "project/WizardValues.h"
#include "report/ReportPlan.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <utility>

namespace dravent::gui {

TCustomerPage::TCustomerPage(TWizardContext& WizardContext, QWidget* Parent)
    : TWizardPage(WizardContext, Parent) {
    auto* Layout = new QVBoxLayout(this);
    Title = PlainLabel(QString());
    Title->setObjectName(QStringLiteral("lblStp1_Titl"));
    QFont Bold = Title->font();
    Bold.setBold(true);
    Title->setFont(Bold);
    Layout->addWidget(Title);

    auto* Panel12 = new QWidget;
    Panel12->setObjectName(QStringLiteral("Panel12"));
    auto* Grid = new QGridLayout(Panel12);
    ProjectName = Context.MakeTextEdit("ProjectName", 45);
    ContactFor = Context.MakeTextEdit("ContactFor", 45);
    TitleFor = Context.MakeTextEdit("TitleFor", 25);
    CompanyFor = Context.MakeTextEdit("CompanyFor", 45);
    AddressFor = Context.MakeTextEdit("AddressFor", 45);
    CityFor = Context.MakeTextEdit("CityFor", 45);
    StateFor = Context.MakeTextEdit("StateFor", 2);
    ZipFor = Context.MakeTextEdit("ZipFor", 20, true);
    CountryFor = Context.MakeTextEdit("CountryFor", 45);
    AreaCodeFor = Context.MakeTextEdit("AreaCodeFor", 3);
    TelFor = Context.MakeTextEdit("TelFor", 25);
    FaxFor = Context.MakeTextEdit("FaxFor", 25);
    EmailFor = Context.MakeTextEdit("EmailFor", 45);
    ProjectName->installEventFilter(this);
    int Row = 0;
    AddCaptionRow(Grid, Row++, QStringLiteral("Project:"), ProjectName);
    AddCaptionRow(Grid, Row++, QStringLiteral("Contact:"), ContactFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Title:"), TitleFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Company:"), CompanyFor);
    AddCaptionRow(Grid, Row++, QStringLiteral("Address:"), AddressFor);
    {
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

    AddressBlock = new QPlainTextEdit;
    AddressBlock->setObjectName(QStringLiteral("PrepForMemo"));
    AddressBlock->setReadOnly(true);
    AddressBlock->setAccessibleName(QStringLiteral("Address as shown on the report"));
    AddressBlock->setTabChangesFocus(true);
    AddressBlock->setMaximumHeight(AddressBlock->fontMetrics().lineSpacing() * 7);
    Layout->addWidget(AddressBlock);

    auto* Buttons = new QHBoxLayout;
    QPushButton* ClearButton = MakeButton("ClearInfo", QStringLiteral("Clear"));
    QPushButton* Contact = MakeButton("BitBtn10", QStringLiteral("Edit contact information"));
    Buttons->addWidget(ClearButton);
    Buttons->addWidget(Contact);
    Buttons->addStretch(1);
    Layout->addLayout(Buttons);
    Layout->addStretch(1);
    connect(ClearButton, &QPushButton::clicked, this, &TCustomerPage::Clear);
    connect(Contact, &QPushButton::clicked, this,
            [this] { Context.Shell.ShowProgramSetup("ctsReportLayout"); });

    CustomerEdits = {ProjectName, ContactFor, TitleFor, CompanyFor, AddressFor,
                     CityFor,     StateFor,   ZipFor,   CountryFor, AreaCodeFor,
                     TelFor,      FaxFor,     EmailFor};
    for (QLineEdit* Edit : CustomerEdits) {
        connect(Edit, &QLineEdit::textEdited, this,
                [this] { Context.State.ProjectModified = true; });
        connect(Edit, &QLineEdit::textChanged, this, &TCustomerPage::ShowAddressBlock);
    }
    connect(ProjectName, &QLineEdit::textChanged, this, &TCustomerPage::TakeProjectName);
    connect(ProjectName, &QLineEdit::textEdited, this, &TCustomerPage::ProjectNameEdited);
}

void TCustomerPage::SetTitle(const QString& Text) {
    Title->setText(Text);
}

void TCustomerPage::FocusProjectName() {
    ProjectName->setFocus();
}

void TCustomerPage::TakeProjectName() {
    Context.ProjectName = ProjectName->text();
}

void TCustomerPage::Clear() {
    bool Changed = false;
    for (QLineEdit* Edit : CustomerEdits)
        if (!Edit->text().isEmpty()) {
            Changed = true;
            Edit->clear();
        }
    if (Changed)
        Context.State.ProjectModified = true;
    emit Context.ProjectNameCommitted();
    emit ProjectNameEdited(ProjectName->text());
}

void TCustomerPage::ShowProjectRecord(const TProjectRecord& R) {
    const std::array<std::pair<QLineEdit*, const std::string*>, 13> Fields = {{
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
        {ZipFor, &R.Zip},
    }};
    for (const auto& [Edit, Text] : Fields)
        SetEditText(Edit, *Text);
    TakeProjectName();
}

void TCustomerPage::StoreValues(TWizardValues& V) const {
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
}

void TCustomerPage::ShowAddressBlock() {
    if (AddressBlock == nullptr)
        return; // still being built
    TWizardValues Values;
    StoreValues(Values);
    AddressBlock->setPlainText(Q(CustomerBlockText(Values)));
}

bool TCustomerPage::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == ProjectName && Event->type() == QEvent::FocusOut)
        emit Context.ProjectNameCommitted();
    return TWizardPage::eventFilter(Watched, Event);
}

} // namespace dravent::gui
