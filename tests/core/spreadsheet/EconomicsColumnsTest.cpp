#include "../project/ProjectFileFixture.h"

#include "engine/PartLoadEfficiency.h"
#include "engine/ProjectEconomics.h"
#include "spreadsheet/SystemTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace dravent;
using namespace dravent::test;

namespace {

int Column(const TTable& T, const std::string& Header) {
    const auto It = std::find(T.Header.begin(), T.Header.end(), Header);
    return It == T.Header.end() ? -1 : static_cast<int>(It - T.Header.begin());
}

const TTableCell* Item(const TTable& T, const std::string& Name) {
    for (const std::vector<TTableCell>& Row : T.Rows)
        if (Row.size() == 2 && Row[0].Text == Name)
            return &Row[1];
    return nullptr;
}

} // namespace

// The export carries the economics of every system as the results command computes them, and
// names the savings model; the import skips these columns like the other results.
TEST(EconomicsColumns, ExportCarriesTheEconomicsAndTheModelAndImportSkipsThem) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"));
    P.State.Economics.Values.StudyPeriod = 10;
    P.State.Analysis.SetSavingsModel(SavingsModel::Detailed);
    const TProjectEconomicsResult Expected =
        EvaluateProjectEconomics(P.State.Analysis, P.State.Economics.Values);

    for (const bool ResultsSheet : {false, true}) {
        const TTable T = ResultsSheet ? ResultsTableOf(P.State) : SystemTableOf(P.State, true);
        const int Npv = Column(T, "Net Present Value, All Units ($)");
        const int NpvPerUnit = Column(T, "Net Present Value per Unit ($)");
        const int Irr = Column(T, "Internal Rate of Return (%)");
        const int Sir = Column(T, "Savings-to-Investment Ratio");
        const int Payback = Column(T, "Discounted Payback (years)");
        const int Model = Column(T, "Savings Model");
        ASSERT_TRUE(Npv >= 0 && NpvPerUnit >= 0 && Irr >= 0 && Sir >= 0 && Payback >= 0 &&
                    Model >= 0);
        // The results sheet ends with a total row.
        ASSERT_EQ(T.Rows.size(), Expected.Systems.size() + (ResultsSheet ? 1 : 0));
        for (std::size_t r = 0; r < Expected.Systems.size(); ++r) {
            // Rows follow the systems tree: find the system by its name.
            const std::string Name = T.Rows[r][0].Text;
            int Number = 0;
            for (int n = 1; n <= P.State.GetSystemCount(); ++n)
                if (P.State.Analysis.System(n)->GetSystemName() == Name)
                    Number = n;
            ASSERT_GT(Number, 0) << Name;
            const TEconomicsResult& E = Expected.Systems[static_cast<std::size_t>(Number - 1)];
            const auto& Row = T.Rows[r];
            // The figures are written to the 15 digits a double holds for certain.
            auto Near = [](double A, double B) { return std::fabs(A - B) <= 1e-13 * std::fabs(B); };
            const double Units = P.State.Analysis.System(Number)->GetUnitCount();
            EXPECT_TRUE(Near(Row[Npv].Number, E.Npv)) << Name;
            EXPECT_TRUE(Near(Row[NpvPerUnit].Number, E.Npv / Units)) << Name;
            ASSERT_TRUE(E.Irr.has_value());
            EXPECT_TRUE(Near(Row[Irr].Number, *E.Irr * 100)) << Name;
            EXPECT_TRUE(Near(Row[Sir].Number, E.Sir)) << Name;
            ASSERT_TRUE(E.DiscountedPayback.has_value());
            EXPECT_TRUE(Near(Row[Payback].Number, *E.DiscountedPayback)) << Name;
            EXPECT_EQ(Row[Model].Text, "Detailed");
        }
    }

    const TTable Project = ProjectTableOf(P.State);
    ASSERT_NE(Item(Project, "Savings Model"), nullptr);
    EXPECT_EQ(Item(Project, "Savings Model")->Text, "Detailed");
    ASSERT_NE(Item(Project, "Study Period (years)"), nullptr);
    EXPECT_EQ(Item(Project, "Study Period (years)")->Number, 10);
    ASSERT_NE(Item(Project, "Project Net Present Value ($)"), nullptr);
    EXPECT_NEAR(Item(Project, "Project Net Present Value ($)")->Number, Expected.Project.Npv, 1e-6);

    // Every result header of the export is one the import knows to skip.
    const TTable Systems = SystemTableOf(P.State, true);
    const TImportPreview Preview =
        ReadSystemTable(Systems, false, TImportTarget::IntoProject(P.State));
    EXPECT_TRUE(Preview.Ok()) << Preview.ErrorText();
    EXPECT_TRUE(Preview.IgnoredColumns.empty()) << Preview.IgnoredColumns.front();
}

// Figures without a value are written in words, as the report shows them.
TEST(EconomicsColumns, NoRateAndNoPaybackAreWords) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj"));
    // A maintenance cost far above the savings: the flows never turn positive.
    P.State.Economics.Values.MaintenanceChange = 1.0e7;
    const TTable T = SystemTableOf(P.State, true);
    ASSERT_EQ(T.Rows.size(), 1u);
    EXPECT_EQ(T.Rows[0][Column(T, "Internal Rate of Return (%)")].Text, "none");
    EXPECT_EQ(T.Rows[0][Column(T, "Discounted Payback (years)")].Text,
              "not within the study period");
    EXPECT_EQ(T.Rows[0][Column(T, "Savings Model")].Text, "Classic");
}
