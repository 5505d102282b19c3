/*
 * Builds the carbon footprint setup page and moves its values between the controls and
 * TSetupChoices: Show fills the fuel buttons, description and four factor edits and takes the
 * exact factors from the session's analysis, and Store reads them back. ConvertFactors rewrites
 * the factor edits when the units change, keeping ExactFactors so an untouched value survives a
 * round trip. The grid-region and ZIP tables load once on first use, and a region chosen in the
 * region dialog fills the user-defined factor and stays in Region until that factor is typed over.
 */
#include "dialogs/setup/CarbonFootprintPage.h"

#include "dialogs/GridRegionDialog.h"
#include "dialogs/setup/SetupWidgets.h"
#include "platform/GridRegionFolders.h"
#include "widgets/WidgetHelpers.h"

#include "project/UnitConversion.h"
#include "report/ResultFormats.h"
#include "session/ProgramSession.h"
#include "settings/GridRegionSetting.h"
#include "util/NumberFormat.h"
#include "util/UserMessages.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dravent::gui {

using namespace setup;

namespace {

/// Factor edits in the order of `Co2FactorInputs` and the fuel each belongs to.
struct FactorRow {
    const char* Button;
    const char* Caption;
    const char* Edit;
    int Factor; // index into Co2FactorInputs
};
// Rows are in screen order and a fuel button's id is its row, so id 3 is user defined, while
// Factor puts that row's edit at index 0 of FactorEdits and ExactFactors.
constexpr FactorRow FactorRows[] = {
    {"Cfp01", "Coal", "CfpLbs1", 1},
    {"Cfp02", "Natural Gas", "CfpLbs2", 2},
    {"Cfp03", "Oil", "CfpLbs3", 3},
    {"Cfp04", "User defined", "CfpLbs", 0},
};

} // namespace

TCarbonFootprintPage::TCarbonFootprintPage(TSetupContext& C) : TSetupPage(C, "ctsCarbonFootprint") {
    auto* Heading =
        NewLabel(QStringLiteral(
                     "Calculate Carbon Dioxide (CO2) savings based on electricity produced from:"),
                 this);
    Heading->setWordWrap(true);

    auto* Grid = new QGridLayout;
    WeightLabel = NewLabel(QStringLiteral("Lbs"), this);
    WeightLabel->setObjectName(QStringLiteral("WeightLabel"));
    auto* Unit = new QHBoxLayout;
    Unit->addWidget(WeightLabel);
    Unit->addWidget(NewLabel(QStringLiteral("of CO2 produced per kWh"), this));
    Unit->addStretch();
    Grid->addLayout(Unit, 0, 2);

    FuelButtons = new QButtonGroup(this);
    for (int Row = 0; Row < 4; ++Row) {
        const FactorRow& R = FactorRows[Row];
        const QString Caption = QString::fromLatin1(R.Caption);
        auto* Button = NewRadio(R.Button, Caption, this);
        FuelButtons->addButton(Button, Row);
        Grid->addWidget(Button, Row + 1, 0);
        // Only the user-defined row has a description edit, in column 1 between its button and its
        // factor.
        if (Row == 3) {
            CfpDes = new QLineEdit(this);
            CfpDes->setObjectName(QStringLiteral("CfpDes"));
            CfpDes->setMaxLength(12);
            CfpDes->setValidator(FileTextValidator(CfpDes));
            CfpDes->setAccessibleName(QStringLiteral("User defined fuel description"));
            Grid->addWidget(CfpDes, Row + 1, 1);
        }
        const int Input = Co2FactorInputs[R.Factor];
        FactorEdits[R.Factor] = NewNumberEdit(this, QString::fromLatin1(R.Edit),
                                              Caption + QStringLiteral(" CO2 per kWh"), Input);
        Grid->addWidget(FactorEdits[R.Factor], Row + 1, 2);
    }
    Grid->setColumnStretch(3, 1);

    auto* Reset = NewButton("bibCrbnFtpr_Rset", QStringLiteral("&Reset"), this);
    Reset->setAccessibleDescription(QStringLiteral("Restores the default CO2 factors"));
    connect(Reset, &QPushButton::clicked, this, &TCarbonFootprintPage::ResetFactors);
    auto* Regions = NewButton("bibCrbnFtpr_Grid", QStringLiteral("Gr&id Region..."), this);
    connect(Regions, &QPushButton::clicked, this, &TCarbonFootprintPage::ShowGridRegions);
    // A factor typed by hand is no longer the region's.
    connect(FactorEdits[0], &QLineEdit::textEdited, this, [this] {
        if (Region)
            Region = TGridRegionChoice{};
    });

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(Heading);
    Layout->addLayout(Grid);
    auto* ButtonsRow = new QHBoxLayout;
    ButtonsRow->addWidget(Reset);
    ButtonsRow->addWidget(Regions);
    ButtonsRow->addStretch();
    Layout->addLayout(ButtonsRow);
    Layout->addWidget(
        NewLabel(QStringLiteral("Weight unit based on selection in preferences."), this));
    auto* Source = NewLabel(QStringLiteral("Carbon emissions default conversion data is based on "
                                           "fuel type in Lbs of CO2 for USA."),
                            this);
    Source->setWordWrap(true);
    Layout->addWidget(Source);
    Layout->addStretch();
}

