/*
 * Tests EvaluateEconomics, which turns TCashFlowParts and TEconomicsInputs into yearly cash flows
 * and their measures (NPV, SIR, AIRR, IRR, simple and discounted payback, life-cycle costs),
 * together with NetPresentValue, InternalRateOfReturn and EvaluateSensitivity. Expected values
 * come from worked figures, from closed forms built with Annuity, or from running
 * EvaluateEconomics again with one input changed. The edge cases fix the sentinels: infinity when
 * nothing net is invested, NaN when a negative ratio would be raised to a fractional power, and an
 * empty optional when no rate or payback exists.
 */
#include "engine/LifeCycleEconomics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace dravent;

namespace {

constexpr double Infinity = std::numeric_limits<double>::infinity();

// Puts the same amount in EnergyCostSavings and EnergyRateSavings, so the energy-rate sensitivity
// row scales all of the energy savings unless a test lowers EnergyRateSavings.
TCashFlowParts Retrofit(double Investment, double Savings) {
    TCashFlowParts P;
    P.Investment = Investment;
    P.EnergyCostSavings = Savings;
    P.EnergyRateSavings = Savings;
    return P;
}

// IncentiveYears defaults to 5. Maintenance, inflation and the nominal flag keep TEconomicsInputs'
// own defaults.
TEconomicsInputs Study(int Years, double Discount, double Escalation, int IncentiveYears = 5) {
    TEconomicsInputs In;
    In.StudyPeriod = Years;
    In.DiscountRatePercent = Discount;
    In.EscalationPercent = Escalation;
    In.IncentiveYears = IncentiveYears;
    return In;
}

/// Present value of 1 a year for `Years` years at `Rate`.
double Annuity(double Rate, int Years) {
    // At a zero rate the closed form would divide by zero; the sum is then simply Years. Example:
    // Annuity(0.03, 10) = (1 - 1.03^-10) / 0.03 ≈ 8.5302.
    return Rate == 0.0 ? Years : (1.0 - std::pow(1.0 + Rate, -Years)) / Rate;
}

} // namespace

TEST(LifeCycleEconomics, CheckFigures) {
    // 20,000 invested, 6,000 a year at base-year prices rising 1 % a year, 3 % over 15 years.
    const TEconomicsResult R = EvaluateEconomics(Retrofit(20000, 6000), Study(15, 3, 1));
    ASSERT_EQ(R.CashFlows.size(), 16u);
    EXPECT_DOUBLE_EQ(R.CashFlows[0], -20000);
    // Real cash flows grow by the escalation rate each year, so year 15 is 6000 x 1.01^15.
    EXPECT_NEAR(R.CashFlows[15], 6000 * std::pow(1.01, 15), 1e-9);
    EXPECT_NEAR(R.Npv, 57209.92, 0.005);
    EXPECT_NEAR(R.Sir, 3.8605, 0.00005);
    EXPECT_NEAR(R.Airr, 0.1271, 0.00005);
    ASSERT_TRUE(R.Irr.has_value());
    EXPECT_NEAR(*R.Irr, 0.30663, 0.000005);
    EXPECT_NEAR(NetPresentValue(R.CashFlows, *R.Irr), 0.0, 1e-6);
    ASSERT_TRUE(R.DiscountedPayback.has_value());
    EXPECT_NEAR(*R.DiscountedPayback, 3.485, 0.0005);
    // 20,000 / 6,000 = 3.333 years, undiscounted and unescalated.
    EXPECT_NEAR(R.SimplePayback, 3.333, 0.0005);
}

