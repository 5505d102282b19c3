/*
 * Checks that switching a loaded project between English and metric units keeps every result the
 * same quantity. `ResultsInSi` gathers all results in kilograms and kPa, and `ExpectSame` compares
 * them within a relative tolerance. The checks are made after direct calls to
 * `ConvertProjectUnits` and after the setup dialog's unit choice. The single-value factor and head
 * converters are checked too.
 */
#include "ProjectFileFixture.h"

#include "project/UnitConversion.h"
#include "settings/ProgramSetup.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace dravent;
using namespace dravent::test;

namespace {

/// Every result of every system and of the project, with CO2 in kilograms and heads in kPa.
std::map<std::string, double> ResultsInSi(TProjectState& State) {
    std::map<std::string, double> R;
    // Scale factors are 1 in metric and convert pounds and feet of water otherwise; energy, cost
    // and payback take no scale.
    const double Kg = State.MetricUnits ? 1.0 : KgPerPound;
    const double Kpa = State.MetricUnits ? 1.0 : KpaPerFootOfWater;
    TProjectAnalysis& A = State.Analysis;
    for (int n = 1; n <= State.GetSystemCount(); ++n) {
        TSystemAnalysis& S = *A.System(n);
        const std::string Id = "system " + std::to_string(n) + " ";
        R[Id + "minimum head"] = S.GetMinimumHead() * Kpa;
        R[Id + "design head"] = S.GetDesignHead() * Kpa;
        R[Id + "CO2 factor"] = S.GetEmissionFactor() * Kg;
        for (int M = 0; M < 4; ++M) {
            const std::string Of = Id + "method " + std::to_string(M) + " ";
            R[Of + "energy"] = S.GetAnnualEnergy(M);
            R[Of + "energy savings"] = S.GetEnergySavings(M);
            R[Of + "CO2"] = S.GetAnnualCo2(M) * Kg;
            R[Of + "CO2 savings"] = S.GetCo2Savings(M) * Kg;
            R[Of + "cost"] = S.GetAnnualCost(M);
            R[Of + "demand savings"] = S.GetDemandSavings(M);
            R[Of + "annual savings"] = S.GetAnnualSavings(M);
            R[Of + "payback"] = S.GetSimplePayback(M);
        }
    }
    for (int M = 0; M < 4; ++M)
        R["project CO2 " + std::to_string(M)] = A.GetProjectAnnualCo2(M) * Kg;
    return R;
}

void ExpectSame(const std::map<std::string, double>& Expected,
                const std::map<std::string, double>& Actual, const std::string& When) {
    ASSERT_EQ(Expected.size(), Actual.size());
    for (const auto& [Name, Value] : Expected) {
        // Checked exactly first, since two infinite paybacks subtract to NaN. The tolerance is
        // relative above 1: a value of 5000 may differ by 0.005.
        if (Actual.at(Name) != Value) { // equal infinite paybacks included
            EXPECT_NEAR(Actual.at(Name), Value, 1e-6 * std::max(1.0, std::abs(Value)))
                << When << ": " << Name;
        }
    }
}

} // namespace

TEST(UnitConversion, SwitchingUnitsBackAndForthKeepsEveryResultInSi) {
    for (const char* File : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        SCOPED_TRACE(File);
        TMemorySettingsBackend Backend;
        TProgram P(Backend);
        ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/" + File));
        const bool Start = P.State.MetricUnits;
        const std::map<std::string, double> Before = ResultsInSi(P.State);
        for (int Switch = 1; Switch <= 4; ++Switch) {
            // Odd switches go to the other units and even ones come back, so four switches end
            // where the project started.
            ConvertProjectUnits(P.State, Switch % 2 == 1 ? !Start : Start);
            EXPECT_EQ(P.State.MetricUnits, Switch % 2 == 1 ? !Start : Start);
            ExpectSame(Before, ResultsInSi(P.State), "after switch " + std::to_string(Switch));
        }
        // Switching to the units the project has already changes nothing.
        const double Factor = P.State.Analysis.GetCoalFactor();
        // The coal factor must stay bit for bit the same, showing that no conversion ran.
        ConvertProjectUnits(P.State, Start);
        EXPECT_EQ(P.State.Analysis.GetCoalFactor(), Factor);
    }
}

TEST(UnitConversion, FactorsAndHeadsMeanTheSameQuantity) {
    // 0.705 lb/kWh is 0.3198 kg/kWh; 10 kPa of head is about 3.35 ft of water.
    EXPECT_NEAR(ConvertCo2Factor(0.705, true), 0.31978, 1e-5);
    EXPECT_NEAR(ConvertCo2Factor(0.31978, false), 0.705, 1e-4);
    EXPECT_NEAR(ConvertHead(10, false), 3.3455, 1e-4);
    EXPECT_NEAR(ConvertHead(3.3455, true), 10, 1e-3);
}

TEST(UnitConversion, TheSetupsUnitChoiceConvertsTheProject) {
    TMemorySettingsBackend Backend;
    TProgram P(Backend);
    ASSERT_TRUE(P.Load(std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj"));
    P.State.ProjectActive = true;
    // The separators are a point for decimals and a comma for grouping.
    TProgramSetup Setup{P.State, P.Reg, P.Curves, P.Settings, P.Loader};
    const TLocaleSeparators Point{'.', ','};
    const bool Start = P.State.MetricUnits;
    const std::map<std::string, double> Before = ResultsInSi(P.State);
    for (const bool Metric : {!Start, Start}) {
        TSetupChoices Choices = Setup.Current(Point);
        Choices.MetricUnits = Metric;
        // The dialog shows the factors converted as its unit buttons do.
        for (std::size_t i = 0; i < Choices.Factors.size(); ++i)
            Choices.Factors[i] = ConvertCo2FactorText(P.State.Catalogue, Co2FactorInputs[i],
                                                      Choices.Factors[i], Metric, Point)
                                     .Text;
        Setup.StoreChoices(Choices, Point);
        EXPECT_EQ(P.State.MetricUnits, Metric);
        ExpectSame(Before, ResultsInSi(P.State), Metric ? "metric" : "English");
    }
    // Storing a unit change marks the project modified.
    EXPECT_TRUE(P.State.ProjectModified);
}
