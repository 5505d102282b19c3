#include "EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravent;

namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Damper[10] = {1,      0.7683, 0.5725, 0.4098, 0.2789,
                               0.1767, 0.1012, 0.049,  0.0179, 0.0033};
constexpr double Duty[10] = {1, 2, 9, 17, 24, 17, 13, 11, 6, 0};

class AnalysisTest : public ::testing::Test {
protected:
    std::unique_ptr<TProjectAnalysis> Project = test::MakeExampleProject();
    TSystemAnalysis& S = *Project->System(1);
};

} // namespace

TEST_F(AnalysisTest, WorkedExamplePower) {
    // Drive at 100 %: 20 x 0.7457 / (0.95 x 0.97) = 14.914 / 0.9215 = 16.18448 kW.
    EXPECT_DOUBLE_EQ(S.GetInputPower(1, 1), 20 * 0.7457 / (0.95 * 0.97));
    EXPECT_NEAR(S.GetInputPower(1, 1), 16.18448, 1e-5);
    // Damper at 100 %: 14.914 / 0.95 = 15.69895 kW.
    EXPECT_NEAR(S.GetInputPower(3, 1), 15.69895, 1e-5);
    // Damper at 10 %: 20 / 0.0033 x 0.001 x 0.7457 / 0.95 = 4.75726 kW.
    EXPECT_NEAR(S.GetInputPower(3, 10), 4.75726, 1e-5);
    // Shaft power follows the cube law: 20 x 0.5^3 = 2.5 hp for the drive at 50 %.
    EXPECT_DOUBLE_EQ(S.GetShaftPower(1, 6), 2.5);
    // Method 2 runs at full flow with curve 1 everywhere.
    EXPECT_DOUBLE_EQ(S.GetPointFlow(2, 7), 100.0);
    EXPECT_DOUBLE_EQ(S.GetInputPower(2, 7), 20 * 0.7457 / 0.95);
}

TEST_F(AnalysisTest, WorkedExampleEnergyAndCost) {
    double Drive = 0, Damp = 0;
    for (int p = 1; p <= 10; ++p) {
        const double Q = (110 - 10 * p) / 100.0;
        const double Hours = Duty[p - 1] / 100.0 * 8760;
        Drive += Hours * (20 * std::pow(Q, 3.0) * 0.7457 / (0.95 * 0.97 / 1.0));
        Damp += Hours * (20 / Damper[p - 1] * std::pow(Q, 3.0) * 0.7457 / 0.95);
    }
    // 30 315.98 kWh for the drive, 100 051.91 kWh for the damper: 69 735.93 kWh saved,
    // about seven tenths of the damper's energy.
    EXPECT_NEAR(S.GetAnnualEnergy(1), Drive, 1e-6);
    EXPECT_NEAR(S.GetAnnualEnergy(3), Damp, 1e-6);
    EXPECT_NEAR(S.GetEnergySavings(3), 69735.93016, 1e-4);
    EXPECT_NEAR(S.GetEnergySavings(3) / S.GetAnnualEnergy(3), 0.697, 1e-3);
    EXPECT_EQ(S.GetEnergySavings(1), 0.0);
    // Method 2: 8760 h at point 1, nothing elsewhere, whatever the duty says.
    EXPECT_DOUBLE_EQ(S.GetPointHours(2, 1), 8760.0);
    EXPECT_DOUBLE_EQ(S.GetPointHours(2, 5), 0.0);

    // Hourly cost rounded to cents except for method 2: drive at point 1 costs
    // 0.1 x 16.18448 = 1.618448 -> 1.62 per hour.
    EXPECT_DOUBLE_EQ(S.GetHourlyCost(1, 1), 1.62);
    EXPECT_DOUBLE_EQ(S.GetHourlyCost(2, 1), double(0.1f) * (20 * 0.7457 / 0.95));
    // Sum of rounded hourly cost x hours: 3 028.332 drive, 10 004.796 damper.
    EXPECT_NEAR(S.GetAnnualCost(1), 3028.332, 1e-6);
    EXPECT_NEAR(S.GetAnnualCost(3), 10004.796, 1e-6);
    EXPECT_NEAR(S.GetEnergyCostSavings(3), 6976.464, 1e-6);
}

