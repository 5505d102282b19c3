/*
 * Tests cover the label text table. Each result index is bound to one or more named labels, 30
 * more bindings are flow-point labels, and setting a result writes the same text and, optionally,
 * a colour to all its labels. Lookups by name ignore letter case; an unknown name gives a null
 * label and an empty text.
 */
#include "report/ResultTexts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace dravent;

TEST(ResultTexts, EveryResultHasItsLabelsAndNamesAreUnique) {
    std::set<std::string> Names;
    std::set<int> Results;
    int FlowLabels = 0;
    for (const TLabelBinding& B : TResultTexts::Labels()) {
        // insert's second member is false on a duplicate, so any repeated label name fails here.
        EXPECT_TRUE(Names.insert(std::string(B.Name)).second) << B.Name;
        if (B.Kind == TLabelBinding::TKind::Result)
            Results.insert(B.Index);
        else
            ++FlowLabels;
    }
    EXPECT_EQ(Results.size(), static_cast<std::size_t>(TResultTexts::ResultCount));
    // Every binding not of kind Result counts as one flow label.
    EXPECT_EQ(FlowLabels, 30);
    EXPECT_EQ(TResultTexts::LabelName(TResultText::TotKwSaved), "Tot_Kw_Saved");
}

TEST(ResultTexts, OneTextGoesToAllItsLabels) {
    TResultTexts T;
    T.SetResultText(TResultText::EquipmentCost, "$ 3,000");
    EXPECT_EQ(T.LabelText("Equipment_Cost"), "$ 3,000");
    EXPECT_EQ(T.LabelText("lblStp3_ProjMgmt_DrivPric_Valu"), "$ 3,000");
    EXPECT_EQ(T.LabelText("EQUIPMENT_COST"), "$ 3,000"); // names ignore letter case
    EXPECT_EQ(T.FindLabel("No_Such_Label"), nullptr);
    EXPECT_EQ(T.LabelText("No_Such_Label"), "");
    T.SetFlowPercentText(3, "80");
    EXPECT_EQ(T.LabelText("lblStp3_ProjMgmt_FlowPerc3_Valu"), "80");
}

TEST(ResultTexts, ColourStaysUntilAnotherIsWritten) {
    TResultTexts T;
    T.SetResultText(TResultText::Payback, "Never", TTextColour::Red);
    // A write without a colour leaves the earlier colour in place.
    T.SetResultText(TResultText::Payback, "plain");
    EXPECT_EQ(T.GetColour(TResultText::Payback), TTextColour::Red);
    T.SetResultText(TResultText::Payback, "2.000 Years", TTextColour::Blue);
    EXPECT_EQ(T.GetColour(TResultText::Payback), TTextColour::Blue);
}

TEST(ResultTexts, ClearingWritesNotAvailableEverywhereButTheFlowPoints) {
    TResultTexts T;
    T.SetResultText(TResultText::Payback, "Never", TTextColour::Red);
    T.SetFlowRateText(1, "Normal");
    // Clearing sets every result text to "N/A" but touches neither the colours nor the flow-point
    // texts.
    T.ClearResultTexts();
    for (int i = 0; i < TResultTexts::ResultCount; ++i)
        EXPECT_EQ(T.GetText(static_cast<TResultText>(i)), "N/A") << i;
    EXPECT_EQ(T.LabelText("lblApplTypeAggr_TotlPowr_Valu"), "N/A");
    EXPECT_EQ(T.GetColour(TResultText::Payback), TTextColour::Red);
    EXPECT_EQ(T.LabelText("lblStp3_ProjMgmt_UtilAltrRate1_Valu"), "Normal");
}
