/*
 * Declares the result numbering, the project-wide parameters and the lazily computed analysis of
 * one system built on TEnergySystem. Each getter checks that the analysis is readable and that its
 * 1-based method, point or row is in range, Ensures its result id and reads a per-method or
 * per-point record; otherwise it returns 0, or null for a whole table. The bit set, the records
 * and the cached scalars form the cache that Invalidate drops. The Total getters multiply one
 * unit's value by the unit count.
 */
#pragma once

#include "engine/EnergySystem.h"

#include <array>
#include <cstdint>
#include <functional>

namespace dravent {

/// Result numbers; bit n of the computed set is set while result n is valid.
namespace ResultId {
// Each id is a bit position in a 64-bit set, so ids must stay below 64, and ids 20 to 27 must stay
// contiguous because they are tested as a range and marked together.
inline constexpr int AnnualHours = 0;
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
    // 1 selects the gas factor, 2 the oil factor and 3 the user factor; any other value selects
    // the coal factor.
    std::int32_t EmissionSource = 0;
    double UserFactor = 0;
    double CoalFactor = 0;
    double GasFactor = 0;
    double OilFactor = 0;
    double Curve[7][10] = {}; // [method 1..7][keyed flow 100, 90, ..., 10 %]
    // Divides the demand reduction before it is charged or rebated, when the system's demand unit
    // is positive.
    double PowerFactor = 0;
    // Nonzero turns the net savings of rows 3..6 into running totals that start from row 2.
    std::uint8_t CumulativePayback = 0;
    // Nonzero makes a per-power incentive use the motor's kW instead of its hp.
    std::uint8_t PowerInKw = 0;
    std::uint8_t SavingsModel = 0; // SavingsModel::Classic or ::Detailed
};

/// The calculations of one system: power, energy, CO2, cost, demand, payback. Every result is
/// computed for all methods and points at once, the first time it is asked for, and kept
/// until an input or the project parameters change.
class TSystemAnalysis : public TEnergySystem {
public:
    // Matches the seven rows of SystemProjectParameters::Curve; method 1 is the drive and the
    // baseline of every saving.
    static constexpr int MethodCount = 7;
    // Six rows built year by year, plus row 7 holding the sum of rows 2..6.
    static constexpr int RowCount = 7;

    /// One row of a method's five-year payback table.
    struct PaybackRow {
        // Nonzero only in rows 1 and 2 and in row 7.
        double YearDriveCost = 0;
        double YearInvestment = 0;
        double YearInstallCost = 0;
        // A yearly value, or a running total from row 2 when CumulativePayback is set; row 7
        // always holds the plain sum of yearly nets.
        double YearNetSavings = 0;
        double YearEnergyCostSavings = 0;
        double YearDemandSavings = 0;
        double YearTotalSavings = 0;
        // Demand rebate, one-time and yearly incentives, spread over the rows as
        // ComputePaybackTable places them.
        double YearIncentives = 0;
    };

private:
    // Values for one method at one point and for a single unit; the Total getters scale them.
    struct PointRecord {
        double PointCo2 = 0;
        double PointFlow = 0;
        // Percent of the annual hours spent at this point.
        double PointDuty = 0;
        // Rounded to cents for every method except method 2.
        double HourlyCost = 0;
        double PointCost = 0;
        double PointEnergy = 0;
        // In kW, while ShaftPower is in hp.
        double InputPower = 0;
        double PointHours = 0;
        // Method minus drive at the same point; never set for method 1, where it stays 0.
        double PointEnergySavings = 0;
        double ShaftPower = 0;
        // Efficiency factors of the detailed savings model; not set by the classic one.
        double MotorLoadFactor = 0;
        double DriveLoadFactor = 0;
    };
    // The saving, demand and payback fields are filled for methods 2..7 only and stay 0 for method
    // 1, except SimplePayback, which is infinity there.
    struct MethodRecord {
        double AnnualCo2 = 0;
        double DemandRebateAmount = 0;
        std::array<PointRecord, PointCount> Points{};
        double AnnualCost = 0;
        double AnnualEnergy = 0;
        // Indexed 0..6 for rows 1..7.
        std::array<PaybackRow, RowCount> PaybackTable{};
        double SimplePayback = 0;
        double Co2Savings = 0;
        // Energy cost savings and demand savings, each rounded to whole units before they are
        // added.
        double AnnualSavings = 0;
        double EnergyCostSavings = 0;
        double EnergySavings = 0;
        // In kW: the smallest non-negative excess over the drive at points with at least 1 % duty.
        double DemandReduction = 0;
        double DemandSavings = 0;
    };

public:
    using ChangeEvent = std::function<void(TSystemAnalysis& Sender)>;