TEST_F(AnalysisTest, WorkedExampleDemandAndPayback) {
    // Point 1 reduction is negative (15.699 - 16.184), point 10 has no time; the smallest
    // non-negative one is at point 2: 14.89592 - 11.79848 = 3.09743 kW.
    EXPECT_NEAR(S.GetDemandReduction(3), 3.0974292, 1e-6);
    EXPECT_NEAR(S.GetDemandSavings(3), 3.0974292 * 12 * 10, 1e-5);
    // Method 2 only operates at point 1, where the drive draws more: no reduction at all,
    // so no demand savings (the search no longer starts from an invented 489 kW).
    EXPECT_EQ(S.GetDemandReduction(2), 0.0);
    EXPECT_EQ(S.GetDemandSavings(2), 0.0);
    // 6976.464 -> 6976, 371.69 -> 372.
    EXPECT_EQ(S.GetAnnualSavings(3), 6976.0 + 372.0);

    S.SetDrivePrice(3000);
    S.SetInstallCost(500);
    // One-time, no incentive: (3000 + 500) / 6976.464 years.
    EXPECT_NEAR(S.GetSimplePayback(3), 3500 / 6976.464, 1e-9);
    EXPECT_EQ(S.GetSimplePayback(1), Inf);
    EXPECT_EQ(S.GetYearInvestment(3, 1), 3500.0);
    EXPECT_EQ(S.GetYearInvestment(3, 3), 0.0);
    EXPECT_EQ(S.GetYearInvestment(3, 7), 3500.0);
    EXPECT_NEAR(S.GetYearDemandSavings(3, 2), S.GetDemandSavings(3), 1e-12);
    EXPECT_EQ(S.GetYearDemandSavings(3, 3), 0.0);
}

TEST_F(AnalysisTest, AnnualHoursTable) {
    struct Case {
        int Mode, PerDay, PerWeek, PerYear, Weeks, Expected;
    };
    const Case Cases[] = {
        {0, 24, 7, 0, 52, 8760}, // 8736 counts as a full year
        {0, 24, 7, 0, 51, 8568},
        {0, 8, 5, 0, 50, 2000},
        {1, 24, 7, 4000, 52, 4000},              // per-year mode ignores the other counts
        {0, 65535, 65535, 0, 65535, 2147483647}, // unchecked counts saturate, never overflow
    };
    for (const Case& C : Cases) {
        S.SetHoursMode(C.Mode);
        S.SetHoursPerDay(C.PerDay);
        S.SetDaysPerWeek(C.PerWeek);
        S.SetHoursPerYear(C.PerYear);
        S.SetWeeksPerYear(C.Weeks);
        EXPECT_EQ(S.GetAnnualHours(), C.Expected) << C.PerDay << "x" << C.PerWeek << "x" << C.Weeks;
    }
}

TEST_F(AnalysisTest, OutOfRangeArgumentsGiveZeroAndComputeNothing) {
    S.SetEnergyRate(0.2f); // clears everything
    EXPECT_EQ(S.GetComputedSet(), 0u);
    EXPECT_EQ(S.GetInputPower(0, 1), 0.0);
    EXPECT_EQ(S.GetInputPower(8, 1), 0.0);
    EXPECT_EQ(S.GetInputPower(1, 0), 0.0);
    EXPECT_EQ(S.GetInputPower(1, 11), 0.0);
    EXPECT_EQ(S.GetYearNetSavings(3, 8), 0.0);
    EXPECT_EQ(S.GetComputedSet(), 0u);
}

TEST_F(AnalysisTest, CacheKeptForUnchangedInputAndClearedForChangedOne) {
    const double Before = S.GetAnnualEnergy(3);
    ASSERT_NE(S.GetComputedSet(), 0u);
    const auto Set = S.GetComputedSet();
    S.SetMotorEfficiency(95); // unchanged
    EXPECT_EQ(S.GetComputedSet(), Set);
    S.SetMotorPowerKw(S.GetMotorPowerKw() * 2); // kW setter clears too
    EXPECT_EQ(S.GetComputedSet(), 0u);
    EXPECT_NEAR(S.GetAnnualEnergy(3), 2 * Before, 1e-3);
}

