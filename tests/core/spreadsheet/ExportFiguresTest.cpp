/*
 * Checks the figures that the spreadsheet export builds from a loaded example project. In the
 * results table, each per-unit figure times the identical-unit count gives the all-units figure,
 * and the total row matches the project sheet. The system table shows the hours the analysis uses,
 * number texts carry no float noise, and the portfolio payback agrees with SimplePaybackYears. The
 * fixture loads the central-plant example into a TProgram with in-memory settings before each
 * test. Column and Item look cells up by header, or by the name in two-cell name/value rows.
 */
#include "../project/ProjectFileFixture.h"

#include "engine/Payback.h"
#include "spreadsheet/ProjectPortfolio.h"
#include "spreadsheet/SystemTable.h"
#include "tables/CsvTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace dravent;
using namespace dravent::test;

namespace {

// Returns the index of the first header equal to Header, or -1 when there is none, so callers
// assert the index is not negative before using it on a row.
int Column(const TTable& T, const std::string& Header) {
    const auto It = std::find(T.Header.begin(), T.Header.end(), Header);
    return It == T.Header.end() ? -1 : static_cast<int>(It - T.Header.begin());
}

// The project sheet lays its figures out as name/value rows. This returns the value cell of the
// first two-cell row whose first text equals Name. Rows of any other width are skipped, and the
// result is null when nothing matches.
const TTableCell* Item(const TTable& T, const std::string& Name) {
    for (const std::vector<TTableCell>& Row : T.Rows)
        if (Row.size() == 2 && Row[0].Text == Name)
            return &Row[1];
    return nullptr;
}

struct ExportFigures : ::testing::Test {
    TMemorySettingsBackend Backend;
    TProgram P{Backend};
    void SetUp() override {
        // An ASSERT in SetUp stops the test body from running, so no test works on a project that
        // failed to load.
        ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"));
    }
};

// Every figure that adds up comes per unit and for all identical units; the all-units figures
// of the results sheet add up to the project sheet's totals.
TEST_F(ExportFigures, AllUnitsFiguresAddUpToTheProjectSheet) {
    const TTable Results = ResultsTableOf(P.State);
    const TTable Project = ProjectTableOf(P.State);
    ASSERT_EQ(Results.Rows.size(), 6u); // five systems and the total
    const std::vector<TTableCell>& Total = Results.Rows.back();
    EXPECT_EQ(Total[0].Text, "Total");
    const int Units = Column(Results, "Identical Systems");
    // The unit count must sit in the column right after the system name, since the loops below
    // index every row with it.
    ASSERT_EQ(Units, 1);
    const struct {
        const char* Figure;
        const char* ProjectItem;
    } Sums[] = {
        {"Annual Energy Present", "Project Annual Energy Present (kWh)"},
        {"Annual Energy with Drive", "Project Annual Energy with Drive (kWh)"},
        {"Energy Saved", "Project Energy Saved (kWh)"},
        {"Energy Cost Savings", "Project Energy Cost Savings ($)"},
        {"CO2 Saved", "Project CO2 Saved (lbs)"},
    };
    for (const auto& S : Sums) {
        // The unit suffix runs from " (" to the end of the project item. For "Project CO2 Saved
        // (lbs)" it is " (lbs)", so the columns looked up are "CO2 Saved, All Units (lbs)" and
        // "CO2 Saved per Unit (lbs)".
        const std::string Unit =
            std::string(S.ProjectItem).substr(std::string(S.ProjectItem).find(" ("));
        const int All = Column(Results, std::string(S.Figure) + ", All Units" + Unit);
        const int PerUnit = Column(Results, std::string(S.Figure) + " per Unit" + Unit);
        ASSERT_GE(All, 0) << S.Figure;
        ASSERT_GE(PerUnit, 0) << S.Figure;
        // The condition r + 1 < size stops before the last row, the total, whose per-unit cell is
        // empty.
        for (std::size_t r = 0; r + 1 < Results.Rows.size(); ++r) {
            const auto& Row = Results.Rows[r];
            // The tolerance is relative to the all-units figure. For 50000 kWh it allows 5e-5, and
            // an all-units figure of zero needs the product to be exactly zero.
            EXPECT_NEAR(Row[PerUnit].Number * Row[Units].Number, Row[All].Number,
                        1e-9 * std::fabs(Row[All].Number))
                << S.Figure << " " << Row[0].Text;
        }
        ASSERT_NE(Item(Project, S.ProjectItem), nullptr) << S.ProjectItem;
        EXPECT_NEAR(Total[All].Number, Item(Project, S.ProjectItem)->Number, 1e-6) << S.Figure;
        EXPECT_EQ(Total[PerUnit].Kind, TTableCell::TKind::Empty) << S.Figure;
    }
    // The total row's unit cell is the sum of the unit counts of the five system rows.
    EXPECT_EQ(Total[Units].Number, 9); // 2 + 2 + 2 + 2 + 1
}

// The hours the calculation uses, also for hours given per day (16 x 6 x 50 = 4800), beside
// the stored hours per year that an import gives back.
TEST_F(ExportFigures, OperatingHoursAreTheCalculatedOnes) {
    const TTable Systems = SystemTableOf(P.State, true);
    const int Used = Column(Systems, "Operating Hours per Year (h)");
    const int Given = Column(Systems, "Hours Given");
    ASSERT_GE(Used, 0);
    for (const auto& Row : Systems.Rows) {
        // System indices run from 1 to GetSystemCount inclusive. Rows are matched to systems by
        // name, so a row whose name matches no system is not compared.
        for (int n = 1; n <= P.State.GetSystemCount(); ++n) {
            TSystemAnalysis& S = *P.State.Analysis.System(n);
            if (S.GetSystemName() == Row[0].Text) {
                EXPECT_EQ(Row[Used].Number, S.GetAnnualHours()) << Row[0].Text;
            }
        }
        // 8760 is the hours of a whole year (365 x 24). A row with hours given per day must not
        // show that value.
        if (Row[Given].Text == "Per Day") {
            EXPECT_NE(Row[Used].Number, 8760) << Row[0].Text;
        }
    }
}

// Texts read back as the figures and show no binary noise; inputs show the decimals they have.
TEST_F(ExportFigures, ShortestTextsAndTheDecimalsAValueHas) {
    // The rate is set both on the first system and on the project utility, so the project sheet
    // and the system table both show it. 0.0875f is not exact in binary, so the text "0.0875"
    // comes only from the shortest text that reads back as the float.
    P.State.Analysis.System(1)->SetEnergyRate(0.0875f);
    P.State.Info.Utility.EnergyRate = 0.0875f;
    const TTable Project = ProjectTableOf(P.State);
    const TTableCell* Rate = Item(Project, "Energy Rate ($/kWh)");
    ASSERT_NE(Rate, nullptr);
    EXPECT_EQ(Rate->Text, "0.0875");
    // Four decimals, the digits after the point in "0.0875".
    EXPECT_EQ(Rate->Decimals, 4);
    const TTable Systems = SystemTableOf(P.State, true);
    const TTableCell& RateCell = Systems.Rows[0][Column(Systems, "Energy Rate ($/kWh)")];
    EXPECT_EQ(RateCell.Text, "0.0875");
    EXPECT_EQ(RateCell.Decimals, 4);
    // Every number cell in the three tables is scanned. A run of seven zeros or nines marks
    // printed binary noise such as "0.08749999999".
    for (const TTable& T : {Systems, ResultsTableOf(P.State), Project})
        for (const auto& Row : T.Rows)
            for (const TTableCell& C : Row)
                if (C.Kind == TTableCell::TKind::Number) {
                    EXPECT_EQ(C.Text.find("0000000"), std::string::npos)
                        << T.Name << ": " << C.Text;
                    EXPECT_EQ(C.Text.find("9999999"), std::string::npos)
                        << T.Name << ": " << C.Text;
                }
    // The template's notes: ranges as typed, one word on an empty cell.
    for (const bool Kw : {false, true}) {
        // Both power units are tried, since the notes are written in the unit that PowerInKw
        // selects.
        TTableUnits Units;
        Units.PowerInKw = Kw;
        for (const auto& Row : NotesTable(Units).Rows) {
            const std::string& Note = Row[2].Text;
            EXPECT_EQ(Note.find("0000000"), std::string::npos) << Note;
            // Counts occurrences of "empty:" in any letter case. Searching again from At + 1 finds
            // each occurrence once. The lambda is called on the spot.
            const auto Empties = [&] {
                std::string Lower = Note;
                std::transform(Lower.begin(), Lower.end(), Lower.begin(), ::tolower);
                int Count = 0;
                for (std::size_t At = Lower.find("empty:"); At != std::string::npos;
                     At = Lower.find("empty:", At + 1))
                    ++Count;
                return Count;
            }();
            EXPECT_LE(Empties, 1) << Note;
        }
        // Row 3 holds the motor power note. An rfind at position 0 that returns 0 means the note
        // starts with that text. 3730 kW is about 5000 HP at roughly 0.746 kW per HP.
        const std::string Power = NotesTable(Units).Rows[3][2].Text;
        EXPECT_EQ(Power.rfind(Kw ? "From 0.2 to 3730 kW" : "From 0.2 to 5000 HP", 0), 0u) << Power;
    }
}

// The portfolio summary's payback, of each project and of the total, follows from its columns.
TEST(PortfolioFigures, PaybackFollowsFromTheColumns) {
    // Each example is loaded into its own program and settings backend, and gives one portfolio
    // row. The table then has these two rows plus the total, three in all.
    std::vector<TPortfolioRow> Rows;
    for (const char* Example : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        TMemorySettingsBackend Backend;
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/" + Example));
        Rows.push_back(PortfolioRowOf(Example, P.State));
    }
    const TTable T = PortfolioTable(Rows);
    const int Savings = Column(T, "Energy Cost Savings ($)");
    const int Investment = Column(T, "Investment ($)");
    const int Incentives = Column(T, "Incentives, Year 1 ($)");
    const int Payment = Column(T, "Incentive Payment");
    const int Payback = Column(T, "Simple Payback (years)");
    ASSERT_TRUE(Savings >= 0 && Investment >= 0 && Incentives >= 0 && Payment >= 0 && Payback >= 0);
    ASSERT_EQ(T.Rows.size(), 3u);
    for (const auto& Row : T.Rows) {
        // The expected payback is recomputed from the row's own cells, taking the one-time flag
        // from the Incentive Payment text. This holds for the total row too, within 1e-9.
        const double Expected =
            SimplePaybackYears(Row[Payment].Text == "One-time", Row[Savings].Number,
                               Row[Investment].Number, Row[Incentives].Number);
        EXPECT_NEAR(Row[Payback].Number, Expected, 1e-9) << Row[0].Text;
    }
}

} // namespace
