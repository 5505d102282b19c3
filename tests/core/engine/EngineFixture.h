#pragma once

#include "engine/ProjectAnalysis.h"

#include <memory>

namespace dravent::test {

/// A project with the default curves and one system: the 20 hp outlet-damper fan of the
/// worked example (95 % motor, drive curve 97, default flows and duty, 8760 h, rate 0.1,
/// demand charge 10 per kW).
inline std::unique_ptr<TProjectAnalysis> MakeExampleProject(int Systems = 1) {
    auto Project = std::make_unique<TProjectAnalysis>();
    Project->ApplyDefaultCurves();
    Project->SetCoalFactor(0.705);
    Project->SetGasFactor(0.419);
    Project->SetOilFactor(0.55);
    Project->SetSystemCount(Systems);
    for (int i = 1; i <= Systems; ++i) {
        TSystemAnalysis& S = *Project->System(i);
        S.SetApplicationType(0);
        S.SetFlowControl(1);
        S.SetMotorPowerHp(20);
        S.SetMotorEfficiency(95);
        S.SetHoursMode(1);
        S.SetHoursPerYear(8760);
        S.SetEnergyRate(0.1f);
        S.SetDemandCharge(10);
        Project->FillSystem(i);
    }
    return Project;
}

} // namespace dravent::test