QString TCarbonFootprintPage::Title() const {
    return QStringLiteral("Carbon Footprint");
}

void TCarbonFootprintPage::Show(const TSetupChoices& C) {
    // The button whose id equals EmissionSource is checked; a source outside 0..3, such as 7,
    // checks coal.
    for (int Row = 0; Row < 4; ++Row)
        if (C.EmissionSource == Row || (Row == 0 && (C.EmissionSource < 0 || C.EmissionSource > 3)))
            FuelButtons->button(Row)->setChecked(true);
    ShowWhole(CfpDes, Q(C.CarbonFootprintTitle));
    const TProjectAnalysis& A = Context.Session.State.Analysis;
    // ExactFactors come from the analysis rather than from the choice texts, so ConvertFactors can
    // tell an unchanged edit by comparing it with these values formatted to three decimals.
    ExactFactors = {A.GetUserFactor(), A.GetCoalFactor(), A.GetGasFactor(), A.GetOilFactor()};
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        FactorEdits[i]->setText(Q(C.Factors[i]));
    Region = C.GridRegion;
    UnitsMetric = C.MetricUnits; // showing the stored choice converts nothing
    ShowWeightLabel(UnitsMetric);
}

void TCarbonFootprintPage::Store(TSetupChoices& C) const {
    // checkedId() is -1 when no button is checked, which is stored as 0 (coal).
    C.EmissionSource = std::max(FuelButtons->checkedId(), 0);
    C.CarbonFootprintTitle = S(CfpDes->text());
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        C.Factors[i] = S(FactorEdits[i]->text());
    C.GridRegion = Region;
}

void TCarbonFootprintPage::ShowWeightLabel(bool Metric) {
    WeightLabel->setText(Q(std::string(WeightUnitName(Metric))));
}

void TCarbonFootprintPage::TakeStoredUnits(bool Metric) {
    UnitsMetric = Metric;
    ShowWeightLabel(UnitsMetric);
}

