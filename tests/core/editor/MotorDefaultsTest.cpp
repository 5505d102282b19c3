/*
 * Tests the motor defaults filled in from motor power and voltage. These are an efficiency chosen
 * by power band, a full-load current at 460 V interpolated between rated powers, and a factor that
 * scales that current to another voltage class.
 */
#include "editor/MotorDefaults.h"

#include <gtest/gtest.h>

using namespace dravent;

// Each band includes its upper bound: 5 hp still gives 87.9 while 5.01 gives 91.5, and 15 gives
// 91.5 while 15.5 gives 93.6. Above 200 hp the value is 95.8.
TEST(MotorDefaults, EfficiencyByPowerBand) {
    const struct {
        double Hp, Percent;
    } Cases[] = {{0.5, 87.9}, {5, 87.9},   {5.01, 91.5}, {15, 91.5},  {15.5, 93.6},
                 {40, 93.6},  {100, 94.5}, {150, 95.2},  {200, 95.2}, {200.1, 95.8}};
    for (const auto& C : Cases)
        EXPECT_DOUBLE_EQ(DefaultMotorEfficiency(C.Hp), C.Percent) << C.Hp;
}

// At 7 hp the ratings of 5 hp (7.6 A) and 7.5 hp (11.0 A) apply, giving 7.6 + 2 × 3.4 / 2.5 =
// 10.32 A. At 0.3 hp the slope is extended downward, giving 0.7 A.
TEST(MotorDefaults, FullLoadCurrentInterpolatesBetweenRatings) {
    const struct {
        double Hp, Amps;
    } Cases[] = {
        {0.5, 1.1},
        {0.3, 1.1 - 0.2 * 0.5 / 0.25}, // below the smallest rating: the first two rows'
                                       // slope
        {5, 7.6},
        {7, 7.6 + 2 * 3.4 / 2.5},
        {12.5, 17.5},
        {20, 27},
        {100, 124},
        {475, 515 + 25 * 75.0 / 50},
        {500, 590},
        {600, 590},
    };
    for (const auto& C : Cases) {
        double Amps = -1;
        // The current comes back through the out parameter; the bool must be true for every case
        // here.
        ASSERT_TRUE(FullLoadCurrentAt460(C.Hp, Amps)) << C.Hp;
        EXPECT_NEAR(Amps, C.Amps, 1e-9) << C.Hp;
    }
}

// 460 V is the reference with factor 1, so 208 V gives 2.2 times the 460 V current. A voltage of 0
// yields 1.
TEST(MotorDefaults, VoltageFactors) {
    const struct {
        int Volts;
        double Factor;
    } Cases[] = {{208, 2.2}, {230, 2},    {240, 1.92}, {380, 1.21052}, {400, 1.15}, {415, 1.1057},
                 {460, 1},   {480, 0.96}, {575, 0.8},  {600, 1},       {0, 1}};
    for (const auto& C : Cases)
        EXPECT_DOUBLE_EQ(VoltageFactor(C.Volts), C.Factor) << C.Volts;
}