TEST(LifeCycleEconomics, EdgeRules) {
    struct Case {
        const char* Name;
        TCashFlowParts Parts;
        TEconomicsInputs Inputs;
        double Npv;
        std::optional<double> Irr; // none expected when empty
        double Sir;                // NaN: not a number expected
        double Airr;
        std::optional<double> DiscountedPayback;
    };
    const double NaN = std::numeric_limits<double>::quiet_NaN();
    const double A10 = Annuity(0.03, 10);
    TCashFlowParts Incentive = Retrofit(10000, 1000);
    Incentive.YearlyIncentives = 500;
    TCashFlowParts Free = Retrofit(0, 1000);
    TCashFlowParts Rebated = Retrofit(1000, 300);
    Rebated.OneTimeIncentives = 1500;
    const Case Cases[] = {
        {"savings only: no sign change", Free, Study(10, 3, 0), 1000 * A10, std::nullopt, Infinity,
         Infinity, 0.0},
        {"incentive above the cost: nothing invested", Rebated, Study(10, 3, 0), 500 + 300 * A10,
         std::nullopt, Infinity, Infinity, 0.0},
        {"one year", Retrofit(1000, 1100), Study(1, 3, 0), -1000 + 1100 / 1.03, 0.1,
         1100 / 1.03 / 1000, 0.1, 1000 / (1100 / 1.03)},
        {"negative savings", Retrofit(1000, -100), Study(10, 3, 0), -1000 - 100 * A10, std::nullopt,
         -100 * A10 / 1000, NaN, std::nullopt},
        {"escalation equal to the discount rate", Retrofit(20000, 6000), Study(10, 5, 5), 40000,
         std::nullopt /* checked below */, 3.0, 1.05 * std::pow(3.0, 0.1) - 1, 20000.0 / 6000},
        {"yearly incentive longer than the study", Incentive, Study(10, 3, 0, 40),
         -10000 + 1500 * A10, std::nullopt, 1500 * A10 / 10000,
         1.03 * std::pow(1500 * A10 / 10000, 0.1) - 1,
         7 + (10000 - 1500 * Annuity(0.03, 7)) / (1500 / std::pow(1.03, 8))},
        {"yearly incentive shorter than the study", Incentive, Study(10, 3, 0, 3),
         -10000 + 1000 * A10 + 500 * Annuity(0.03, 3), std::nullopt,
         (1000 * A10 + 500 * Annuity(0.03, 3)) / 10000,
         1.03 * std::pow((1000 * A10 + 500 * Annuity(0.03, 3)) / 10000, 0.1) - 1, std::nullopt},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const TEconomicsResult R = EvaluateEconomics(C.Parts, C.Inputs);
        // One flow per year plus year 0, which carries the investment.
        EXPECT_EQ(R.CashFlows.size(), static_cast<std::size_t>(C.Inputs.StudyPeriod) + 1);
        EXPECT_NEAR(R.Npv, C.Npv, 1e-6);
        // EXPECT_NEAR cannot pass for NaN or for infinity, since inf - inf is NaN, so these
        // sentinels are compared by kind or exactly.
        if (std::isnan(C.Sir))
            EXPECT_TRUE(std::isnan(R.Sir));
        else if (std::isinf(C.Sir))
            EXPECT_EQ(R.Sir, C.Sir);
        else
            EXPECT_NEAR(R.Sir, C.Sir, 1e-12);
        if (std::isnan(C.Airr))
            EXPECT_TRUE(std::isnan(R.Airr));
        else if (std::isinf(C.Airr))
            EXPECT_EQ(R.Airr, C.Airr);
        else
            EXPECT_NEAR(R.Airr, C.Airr, 1e-12);
        // Only cases that give a rate check it here. The escalation case's rate is checked after
        // the loop.
        if (C.Irr) {
            ASSERT_TRUE(R.Irr.has_value());
            EXPECT_NEAR(*R.Irr, *C.Irr, 1e-10);
        }
        if (C.DiscountedPayback) {
            ASSERT_TRUE(R.DiscountedPayback.has_value());
            EXPECT_NEAR(*R.DiscountedPayback, *C.DiscountedPayback, 1e-9);
        } else {
            EXPECT_FALSE(R.DiscountedPayback.has_value());
        }
        // Whatever the flows, a rate found makes them worth nothing.
        if (R.Irr) {
            EXPECT_NEAR(NetPresentValue(R.CashFlows, *R.Irr), 0.0, 1e-6);
        }
    }
    // No sign change, no rate: savings only and losses only.
    EXPECT_FALSE(EvaluateEconomics(Free, Study(10, 3, 0)).Irr.has_value());
    // Negative savings keep every flow negative, so the flows never change sign.
    EXPECT_FALSE(EvaluateEconomics(Retrofit(1000, -100), Study(10, 3, 0)).Irr.has_value());
    // Escalating at the discount rate: every year is worth the base-year savings today, and
    // the savings exactly recover 20,000 after 3 1/3 years.
    const TEconomicsResult Level = EvaluateEconomics(Retrofit(20000, 6000), Study(10, 5, 5));
    ASSERT_TRUE(Level.Irr.has_value());
    // The NPV at 5 % is +40,000, so the rate that brings it to zero must lie above 5 %.
    EXPECT_GT(*Level.Irr, 0.05);
    // Losses that never pay back give an infinite simple payback, and the rate is below 0
    // when the savings do not return the investment.
    EXPECT_EQ(EvaluateEconomics(Retrofit(1000, -100), Study(10, 3, 0)).SimplePayback, Infinity);
    // 3 x 300 = 900 never returns the 1,000 invested, so the flows reach zero worth only at a rate
    // below zero.
    const auto Loss = InternalRateOfReturn(std::vector<double>{-1000, 300, 300, 300});
    ASSERT_TRUE(Loss.has_value());
    EXPECT_LT(*Loss, 0.0);
    EXPECT_NEAR(NetPresentValue(std::vector<double>{-1000, 300, 300, 300}, *Loss), 0.0, 1e-9);
}

