/*
 * Pins down the labels and codes the editor's drop-down lists offer, the wet-bulb table's heading
 * and row labels, and the colours used for a right or wrong duty-cycle total. The codes are not
 * list positions, so code that maps a selected index to a stored value must use the item's code.
 */
#include "editor/EditorControls.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dravent;

// In the fan list, "None (Across-the-Line)" comes first but carries code 4. The pump list has no
// code 1. The belt and gear entries take their labels from the arguments.
TEST(EditorControls, ListItemsCarryTheirCodesInTheOrderShown) {
    using Items = std::vector<TCodedItem>;
    const struct {
        const char* Name;
        Items Actual;
        Items Expected;
    } Cases[] = {
        {"AppType", AppTypeItems(), {{"Fan", 0}, {"Pump", 1}, {"Cooling Tower", 2}}},
        {"FanFlowControl",
         FanFlowControlItems("Belt", "Gear"),
         {{"None (Across-the-Line)", 4},
          {"Inlet Vane", 0},
          {"Outlet Damper", 1},
          {"Belt", 2},
          {"Gear", 3}}},
        {"PumpFlowControl",
         PumpFlowControlItems("Belt", "Gear"),
         {{"None (Across-the-Line)", 4}, {"Throttling Valve", 0}, {"Belt", 2}, {"Gear", 3}}},
        {"VoltageClass", VoltageClassItems(), {{"208", 208}, {"240", 240}, {"480", 480}}},
        {"KvaKw", DemandUnitItems(), {{"KW", 0}, {"KVA", 1}}},
        {"incentive unit", IncentiveUnitItems("€", "kW"), {{"€/kW", 0}, {"€/system", 1}}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(C.Actual, C.Expected) << C.Name;
}

// There are ten wet-bulb rows: one below 40, eight five-degree bands and one above 80.
TEST(EditorControls, WetBulbLabelsAndDutyColours) {
    EXPECT_STREQ(WetBulbHeading, "Wet Bulb Temp. (F)");
    const std::vector<std::string> Labels(WetBulbRowLabels.begin(), WetBulbRowLabels.end());
    EXPECT_EQ(Labels,
              (std::vector<std::string>{"< 40", "40 - 45", "46 - 50", "51 - 55", "56 - 60",
                                        "61 - 65", "66 - 70", "71 - 75", "76 - 80", "> 80"}));
    // Colour value 16757781 holds blue, green and red from the high byte down.
    constexpr int Value = 16757781;
    // The shifts take red from the lowest byte, green from the next and blue from the third.
    EXPECT_EQ(DutyColourOk.Red, Value & 0xFF);
    EXPECT_EQ(DutyColourOk.Green, (Value >> 8) & 0xFF);
    EXPECT_EQ(DutyColourOk.Blue, (Value >> 16) & 0xFF);
    EXPECT_EQ(DutyColourWrong.Red, 255);
    // The colour for a wrong total is red 255, with green and blue adding to 0.
    EXPECT_EQ(DutyColourWrong.Green + DutyColourWrong.Blue, 0);
}
