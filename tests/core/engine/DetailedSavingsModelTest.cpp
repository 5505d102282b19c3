#include "engine/PartLoadEfficiency.h"

#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace dravent;

namespace {

constexpr int Drive = 1;
constexpr double Tolerance = 1e-9;

TEST(PartLoadEfficiency, MotorFactorOnTheGridBetweenItAndBeyondTheClamps) {
    const struct {
        double Load, RatedKw, Factor;
    } Cases[] = {
        // On the grid.
        {0.1, 0.7, 0.320},
        {0.4, 15, 0.980},
        {0.3, 70, 0.987},
        {1.0, 70, 1.0},
        // Between rows: half-way from 0.2 to 0.3 at 2.5 kW.
        {0.25, 2.5, (0.613 + 0.804) / 2},
        // Between rows and columns: at 2.5 kW (0.330 + 0.613) / 2 = 0.4715, at 7.5 kW
        // (0.458 + 0.753) / 2 = 0.6055, half-way between them at 5 kW.
        {0.15, 5, (0.4715 + 0.6055) / 2},
        // Beyond the clamps: load 0.1 .. 1, rating 0.7 .. 70 kW.
        {0.05, 0.3, 0.320},
        {0.0, 100, 0.724},
        {1.5, 0.1, 1.0},
        {0.35, 1000, (0.987 + 1) / 2},
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(MotorPartLoadFactor(C.Load, C.RatedKw), C.Factor, Tolerance)
            << C.Load << " at " << C.RatedKw << " kW";
    // Grid values come out exactly.
    EXPECT_EQ(MotorPartLoadFactor(0.2, 7.5), 0.753);
}

TEST(PartLoadEfficiency, DriveTableAndFactorOnTheGridBetweenItAndBeyondTheClamps) {
    const struct {
        double RatingHp, LoadPercent, Efficiency;
    } Cases[] = {
        {3, 1.6, 31},      {400, 100, 97}, {60, 42, 95},
        {50, 1.6, 46},     {4, 50, 91.5}, // half-way between 3 hp (91) and 5 hp (92)
        {10, 18.75, 86.5},                // half-way between 12.5 % (83) and 25 % (90)
        {1, 0, 31},                       // below both clamps
        {1000, 150, 97},                  // above both clamps
        {250, 100, 97},                   // between 200 and 400 hp, equal rows
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(DriveEfficiencyPercent(C.RatingHp, C.LoadPercent), C.Efficiency, Tolerance)
            << C.RatingHp << " hp at " << C.LoadPercent << " %";
    // Between rows and columns: 6.85 % lies W of the way from 1.6 to 12.5 %, giving 47 + 39 W
    // at 20 hp and 50 + 38 W at 30 hp; 25 hp is half-way between the two.
    const double W = (6.85 - 1.6) / (12.5 - 1.6);
    EXPECT_NEAR(DriveEfficiencyPercent(25, 6.85), ((47 + 39 * W) + (50 + 38 * W)) / 2, Tolerance);
    EXPECT_EQ(DrivePartLoadFactor(1.0, 75), 1.0);
    EXPECT_NEAR(DrivePartLoadFactor(0.5, 10), 94.0 / 96.0, Tolerance);
    EXPECT_NEAR(DrivePartLoadFactor(0.25, 3), 86.0 / 94.0, Tolerance);
    EXPECT_NEAR(DrivePartLoadFactor(0.001, 500), 61.0 / 97.0, Tolerance);
}

TEST(PartLoadEfficiency, LoadRatingStaticShareAndModelNames) {
    EXPECT_EQ(MotorLoad(5, 20), 0.25);
    EXPECT_EQ(MotorLoad(0.5, 20), 0.1);
    EXPECT_EQ(MotorLoad(30, 20), 1.0);
    EXPECT_EQ(MotorLoad(0, 0), 1.0); // no rated power: no part load
    EXPECT_NEAR(RatedInputKw(20, 95), 20 * 0.7457 / 0.95, Tolerance);
    EXPECT_NEAR(StaticHeadShare(30, 100), 0.3, Tolerance);
    EXPECT_EQ(StaticHeadShare(100, 100), 0.9);
    EXPECT_STREQ(SavingsModelText(SavingsModel::Classic), "Savings model: Classic");
    EXPECT_STREQ(SavingsModelText(SavingsModel::Detailed), "Savings model: Detailed");
    std::uint8_t Model = 7;
    EXPECT_TRUE(SavingsModelOfName("detailed", Model));
    EXPECT_EQ(Model, SavingsModel::Detailed);
    EXPECT_FALSE(SavingsModelOfName("Detailed", Model));
    EXPECT_FALSE(SavingsModelOfName("", Model));
}

/// The example fan project, system 1 turned into `Type` (0 fan, 1 pump, 2 cooling tower),
/// computed by the detailed model.
std::unique_ptr<TProjectAnalysis> DetailedProject(int Type) {
    auto Project = test::MakeExampleProject();
    TSystemAnalysis& S = *Project->System(1);
    S.SetApplicationType(Type);
    if (Type == 1) {
        S.SetFlowControl(0); // throttling valve
    } else if (Type == 2) {
        S.SetFlowControl(4);
        S.SetAcrossTheLine(1);
    }
    Project->SetSavingsModel(SavingsModel::Detailed);
    return Project;
}

TEST(DetailedSavingsModel, WorkedFan) {
    // 20 hp fan, 95 % motor, drive curve 97, no drive efficiency of its own: E = 0.95 x 0.97.
    // Point 5, 60 % flow. Drive: S = 20 x 0.6^3 = 4.32 hp, load 0.216; rated input
    // P = 20 x 0.7457 / 0.95 = 15.698947 kW.
    //   Fm: at 15 kW 0.843 + (0.937 - 0.843) x 0.16 = 0.85804, at 35 kW
    //       0.903 + (0.957 - 0.903) x 0.16 = 0.91164; P lies 0.034947 of the way:
    //       Fm = 0.85804 + 0.0536 x 0.034947 = 0.859913.
    //   Fd: 20 hp, 21.6 % lies 0.728 of the way from 12.5 % (86) to 25 % (93): 91.096 / 97
    //       = 0.939134.
    //   Input = 4.32 x 0.7457 / (0.9215 x 0.859913 x 0.939134) = 4.328828 kW (classic 3.495828).
    // Outlet damper (method 3), same point: S = 20 / 0.2789 x 0.216 = 15.489 hp, load 0.774:
    //   Fm = 1, Fd does not apply: input = 15.489423 x 0.7457 / 0.95 = 12.158382 kW, as classic.
    auto Project = DetailedProject(0);
    TSystemAnalysis& S = *Project->System(1);
    EXPECT_NEAR(S.GetMotorLoadFactor(Drive, 5), 0.859913179, 1e-9);
    EXPECT_NEAR(S.GetDriveLoadFactor(Drive, 5), 0.939134021, 1e-9);
    EXPECT_NEAR(S.GetInputPower(Drive, 5), 4.328828418, 1e-8);
    EXPECT_EQ(S.GetMotorLoadFactor(3, 5), 1.0);
    EXPECT_EQ(S.GetDriveLoadFactor(3, 5), 1.0);
    EXPECT_NEAR(S.GetInputPower(3, 5), 12.158381612, 1e-8);
    // Full flow runs at full load: nothing changes there.
    EXPECT_EQ(S.GetMotorLoadFactor(Drive, 1), 1.0);
    EXPECT_EQ(S.GetDriveLoadFactor(Drive, 1), 1.0);
}

TEST(DetailedSavingsModel, WorkedPumpAgainstStaticHead) {
    // 10 hp pump, 91 % motor, 96 % drive efficiency, drive curve 97: E = 0.96 x 0.97.
    // Minimum head 30, design head 100: s = 0.3. Point 6, 50 % flow:
    //   S = 10 x 0.5 x (0.3 + 0.7 x 0.25) = 2.375 hp, load 0.2375;
    //   P = 10 x 0.7457 / 0.91 = 8.194505 kW, 0.092601 of the way from 7.5 to 15 kW.
    //   Fm: at 7.5 kW 0.753 + 0.134 x 0.375 = 0.80325, at 15 kW 0.843 + 0.094 x 0.375
    //       = 0.87825: Fm = 0.80325 + 0.075 x 0.092601 = 0.810195.
    //   Fd: 10 hp, 23.75 % is 0.9 of the way from 12.5 % (83) to 25 % (90): 89.3 / 96 = 0.930208.
    //   Input = 2.375 x 0.7457 / (0.9312 x 0.810195 x 0.930208) = 2.523568 kW.
    auto Project = DetailedProject(1);
    TSystemAnalysis& S = *Project->System(1);
    S.SetMotorPowerHp(10);
    S.SetMotorEfficiency(91);
    S.SetDriveEfficiency(96);
    S.SetMinimumHead(30);
    S.SetDesignHead(100);
    EXPECT_NEAR(S.GetShaftPower(Drive, 6), 2.375, 1e-12);
    EXPECT_NEAR(S.GetMotorLoadFactor(Drive, 6), 0.810195055, 1e-9);
    EXPECT_NEAR(S.GetDriveLoadFactor(Drive, 6), 0.930208333, 1e-9);
    EXPECT_NEAR(S.GetInputPower(Drive, 6), 2.523567791, 1e-8);
}

TEST(DetailedSavingsModel, WorkedCoolingTower) {
    // 5 hp cooling tower fan, 88 % motor, drive curve 97: E = 0.88 x 0.97. Point 7, 40 % flow:
    //   S = 5 x 0.4^3 = 0.32 hp, load 0.064, held at 0.1;
    //   P = 5 x 0.7457 / 0.88 = 4.236932 kW, 0.347386 of the way from 2.5 to 7.5 kW:
    //   Fm = 0.330 + 0.128 x 0.347386 = 0.374465.
    //   Fd: 5 hp, 10 % is 0.770642 of the way from 1.6 % (35) to 12.5 % (80): 69.678899 / 95
    //       = 0.733462.
    //   Input = 0.32 x 0.7457 / (0.8536 x 0.374465 x 0.733462) = 1.017818 kW.
    // Without flow control the other methods run at full load: Fm = 1, input 5 x 0.7457 / 0.88.
    auto Project = DetailedProject(2);
    TSystemAnalysis& S = *Project->System(1);
    S.SetMotorPowerHp(5);
    S.SetMotorEfficiency(88);
    EXPECT_NEAR(S.GetMotorLoadFactor(Drive, 7), 0.374465455, 1e-9);
    EXPECT_NEAR(S.GetDriveLoadFactor(Drive, 7), 0.733462096, 1e-9);
    EXPECT_NEAR(S.GetInputPower(Drive, 7), 1.017818361, 1e-8);
    for (int m = 2; m <= 3; ++m) {
        EXPECT_EQ(S.GetMotorLoadFactor(m, 7), 1.0);
        EXPECT_NEAR(S.GetInputPower(m, 7), 5 * 0.7457 / 0.88, 1e-9);
    }
}

TEST(DetailedSavingsModel, PumpShaftPowerFollowsTheStaticHeadClosedForm) {
    auto Project = DetailedProject(1);
    TSystemAnalysis& S = *Project->System(1);
    const double Hp = S.GetMotorPowerHp();
    S.SetMinimumHead(0);
    S.SetDesignHead(50);
    for (const double Share : {0.0, 0.3, 0.6}) {
        S.SetMinimumHead(static_cast<float>(Share * 50));
        for (int p = 1; p <= 10; ++p) {
            const double Q = S.GetFlowPercent(p) / 100.0;
            const double Expected = Hp * Q * (Share + (1 - Share) * Q * Q);
            EXPECT_NEAR(S.GetShaftPower(Drive, p), Expected, 1e-12) << Share << " point " << p;
            // Load, and with it the factors, follow the new shaft power.
            const double Load = std::max(0.1, Expected / Hp);
            EXPECT_NEAR(S.GetDriveLoadFactor(Drive, p), DrivePartLoadFactor(Load, Hp), 1e-12);
        }
    }
    // At 60 % static head the drive saves less than the cube law promises.
    const double AtSixty = S.GetEnergySavings(3);
    S.SetDesignHead(0);
    EXPECT_GT(S.GetEnergySavings(3), AtSixty);
    // A pump without a design head, and a fan with one, keep the cube law.
    EXPECT_NEAR(S.GetShaftPower(Drive, 5), Hp * 0.6 * 0.6 * 0.6, 1e-12);
    S.SetDesignHead(50);
    S.SetApplicationType(0);
    EXPECT_NEAR(S.GetShaftPower(Drive, 5), Hp * 0.6 * 0.6 * 0.6, 1e-12);
}

/// Every result of every method and point, as bits.
std::vector<double> AllResults(TProjectAnalysis& Project) {
    std::vector<double> Out;
    for (int i = 1; i <= Project.GetSystemCount(); ++i) {
        TSystemAnalysis& S = *Project.System(i);
        for (int m = 1; m <= 7; ++m) {
            for (int p = 1; p <= 10; ++p)
                for (double V :
                     {S.GetShaftPower(m, p), S.GetInputPower(m, p), S.GetHourlyCost(m, p),
                      S.GetPointEnergy(m, p), S.GetPointCo2(m, p)})
                    Out.push_back(V);
            for (int r = 1; r <= 7; ++r)
                Out.push_back(S.GetYearNetSavings(m, r));
            for (double V : {S.GetAnnualEnergy(m), S.GetAnnualCost(m), S.GetDemandSavings(m),
                             S.GetSimplePayback(m), S.GetCo2Savings(m)})
                Out.push_back(V);
        }
    }
    for (int m = 1; m <= 7; ++m)
        Out.push_back(Project.GetProjectAnnualSavings(m));
    return Out;
}

TEST(DetailedSavingsModel, ClassicResultsDoNotMoveWhenTheDetailedModelWasUsed) {
    auto Project = test::MakeExampleProject(3);
    Project->System(2)->SetApplicationType(1);
    Project->System(2)->SetMinimumHead(20);
    Project->System(2)->SetDesignHead(80);
    Project->System(3)->SetApplicationType(2);
    const std::vector<double> Before = AllResults(*Project);
    Project->SetSavingsModel(SavingsModel::Detailed);
    const std::vector<double> Detailed = AllResults(*Project);
    Project->SetSavingsModel(SavingsModel::Classic);
    const std::vector<double> After = AllResults(*Project);
    ASSERT_EQ(Before.size(), After.size());
    EXPECT_EQ(std::memcmp(Before.data(), After.data(), Before.size() * sizeof(double)), 0);
    EXPECT_NE(Before, Detailed);
    // Values outside the two models are refused.
    Project->SetSavingsModel(2);
    EXPECT_EQ(Project->GetSavingsModel(), SavingsModel::Classic);
}

} // namespace