void TCarbonFootprintPage::ConvertFactors(bool ToMetric) {
    // The label follows the requested units even when no conversion is needed, so a call with the
    // current units only refreshes it.
    ShowWeightLabel(ToMetric);
    if (ToMetric == UnitsMetric)
        return;
    UnitsMetric = ToMetric;
    const TLocaleSeparators& Separators = Context.Separators;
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
        // A text that no longer matches its exact value, such as "0.5" against 0.550, is converted
        // as text; the result becomes the new exact value, or 0 when it cannot be parsed, and any
        // beep is sounded once at the end.
        const TEditOutcome Out = ConvertCo2FactorText(
            Context.Session.State.Catalogue, Co2FactorInputs[i], Shown, ToMetric, Separators);
        FactorEdits[i]->setText(Q(Out.Text));
        ExactFactors[i] = ParseLocaleNumber(Out.Text, Separators).value_or(0.0);
        Beep = Beep || Out.Beep;
    }
    // A region's factor is taken from its table rather than converted from the text.
    if (Region && Region->Chosen())
        if (auto Text = GridRegionFactorText(GridRegions(), *Region, ToMetric, Separators)) {
            // Reached only when the table yields a text for the region; otherwise edit 0 keeps the
            // value converted above.
            FactorEdits[0]->setText(Q(*Text));
            ExactFactors[0] = ParseLocaleNumber(*Text, Separators).value_or(0.0);
        }
    if (Beep)
        Context.Messages.Beep();
}

void TCarbonFootprintPage::ResetFactors() {
    // The defaults come in FactorEdits order with the page's separators; ExactFactors are not
    // updated here, so a later conversion compares the edits with the values last shown or
    // converted.
    const std::array<std::string, 4> Texts = Context.Setup.DefaultFactorTexts(Context.Separators);
    for (std::size_t i = 0; i < FactorEdits.size(); ++i)
        FactorEdits[i]->setText(Q(Texts[i]));
}

// ---- Grid regions ----------------------------------------------------------------------------

const TGridRegionTable& TCarbonFootprintPage::GridRegions() {
    // Read once on first use; every message of that load becomes a warning, and the table is
    // answered whatever the messages said.
    if (!RegionTable) {
        TGridRegionLoad Load = LoadProgramGridRegions();
        for (const std::string& Message : Load.Messages)
            Context.Messages.Warning(Message);
        RegionTable = std::move(Load.Table);
    }
    return *RegionTable;
}

const TZipRegionTable* TCarbonFootprintPage::ZipRegions() {
    // ZipTable is filled even when nothing could be read, so a failed load is neither retried nor
    // warned about twice; an empty table is answered as null.
    if (!ZipTable) {
        ZipTable = LoadZipRegions(ProgramGridFactorFolders());
        for (const std::string& Message : ZipTable->Messages)
            Context.Messages.Warning(Message);
    }
    return ZipTable->Table.Empty() ? nullptr : &ZipTable->Table;
}

void TCarbonFootprintPage::ShowGridRegions() {
    TGridRegionDialog Dialog(
        GridRegions(), UnitsMetric, Context.Separators, [this] { return ZipRegions(); }, window());
    // The current region and its ZIP code are preselected; a cancelled dialog, or one with no
    // choice, leaves the page unchanged.
    if (Region && Region->Chosen()) {
        if (!Region->Zip.empty())
            Dialog.SetZip(Q(Region->Zip));
        Dialog.SelectRegion(Q(Region->Code), Region->Basis);
    }
    if (Dialog.exec() != QDialog::Accepted)
        return;
    if (const auto Chosen = Dialog.Chosen())
        TakeGridRegion(*Chosen->Region, Chosen->Basis, Chosen->Zip);
}

bool TCarbonFootprintPage::TakeGridRegion(const TGridRegion& Chosen, TGridBasis Basis,
                                          const std::string& Zip) {
    // The page's current controls form the choices ChooseGridRegion works on, with the page's
    // units so the factor comes out in the units shown; on false nothing on the page changes.
    TSetupChoices C;
    Store(C);
    C.MetricUnits = UnitsMetric;
    if (!ChooseGridRegion(C, Chosen, Basis, Context.Separators, Zip))
        return false;
    ShowWhole(CfpDes, Q(C.CarbonFootprintTitle));
    FactorEdits[0]->setText(Q(C.Factors[0]));
    // button() gives null for an id with no button, in which case the fuel selection stays as it
    // was.
    if (QAbstractButton* Button = FuelButtons->button(C.EmissionSource))
        Button->setChecked(true);
    Region = C.GridRegion;
    return true;
}

} // namespace dravent::gui