TEST(LifeCycleEconomics, LifeCycleCostsDifferByTheNetPresentValue) {
    TCashFlowParts P = Retrofit(12000, 3000);
    P.DemandSavings = 400;
    P.OneTimeIncentives = 1500;
    P.YearlyIncentives = 250;
    P.Units = 3;
    P.PresentYearlyCost = 10000;
    TEconomicsInputs In = Study(12, 4, 2, 6);
    In.MaintenanceChange = 80;
    const TEconomicsResult R = EvaluateEconomics(P, In);
    // Both life-cycle costs are present values over the same years, so their difference is the net
    // present value.
    EXPECT_NEAR(R.LccPresent - R.LccDrive, R.Npv, 1e-7);
    // The present system's cost escalates like the energy price.
    double Present = 0;
    for (int t = 1; t <= 12; ++t)
        Present += 10000 * std::pow(1.02 / 1.04, t);
    EXPECT_NEAR(R.LccPresent, Present, 1e-7);
    // Maintenance counts per unit every year.
    EXPECT_NEAR(R.CashFlows[7], 3400 * std::pow(1.02, 7) - 240, 1e-9);
    // The yearly incentive adds 250 in year 6 and is not multiplied by the three units.
    EXPECT_NEAR(R.CashFlows[6], 3400 * std::pow(1.02, 6) - 240 + 250, 1e-9);
}

TEST(LifeCycleEconomics, SensitivityChangesOneInputAtATime) {
    TCashFlowParts P = Retrofit(20000, 6000);
    P.EnergyRateSavings = 4000; // 2,000 a year saved at the alternate rate
    P.DemandSavings = 1000;
    const TEconomicsInputs In = Study(15, 3, 1);
    const TSensitivity S = EvaluateSensitivity(P, In);
    EXPECT_DOUBLE_EQ(S.BaseNpv, EvaluateEconomics(P, In).Npv);
    // The base payback is 20,000 / 6,000 even though the parts also hold 1,000 of demand savings.
    EXPECT_DOUBLE_EQ(S.BasePayback, 20000.0 / 6000);
    ASSERT_EQ(S.Rows.size(), 4u);

    // Rebuilds one row's end by hand: change the energy savings, the investment or the escalation,
    // and leave every other part as P has it.
    auto With = [&](double Energy, double Investment, double Escalation) {
        TCashFlowParts X = P;
        X.EnergyCostSavings = Energy;
        X.Investment = Investment;
        TEconomicsInputs I = In;
        I.EscalationPercent = Escalation;
        return EvaluateEconomics(X, I);
    };
    struct Expected {
        const char* Input;
        const char* Low;
        TEconomicsResult Down, Up;
    };
    // Energy rate -20 % takes 20 % of the 4,000 saved at the rate (6,000 - 800 = 5,200). Operating
    // hours -20 % scales all 6,000 (4,800). Escalation moves 2 points either way from 1 %.
    const Expected Rows[] = {
        {"Energy rate", "-20 %", With(5200, 20000, 1), With(6800, 20000, 1)},
        {"Operating hours", "-20 %", With(4800, 20000, 1), With(7200, 20000, 1)},
        {"Investment", "-20 %", With(6000, 16000, 1), With(6000, 24000, 1)},
        {"Escalation", "-2 points", With(6000, 20000, -1), With(6000, 20000, 3)},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(Rows[i].Input);
        const TSensitivityRow& Row = S.Rows[i];
        EXPECT_EQ(Row.Input, Rows[i].Input);
        EXPECT_EQ(Row.LowLabel, Rows[i].Low);
        EXPECT_NEAR(Row.NpvLow, Rows[i].Down.Npv, 1e-6);
        EXPECT_NEAR(Row.NpvHigh, Rows[i].Up.Npv, 1e-6);
        EXPECT_NEAR(Row.PaybackLow, Rows[i].Down.SimplePayback, 1e-12);
        EXPECT_NEAR(Row.PaybackHigh, Rows[i].Up.SimplePayback, 1e-12);
    }
}

