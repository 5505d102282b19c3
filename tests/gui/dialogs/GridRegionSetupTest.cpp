/*
 * Tests the grid-region part of program setup: choosing a region sets the factor, its description
 * and a radio button; SelectBtn stores it and Cancel_Button does not. Each SetupRun is one program
 * start over the fixture's memory settings backend, so a test restarts by making a new run. The
 * region list dialog is tested on its own for its columns, filter, selection and ZIP lookup.
 */
#include "dialogs/GridRegionDialog.h"
#include "dialogs/ProgramSetupDialog.h"

#include "gui/ScriptedFileDialogs.h"
#include "gui/ScriptedMessages.h"
#include "settings/MemorySecretStore.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/ProgramSetup.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace dravent;
using namespace dravent::gui;

namespace {

/// One program run with its setup dialog over settings that outlive it.
struct SetupRun {
    // Session is declared before Dialog, so it is built first and the dialog gets a session that
    // already exists.
    SetupRun(TSettingsBackend& Backend, test::ScriptedMessages& Messages,
             test::ScriptedFileDialogs& Files)
        : Session(Backend, Messages), Dialog(Session, Messages, nullptr, Files) {
        // LoadAtStartUp fills the dialog from the stored settings, as at program start.
        Dialog.LoadAtStartUp();
    }
    TProgramSession Session;
    TProgramSetupDialog Dialog;

    // QLineEdit is the default type, so Text and most lookups need no type argument.
    template <typename T = QLineEdit> T* Find(const char* Name) {
        T* W = Dialog.findChild<T*>(QString::fromLatin1(Name));
        EXPECT_NE(W, nullptr) << Name;
        return W;
    }
    std::string Text(const char* Name) { return Find(Name)->text().toStdString(); }
    void Click(const char* Name) { Find<QAbstractButton>(Name)->click(); }
    const TGridRegion& Region(const char* Code) {
        const TGridRegion* R = Dialog.GridRegions().Find(Code);
        EXPECT_NE(R, nullptr) << Code;
        return *R;
    }
};

struct GridRegionSetupTest : ::testing::Test {
    TMemorySettingsBackend Backend;
    test::ScriptedMessages Messages;
    test::ScriptedFileDialogs Files;
    // The backend is a fixture member, so what one run saves is what the next run loads.
    std::unique_ptr<SetupRun> Start() {
        return std::make_unique<SetupRun>(Backend, Messages, Files);
    }
};

} // namespace