    // Registers itself as observer of the system's inputs and becomes Unusable if that fails.
    TSystemAnalysis();

    // Same test as CanRead: this analysis and its base system must both be ready.
    bool IsAnalysisReady() const { return AnalysisState == TObjectState::Ready && IsReady(); }
    // Bit n is set while result n is cached.
    std::uint64_t GetComputedSet() const { return ComputedSet; }

    // Returns false when not ready; otherwise takes the parameters and clears results only if
    // something that reaches a result changed.
    bool SetProjectParameters(const SystemProjectParameters& Parameters);
    const SystemProjectParameters& GetProjectParameters() const { return Params; }
    // Replaces any earlier handler; an empty one means nobody is notified.
    void SetOnChange(ChangeEvent Handler) { OnChange = std::move(Handler); }

    bool IsConstantMethod(int Method) const;
    /// The efficiency curve of a method at a point's flow (CurveValueAtFlow); 1 for a method
    /// that runs at constant speed.
    double GetCurve(int Method, int Point) const;

    // Methods and rows are 1-based, as are points through ValidPoint.
    static bool ValidMethod(int M) { return M >= 1 && M <= MethodCount; }
    static bool ValidRow(int R) { return R >= 1 && R <= RowCount; }

    // Physical results.
    std::int32_t GetAnnualHours();
    double GetPointDuty(int Method, int Point) {
        // Like every per-point accessor, this returns 0 for a bad index or an unreadable analysis,
        // and otherwise computes on demand and reads the cached value.
        return PointGet<&PointRecord::PointDuty>(ResultId::PointDuty, Method, Point);
    }
    double GetPointHours(int Method, int Point) {
        return PointGet<&PointRecord::PointHours>(ResultId::PointHours, Method, Point);
    }
    double GetPointFlow(int Method, int Point) {
        return PointGet<&PointRecord::PointFlow>(ResultId::PointFlow, Method, Point);
    }
    double GetShaftPower(int Method, int Point) {
        return PointGet<&PointRecord::ShaftPower>(ResultId::ShaftPower, Method, Point);
    }
    double GetInputPower(int Method, int Point) {
        return PointGet<&PointRecord::InputPower>(ResultId::InputPower, Method, Point);
    }
    /// The motor's part-load efficiency factor that formed the input power of a method and
    /// point: 1 in the classic savings model.
    double GetMotorLoadFactor(int Method, int Point);
    /// The drive's part-load efficiency factor of the drive method (method 1); 1 for the other
    /// methods and in the classic savings model.
    double GetDriveLoadFactor(int Method, int Point);
    // Read without Ensure, because it is a parameter, not a result.
    std::uint8_t GetSavingsModel() const { return Params.SavingsModel; }
    double GetPointEnergy(int Method, int Point) {
        return PointGet<&PointRecord::PointEnergy>(ResultId::PointEnergy, Method, Point);
    }
    double GetAnnualEnergy(int Method) {
        return MethodGet<&MethodRecord::AnnualEnergy>(ResultId::AnnualEnergy, Method);
    }
    double GetEnergySavings(int Method) {
        return MethodGet<&MethodRecord::EnergySavings>(ResultId::EnergySavings, Method);
    }
    double GetPointEnergySavings(int Method, int Point) {
        return PointGet<&PointRecord::PointEnergySavings>(ResultId::PointEnergySavings, Method,
                                                          Point);
    }
    double GetEmissionFactor();
    double GetPointCo2(int Method, int Point) {
        return PointGet<&PointRecord::PointCo2>(ResultId::PointCo2, Method, Point);
    }
    double GetAnnualCo2(int Method) {
        return MethodGet<&MethodRecord::AnnualCo2>(ResultId::AnnualCo2, Method);
    }
    double GetCo2Savings(int Method) {
        return MethodGet<&MethodRecord::Co2Savings>(ResultId::Co2Savings, Method);
    }

