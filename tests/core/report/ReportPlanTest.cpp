/*
 * Tests pin down how the report planner turns the chosen options and a record count into an
 * ordered list of page references. They also check how those options load from and save to a
 * settings store, and the helpers for paged picture file names, default report names and the
 * customer address block. Options builds a TReportOptions from three flags and chart numbers
 * counted from 1. Each test feeds it to PlanReport or to the store and compares the result with
 * literal expectations.
 */
#include "report/ReportPlan.h"
#include "project/ProjectInfo.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

// Clears every chart before setting the chosen ones, so the array starts all false. Each chosen
// number must lie between 1 and the size of Charts, since it becomes index C - 1 with no range
// test.
TReportOptions Options(bool Summary, bool Data, bool Charts, std::vector<int> Chosen) {
    TReportOptions O;
    O.SummaryOnly = Summary;
    O.SystemData = Data;
    O.ChartPages = Charts;
    O.Charts.fill(false);
    for (int C : Chosen)
        O.Charts[static_cast<std::size_t>(C - 1)] = true;
    return O;
}

TEST(ReportPlanTest, PageCountsFollowTheSectionRules) {
    struct TCase {
        const char* What;
        TReportOptions Options;
        int Records;
        int Pages;
    };
    // The counts follow one rule: a summary page, then for each record a data page if chosen plus
    // one chart page per two pictures. With 250 records and six charts that is 1 + 250 × (1 + 3) =
    // 1001; three charts at 5 records give 1 + 5 × (1 + 2) = 16; one chart at 3 records gives 1 +
    // 3 × 2 = 7. Clearing both sections still prints data pages (1 + 3 = 4), and zero records give
    // no pages, not even the summary.
    const TCase Cases[] = {
        {"summary alone, whatever the systems", Options(true, true, true, {1, 2, 3, 4, 5, 6}), 5,
         1},
        {"everything: data page and three chart pages",
         Options(false, true, true, {1, 2, 3, 4, 5, 6}), 250, 1001},
        {"three charts take two pages", Options(false, true, true, {1, 2, 3}), 5, 16},
        {"four charts take two pages", Options(false, true, true, {1, 2, 5, 6}), 2, 7},
        {"one chart takes one page", Options(false, true, true, {4}), 3, 7},
        {"no data page and no chart chosen", Options(false, false, true, {}), 5, 1},
        {"chart pages alone", Options(false, false, true, {1, 2}), 4, 5},
        {"chart pages cleared", Options(false, true, false, {1, 2, 3}), 3, 4},
        {"both sections cleared print the data pages", Options(false, false, false, {1}), 3, 4},
        {"no systems, no report", Options(false, true, true, {1}), 0, 0},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(static_cast<int>(PlanReport(C.Options, C.Records).size()), C.Pages) << C.What;
}

TEST(ReportPlanTest, PagesComeSystemBySystemWithPicturesInChoiceOrder) {
    // With two systems and charts 1 to 3, each system gets its data page and then its pictures
    // paired in choice order. The odd last picture is paired with 0 as an empty slot, and the
    // second field carries the system index.
    const std::vector<TReportPageRef> Pages = PlanReport(Options(false, true, true, {1, 2, 3}), 2);
    const std::vector<TReportPageRef> Expected = {
        {TReportPageKind::Summary, 0, {0, 0}},    {TReportPageKind::SystemData, 0, {0, 0}},
        {TReportPageKind::Charts, 0, {1, 2}},     {TReportPageKind::Charts, 0, {3, 0}},
        {TReportPageKind::SystemData, 1, {0, 0}}, {TReportPageKind::Charts, 1, {1, 2}},
        {TReportPageKind::Charts, 1, {3, 0}}};
    EXPECT_EQ(Pages, Expected);
    // With no data page, the one system's only page holds charts 2 and 6 side by side, so numbers
    // skipped in the choice leave no gap inside a pair.
    const std::vector<TReportPageRef> Skipping = PlanReport(Options(false, false, true, {2, 6}), 1);
    ASSERT_EQ(Skipping.size(), 2u);
    EXPECT_EQ(Skipping[1].Pictures, (std::array<int, 2>{2, 6}));
}

TEST(ReportPlanTest, OptionsReadTheirDefaultsAndRoundTrip) {
    TMemorySettingsBackend Backend;
    TSettingsStore Reg(Backend);
    // An empty memory backend yields the defaults: not summary only, both sections on, and all six
    // charts chosen.
    const TReportOptions Defaults = TReportOptions::Load(Reg);
    EXPECT_FALSE(Defaults.SummaryOnly);
    EXPECT_TRUE(Defaults.SystemData);
    EXPECT_TRUE(Defaults.ChartPages);
    EXPECT_EQ(Defaults.ChosenCharts(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    const TReportOptions Chosen = Options(true, false, true, {2, 5});
    // Save writes the flags as "1" or "0" text in the backend under section "PRG", and Load reads
    // the same keys back.
    Chosen.Save(Reg);
    EXPECT_EQ(Backend.Read("PRG", "PR1"), "1");
    EXPECT_EQ(Backend.Read("PRG", "PR2"), "0");
    const TReportOptions Read = TReportOptions::Load(Reg);
    EXPECT_TRUE(Read.SummaryOnly);
    EXPECT_FALSE(Read.SystemData);
    EXPECT_EQ(Read.ChosenCharts(), (std::vector<int>{2, 5}));
}

TEST(ReportPlanTest, PictureFilesArePaddedToThePageCount) {
    // The page number is zero-padded to the digit count of the page total: 21 pages give two
    // digits ("03"), 1001 pages give four ("0007"), and one page gives one. The suffix goes before
    // the file's extension, not before a dot in a folder name.
    EXPECT_EQ(PagedFileName("out/report.tif", 3, 21), "out/report-03.tif");
    EXPECT_EQ(PagedFileName("out/report.tif", 21, 21), "out/report-21.tif");
    EXPECT_EQ(PagedFileName("r.gif", 1, 1), "r-1.gif");
    EXPECT_EQ(PagedFileName("a.b/r.jpg", 7, 1001), "a.b/r-0007.jpg");
}

TEST(ReportPlanTest, DefaultFileNameAndCustomerBlock) {
    // An empty project path gives the fixed name "Energy Project". Otherwise the name is the file
    // name stripped of its folders, with either slash kind, and of its extension.
    EXPECT_EQ(DefaultReportFileName(""), "Energy Project");
    EXPECT_EQ(DefaultReportFileName("/home/u/Plant 2.ODVProj"), "Plant 2");
    EXPECT_EQ(DefaultReportFileName("C:\\Jobs\\Mill.ODVProj"), "Mill");

    TCustomerInfo W;
    W.Contact = "A. Reed";
    W.Company = "Mill Co";
    W.City = "Tarn";
    W.State = "NS";
    W.Zip = "B0J";
    // Contact and company take a line each, then city, state and zip are joined as "City, State
    // Zip". An empty customer gives an empty text.
    EXPECT_EQ(CustomerBlockText(W), "A. Reed\nMill Co\nTarn, NS B0J");
    EXPECT_EQ(CustomerBlockText(TCustomerInfo{}), "");
}

} // namespace

// Turning economics on adds a project pair (Economics then CashFlow, system -1) right after the
// summary, and a pair after each system's own pages.
TEST(ReportPlanTest, EconomicsPagesFollowTheSummaryAndEachSystem) {
    TReportOptions Full = Options(false, true, true, {1, 2, 3});
    Full.Economics = true;
    const std::vector<TReportPageRef> Expected = {
        {TReportPageKind::Summary, 0, {0, 0}},    {TReportPageKind::Economics, -1, {0, 0}},
        {TReportPageKind::CashFlow, -1, {0, 0}},  {TReportPageKind::SystemData, 0, {0, 0}},
        {TReportPageKind::Charts, 0, {1, 2}},     {TReportPageKind::Charts, 0, {3, 0}},
        {TReportPageKind::Economics, 0, {0, 0}},  {TReportPageKind::CashFlow, 0, {0, 0}},
        {TReportPageKind::SystemData, 1, {0, 0}}, {TReportPageKind::Charts, 1, {1, 2}},
        {TReportPageKind::Charts, 1, {3, 0}},     {TReportPageKind::Economics, 1, {0, 0}},
        {TReportPageKind::CashFlow, 1, {0, 0}}};
    EXPECT_EQ(PlanReport(Full, 2), Expected);

    // Summary-only keeps just the summary and the project pair, however many records there are.
    TReportOptions Summary = Options(true, true, true, {1});
    Summary.Economics = true;
    EXPECT_EQ(PlanReport(Summary, 3),
              (std::vector<TReportPageRef>{{TReportPageKind::Summary, 0, {0, 0}},
                                           {TReportPageKind::Economics, -1, {0, 0}},
                                           {TReportPageKind::CashFlow, -1, {0, 0}}}));
    // Without charts or data pages chosen, a system still gets its economics page.
    TReportOptions Bare = Options(false, false, true, {});
    Bare.Economics = true;
    // The count is 1 summary + 2 project pages + 2 systems × (Economics + CashFlow) = 7. Zero
    // systems still give no pages, even with economics on.
    EXPECT_EQ(PlanReport(Bare, 2).size(), 7u);
    EXPECT_TRUE(PlanReport(Bare, 0).empty());
}

TEST(ReportPlanTest, EconomicsChoiceIsOffUntilSaved) {
    TMemorySettingsBackend Backend;
    TSettingsStore Reg(Backend);
    // Economics reads as off from an empty backend; saving writes "1" under key PR2E in section
    // "PRG", and it then loads as on.
    EXPECT_FALSE(TReportOptions::Load(Reg).Economics);
    TReportOptions Chosen;
    Chosen.Economics = true;
    Chosen.Save(Reg);
    EXPECT_EQ(Backend.Read("PRG", "PR2E"), "1");
    EXPECT_TRUE(TReportOptions::Load(Reg).Economics);
}