TEST_F(GridRegionSetupTest, ChosenRegionSurvivesTwoRestarts) {
    {
        auto R = Start();
        ASSERT_TRUE(R->Dialog.TakeGridRegion(R->Region("SRSO"), TGridBasis::NonBaseload));
        EXPECT_EQ(R->Text("CfpLbs"), "1.386");
        EXPECT_EQ(R->Text("CfpDes"), "eGRID2023 SRSO SERC South, non-baseload");
        EXPECT_TRUE(R->Find<QRadioButton>("Cfp04")->isChecked());
        // SelectBtn stores the choice; the loop then checks it after two more starts, each saving
        // again.
        R->Click("SelectBtn");
    }
    for (int Restart = 1; Restart <= 2; ++Restart) {
        SCOPED_TRACE(Restart);
        auto R = Start();
        EXPECT_EQ(R->Text("CfpLbs"), "1.386");
        EXPECT_EQ(R->Text("CfpDes"), "eGRID2023 SRSO SERC South, non-baseload");
        EXPECT_TRUE(R->Find<QRadioButton>("Cfp04")->isChecked());
        const TProjectState& S = R->Session.State;
        EXPECT_EQ(S.GridRegion, (TGridRegionChoice{"SRSO", TGridBasis::NonBaseload}));
        EXPECT_DOUBLE_EQ(S.Analysis.GetUserFactor(), 1.386);
        R->Click("SelectBtn"); // a dialog/settings round trip
    }
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(GridRegionSetupTest, CancelKeepsTheRegionAndEditingTheFactorClearsIt) {
    {
        auto R = Start();
        ASSERT_TRUE(R->Dialog.TakeGridRegion(R->Region("DE"), TGridBasis::LifeCycle));
        EXPECT_EQ(R->Text("CfpLbs"), "0.754"); // lb per kWh, as the page shows
        R->Click("SelectBtn");
    }
    {
        auto R = Start();
        ASSERT_TRUE(R->Dialog.TakeGridRegion(R->Region("SRSO"), TGridBasis::Total));
        // Cancel discards the pick of SRSO, so the region stays the DE choice saved by the run
        // before.
        R->Click("Cancel_Button");
        EXPECT_EQ(R->Session.State.GridRegion, (TGridRegionChoice{"DE", TGridBasis::LifeCycle}));
    }
    auto R = Start();
    EXPECT_EQ(R->Text("CfpLbs"), "0.754");
    QLineEdit* Factor = R->Find("CfpLbs");
    // setText alone does not emit textEdited, so the test emits it and editingFinished itself, as
    // typing would. A factor typed by hand drops the region choice but keeps the typed 0.5, also
    // after a restart.
    Factor->setText("0.5");
    emit Factor->textEdited("0.5");
    emit Factor->editingFinished();
    R->Click("SelectBtn");
    EXPECT_FALSE(R->Session.State.GridRegion.Chosen());
    EXPECT_DOUBLE_EQ(R->Session.State.Analysis.GetUserFactor(), 0.5);
    auto Again = Start();
    EXPECT_FALSE(Again->Session.State.GridRegion.Chosen());
}

TEST_F(GridRegionSetupTest, UnitSwitchTakesTheRegionsFactorFromTheTable) {
    auto R = Start();
    ASSERT_TRUE(R->Dialog.TakeGridRegion(R->Region("SRSO"), TGridBasis::Total));
    EXPECT_EQ(R->Text("CfpLbs"), "0.842");
    R->Click("Metric");
    // 0.842 lb per kWh is about 0.382 kg per kWh; switching back shows 0.842 again.
    EXPECT_EQ(R->Text("CfpLbs"), "0.382");
    R->Click("English");
    EXPECT_EQ(R->Text("CfpLbs"), "0.842");
}

TEST_F(GridRegionSetupTest, ListShowsBothBasesOfSubregionsAndFilters) {
    auto R = Start();
    // Built with true, the list shows factors in kg per kWh, as its column header says.
    TGridRegionDialog Dialog(R->Dialog.GridRegions(), true, TLocaleSeparators{});
    QTableWidget* List = Dialog.List();
    // The filter ignores case; "serc south" leaves the two rows of SRSO, one per basis.
    Dialog.Filter(QStringLiteral("serc south"));
    std::vector<std::vector<QString>> Shown;
    for (int Row = 0; Row < List->rowCount(); ++Row) {
        if (List->isRowHidden(Row))
            continue;
        std::vector<QString> Cells;
        for (int c = 0; c < List->columnCount(); ++c)
            Cells.push_back(List->item(Row, c)->text());
        Shown.push_back(Cells);
    }
    ASSERT_EQ(Shown.size(), 2u);
    EXPECT_EQ(Shown[0][0], "SRSO");
    EXPECT_EQ(Shown[0][2], "United States");
    EXPECT_EQ(Shown[0][3], "Total output");
    EXPECT_EQ(Shown[0][4], "0.382"); // kg per kWh: the page's unit
    EXPECT_EQ(Shown[1][3], "Non-baseload (avoided emissions)");
    EXPECT_EQ(List->horizontalHeaderItem(4)->text(), "CO2 (kg/kWh)");
    EXPECT_FALSE(Dialog.Chosen());
    ASSERT_TRUE(Dialog.SelectRegion(QStringLiteral("srso"), TGridBasis::NonBaseload));
    const auto Chosen = Dialog.Chosen();
    ASSERT_TRUE(Chosen);
    EXPECT_EQ(Chosen->Region->Code, "SRSO");
    EXPECT_EQ(Chosen->Basis, TGridBasis::NonBaseload);
    Dialog.Filter(QStringLiteral("Germany"));
    // After filtering to Germany, SRSO is hidden, and a hidden row cannot be selected.
    EXPECT_FALSE(Dialog.SelectRegion(QStringLiteral("SRSO"), TGridBasis::Total));
}

TEST_F(GridRegionSetupTest, AZipCodeSelectsItsSubregionAndSaysWhenItSpansSeveral) {
    auto R = Start();
    TGridRegionDialog Dialog(R->Dialog.GridRegions(), false, TLocaleSeparators{},
                             [&R] { return R->Dialog.ZipRegions(); });
    Dialog.Filter(QStringLiteral("Germany")); // the ZIP code shows its region whatever the filter
    // A ZIP code selects its main region, here RFCE, with the Total basis, and names the other
    // region it spans.
    ASSERT_TRUE(Dialog.SetZip(QStringLiteral("07401")));
    EXPECT_EQ(Dialog.ZipNote(), "ZIP code 07401: RFCE RFC East (Public Service Elec & Gas Co). It "
                                "also spans NYUP (Rockland Electric Co).");
    auto Chosen = Dialog.Chosen();
    ASSERT_TRUE(Chosen);
    EXPECT_EQ(Chosen->Region->Code, "RFCE");
    EXPECT_EQ(Chosen->Basis, TGridBasis::Total);
    EXPECT_EQ(Chosen->Zip, "07401");
    // A picked region keeps the ZIP only when the ZIP spans it: NYUP keeps 07401, SRSO clears it,
    // and an unknown ZIP leaves it empty.
    ASSERT_TRUE(Dialog.SelectRegion(QStringLiteral("NYUP"), TGridBasis::NonBaseload));
    EXPECT_EQ(Dialog.Chosen()->Zip, "07401"); // the ZIP code spans it too
    ASSERT_TRUE(Dialog.SelectRegion(QStringLiteral("SRSO"), TGridBasis::Total));
    EXPECT_EQ(Dialog.Chosen()->Zip, ""); // a region of its own
    EXPECT_FALSE(Dialog.SetZip(QStringLiteral("99999")));
    EXPECT_EQ(Dialog.ZipNote(), "ZIP code 99999 is not in the ZIP code table.");
    EXPECT_EQ(Dialog.Chosen()->Zip, "");

    // A ZIP passed to TakeGridRegion is stored with the region and basis when SelectBtn saves.
    ASSERT_TRUE(R->Dialog.TakeGridRegion(R->Region("NEWE"), TGridBasis::Total, "03850"));
    R->Click("SelectBtn");
    EXPECT_EQ(R->Session.State.GridRegion, (TGridRegionChoice{"NEWE", TGridBasis::Total, "03850"}));
    EXPECT_TRUE(Messages.Shown.empty());
}
