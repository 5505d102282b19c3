/*
 * Turns the number of a wizard input into the caption the user reads, and builds the message shown
 * when a range check replaces a typed value. A fixed table covers the named inputs. The ten duty
 * points and the ten flow points get captions numbered from their first input, and any other
 * number gets a generic caption.
 */
#include "editor/InputCaptions.h"

#include "project/InputNumbers.h"

#include <array>
#include <utility>

namespace dravent {

std::string InputCaption(int Number) {
    using namespace InputNumber;
    // The pairs are searched in order, so the first entry with a matching number decides the
    // caption.
    static const std::array<std::pair<int, const char*>, 19> Captions = {{
        {HoursPerDay, "Hours per Day"},
        {DaysPerWeek, "Days per Week"},
        {WeeksPerYear, "Weeks per Year"},
        {EnergyRate, "Cost per kWh"},
        {AlternateRate, "Alternate Rate"},
        {DemandCharge, "Demand Charge"},
        {UtilityRebate, "Utility Rebate"},
        {MotorPower, "Motor Power"},
        {MotorFla, "FLA"},
        {MotorEfficiency, "Motor Efficiency"},
        {DrivePrice, "Drive Cost"},
        {DemandRebate, "Demand Rebate"},
        {InstallCost, "Install Cost"},
        {UnitCount, "# Systems"},
        {MinimumHead, "Min. Head"},
        {HoursPerYear, "Hours per Year"},
        {Incentive, "Utility Incentive"},
        {DriveMotorEfficiency, "VFD System Efficiency"},
        {DriveEfficiency, "Drive Efficiency"},
    }};
    for (const auto& [N, Caption] : Captions)
        if (N == Number)
            return Caption;
    // The named table is checked first. After that, the ten duty inputs from `FirstDuty` on are
    // numbered 1 to 10, so `FirstDuty + 2` gives "Time (%) of point 3".
    if (Number >= FirstDuty && Number < FirstDuty + 10)
        return "Time (%) of point " + std::to_string(Number - FirstDuty + 1);
    if (Number >= FirstFlow && Number < FirstFlow + 10)
        return "Flow (%) of point " + std::to_string(Number - FirstFlow + 1);
    return "Input " + std::to_string(Number);
}

// `Limit` appears twice when the text was a number: for "15" above a limit of "10.00" it gives
// "...: 15 is above the maximum 10.00, set to 10.00". When `NoNumber` is set, `Above` is not used.
std::string ClampMessage(int Number, const std::string& Typed, const std::string& Limit, bool Above,
                         bool NoNumber) {
    const std::string Caption = InputCaption(Number) + ": ";
    // The typed text is quoted here because it is shown as typed, not as a number.
    if (NoNumber)
        return Caption + "\"" + Typed + "\" is no number, set to " + Limit;
    return Caption + Typed + (Above ? " is above the maximum " : " is below the minimum ") + Limit +
           ", set to " + Limit;
}

} // namespace dravent
