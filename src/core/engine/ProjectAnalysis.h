/*
 * Declares the project object, which owns every system analysis, the curve table and the
 * project-wide parameters, and caches per-method totals. Setters store a value and then either
 * refill the systems or only clear the totals. Totals are computed on first read and marked in
 * ComputedSet. The constructor registers the project with each system as observer, change handler
 * and power-unit source.
 */
#pragma once

#include "engine/SystemAnalysis.h"

#include <array>
#include <cstdint>
#include <memory>

namespace dravent {

/// The project: owns the 250 system analyses, the curve table and the project-wide
/// parameters, and totals the systems in use per calculation method.
class TProjectAnalysis : public TPowerUnitSource {
public:
    // These are the array sizes below; public getters take 1-based indices up to them.
    static constexpr int MaxSystems = 250;
    static constexpr int ApplicationCount = 3;
    static constexpr int CurveKindCount = 7;
    static constexpr int MethodCount = 7;
    static constexpr int RowCount = 7;
    static constexpr int PointCount = 10;

    TProjectAnalysis();
    ~TProjectAnalysis() override;
    // Copying is deleted because every system holds this object's address as observer, change
    // handler and power-unit source.
    TProjectAnalysis(const TProjectAnalysis&) = delete;
    TProjectAnalysis& operator=(const TProjectAnalysis&) = delete;

    // Until construction finishes, or after it fails, result getters return 0 and fills fail.
    bool IsReady() const { return State == TObjectState::Ready; }

    /// System analysis of slot 1..250; null otherwise. Idle slots are returned too.
    TSystemAnalysis* System(int Index);
    int GetSystemCount() const { return SystemCount; }
    /// Number of systems in use, clamped to 0..250; every change clears the totals.
    void SetSystemCount(int Count);
    // True only for a slot in use, 1..SystemCount.
    bool IsValidSystemIndex(int Index) const {
        return Index >= 1 && Index <= MaxSystems && Index <= SystemCount;
    }

    // Curve table [application type 1..3][curve kind 1..7][point 1..10].
    double GetCurvePoint(int ApplicationType, int Kind, int Point) const;
    void SetCurvePoint(int ApplicationType, int Kind, double Value, int Point);
    bool CopyCurve(int TargetType, int SourceType, int Kind);
    /// Puts the default curve of every setting kind into the table (with its copies).
    void ApplyDefaultCurves();

    void SetEmissionSource(std::int32_t Value);
    std::int32_t GetEmissionSource() const { return EmissionSource; }
    void SetCoalFactor(double Value);
    double GetCoalFactor() const { return CoalFactor; }
    void SetUserFactor(double Value);
    double GetUserFactor() const { return UserFactor; }
    void SetGasFactor(double Value);
    double GetGasFactor() const { return GasFactor; }
    void SetOilFactor(double Value);
    double GetOilFactor() const { return OilFactor; }
    void SetPowerFactor(double Value);
    double GetPowerFactor() const { return PowerFactor; }
    void SetCumulativePayback(bool Value);
    bool GetCumulativePayback() const { return CumulativePayback != 0; }
    void SetPowerInKw(bool Value);
    // Systems read this through TPowerUnitSource, since the constructor registers the project as
    // their source.
    bool GetPowerInKw() const override { return PowerInKw != 0; }
    /// `SavingsModel::Classic` (the default) or `SavingsModel::Detailed`; other values are
    /// ignored.
    void SetSavingsModel(std::uint8_t Value);
    std::uint8_t GetSavingsModel() const { return ModelChoice; }
    void SetProjectRebate(float Value);
    float GetProjectRebate() const { return ProjectRebate; }
    void SetProjectRebateOneTime(std::uint16_t Value);
    std::uint16_t GetProjectRebateOneTime() const { return ProjectRebateOneTime; }

    // Hands the project parameters and curves to one system, or to all systems in use; FillAll
    // clears the totals first.
    bool FillSystem(int Index);
    bool FillAll();

    // Bit i set means the total for Bit value i is cached.
    std::uint16_t GetComputedSet() const { return ComputedSet; }

