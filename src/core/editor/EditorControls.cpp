/*
 * Lists the texts and stored codes of the system editor's selection lists, and checks whether a
 * code belongs to a list. Each call builds a fresh vector. A code is what the program stores, and
 * it need not match the item's position in the list.
 */
#include "editor/EditorControls.h"

#include <algorithm>

namespace dravent {

std::vector<TCodedItem> AppTypeItems() {
    return {{"Fan", 0}, {"Pump", 1}, {"Cooling Tower", 2}};
}

std::vector<TCodedItem> FanFlowControlItems(const std::string& Custom1,
                                            const std::string& Custom2) {
    // "None" comes first but has code 4, and the two custom methods take codes 2 and 3. The custom
    // names are used as given, even when they are empty.
    return {{"None (Across-the-Line)", 4},
            {"Inlet Vane", 0},
            {"Outlet Damper", 1},
            {Custom1, 2},
            {Custom2, 3}};
}

std::vector<TCodedItem> PumpFlowControlItems(const std::string& Custom1,
                                             const std::string& Custom2) {
    // The pump list has no code 1, so a stored 1 is not found here by HasCode.
    return {{"None (Across-the-Line)", 4}, {"Throttling Valve", 0}, {Custom1, 2}, {Custom2, 3}};
}

std::vector<TCodedItem> VoltageClassItems() {
    // The code is the voltage itself, but the editor's `VoltageClass` keeps the item position (0,
    // 1 or 2).
    return {{"208", 208}, {"240", 240}, {"480", 480}};
}

std::vector<TCodedItem> DemandUnitItems() {
    return {{"KW", 0}, {"KVA", 1}};
}

std::vector<TCodedItem> IncentiveUnitItems(const std::string& CurrencySymbol,
                                           const std::string& PowerUnit) {
    return {{CurrencySymbol + "/" + PowerUnit, 0}, {CurrencySymbol + "/system", 1}};
}

std::vector<TCodedItem> MotorClassItems() {
    return {{"None (US default)", 0},
            {"IE1 Standard", 1},
            {"IE2 High", 2},
            {"IE3 Premium", 3},
            {"IE4 Super premium", 4}};
}

std::vector<TCodedItem> MotorPoleItems() {
    return {{"2 poles", 2}, {"4 poles", 4}, {"6 poles", 6}, {"8 poles", 8}};
}

std::vector<TCodedItem> MotorHzItems() {
    return {{"50 Hz", 50}, {"60 Hz", 60}};
}

// Compares codes only, not texts. Returns false for an empty list.
bool HasCode(const std::vector<TCodedItem>& Items, int Code) {
    return std::any_of(Items.begin(), Items.end(),
                       [Code](const TCodedItem& I) { return I.Code == Code; });
}

} // namespace dravent