TEST_F(AnalysisTest, ProjectParametersKeepResultsWhenCurvesOfConstantMethodsDiffer) {
    S.GetAnnualEnergy(1);
    SystemProjectParameters P = S.GetProjectParameters();
    P.Curve[1][4] = 0.5; // method 2 is constant: its curve is not compared
    bool Ok = S.SetProjectParameters(P);
    EXPECT_TRUE(Ok);
    EXPECT_NE(S.GetComputedSet(), 0u);
    P.Curve[2][4] = 0.5; // the present control's curve counts
    Ok = S.SetProjectParameters(P);
    EXPECT_EQ(S.GetComputedSet(), 0u);
    EXPECT_DOUBLE_EQ(S.GetCurve(2, 5), 1.0);
}

TEST_F(AnalysisTest, AcrossTheLineMakesPresentControlConstant) {
    S.SetAlternateRate(0.05f);
    S.SetAlternateRatePoint(1, 1);
    const double Hourly3 = S.GetHourlyCost(3, 1);
    EXPECT_DOUBLE_EQ(S.GetHourlyCost(1, 1), 0.81); // 0.05 x 16.18448 = 0.809 -> 0.81
    EXPECT_DOUBLE_EQ(Hourly3, 0.78);               // 0.05 x 15.69895 = 0.785 -> 0.78
    EXPECT_DOUBLE_EQ(S.GetHourlyCost(2, 1),
                     double(0.1f) * (20 * 0.7457 / 0.95)); // no alternate rate

    S.SetAcrossTheLine(1);
    Project->FillSystem(1);
    EXPECT_TRUE(S.IsConstantMethod(3));
    EXPECT_DOUBLE_EQ(S.GetHourlyCost(3, 1), 1.57); // the normal rate again
    double Expected = 0;
    for (int p = 1; p <= 10; ++p)
        Expected += Duty[p - 1] / 100.0 * 8760 * (20 * 0.7457 / 0.95);
    EXPECT_NEAR(S.GetAnnualEnergy(3), Expected, 1e-6);
}

TEST_F(AnalysisTest, DriveEfficiencyReplacesMotorEfficiencyForTheDriveOnly) {
    S.SetDriveEfficiency(90);
    EXPECT_DOUBLE_EQ(S.GetInputPower(1, 1), 20 * 0.7457 / (0.90 * 97 / 100));
    EXPECT_DOUBLE_EQ(S.GetInputPower(3, 1), 20 * 0.7457 / 0.95);
}

TEST_F(AnalysisTest, DutyNotTotallingHundredIsUsedAsIs) {
    const std::uint16_t Even[10] = {2, 4, 10, 16, 24, 16, 14, 8, 6, 0}; // totals 100
    for (int p = 1; p <= 10; ++p)
        S.SetDutyPercent(p, Even[p - 1]);
    const double Full = S.GetAnnualEnergy(3);
    for (int p = 1; p <= 10; ++p)
        S.SetDutyPercent(p, Even[p - 1] / 2); // totals 50
    EXPECT_NEAR(S.GetAnnualEnergy(3), Full / 2, 1e-9);
}

TEST_F(AnalysisTest, DemandUnitKvaUsesPowerFactor) {
    S.SetDemandUnit(1);
    S.SetDemandRebate(5);
    const double Kva = S.GetDemandReduction(3) / 0.98;
    EXPECT_NEAR(S.GetDemandSavings(3), Kva * 12 * 10, 1e-9);
    EXPECT_NEAR(S.GetDemandRebateAmount(3), Kva * 5, 1e-9);
}

