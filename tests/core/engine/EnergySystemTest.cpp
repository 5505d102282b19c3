/*
 * Checks TEnergySystem's setters, change notices and copying through its public calls. A Recorder,
 * registered as observer in SetUp, collects the input id of every change the system reports, so
 * each test compares what it set with the ids that arrived. The setters are expected to drop
 * negative, NaN, unchanged and out-of-range point values without any notice. Motor power is kept
 * in hp and kW together, and a TPowerUnitSource picks which unit the unit-neutral accessors read
 * and write.
 */
#include "engine/EnergySystem.h"

#include <gtest/gtest.h>

#include <vector>

using namespace dravent;

namespace {

// Collects ids in the order the system reports them. Entry binds Changed to this Recorder, so
// adding a second Entry of the same Recorder must not double the notices (see
// SameObserverIsAddedOnce).
struct Recorder {
    std::vector<std::uint8_t> Ids;
    void Changed(TEnergySystem&, std::uint8_t Id) { Ids.push_back(Id); }
    TSystemObserver Entry() { return TSystemObserver::Make<Recorder, &Recorder::Changed>(this); }
};

// Lets a test switch the system's unit while it runs; false reads as hp, so SetMotorPower(20)
// first lands in GetMotorPowerHp.
struct KwSource : TPowerUnitSource {
    bool Kw = false;
    bool GetPowerInKw() const override { return Kw; }
};

class SystemTest : public ::testing::Test {
protected:
    // Resetting before the observer is added keeps the reset's own changes out of Rec, so every
    // test starts with empty Ids.
    void SetUp() override {
        S.ResetSystem();
        ASSERT_TRUE(S.AddObserver(Rec.Entry()));
    }
    TEnergySystem S;
    Recorder Rec;
};

} // namespace

// Only the first 100 is recorded: -5 and NaN are refused and the second 100 is no change, which
// leaves exactly one id.
TEST_F(SystemTest, SingleSettersIgnoreNegativeNanAndUnchangedValues) {
    S.SetInstallCost(100);
    S.SetInstallCost(-5);
    S.SetInstallCost(100);
    S.SetInstallCost(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(S.GetInstallCost(), 100.0f);
    EXPECT_EQ(Rec.Ids, std::vector<std::uint8_t>{InputId::InstallCost});
}

TEST_F(SystemTest, MotorPowerKeepsBothUnitsInStep) {
    S.SetMotorPowerHp(10);
    // 10 hp x 0.746 = 7.46 kW, stored next to the hp value, so setting 7.46 kW again is seen as
    // unchanged and sends no notice.
    EXPECT_FLOAT_EQ(S.GetMotorPowerKw(), 7.46f);
    S.SetMotorPowerKw(7.46f); // already stored: nothing changes
    EXPECT_EQ(Rec.Ids, std::vector<std::uint8_t>{InputId::MotorPowerHp});
    S.SetMotorPowerKw(10);
    // kW to hp divides by 0.746 and rounds to float: 10 kW gives about 13.405 hp.
    EXPECT_EQ(S.GetMotorPowerHp(), static_cast<float>(10.0 / 0.746));
    EXPECT_EQ(Rec.Ids.back(), InputId::MotorPowerKw);
}

TEST_F(SystemTest, MotorPowerFollowsThePowerUnitSource) {
    KwSource Unit;
    S.SetPowerUnitSource(&Unit);
    S.SetMotorPower(20);
    EXPECT_EQ(S.GetMotorPowerHp(), 20.0f);
    Unit.Kw = true;
    // Same stored 20 hp, now read as kW: 20 x 0.746 = 14.92.
    EXPECT_FLOAT_EQ(S.GetMotorPower(), 14.92f);
    S.SetMotorPower(15);
    EXPECT_EQ(S.GetMotorPowerKw(), 15.0f);
    EXPECT_EQ(Rec.Ids.back(), InputId::MotorPowerKw);
}

TEST_F(SystemTest, PointIndexOutsideOneToTenIsIgnored) {
    S.SetFlowPercent(0, 50);
    S.SetFlowPercent(11, 50);
    S.SetAlternateRatePoint(11, 1);
    EXPECT_EQ(S.GetFlowPercent(11), 0);
    EXPECT_EQ(S.GetDutyPercent(0), 0);
    EXPECT_TRUE(Rec.Ids.empty());
}

TEST_F(SystemTest, ResetGivesNewSystemValues) {
    int Total = 0;
    for (int p = 1; p <= 10; ++p) {
        // Default flows step down from 100 % at point 1 to 10 % at point 10, and the duty shares
        // add up to 100 with nothing at point 10.
        Total += S.GetDutyPercent(p);
        EXPECT_EQ(S.GetFlowPercent(p), 110 - 10 * p);
    }
    EXPECT_EQ(Total, 100);
    EXPECT_EQ(S.GetDutyPercent(10), 0);
    EXPECT_EQ(S.GetUnitCount(), 1);
    EXPECT_EQ(S.GetIncentiveOneTime(), 1);
}

TEST_F(SystemTest, AssignAndEquals) {
    TEnergySystem Copy;
    bool Ok = false;
    S.SetSystemName("AHU 1");
    S.SetMotorPowerKw(15);
    S.SetAlternateRatePoint(3, 1);
    Ok = Copy.Assign(&S);
    ASSERT_TRUE(Ok);
    EXPECT_TRUE(Copy.Equals(&S));
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Copy.GetMotorPowerKw(), 15.0f);

    Rec.Ids.clear();
    S.Assign(&Copy); // equal source: nobody is told
    EXPECT_TRUE(Rec.Ids.empty());

    S.SetSystemName("AHU 2"); // raw field: no notification, but no longer equal
    EXPECT_TRUE(Rec.Ids.empty());
    EXPECT_FALSE(Copy.Equals(&S));

    // A null source is refused and reported as false.
    Ok = Copy.Assign(nullptr);
    EXPECT_FALSE(Ok);
}

TEST_F(SystemTest, SameObserverIsAddedOnce) {
    EXPECT_TRUE(S.AddObserver(Rec.Entry()));
    S.SetDrivePrice(3000);
    EXPECT_EQ(Rec.Ids.size(), 1u);
    EXPECT_FALSE(S.AddObserver(TSystemObserver{}));
}

TEST_F(SystemTest, ClearNotifiesEveryChangedInput) {
    S.SetEnergyRate(0.1f);
    Rec.Ids.clear();
    // Unlike ResetSystem, which leaves one unit, Clear zeroes the unit count and sends a notice
    // for each input it changes.
    EXPECT_TRUE(S.Clear());
    EXPECT_NE(std::find(Rec.Ids.begin(), Rec.Ids.end(), InputId::EnergyRate), Rec.Ids.end());
    EXPECT_NE(std::find(Rec.Ids.begin(), Rec.Ids.end(), InputId::DutyPercent), Rec.Ids.end());
    EXPECT_EQ(S.GetUnitCount(), 0);
}
