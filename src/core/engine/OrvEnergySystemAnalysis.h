/*
 * Declares the calculation layer of one energy system, built on the inputs of TOrvEnergySystem.
 * Results are numbered by ResultId and stored in MethodRecord, one per method, each holding
 * per-point records and a table of payback rows. System-wide values sit directly in the class. The
 * private Ensure and Compute take a result number, and ComputedSet holds one bit per number. Reads
 * are gated by AnalysisState together with the base class's IsReady. Totals are per-unit results
 * scaled by UnitFactor.
 */
#pragma once

#include "engine/OrvEnergySystem.h"

#include <array>
#include <cstdint>
#include <functional>

namespace dravent {

/// Result numbers; bit n of the computed set is set while result n is valid.
namespace ResultId {
// Ids 0 .. 33 all fit in the 64-bit ComputedSet, so any new id must stay below 64.
inline constexpr int AnnualHours = 0;
// Point ids index PointRecord fields per method and point; AnnualCost and the later money ids are
// per method, and the Year ids are per method and payback row.
inline constexpr int PointDuty = 1;
inline constexpr int PointHours = 2;
inline constexpr int PointFlow = 3;
inline constexpr int ShaftPower = 4;
inline constexpr int InputPower = 5;
inline constexpr int HourlyCost = 6;
inline constexpr int PointCost = 7;
inline constexpr int PointEnergy = 8;
inline constexpr int AnnualCost = 9;
inline constexpr int AnnualEnergy = 10;
inline constexpr int DemandReduction = 11;
inline constexpr int DemandSavings = 12;
inline constexpr int DemandRebateAmount = 13;
inline constexpr int EnergyCostSavings = 14;
inline constexpr int EnergySavings = 15;
inline constexpr int AnnualSavings = 16;
// Drive cost, installation cost and incentive amount take no method, matching their parameterless
// getters.
inline constexpr int DriveCost = 17;
inline constexpr int InstallationCost = 18;
inline constexpr int IncentiveAmount = 19;
inline constexpr int YearEnergyCostSavings = 20;
inline constexpr int YearDriveCost = 21;
inline constexpr int YearInstallCost = 22;
inline constexpr int YearDemandSavings = 23;
inline constexpr int YearIncentives = 24;
inline constexpr int YearInvestment = 25;
inline constexpr int YearTotalSavings = 26;
inline constexpr int YearNetSavings = 27;
inline constexpr int SimplePayback = 28;
inline constexpr int EmissionFactor = 29;
inline constexpr int AnnualCo2 = 30;
inline constexpr int Co2Savings = 31;
inline constexpr int PointCo2 = 32;
inline constexpr int PointEnergySavings = 33;
} // namespace ResultId

/// Project-wide parameters handed to every system analysis.
struct SystemProjectParameters {
    std::int32_t EmissionSource = 0;
    double UserFactor = 0;
    double CoalFactor = 0;
    double GasFactor = 0;
    double OilFactor = 0;
    // The first index is method - 1 and the second is point - 1, matching the one-based arguments
    // of GetCurve.
    double Curve[7][10] = {}; // [method 1..7][point 1..10]
    double PowerFactor = 0;
    // These two are one-byte flags rather than bool.
    std::uint8_t CumulativePayback = 0;
    std::uint8_t PowerInKw = 0;
};

/// The calculations of one system: power, energy, CO2, cost, demand, payback. Every result is
/// computed for all methods and points at once, the first time it is asked for, and kept
/// until an input or the project parameters change.
class TOrvEnergySystemAnalysis : public TOrvEnergySystem {
public:
    // Sizes Methods; ValidMethod accepts 1 .. MethodCount, so a method m maps to entry m - 1.
    static constexpr int MethodCount = 7;
    // Sizes each PaybackTable; ValidRow accepts 1 .. RowCount.
    static constexpr int RowCount = 7;
    using ChangeEvent = std::function<void(TOrvEnergySystemAnalysis& Sender)>;

    TOrvEnergySystemAnalysis();

    // Same test as the private CanRead: analysis state 2 and the base system ready.
    bool IsAnalysisReady() const { return AnalysisState == 2 && IsReady(); }
    std::uint64_t GetComputedSet() const { return ComputedSet; }

    // Ok is an out-parameter that reports whether the parameters were taken.
    void SetProjectParameters(bool& Ok, const SystemProjectParameters& Parameters);
    const SystemProjectParameters& GetProjectParameters() const { return Params; }
    void SetOnChange(ChangeEvent Handler) { OnChange = std::move(Handler); }

    bool IsConstantMethod(int Method) const;
    double GetCurve(int Method, int Point) const;

    static bool ValidMethod(int M) { return M >= 1 && M <= MethodCount; }
    static bool ValidRow(int R) { return R >= 1 && R <= RowCount; }

    // Physical results.
    std::int32_t GetAnnualHours();
    double GetPointDuty(int Method, int Point);
    double GetPointHours(int Method, int Point);
    double GetPointFlow(int Method, int Point);
    double GetShaftPower(int Method, int Point);
    double GetInputPower(int Method, int Point);
    double GetPointEnergy(int Method, int Point);
    double GetAnnualEnergy(int Method);
    double GetEnergySavings(int Method);
    double GetPointEnergySavings(int Method, int Point);
    double GetEmissionFactor();
    double GetPointCo2(int Method, int Point);
    double GetAnnualCo2(int Method);
    double GetCo2Savings(int Method);