    // Money results.
    double GetHourlyCost(int Method, int Point) {
        return PointGet<&PointRecord::HourlyCost>(ResultId::HourlyCost, Method, Point);
    }
    double GetPointCost(int Method, int Point) {
        return PointGet<&PointRecord::PointCost>(ResultId::PointCost, Method, Point);
    }
    double GetAnnualCost(int Method) {
        return MethodGet<&MethodRecord::AnnualCost>(ResultId::AnnualCost, Method);
    }
    double GetEnergyCostSavings(int Method) {
        return MethodGet<&MethodRecord::EnergyCostSavings>(ResultId::EnergyCostSavings, Method);
    }
    double GetDemandReduction(int Method) {
        return MethodGet<&MethodRecord::DemandReduction>(ResultId::DemandReduction, Method);
    }
    double GetDemandSavings(int Method) {
        return MethodGet<&MethodRecord::DemandSavings>(ResultId::DemandSavings, Method);
    }
    double GetDemandRebateAmount(int Method) {
        return MethodGet<&MethodRecord::DemandRebateAmount>(ResultId::DemandRebateAmount, Method);
    }
    double GetAnnualSavings(int Method) {
        return MethodGet<&MethodRecord::AnnualSavings>(ResultId::AnnualSavings, Method);
    }
    double GetDriveCost();
    double GetInstallationCost();
    double GetIncentiveAmount();
    double GetYearDriveCost(int Method, int Row) {
        // Rows run from 1 to 7, as RowCount allows.
        return RowGet<&PaybackRow::YearDriveCost>(ResultId::YearDriveCost, Method, Row);
    }
    double GetYearInvestment(int Method, int Row) {
        return RowGet<&PaybackRow::YearInvestment>(ResultId::YearInvestment, Method, Row);
    }
    double GetYearInstallCost(int Method, int Row) {
        return RowGet<&PaybackRow::YearInstallCost>(ResultId::YearInstallCost, Method, Row);
    }
    double GetYearNetSavings(int Method, int Row) {
        return RowGet<&PaybackRow::YearNetSavings>(ResultId::YearNetSavings, Method, Row);
    }
    double GetYearEnergyCostSavings(int Method, int Row) {
        return RowGet<&PaybackRow::YearEnergyCostSavings>(ResultId::YearEnergyCostSavings, Method,
                                                          Row);
    }
    double GetYearDemandSavings(int Method, int Row) {
        return RowGet<&PaybackRow::YearDemandSavings>(ResultId::YearDemandSavings, Method, Row);
    }
    double GetYearTotalSavings(int Method, int Row) {
        return RowGet<&PaybackRow::YearTotalSavings>(ResultId::YearTotalSavings, Method, Row);
    }
    double GetYearIncentives(int Method, int Row) {
        return RowGet<&PaybackRow::YearIncentives>(ResultId::YearIncentives, Method, Row);
    }
    /// Rows 1..7 of a method's payback table, computed when needed; null for a method out of
    /// range or an analysis that is not ready. The project totals read whole tables at once.
    const std::array<PaybackRow, RowCount>* GetPaybackTable(int Method) {
        if (!CanRead() || !ValidMethod(Method))
            return nullptr;
        if (!IsValid(ResultId::YearNetSavings))
            Ensure(ResultId::YearNetSavings);
        return &Methods[Method - 1].PaybackTable;
    }
    double GetSimplePayback(int Method) {
        // Infinity for method 1.
        return MethodGet<&MethodRecord::SimplePayback>(ResultId::SimplePayback, Method);
    }

