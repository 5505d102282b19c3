#pragma once

#include "project/ProjectState.h"

#include <memory>

namespace dravent::test {

/// A project state with the default curves and CO2 factors and `Systems` systems, each a
/// 20 hp outlet-damper fan (95 % motor, default duty cycle, 8760 h a year, 0.10 per kWh,
/// demand charge 10, drive 3000).
inline std::unique_ptr<TProjectState> MakeReportProject(int Systems = 1) {
    auto State = std::make_unique<TProjectState>();
    TProjectAnalysis& Project = State->Analysis;
    Project.ApplyDefaultCurves();
    Project.SetCoalFactor(0.705);
    Project.SetGasFactor(0.419);
    Project.SetOilFactor(0.55);
    Project.SetSystemCount(Systems);
    for (int i = 1; i <= Systems; ++i) {
        TSystemAnalysis& S = *Project.System(i);
        S.SetApplicationType(0);
        S.SetFlowControl(1);
        S.SetMotorPowerHp(20);
        S.SetMotorEfficiency(95);
        S.SetDriveEfficiency(97);
        S.SetMotorFla(27);
        S.SetHoursMode(1);
        S.SetHoursPerYear(8760);
        S.SetEnergyRate(0.1f);
        S.SetDemandCharge(10);
        S.SetDrivePrice(3000);
    }
    State->SetNaturalSystemOrder();
    return State;
}

/// Makes system `i` a small one: 0.5 hp running 500 hours a year, well under 1000 kWh and
/// 2000 lbs of CO2 per unit.
inline void MakeSmallSystem(TProjectState& State, int i) {
    TSystemAnalysis& S = *State.Analysis.System(i);
    S.SetMotorPowerHp(0.5f);
    S.SetHoursPerYear(500);
}

} // namespace dravent::test