    double GetProjectAnnualEnergy(int Method);
    double GetProjectEnergySavings(int Method);
    double GetProjectAnnualSavings(int Method);
    double GetProjectYearEnergyCostSavings(int Method, int Row);
    double GetProjectYearDemandSavings(int Method, int Row);
    double GetProjectYearDriveCost(int Method, int Row);
    double GetProjectYearInstallCost(int Method, int Row);
    double GetProjectYearIncentives(int Method, int Row);
    double GetProjectYearInvestment(int Method, int Row);
    double GetProjectYearNetSavings(int Method, int Row);
    double GetProjectEnergyCostSavings(int Method);
    double GetProjectSimplePayback(int Method);
    double GetProjectAnnualCo2(int Method);
    double GetProjectCo2Savings(int Method);

    /// Project rebate share of payback row 1..7.
    double RebateShare(int Row) const;

private:
    // Bit positions in ComputedSet, one per cached total; all 14 fit in its 16 bits.
    enum Bit : int {
        BitAnnualEnergy = 0,
        BitEnergySavings,
        BitAnnualSavings,
        BitYearEnergyCostSavings,
        BitYearDemandSavings,
        BitYearDriveCost,
        BitYearInstallCost,
        BitYearIncentives,
        BitYearInvestment,
        BitYearNetSavings,
        BitEnergyCostSavings,
        BitSimplePayback,
        BitAnnualCo2,
        BitCo2Savings,
    };
    // Column indices into MethodTotals::Payback; there are seven, matching its second dimension.
    enum Column : int {
        ColDriveCost = 0,
        ColInvestment,
        ColInstallCost,
        ColNetSavings,
        ColEnergyCostSavings,
        ColDemandSavings,
        ColIncentives,
    };
    // Cached project totals for one calculation method; Payback is indexed [row - 1][Column].
    struct MethodTotals {
        double AnnualCo2 = 0;
        double AnnualEnergy = 0;
        double Payback[RowCount][7] = {};
        double SimplePayback = 0;
        double Co2Savings = 0;
        double AnnualSavings = 0;
        double EnergyCostSavings = 0;
        double EnergySavings = 0;
    };

    void SystemChanged(TEnergySystem& Sender, std::uint8_t Id);
    void AnalysisChanged(TSystemAnalysis& Sender);
    void ClearTotals() { ComputedSet = 0; }
    /// Hands the changed parameters to every system and clears the totals.
    void Refill();
    /// Stores a changed project parameter and refills.
    template <class T> void SetAndRefill(T& Field, T Value);
    void Ensure(int BitIndex);
    void Compute(int BitIndex);
    void SumMethod(double MethodTotals::*Field, double (TSystemAnalysis::*Getter)(int Method));
    void SumColumn(int Col, double TSystemAnalysis::PaybackRow::*Field);
    double MethodResult(int BitIndex, double MethodTotals::*Field, int Method);
    double RowResult(int BitIndex, int Col, int Method, int Row);
    static bool ValidMethod(int M) { return M >= 1 && M <= MethodCount; }
    static bool ValidRow(int R) { return R >= 1 && R <= RowCount; }

    // After construction only the across-the-line kind is non-zero.
    double Curves[ApplicationCount][CurveKindCount][PointCount] = {};
    TObjectState State = TObjectState::Unusable;
    std::array<MethodTotals, MethodCount> Totals{};
    std::uint8_t CumulativePayback = 1;
    std::uint8_t PowerInKw = 0;
    std::uint8_t ModelChoice = 0; // SavingsModel::Classic or ::Detailed
    std::array<std::unique_ptr<TSystemAnalysis>, MaxSystems> Systems;
    std::int32_t EmissionSource = 0;
    // Reset to 0 by ClearTotals whenever inputs change.
    std::uint16_t ComputedSet = 0;
    double CoalFactor = 0;
    double UserFactor = 1.0;
    double GasFactor = 0;
    double OilFactor = 0;
    // Must stay positive: SetPowerFactor ignores other values, and PresentDemandCost divides by
    // it.
    double PowerFactor = 0.98;
    float ProjectRebate = 0;
    // 1 means one-time; RebateShare treats any other value as yearly.
    std::uint16_t ProjectRebateOneTime = 1;
    // Systems 1..SystemCount are in use; the rest exist but are neither filled nor totalled.
    int SystemCount = 0;
};

} // namespace dravent
