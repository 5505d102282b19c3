#include "../project/ProjectFileFixture.h"

#include "engine/FlowControlMethods.h"
#include "engine/SystemAnalysis.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

constexpr double Keyed[10] = {1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.05};

TEST(CurveAtFlow, ReadsTheKeyedFlowsAndInterpolatesBetweenThem) {
    const struct {
        double Flow;
        double Value;
    } Cases[] = {
        {130, 1.0},  {100, 1.0}, {95, 0.95}, {44, 0.44}, {37, 0.37},
        {15, 0.125}, {10, 0.05}, {4, 0.05},  {0, 0.05},
    };
    for (const auto& C : Cases)
        EXPECT_NEAR(CurveValueAtFlow(Keyed, C.Flow), C.Value, 1e-12) << C.Flow;
    // At a keyed flow the keyed value itself, to the last bit: default flows keep every result.
    for (int Point = 1; Point <= 10; ++Point)
        EXPECT_EQ(CurveValueAtFlow(Keyed, PointFlowLabel(Point)), Keyed[Point - 1]) << Point;
}

// The central-plant example's chilled water pump runs its throttling valve at 100, 93, ..., 37 %
// flow: read by point number the valve's curve made the pump draw several times its motor's
// full-load input at 44 % flow.
TEST(CurveAtFlow, ThrottledPumpAtPartFlowDrawsLessThanItsMotorAtFullLoad) {
    TMemorySettingsBackend Backend;
    test::TProgram Program(Backend);
    ASSERT_TRUE(Program.Load(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"));
    TSystemAnalysis& Pump = *Program.State.Analysis.System(1);
    ASSERT_EQ(Pump.GetSystemName(), "Chilled water pump P-2");
    ASSERT_EQ(Pump.GetFlowPercent(9), 44);
    const double FullLoadInput = Pump.GetInputPower(CalculationMethod::FullFlow, 1);
    const double Throttled = Pump.GetInputPower(CalculationMethod::PresentControl, 9);
    EXPECT_GT(Throttled, 0.0);
    EXPECT_LT(Throttled, FullLoadInput);
    // Between the valve's 50 % and 40 % values, 60 % of the way.
    const double Valve =
        0.1767 + (0.1012 - 0.1767) * 0.6; // the throttling valve's curve of the example
    EXPECT_NEAR(Pump.GetCurve(CalculationMethod::PresentControl, 9), Valve, 1e-6);
    // No throttled year exceeds a year at full power.
    EXPECT_LT(Pump.GetAnnualEnergy(CalculationMethod::PresentControl),
              FullLoadInput * Pump.GetAnnualHours());
    EXPECT_LT(Pump.GetAnnualEnergy(CalculationMethod::Drive),
              Pump.GetAnnualEnergy(CalculationMethod::PresentControl));
}

} // namespace
