/*
 * The wizard page for the customer's details: thirteen line edits, built from FieldTable in TField
 * order, edit Context.State.Info.Customer, and a read-only block shows the address as the report
 * will print it. Each text change is cleaned with ToProjectText, stored through the table's member
 * pointer and shown again in that block; changes the user makes also mark the project changed. The
 * project name field keeps Context.ProjectName current, emits ProjectNameEdited on user edits and
 * ProjectNameCommitted on focus loss or Clear. A ZIP button looks the customer's ZIP up in the
 * grid region tables and applies that region's CO2 factor to the program setup.
 */
#include "wizard/CustomerPage.h"

#include "ShellServices.h"
#include "widgets/WidgetHelpers.h"
#include "wizard/WizardContext.h"

#include "grid/ZipGridRegion.h"
#include "platform/GridRegionFolders.h"
#include "project/ProjectInfo.h"
#include "project/ProjectState.h"
#include "report/ReportPlan.h"
#include "session/ProgramSession.h"
#include "settings/GridRegionSetting.h"
#include "settings/ProgramSetup.h"
#include "util/NumberFormat.h"
#include "util/ProjectText.h"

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

namespace {

/// A customer field: its edit's object name and length, the caption of its row (null where
/// it shares a row), and the project information's text it shows and edits.
struct TFieldInfo {
    const char* Name;
    int MaxLength;
    const char* Caption;
    // Member pointer into TCustomerInfo, so one loop can read or write any field by its index.
    std::string TCustomerInfo::*Value;
};

// In the order of TCustomerPage::TField.
const std::array<TFieldInfo, 13> FieldTable = {{
    {"ProjectName", 45, "Project:", &TCustomerInfo::ProjectName},
    {"ContactFor", 45, "Contact:", &TCustomerInfo::Contact},
    {"TitleFor", 25, "Title:", &TCustomerInfo::Title},
    {"CompanyFor", 45, "Company:", &TCustomerInfo::Company},
    {"AddressFor", 45, "Address:", &TCustomerInfo::Address},
    {"CityFor", 45, "City, State:", &TCustomerInfo::City},
    {"StateFor", 2, nullptr, &TCustomerInfo::State},
    {"ZipFor", 20, "Zip:", &TCustomerInfo::Zip},
    {"CountryFor", 45, "Country:", &TCustomerInfo::Country},
    {"AreaCodeFor", 3, "Telephone:", &TCustomerInfo::TelArea},
    {"TelFor", 25, nullptr, &TCustomerInfo::TelNumber},
    {"FaxFor", 25, "Fax:", &TCustomerInfo::Fax},
    {"EmailFor", 45, "E-mail:", &TCustomerInfo::Email},
}};

} // namespace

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
    // Edits are made in table order, so Fields[i] pairs with FieldTable[i] and a TField value
    // indexes both.
    for (std::size_t i = 0; i < Fields.size(); ++i)
        Fields[i] = Context.MakeTextEdit(FieldTable[i].Name, FieldTable[i].MaxLength,
                                         i == static_cast<std::size_t>(Zip));
    QLineEdit* ProjectName = Field(Project);
    QLineEdit* CityFor = Field(City);
    QLineEdit* StateFor = Field(State);
    QLineEdit* ZipFor = Field(Zip);
    QLineEdit* AreaCodeFor = Field(TelArea);
    QLineEdit* TelFor = Field(TelNumber);
    // The page filters this edit's events to see it lose focus (see eventFilter).
    ProjectName->installEventFilter(this);
    int Row = 0;
    // Fields with their own caption go through AddCaptionRow. City, State and Zip, and the two
    // telephone parts, share rows built by hand below and get their own spoken names, since one
    // caption covers several edits.
    for (TField Line : {Project, Contact, JobTitle, Company, Address})
        AddCaptionRow(Grid, Row++, QLatin1String(FieldTable[Line].Caption), Field(Line));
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
        ZipRegionButton = MakeButton("ZipGridRegion", QStringLiteral("&Grid region from ZIP"));
        ZipRegionButton->setToolTip(
            QStringLiteral("Take the CO2 factor of the grid region of the customer's US ZIP "
                           "code (its main utility's eGRID subregion)"));
        // Stays disabled until ZipChanged finds a ZIP in the Zip field.
        ZipRegionButton->setEnabled(false);
        H->addWidget(ZipRegionButton);
        QLabel* CityLabel = PlainLabel(QStringLiteral("City, State:"));
        CityLabel->setObjectName(QStringLiteral("lblStp1_CityStatZip"));
        CityLabel->setBuddy(CityFor);
        CityFor->setAccessibleName(QStringLiteral("City"));
        Grid->addWidget(CityLabel, Row, 0);
        Grid->addWidget(CityRow, Row++, 1);
    }
    ZipRegionNote = PlainLabel(QString());
    ZipRegionNote->setObjectName(QStringLiteral("ZipGridRegionNote"));
    ZipRegionNote->setWordWrap(true);
    ZipRegionNote->hide();
    // The lookup's note sits under the city row in the field column and is hidden until a lookup
    // gives text.
    Grid->addWidget(ZipRegionNote, Row++, 1);
    AddCaptionRow(Grid, Row++, QLatin1String(FieldTable[Country].Caption), Field(Country));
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
    for (TField Line : {Fax, Email})
        AddCaptionRow(Grid, Row++, QLatin1String(FieldTable[Line].Caption), Field(Line));
    Grid->setColumnStretch(1, 1);
    Layout->addWidget(Panel12);

    AddressBlock = new QPlainTextEdit;
    AddressBlock->setObjectName(QStringLiteral("PrepForMemo"));
    AddressBlock->setReadOnly(true);
    AddressBlock->setAccessibleName(QStringLiteral("Address as shown on the report"));
    AddressBlock->setTabChangesFocus(true);
    // Capped at seven text lines.
    AddressBlock->setMaximumHeight(AddressBlock->fontMetrics().lineSpacing() * 7);
    Layout->addWidget(AddressBlock);

    QPushButton* ClearButton = MakeButton("ClearInfo", QStringLiteral("Clear"));
    QPushButton* Contact = MakeButton("BitBtn10", QStringLiteral("Edit contact information"));
    Layout->addLayout(ButtonRow({ClearButton, Contact}));
    Layout->addStretch(1);
    connect(ClearButton, &QPushButton::clicked, this, &TCustomerPage::Clear);
    connect(Contact, &QPushButton::clicked, this,
            [this] { Context.Shell.ShowProgramSetup("ctsReportLayout"); });

    // Any change of a field's text by the user (typed, pasted, set by an assistive tool)
    // modifies the project; showing a project sets the texts with the signals blocked. The
    // project information takes every change of a field as the file can hold it.
    for (std::size_t i = 0; i < Fields.size(); ++i) {
        QLineEdit* Edit = Fields[i];
        OnUserTextChange(Edit, this,
                         [this] { Context.State.NoteChange(TProjectChange::Customer); });
        connect(Edit, &QLineEdit::textChanged, this, [this, i, Edit](const QString& Text) {
            // Whatever reached the field (typed, pasted, dropped, set by an accessibility
            // tool) is kept as the file can hold it, and the field shows what is kept.
            const std::string Kept = ToProjectText(Text.toStdString());
            // When cleaning altered the text, the field is reset with signals blocked, so neither
            // handler runs again for that reset.
            if (Text != QString::fromStdString(Kept))
                SetEditText(Edit, Kept);
            Context.State.Info.Customer.*FieldTable[i].Value = Kept;
            ShowAddressBlock();
        });
    }
    // Runs on every unblocked change, so Context.ProjectName follows program-set text as well.
    connect(ProjectName, &QLineEdit::textChanged, this, &TCustomerPage::TakeProjectName);
    connect(ZipFor, &QLineEdit::textChanged, this, &TCustomerPage::ZipChanged);
    connect(ZipRegionButton, &QPushButton::clicked, this, &TCustomerPage::TakeZipGridRegion);
    // Only user edits are reported to listeners of ProjectNameEdited.
    OnUserTextChange(ProjectName, this,
                     [this, ProjectName] { emit ProjectNameEdited(ProjectName->text()); });
}

