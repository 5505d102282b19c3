/*
 * Runs a fixed one-system example, a 20 hp fan with an outlet damper, through the analysis engine
 * and prints its drive and damper energy, savings, CO2 and payback; it takes no arguments.
 */
#include "Commands.h"

#include "engine/ProjectAnalysis.h"

#include <cstdio>

namespace dravent::cli {

int DemoCommand(const TArguments& Args) {
    if (!Args.empty())
        return Usage();
    TProjectAnalysis Project;
    Project.ApplyDefaultCurves();
    Project.SetCoalFactor(0.705);
    Project.SetSystemCount(1);
    TSystemAnalysis& S = *Project.System(1);
    S.SetSystemName("Supply fan");
    S.SetFlowControl(1);
    S.SetMotorPowerHp(20);
    S.SetMotorEfficiency(95);
    S.SetHoursMode(1);
    S.SetHoursPerYear(8760);
    // The float 0.1f is the 0.10 per kWh named in the printed heading.
    S.SetEnergyRate(0.1f);
    S.SetDemandCharge(10);
    S.SetDrivePrice(3000);
    // The getters below are read only after FillSystem(1), once every input above has been set.
    Project.FillSystem(1);
    std::printf("%s: 20 hp fan with outlet damper, 8760 h, 0.10 per kWh\n",
                S.GetSystemName().c_str());
    // Index 1 is printed as the drive and index 3 as the outlet damper; every savings figure is
    // that of index 3.
    std::printf("  energy, drive          %12.1f kWh\n", S.GetAnnualEnergy(1));
    std::printf("  energy, outlet damper  %12.1f kWh\n", S.GetAnnualEnergy(3));
    std::printf("  energy savings         %12.1f kWh\n", S.GetEnergySavings(3));
    std::printf("  energy cost savings    %12.2f\n", S.GetEnergyCostSavings(3));
    std::printf("  demand savings         %12.2f\n", S.GetDemandSavings(3));
    std::printf("  annual savings         %12.0f\n", S.GetAnnualSavings(3));
    std::printf("  CO2 savings            %12.1f Lbs\n", S.GetCo2Savings(3));
    std::printf("  simple payback         %12.3f years\n", S.GetSimplePayback(3));
    return ExitOk;
}

} // namespace dravent::cli