TEST_F(AnalysisTest, IncentiveOneTimeAndYearly) {
    S.SetDrivePrice(3000);
    S.SetIncentive(50); // per hp: 20 x 50 = 1000
    EXPECT_DOUBLE_EQ(S.GetIncentiveAmount(), 1000.0);
    EXPECT_EQ(S.GetYearIncentives(3, 1), 1000.0);
    EXPECT_EQ(S.GetYearIncentives(3, 2), 1000.0);
    EXPECT_EQ(S.GetYearIncentives(3, 3), 0.0);
    EXPECT_NEAR(S.GetSimplePayback(3), 2000 / S.GetEnergyCostSavings(3), 1e-12);

    S.SetIncentiveOneTime(0);
    EXPECT_EQ(S.GetYearIncentives(3, 1), 0.0);
    for (int r = 2; r <= 6; ++r)
        EXPECT_EQ(S.GetYearIncentives(3, r), 1000.0);
    EXPECT_EQ(S.GetYearIncentives(3, 7), 5000.0);
    EXPECT_NEAR(S.GetSimplePayback(3), 3000 / (1000 + S.GetEnergyCostSavings(3)), 1e-12);

    S.SetIncentiveUnit(1); // per system
    EXPECT_DOUBLE_EQ(S.GetIncentiveAmount(), 50.0);
    Project->SetPowerInKw(true); // per kW follows the project's unit
    S.SetIncentiveUnit(0);
    EXPECT_DOUBLE_EQ(S.GetIncentiveAmount(), 50.0 * S.GetMotorPowerKw());
}

TEST_F(AnalysisTest, PaybackEdgeCases) {
    S.SetDrivePrice(1000);
    S.SetIncentiveUnit(1);
    S.SetIncentive(2000); // one-time incentive above the cost: immediately
    EXPECT_EQ(S.GetSimplePayback(3), 0.0);
    S.SetEnergyRate(0); // no energy cost savings: never, even with the incentive
    EXPECT_EQ(S.GetSimplePayback(3), Inf);
}

TEST_F(AnalysisTest, CumulativeAndNonCumulativeNetSavings) {
    S.SetDrivePrice(3000);
    const double Year = S.GetEnergyCostSavings(3);
    const double Row7 = S.GetYearNetSavings(3, 7);
    // Cumulative (default): row y is the net position after year y - 1.
    EXPECT_NEAR(S.GetYearNetSavings(3, 2), Year + S.GetDemandSavings(3) - 3000, 1e-9);
    EXPECT_NEAR(S.GetYearNetSavings(3, 4), S.GetYearNetSavings(3, 2) + 2 * Year, 1e-9);
    Project->SetCumulativePayback(false);
    EXPECT_NEAR(S.GetYearNetSavings(3, 4), Year, 1e-9);
    EXPECT_NEAR(S.GetYearNetSavings(3, 6), Year, 1e-9);
    EXPECT_DOUBLE_EQ(S.GetYearNetSavings(3, 7), Row7);
}

TEST(AnalysisRounding, AnnualSavingsRoundsTiesToEven) {
    // Inlet vane at 70 % flow (curve 0.49), all time at point 4, 100 % motor efficiency:
    // present control 1.9157 / 0.49 x 0.343 x 0.7457 = 1.0000 kW -> 0.10 per hour; the drive
    // 1.9157 x 0.343 x 0.7457 / 0.97 = 0.5051 kW -> 0.05 per hour. H hours save 0.05 H.
    struct Case {
        int Hours;
        double Savings, Rounded;
    };
    for (const Case C : {Case{250, 12.5, 12.0}, Case{270, 13.5, 14.0}}) {
        TProjectAnalysis Project;
        Project.ApplyDefaultCurves();
        Project.SetSystemCount(1);
        TSystemAnalysis& S = *Project.System(1);
        S.SetFlowControl(0);
        S.SetMotorPowerHp(1.9157f);
        S.SetMotorEfficiency(100);
        S.SetHoursMode(1);
        S.SetHoursPerYear(static_cast<std::uint16_t>(C.Hours));
        for (int p = 1; p <= 10; ++p)
            S.SetDutyPercent(p, p == 4 ? 100 : 0);
        S.SetEnergyRate(0.1f);
        Project.FillSystem(1);
        ASSERT_DOUBLE_EQ(S.GetHourlyCost(3, 4), 0.10);
        ASSERT_DOUBLE_EQ(S.GetHourlyCost(1, 4), 0.05);
        EXPECT_DOUBLE_EQ(S.GetEnergyCostSavings(3), C.Savings);
        EXPECT_EQ(S.GetAnnualSavings(3), C.Rounded);
    }
}
