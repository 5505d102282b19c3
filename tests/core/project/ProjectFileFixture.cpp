/*
 * Builds the two example projects that the project tests load and compare. `FillFan` sets every
 * field of one system. `BuildFanExample` and `BuildPlantExample` set the project type and power
 * unit, size the system list, fill each system and fix the tree order. They also fill in the
 * customer and utility information. The example files are compared byte for byte with the writer's
 * output of these builders, so changing any value here means writing the files afresh.
 */
#include "ProjectFileFixture.h"

namespace dravent::test {

void FillFan(TEnergySystem& S, const std::string& Name) {
    // Reset first, so nothing from an earlier fill of the same system survives.
    S.ResetSystem();
    S.SetSystemName(Name);
    S.SetApplicationType(0);
    S.SetFlowControl(1);
    S.SetMinimumHead(12.5f);
    S.SetMotorPowerHp(25);
    S.SetMotorEfficiency(93.6f);
    S.SetDriveEfficiency(96.5f);
    S.SetVoltageClass(2);
    S.SetMotorFla(31.2f);
    S.SetEnergyRate(0.11f);
    S.SetAlternateRate(0.07f);
    S.SetDemandCharge(9.5f);
    S.SetDemandRebate(1.25f);
    S.SetBypassRequired(1);
    S.SetCatalogNumber("ODV-025-480");
    S.SetDrivePrice(4200);
    S.SetInstallCost(1500);
    S.SetUnitCount(2);
    S.SetAutoCatalogSearch(1);
    S.SetManualDriveData(1);
    S.SetHoursMode(0);
    S.SetHoursPerDay(16);
    S.SetDaysPerWeek(6);
    S.SetWeeksPerYear(50);
    S.SetHoursPerYear(4800);
    S.SetIncentive(40);
    S.SetIncentiveOneTime(0);
    S.SetIncentiveUnit(0);
    // Alternate-rate points 7 to 10 are switched on.
    for (int p = 7; p <= 10; ++p)
        S.SetAlternateRatePoint(p, 1);
}

namespace {

// Fills every customer field with fixed text. The utility's rates and demand charge match the ones
// `FillFan` gives each system.
void SetCustomer(TProjectInfo& Info, const char* Project) {
    TCustomerInfo& W = Info.Customer;
    W.ProjectName = Project;
    W.Contact = "Mira Kestrel";
    W.Company = "Harbourside Cold Storage Ltd.";
    W.Title = "Facilities Manager";
    W.Address = "14 Quay Road";
    W.City = "Port Alder";
    W.State = "NS";
    W.Zip = "B3K 5X9";
    W.Country = "Canada";
    W.TelArea = "902";
    W.TelNumber = "555-0142";
    W.Fax = "555-0143";
    W.Email = "m.kestrel@example.com";
    TUtilityInfo& U = Info.Utility;
    U.UtilityName = "Alder Valley Power";
    U.EnergyRate = 0.11f;
    U.AlternateRate = 0.07f;
    U.DemandCharge = 9.5f;
    U.DemandUnit = 0;
}

} // namespace

void BuildFanExample(TProjectState& State) {
    State.ProjectType = 0;
    State.Analysis.SetPowerInKw(false);
    State.SetSystemCount(1);
    TEnergySystem& S = *State.Analysis.System(1);
    FillFan(S, "Supply fan SF-1");
    // Set after `FillFan`, which leaves this at 0.
    S.SetIncentiveOneTime(1);
    State.SetNaturalSystemOrder();
    SetCustomer(State.Info, "Supply fan retrofit");
    State.Info.Utility.UtilityRebate = 750;
    State.Info.Utility.UtilityRebateOneTime = 1;
}

void BuildPlantExample(TProjectState& State) {
    State.ProjectType = 1;
    State.Analysis.SetPowerInKw(true);
    State.SetSystemCount(5);
    // The example was written when a save kept one decimal of horsepower: its systems hold
    // that horsepower (a power typed in kW today keeps every decimal it needs).
    auto& A = State.Analysis;

    FillFan(*A.System(1), "AHU-1 supply fan");
    A.System(1)->SetMotorPowerHp(40.2f); // 30 kW
    A.System(1)->SetFlowControl(0);      // inlet vane

    FillFan(*A.System(2), "AHU-1 return fan");
    A.System(2)->SetMotorPowerHp(24.8f); // 18.5 kW
    A.System(2)->SetCatalogNumber("");

    // Systems 3 and 4 become pumps with hours per year instead of days and weeks; their flow
    // points fall by 7 from 100 at point 1 to 37 at point 10.
    for (int i : {3, 4}) {
        TEnergySystem& P = *A.System(i);
        FillFan(P, i == 3 ? "Chilled water pump P-2" : "Condenser water pump P-3");
        P.SetApplicationType(1);
        P.SetFlowControl(0);                       // throttling valve
        P.SetMotorPowerHp(i == 3 ? 29.5f : 20.1f); // 22 and 15 kW
        P.SetHoursMode(1);
        P.SetHoursPerYear(6500);
        P.SetIncentiveUnit(1);
        P.SetIncentive(1200);
        for (int p = 1; p <= 10; ++p)
            P.SetFlowPercent(p, static_cast<std::uint16_t>(100 - 7 * (p - 1)));
    }

    TEnergySystem& T = *A.System(5);
    FillFan(T, "Cooling tower CT-1 fan");
    T.SetApplicationType(2);
    T.SetFlowControl(4);
    T.SetAcrossTheLine(1);
    T.SetMotorPowerHp(14.7f); // 11 kW
    T.SetUnitCount(1);
    T.SetIncentiveOneTime(1);
    T.SetManualDriveData(0);
    T.SetAutoCatalogSearch(0);

    // The tree shows the pumps first.
    State.SystemOrder.fill(0);
    const int Order[] = {3, 4, 1, 2, 5};
    for (int k = 0; k < 5; ++k)
        State.SystemOrder[k] = Order[k];
    SetCustomer(State.Info, "Central plant VFD study");
    State.Info.Utility.DemandUnit = 1;
    State.Info.Utility.UtilityRebate = 2500;
    State.Info.Utility.UtilityRebateOneTime = 0;
}

} // namespace dravent::test