    // Money results.
    double GetHourlyCost(int Method, int Point);
    double GetPointCost(int Method, int Point);
    double GetAnnualCost(int Method);
    double GetEnergyCostSavings(int Method);
    double GetDemandReduction(int Method);
    double GetDemandSavings(int Method);
    double GetDemandRebateAmount(int Method);
    double GetAnnualSavings(int Method);
    double GetDriveCost();
    double GetInstallationCost();
    double GetIncentiveAmount();
    double GetYearDriveCost(int Method, int Row);
    double GetYearInvestment(int Method, int Row);
    double GetYearInstallCost(int Method, int Row);
    double GetYearNetSavings(int Method, int Row);
    double GetYearEnergyCostSavings(int Method, int Row);
    double GetYearDemandSavings(int Method, int Row);
    double GetYearTotalSavings(int Method, int Row);
    double GetYearIncentives(int Method, int Row);
    double GetSimplePayback(int Method);

    // Totals: result x UnitCount.
    double GetTotalAnnualHours();
    double GetTotalInputPower(int Method, int Point);
    double GetTotalPointEnergy(int Method, int Point);
    double GetTotalAnnualEnergy(int Method);
    double GetTotalDemandSavings(int Method);
    double GetTotalEnergyCostSavings(int Method);
    double GetTotalEnergySavings(int Method);
    double GetTotalAnnualSavings(int Method);
    double GetTotalYearEnergyCostSavings(int Method, int Row);
    double GetTotalYearDriveCost(int Method, int Row);
    double GetTotalYearInstallCost(int Method, int Row);
    double GetTotalYearDemandSavings(int Method, int Row);
    double GetTotalYearIncentives(int Method, int Row);
    double GetTotalYearInvestment(int Method, int Row);
    double GetTotalYearNetSavings(int Method, int Row);
    double GetTotalAnnualCo2(int Method);
    double GetTotalCo2Savings(int Method);
    double GetTotalPointCo2(int Method, int Point);
    double GetTotalPointEnergySavings(int Method, int Point);

private:
    // One record per point of a method, holding every per-point result.
    struct PointRecord {
        double PointCo2 = 0;
        double PointFlow = 0;
        double PointDuty = 0;
        double HourlyCost = 0;
        double PointCost = 0;
        double PointEnergy = 0;
        double InputPower = 0;
        double PointHours = 0;
        double PointEnergySavings = 0;
        double ShaftPower = 0;
    };
    // One row per payback table row; RowCount rows per method.
    struct PaybackRow {
        double YearDriveCost = 0;
        double YearInvestment = 0;
        double YearInstallCost = 0;
        double YearNetSavings = 0;
        double YearEnergyCostSavings = 0;
        double YearDemandSavings = 0;
        double YearTotalSavings = 0;
        double YearIncentives = 0;
    };
    // All results of one method. Points is sized by PointCount from TOrvEnergySystem.
    struct MethodRecord {
        double AnnualCo2 = 0;
        double DemandRebateAmount = 0;
        std::array<PointRecord, PointCount> Points{};
        double AnnualCost = 0;
        double AnnualEnergy = 0;
        std::array<PaybackRow, RowCount> PaybackTable{};
        double SimplePayback = 0;
        double Co2Savings = 0;
        double AnnualSavings = 0;
        double EnergyCostSavings = 0;
        double EnergySavings = 0;
        double DemandReduction = 0;
        double DemandSavings = 0;
    };

    // The Sender and Id parameters have the shape of a change handler on TOrvEnergySystem.
    void InputChanged(TOrvEnergySystem& Sender, std::uint8_t Id);
    void Invalidate();
    void Ensure(int Id);
    void Compute(int Id);
    bool CanRead() const { return AnalysisState == 2 && IsReady(); }
    // Converts the unit count to double for the Total getters.
    double UnitFactor() const { return static_cast<double>(GetUnitCount()); }

    void ComputeAnnualHours();
    void ComputePointDuty();
    void ComputePointFlow();
    void ComputePointHours();
    void ComputeShaftPower();
    void ComputeInputPower();
    void ComputePointEnergy();
    void ComputeAnnualEnergy();
    void ComputeEnergySavings();
    void ComputePointEnergySavings();
    void ComputeEmissionFactor();
    void ComputePointCo2();
    void ComputeAnnualCo2();
    void ComputeCo2Savings();
    void ComputeHourlyCost();
    void ComputePointCost();
    void ComputeAnnualCost();
    void ComputeEnergyCostSavings();
    void ComputeDemandReduction();
    void ComputeDemandSavings();
    void ComputeDemandRebateAmount();
    void ComputeAnnualSavings();
    void ComputeIncentiveAmount();
    void ComputePaybackTable();
    void ComputeSimplePayback();

    // Shared readers keyed by a result number plus method and, where needed, point or row.
    double PointValue(int Id, int Method, int Point);
    double MethodValue(int Id, int Method);
    double RowValue(int Id, int Method, int Row);

    // Starts at 0, with no result marked valid.
    std::uint64_t ComputedSet = 0;
    // Starts at 0; results can be read only in state 2.
    std::uint8_t AnalysisState = 0;
    double EmissionFactor = 0;
    double DriveCost = 0;
    std::array<MethodRecord, MethodCount> Methods{};
    double InstallationCost = 0;
    SystemProjectParameters Params{};
    std::int32_t AnnualHours = 0;
    double IncentiveAmount = 0;
    // Empty until SetOnChange stores a handler.
    ChangeEvent OnChange;
};

} // namespace dravent
