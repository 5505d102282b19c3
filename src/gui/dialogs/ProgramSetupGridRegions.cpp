// The program setup dialog's grid regions: the tables read once when first asked for, the
// searchable list with its ZIP code field, and the chosen region's factor on the CO2 page.

#include "dialogs/GridRegionDialog.h"
#include "dialogs/ProgramSetupDialog.h"
#include "platform/GridRegionFolders.h"
#include "settings/GridRegionSetting.h"
#include "widgets/WidgetHelpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

namespace dravent::gui {

const TGridRegionTable& TProgramSetupDialog::GridRegions() {
    // The region tables are read only on the first call; later calls answer the same table, and
    // each message of that one load is shown as a warning.
    if (!RegionTable) {
        TGridRegionLoad Load = LoadProgramGridRegions();
        for (const std::string& Message : Load.Messages)
            Messages.Warning(Message);
        RegionTable = std::move(Load.Table);
    }
    return *RegionTable;
}

const TZipRegionTable* TProgramSetupDialog::ZipRegions() {
    // A load that found no ZIP codes still fills ZipTable, so it is not retried and its warnings
    // are shown once; an empty table is answered as null.
    if (!ZipTable) {
        ZipTable = LoadZipRegions(ProgramGridFactorFolders());
        for (const std::string& Message : ZipTable->Messages)
            Messages.Warning(Message);
    }
    return ZipTable->Table.Empty() ? nullptr : &ZipTable->Table;
}

void TProgramSetupDialog::ShowGridRegions() {
    // The ZIP table is handed over as a callback, so it is read only when the region dialog asks
    // for it.
    TGridRegionDialog Dialog(
        GridRegions(), UnitsMetric, Separators, [this] { return ZipRegions(); }, this);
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

bool TProgramSetupDialog::TakeGridRegion(const TGridRegion& Chosen, TGridBasis Basis,
                                         const std::string& Zip) {
    // Starts from the dialog's current choices, with the units the factors are shown in, so the
    // region's factor comes out in those units; on false nothing shown changes.
    TSetupChoices C = Choices();
    C.MetricUnits = UnitsMetric;
    if (!ChooseGridRegion(C, Chosen, Basis, Separators, Zip))
        return false;
    ShowWhole(CfpDes, Q(C.CarbonFootprintTitle));
    FactorEdits[0]->setText(Q(C.Factors[0]));
    if (QAbstractButton* Button = FuelButtons->button(C.EmissionSource))
        Button->setChecked(true);
    Region = C.GridRegion;
    return true;
}

} // namespace dravent::gui
