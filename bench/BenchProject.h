#pragma once

// The 250-system project the engine benchmarks measure: every application type, fans and pumps
// with and without across-the-line, alternate-rate points, incentives and identical units.

#include "engine/PartLoadEfficiency.h"
#include "engine/ProjectAnalysis.h"
#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "util/UserMessages.h"

#include <cstdint>
#include <memory>

namespace dravent::bench {

/// The detailed model also gives every pump a design head: a third of it is static head.
inline std::unique_ptr<TProjectAnalysis>
MakeBenchProject(std::uint8_t Model = SavingsModel::Classic) {
    auto Project = std::make_unique<TProjectAnalysis>();
    Project->ApplyDefaultCurves();
    Project->SetCoalFactor(0.705);
    Project->SetSystemCount(TProjectAnalysis::MaxSystems);
    for (int i = 1; i <= TProjectAnalysis::MaxSystems; ++i) {
        TSystemAnalysis& S = *Project->System(i);
        S.SetApplicationType(i % 3);
        S.SetFlowControl(i % 3 == 2 ? 4 : i % 2);
        S.SetAcrossTheLine(i % 3 == 2 ? 1 : 0);
        S.SetMotorPowerHp(5.0f + static_cast<float>(i % 40));
        S.SetMotorEfficiency(92);
        S.SetHoursMode(0);
        S.SetHoursPerDay(24);
        S.SetDaysPerWeek(7);
        S.SetWeeksPerYear(52);
        S.SetEnergyRate(0.1f);
        S.SetAlternateRate(0.06f);
        S.SetAlternateRatePoint(8, 1);
        S.SetDemandCharge(9);
        S.SetDemandRebate(2);
        S.SetDrivePrice(3000);
        S.SetInstallCost(800);
        S.SetIncentive(20);
        S.SetIncentiveOneTime(static_cast<std::uint16_t>(i % 2));
        S.SetUnitCount(static_cast<std::uint16_t>(1 + i % 4));
        if (Model == SavingsModel::Detailed && i % 3 == 1) {
            S.SetMinimumHead(20);
            S.SetDesignHead(60);
        }
        Project->FillSystem(i);
    }
    Project->SetProjectRebate(500);
    Project->SetSavingsModel(Model);
    return Project;
}

/// A program session of its own: settings in memory, messages dropped. The settings and
/// messages come first, then the session that uses them.
struct TBenchServices {
    TMemorySettingsBackend Backend;
    TSilentMessages Messages;
};
struct TBenchProgram : TBenchServices, TProgramSession {
    TBenchProgram() : TProgramSession(Backend, Messages) {}
};

} // namespace dravent::bench