// Finance departments give nominal rates: with (1 + nominal) = (1 + real)(1 + inflation) the
// present values, the ratio and the paybacks are those of the real case, the cash flows and
// the rates of return are in current money.
TEST(LifeCycleEconomics, NominalRatesGiveTheRealCaseInCurrentMoney) {
    TCashFlowParts Parts = Retrofit(20000, 6000);
    Parts.DemandSavings = 400;
    Parts.YearlyIncentives = 300;
    const struct {
        double RealDiscount, RealEscalation, Inflation;
    } Cases[] = {{3, 1, 2}, {6, 2, 0}, {0, -1, 4.5}, {4, 0, -1}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Inflation);
        const TEconomicsInputs Real = Study(20, C.RealDiscount, C.RealEscalation);
        TEconomicsInputs Nominal = Real;
        const double I = C.Inflation / 100;
        Nominal.NominalRates = true;
        Nominal.InflationPercent = C.Inflation;
        // Example: 3 % real with 2 % inflation gives 1.03 x 1.02 - 1 = 5.06 % nominal.
        Nominal.DiscountRatePercent = ((1 + C.RealDiscount / 100) * (1 + I) - 1) * 100;
        Nominal.EscalationPercent = ((1 + C.RealEscalation / 100) * (1 + I) - 1) * 100;
        const TEconomicsResult R = EvaluateEconomics(Parts, Real);
        const TEconomicsResult N = EvaluateEconomics(Parts, Nominal);
        EXPECT_NEAR(N.Npv, R.Npv, 1e-6);
        EXPECT_NEAR(N.Sir, R.Sir, 1e-12);
        EXPECT_NEAR(*N.DiscountedPayback, *R.DiscountedPayback, 1e-9);
        // Rates of return convert back the same way: nominal = (1 + real)(1 + inflation) - 1.
        EXPECT_NEAR(*N.Irr, (1 + *R.Irr) * (1 + I) - 1, 1e-9);
        EXPECT_NEAR(N.Airr, (1 + R.Airr) * (1 + I) - 1, 1e-9);
        ASSERT_EQ(N.CashFlows.size(), R.CashFlows.size());
        // Year t's nominal flow is the real flow inflated t times, so year 0 is the same on both
        // bases.
        for (std::size_t t = 0; t < R.CashFlows.size(); ++t)
            EXPECT_NEAR(N.CashFlows[t], R.CashFlows[t] * std::pow(1 + I, t), 1e-6) << t;
        // The cash flows at the rate as given discount to the net present value.
        EXPECT_NEAR(NetPresentValue(N.CashFlows, Nominal.DiscountRatePercent / 100), R.Npv, 1e-6);
        EXPECT_TRUE(N.Inputs.NominalRates);
    }
    // Inflation alone changes nothing while the rates are real.
    TEconomicsInputs Inflated = Study(20, 3, 1);
    // With NominalRates left false, InflationPercent is expected to change nothing.
    Inflated.InflationPercent = 5;
    EXPECT_EQ(EvaluateEconomics(Parts, Inflated).CashFlows,
              EvaluateEconomics(Parts, Study(20, 3, 1)).CashFlows);
}