void TCustomerPage::SetTitle(const QString& Text) {
    Title->setText(Text);
}

void TCustomerPage::FocusProjectName() {
    Field(Project)->setFocus();
}

void TCustomerPage::TakeProjectName() {
    Context.ProjectName = Field(Project)->text();
}

// Clearing a non-empty edit emits textChanged unblocked, so its handlers store the empty text. The
// record is then reset as a whole and one more change is noted only if some field had text. Both
// name signals are emitted even when nothing was cleared.
void TCustomerPage::Clear() {
    bool Changed = false;
    for (QLineEdit* Edit : Fields)
        if (!Edit->text().isEmpty()) {
            Changed = true;
            Edit->clear();
        }
    Context.State.Info.Customer = {};
    if (Changed)
        Context.State.NoteChange(TProjectChange::Customer);
    emit Context.ProjectNameCommitted();
    emit ProjectNameEdited(Field(Project)->text());
}

// SetEditText blocks signals, so showing a project neither marks it changed nor runs the storing
// handlers; the project name and address block are therefore updated here by hand.
void TCustomerPage::ShowProjectInfo() {
    const TCustomerInfo& Customer = Context.State.Info.Customer;
    for (std::size_t i = 0; i < Fields.size(); ++i)
        SetEditText(Fields[i], Customer.*FieldTable[i].Value);
    TakeProjectName();
    ShowAddressBlock();
}

