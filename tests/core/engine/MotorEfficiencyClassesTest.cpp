#include "engine/MotorEfficiencyClasses.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

double Nominal(TMotorClass Class, int Poles, double Kw, int Hz = 50) {
    const TNominalEfficiency N = NominalMotorEfficiency(Class, Poles, Hz, Kw);
    EXPECT_TRUE(N.Percent.has_value()) << N.Error;
    return N.Percent.value_or(0);
}

} // namespace

TEST(MotorEfficiencyClasses, NominalValuesAt50HzAnd60Hz) {
    using C = TMotorClass;
    const struct {
        C Class;
        int Poles;
        double Kw;
        double Percent;
        int Hz = 50;
    } Cases[] = {
        // The check figures, 4 poles unless noted.
        {C::IE2, 4, 11, 89.8},
        {C::IE3, 4, 0.75, 82.5},
        {C::IE3, 4, 7.5, 90.4},
        {C::IE3, 4, 11, 91.4},
        {C::IE3, 4, 200, 96.0},
        {C::IE4, 4, 11, 93.3},
        {C::IE3, 2, 11, 91.2},
        {C::IE3, 6, 11, 90.3},
        // Listed values of the classes' tables: 6 poles, IE1 with 2 and 4 poles.
        {C::IE2, 6, 0.75, 75.9},
        {C::IE3, 6, 2.2, 84.3},
        {C::IE2, 2, 5.5, 87.0},
        {C::IE1, 2, 0.75, 72.1},
        {C::IE1, 4, 7.5, 86.0},
        {C::IE1, 4, 200, 94.0},
        // Below 0.75 kW the small motors' coefficients; 0.12 kW is the smallest.
        {C::IE3, 4, 0.12, 64.8},
        {C::IE3, 4, 0.55, 80.8},
        {C::IE2, 8, 0.12, 39.8},
        {C::IE4, 2, 0.37, 78.1},
        // From 200 kW to 1000 kW the value at 200 kW.
        {C::IE3, 4, 1000, 96.0},
        {C::IE4, 8, 500, 95.4},
        {C::IE1, 2, 375, 94.0},
        // 60 Hz: the North American tables by hp, a kW rating counting as a listed hp rating.
        {C::IE3, 4, 11, 92.4, 60}, // 15 hp
        {C::IE2, 4, 11, 91.0, 60},
        {C::IE3, 2, 0.75, 77.0, 60}, // 1 hp, the smallest
        {C::IE2, 8, 0.75, 74.0, 60},
        {C::IE2, 6, 3.7, 87.5, 60},    // 5 hp
        {C::IE2, 4, 18.5, 92.4, 60},   // 24.799 hp counts as 25 hp
        {C::IE3, 6, 150, 95.8, 60},    // 200 hp, the largest
        {C::IE3, 4, 160, 96.2, 60},    // 214.477 hp counts as 200 hp
        {C::IE3, 2, 4, 88.5, 60},      // 5.362 hp counts as 5 hp
        {C::IE3, 2, 2.98, 86.5, 60},   // 3.995 hp counts as 3 hp
        {C::IE3, 4, 0.9325, 86.5, 60}, // 1.25 hp, the midpoint: the higher rating
        {C::IE3, 4, 0.932, 85.5, 60},  // 1.249 hp: the lower
    };
    for (const auto& K : Cases)
        EXPECT_DOUBLE_EQ(Nominal(K.Class, K.Poles, K.Kw, K.Hz), K.Percent)
            << MotorClassName(K.Class) << " " << K.Poles << " poles " << K.Kw << " kW " << K.Hz
            << " Hz";
}

TEST(MotorEfficiencyClasses, NoValueOutsideTheClassesOrWhereNoFiguresAreHeld) {
    using C = TMotorClass;
    const struct {
        C Class;
        int Poles, Hz;
        double Kw;
        const char* Error;
    } Cases[] = {
        {C::IE3, 4, 50, 0.1, "0.10 kW: the classes cover 0.12 kW to 1000 kW"},
        {C::IE3, 4, 50, 1001, "1001.00 kW: the classes cover 0.12 kW to 1000 kW"},
        {C::IE3, 3, 50, 11, "3 poles: the classes cover 2, 4, 6 and 8 poles"},
        {C::IE3, 4, 55, 11, "55 Hz: the classes cover 50 and 60 Hz"},
        {C::IE3, 4, 60, 0.7,
         "the nominal efficiencies at 60 Hz cover 1 hp to 200 hp (0.75 kW to 150 kW); enter the "
         "motor's efficiency"},
        {C::IE2, 2, 60, 167.85, // 225 hp counts as 250 hp
         "the nominal efficiencies at 60 Hz cover 1 hp to 200 hp (0.75 kW to 150 kW); enter the "
         "motor's efficiency"},
        {C::IE3, 8, 60, 11,
         "IE3 nominal efficiencies at 60 Hz are available for 2, 4 and 6 poles; enter the "
         "motor's efficiency"},
        {C::IE1, 4, 60, 11,
         "the nominal efficiencies at 60 Hz are available for IE2 and IE3; enter the motor's "
         "efficiency"},
        {C::IE4, 2, 60, 11,
         "the nominal efficiencies at 60 Hz are available for IE2 and IE3; enter the motor's "
         "efficiency"},
        {C::IE1, 6, 50, 11,
         "IE1 nominal efficiencies are available for 2 and 4 poles from 0.75 "
         "kW; enter the motor's efficiency"},
        {C::IE1, 4, 50, 0.55,
         "IE1 nominal efficiencies are available for 2 and 4 poles from 0.75 "
         "kW; enter the motor's efficiency"},
        {C::None, 4, 50, 11, "no motor class"},
    };
    for (const auto& K : Cases) {
        const TNominalEfficiency N = NominalMotorEfficiency(K.Class, K.Poles, K.Hz, K.Kw);
        EXPECT_FALSE(N.Percent.has_value()) << K.Error;
        EXPECT_EQ(N.Error, K.Error);
    }
    EXPECT_EQ(MotorClassOfName("ie3"), TMotorClass::IE3);
    EXPECT_EQ(MotorClassOfName("IE5"), std::nullopt);
    EXPECT_EQ(MotorClassText({TMotorClass::IE2, 6, 60}), "IE2, 6 poles, 60 Hz");
    EXPECT_EQ(MotorClassText({}), "");
}