    // Totals: result x UnitCount.
    double GetTotalAnnualHours() { return static_cast<double>(GetAnnualHours()) * UnitFactor(); }
    double GetTotalInputPower(int Method, int Point) {
        // Totals multiply a single unit's result by GetUnitCount, so a zero unit count gives zero
        // totals.
        return GetInputPower(Method, Point) * UnitFactor();
    }
    double GetTotalPointEnergy(int Method, int Point) {
        return GetPointEnergy(Method, Point) * UnitFactor();
    }
    double GetTotalAnnualEnergy(int Method) { return GetAnnualEnergy(Method) * UnitFactor(); }
    double GetTotalDemandSavings(int Method) { return GetDemandSavings(Method) * UnitFactor(); }
    double GetTotalEnergyCostSavings(int Method) {
        return GetEnergyCostSavings(Method) * UnitFactor();
    }
    double GetTotalEnergySavings(int Method) { return GetEnergySavings(Method) * UnitFactor(); }
    double GetTotalAnnualSavings(int Method) { return GetAnnualSavings(Method) * UnitFactor(); }
    double GetTotalYearEnergyCostSavings(int Method, int Row) {
        return GetYearEnergyCostSavings(Method, Row) * UnitFactor();
    }
    double GetTotalYearDriveCost(int Method, int Row) {
        return GetYearDriveCost(Method, Row) * UnitFactor();
    }
    double GetTotalYearInstallCost(int Method, int Row) {
        return GetYearInstallCost(Method, Row) * UnitFactor();
    }
    double GetTotalYearDemandSavings(int Method, int Row) {
        return GetYearDemandSavings(Method, Row) * UnitFactor();
    }
    double GetTotalYearIncentives(int Method, int Row) {
        return GetYearIncentives(Method, Row) * UnitFactor();
    }
    double GetTotalYearInvestment(int Method, int Row) {
        return GetYearInvestment(Method, Row) * UnitFactor();
    }
    double GetTotalYearNetSavings(int Method, int Row) {
        return GetYearNetSavings(Method, Row) * UnitFactor();
    }
    double GetTotalAnnualCo2(int Method) { return GetAnnualCo2(Method) * UnitFactor(); }
    double GetTotalCo2Savings(int Method) { return GetCo2Savings(Method) * UnitFactor(); }
    double GetTotalPointCo2(int Method, int Point) {
        return GetPointCo2(Method, Point) * UnitFactor();
    }
    double GetTotalPointEnergySavings(int Method, int Point) {
        return GetPointEnergySavings(Method, Point) * UnitFactor();
    }

private:
    // Observer callback; ignores changes while not Ready and changes that only select curves.
    void InputChanged(TEnergySystem& Sender, std::uint8_t Id);
    void Invalidate();
    // Computes result Id if its bit is clear, then sets the bits that computation covers.
    void Ensure(int Id);
    void Compute(int Id);
    // Readable only when this analysis is Ready and the base system is ready too.
    bool CanRead() const { return AnalysisState == TObjectState::Ready && IsReady(); }
    double UnitFactor() const { return static_cast<double>(GetUnitCount()); }

    void ComputeAnnualHours();
    void ComputePointDuty();
    void ComputePointFlow();
    void ComputePointHours();
    void ComputeShaftPower();
    void ComputeInputPower();
    // The detailed savings model (DetailedSavingsModel.cpp).
    void ApplyStaticHead();
    void ComputeDetailedInputPower();
    double DetailedFactor(double PointRecord::*Field, int Method, int Point);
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

    // Tests the bit without computing, letting the getters skip the call to Ensure when the result
    // is cached.
    bool IsValid(int Id) const { return ((ComputedSet >> Id) & 1U) != 0; }
    // Field is a pointer to member, so one template serves every per-point result.
    template <double PointRecord::*Field> double PointGet(int Id, int Method, int Point) {
        if (!CanRead() || !ValidMethod(Method) || !ValidPoint(Point))
            return 0.0;
        if (!IsValid(Id))
            Ensure(Id);
        return Methods[Method - 1].Points[Point - 1].*Field;
    }
    template <double MethodRecord::*Field> double MethodGet(int Id, int Method) {
        if (!CanRead() || !ValidMethod(Method))
            return 0.0;
        if (!IsValid(Id))
            Ensure(Id);
        return Methods[Method - 1].*Field;
    }
    template <double PaybackRow::*Field> double RowGet(int Id, int Method, int Row) {
        if (!CanRead() || !ValidMethod(Method) || !ValidRow(Row))
            return 0.0;
        if (!IsValid(Id))
            Ensure(Id);
        return Methods[Method - 1].PaybackTable[Row - 1].*Field;
    }

    // Cleared by Invalidate, set by Ensure.
    std::uint64_t ComputedSet = 0;
    // Unusable until the constructor registers the observer, and Updating while
    // SetProjectParameters runs.
    TObjectState AnalysisState = TObjectState::Unusable;
    // Results shared by all methods, cached under their own bits like the per-method records.
    double EmissionFactor = 0;
    double DriveCost = 0;
    std::array<MethodRecord, MethodCount> Methods{};
    double InstallationCost = 0;
    // Copied whole by SetProjectParameters, or only its curves when nothing else differs.
    SystemProjectParameters Params{};
    std::int32_t AnnualHours = 0;
    double IncentiveAmount = 0;
    ChangeEvent OnChange;
};

} // namespace dravent