void TCustomerPage::ShowAddressBlock() {
    if (AddressBlock == nullptr)
        return; // still being built
    AddressBlock->setPlainText(Q(CustomerBlockText(Context.State.Info.Customer)));
}

void TCustomerPage::ZipChanged() {
    // Enabled only when ZipOfText finds a ZIP in the field's text. Any edit also drops the
    // previous lookup's note.
    ZipRegionButton->setEnabled(!ZipOfText(Field(Zip)->text().toStdString()).empty());
    ZipRegionNote->clear();
    ZipRegionNote->hide();
}

// Loads the ZIP and grid region tables on each click and shows their load messages as warnings.
// TakeZipRegion applies the offer to a TProgramSetup built over the session's parts. When the
// offer is taken, the note starts with the factor's title and its new value and unit. The result
// tells whether the offer was taken.
bool TCustomerPage::TakeZipGridRegion() {
    const TGridFactorFolders Folders = ProgramGridFactorFolders();
    const TZipRegionLoad Zips = LoadZipRegions(Folders);
    TGridRegionLoad Regions = LoadProgramGridRegions();
    for (const std::string& Message : Zips.Messages)
        Context.Messages.Warning(Message);
    for (const std::string& Message : Regions.Messages)
        Context.Messages.Warning(Message);
    const TZipRegionOffer Offer =
        OfferZipRegion(Zips.Table, Regions.Table, Field(Zip)->text().toStdString());
    TProgramSession& S = Context.Session;
    TProgramSetup Setup(S.State, S.Reg, S.Curves, S.Settings, S.Loader);
    const bool Taken = TakeZipRegion(Setup, Offer, Context.Separators);
    QString Note = Q(Offer.Text);
    if (Taken)
        Note = QStringLiteral("CO2 factor: %1 (%2). %3")
                   .arg(Q(S.State.CarbonFootprintTitle),
                        Q(FormatNumber(3, S.State.Analysis.GetUserFactor(), Context.Separators)) +
                            QLatin1Char(' ') + Q(FactorUnit(S.State.MetricUnits)),
                        Note);
    ZipRegionNote->setText(Note);
    ZipRegionNote->setVisible(!Note.isEmpty());
    return Taken;
}

bool TCustomerPage::eventFilter(QObject* Watched, QEvent* Event) {
    // Losing focus commits the project name. The event is still passed on and not consumed.
    if (Watched == Field(Project) && Event->type() == QEvent::FocusOut)
        emit Context.ProjectNameCommitted();
    return TWizardPage::eventFilter(Watched, Event);
}

} // namespace dravent::gui
