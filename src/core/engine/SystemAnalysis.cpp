/*
 * Computes, for one energy system, the figures of each of the seven flow-control methods at each
 * operating point, and turns them into energy, CO2, cost, demand and five-year payback figures
 * measured against method 1, the drive. Results are lazy: Ensure checks a result's bit in
 * ComputedSet and, if it is clear, calls Compute, whose routine first Ensures the results it
 * builds on. Asking for AnnualCost therefore pulls in PointCost, then PointHours and HourlyCost,
 * then InputPower and ShaftPower. Any relevant input change or new project parameters clear the
 * whole set through Invalidate, and every getter returns 0 while the analysis is not Ready.
 */
#include "engine/SystemAnalysis.h"

#include "engine/FlowControlMethods.h"
#include "engine/PartLoadEfficiency.h"
#include "engine/Payback.h"
#include "util/Power.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace dravent {

namespace {

constexpr double KwPerHpShaft = 0.7457;
// Means "no candidate yet" in the demand search, and is the simple payback given to method 1.
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Ids of the payback table columns; one computation fills them all.
constexpr std::uint64_t PaybackBits =
    (1ULL << ResultId::YearEnergyCostSavings) | (1ULL << ResultId::YearDriveCost) |
    (1ULL << ResultId::YearInstallCost) | (1ULL << ResultId::YearDemandSavings) |
    (1ULL << ResultId::YearIncentives) | (1ULL << ResultId::YearInvestment) |
    (1ULL << ResultId::YearTotalSavings) | (1ULL << ResultId::YearNetSavings);

// Two decimals, as the cost would read back from a two-decimal text.
double RoundToCents(double Value) {
    // std::round sends halves away from zero, e.g. 0.1554 → 0.16 and 0.125 → 0.13.
    return std::round(Value * 100.0) / 100.0;
}

} // namespace

TSystemAnalysis::TSystemAnalysis() {
    // The state stays Updating while the observer is registered, so InputChanged drops any
    // callback that arrives meanwhile; if the system is not ready or registration fails, the
    // analysis ends Unusable and SetProjectParameters refuses it from then on.
    AnalysisState = TObjectState::Updating;
    const bool Observed =
        IsReady() &&
        AddObserver(TSystemObserver::Make<TSystemAnalysis, &TSystemAnalysis::InputChanged>(this));
    AnalysisState = Observed ? TObjectState::Ready : TObjectState::Unusable;
}

void TSystemAnalysis::InputChanged(TEnergySystem&, std::uint8_t Id) {
    // Changes that arrive while Updating (inside the constructor or SetProjectParameters) or while
    // Unusable are dropped; the code that set Updating decides about invalidation itself.
    if (AnalysisState != TObjectState::Ready)
        return;
    // Application type and flow control reach the results through new curves.
    if (Id == InputId::ApplicationType || Id == InputId::FlowControl)
        return;
    // Every other input may feed some result, so the whole set is cleared rather than tracking
    // which results depend on it.
    Invalidate();
}

void TSystemAnalysis::Invalidate() {
    // Clearing every bit makes the next Ensure of each result recompute it; the records keep their
    // old numbers, but the getters Ensure before reading, so those numbers are overwritten first.
    ComputedSet = 0;
    // Listeners are told after the set is cleared; when called from SetProjectParameters the state
    // is still Updating, so a getter called from the handler returns 0.
    if (OnChange)
        OnChange(*this);
}

// Method 2 is constant in every case, methods 3..MethodCount only when the system runs across the
// line, and method 1 or an out-of-range number never.
bool TSystemAnalysis::IsConstantMethod(int Method) const {
    if (Method == 2)
        return true;
    if (Method >= 3 && Method <= MethodCount)
        return GetAcrossTheLine() != 0;
    return false;
}

double TSystemAnalysis::GetCurve(int Method, int Point) const {
    if (!ValidMethod(Method) || !ValidPoint(Point))
        return 0.0;
    // A constant method runs with curve 1, also when AcrossTheLine changed after the
    // parameters were handed over. Any other is read at the point's flow.
    if (IsConstantMethod(Method))
        return 1.0;
    // Params.Curve rows are 0-based by method, and the point's flow percent, not its index, picks
    // where the curve is read, e.g. a point at 80 % flow reads the curve at 80.
    return CurveValueAtFlow(Params.Curve[Method - 1], static_cast<double>(GetFlowPercent(Point)));
}

bool TSystemAnalysis::SetProjectParameters(const SystemProjectParameters& P) {
    // Refused while the base system is not ready or after a failed construction; the old
    // parameters stay and false is returned.
    if (!IsReady() || AnalysisState == TObjectState::Unusable)
        return false;
    const TObjectState Previous = AnalysisState;
    AnalysisState = TObjectState::Updating;
    // Only a Ready analysis has results worth keeping, so only then is the comparison tried; from
    // any other state the parameters are taken outright.
    if (Previous == TObjectState::Ready) {
        // Exact comparisons: any change in a scalar counts as different, and so does a NaN, which
        // never equals itself.
        bool Same = P.EmissionSource == Params.EmissionSource &&
                    P.UserFactor == Params.UserFactor && P.CoalFactor == Params.CoalFactor &&
                    P.GasFactor == Params.GasFactor && P.OilFactor == Params.OilFactor &&
                    P.PowerFactor == Params.PowerFactor &&
                    P.CumulativePayback == Params.CumulativePayback &&
                    P.PowerInKw == Params.PowerInKw && P.SavingsModel == Params.SavingsModel;
        // Curves of constant methods are skipped because GetCurve returns 1 for them, so they
        // reach no result.
        for (int m = 1; Same && m <= MethodCount; ++m) {
            if (IsConstantMethod(m))
                continue;
            for (int p = 0; p < PointCount; ++p) {
                if (P.Curve[m - 1][p] != Params.Curve[m - 1][p]) {
                    Same = false;
                    break;
                }
            }
        }
        if (Same) {
            // Only curves of constant methods may differ; they do not enter any result but
            // are kept for the day the method stops being constant.
            std::copy(&P.Curve[0][0], &P.Curve[0][0] + MethodCount * PointCount,
                      &Params.Curve[0][0]);
            // Restoring the previous state without calling Invalidate keeps every computed result
            // valid.
            AnalysisState = Previous;
            return true;
        }
    }
    // Invalidate runs before the copy while still Updating, and Ready is set only once Params
    // holds the new values, so no getter can read a mix of old and new.
    Invalidate();
    Params = P;
    AnalysisState = TObjectState::Ready;
    return true;
}

void TSystemAnalysis::Ensure(int Id) {
    const std::uint64_t Bit = 1ULL << Id;
    // The bit is checked here as well, so compute routines can Ensure their inputs freely without
    // computing anything twice.
    if ((ComputedSet & Bit) != 0)
        return;
    Compute(Id);
    // One ComputePaybackTable fills every column of the table, so asking for any id from 20 to 27
    // marks all eight as valid; any other id marks only itself, even an id with no routine.
    ComputedSet |= (Id >= ResultId::YearEnergyCostSavings && Id <= ResultId::YearNetSavings)
                       ? PaybackBits
                       : Bit;
}

void TSystemAnalysis::Compute(int Id) {
    switch (Id) {
    case ResultId::AnnualHours:
        return ComputeAnnualHours();
    case ResultId::PointDuty:
        return ComputePointDuty();
    case ResultId::PointHours:
        return ComputePointHours();
    case ResultId::PointFlow:
        return ComputePointFlow();
    case ResultId::ShaftPower:
        return ComputeShaftPower();
    case ResultId::InputPower:
        return ComputeInputPower();
    case ResultId::HourlyCost:
        return ComputeHourlyCost();
    case ResultId::PointCost:
        return ComputePointCost();
    case ResultId::PointEnergy:
        return ComputePointEnergy();
    case ResultId::AnnualCost:
        return ComputeAnnualCost();
    case ResultId::AnnualEnergy:
        return ComputeAnnualEnergy();
    case ResultId::DemandReduction:
        return ComputeDemandReduction();
    case ResultId::DemandSavings:
        return ComputeDemandSavings();
    case ResultId::DemandRebateAmount:
        return ComputeDemandRebateAmount();
    case ResultId::EnergyCostSavings:
        return ComputeEnergyCostSavings();
    case ResultId::EnergySavings:
        return ComputeEnergySavings();
    case ResultId::AnnualSavings:
        return ComputeAnnualSavings();
    case ResultId::DriveCost:
        // The drive and installation costs are taken straight from the system's inputs, with no
        // calculation.
        DriveCost = GetDrivePrice();
        return;
    case ResultId::InstallationCost:
        InstallationCost = GetInstallCost();
        return;
    case ResultId::IncentiveAmount:
        return ComputeIncentiveAmount();
    case ResultId::SimplePayback:
        return ComputeSimplePayback();
    case ResultId::EmissionFactor:
        return ComputeEmissionFactor();
    case ResultId::AnnualCo2:
        return ComputeAnnualCo2();
    case ResultId::Co2Savings:
        return ComputeCo2Savings();
    case ResultId::PointCo2:
        return ComputePointCo2();
    case ResultId::PointEnergySavings:
        return ComputePointEnergySavings();
    default:
        // Ids 20 to 27 share one routine; unknown ids fall through and do nothing.
        if (Id >= ResultId::YearEnergyCostSavings && Id <= ResultId::YearNetSavings)
            return ComputePaybackTable();
        return;
    }
}

// ---- physical results ------------------------------------------------------------------

void TSystemAnalysis::ComputeAnnualHours() {
    // Mode 1 takes a yearly figure as entered; any other mode multiplies hours per day, days per
    // week and weeks per year.
    if (GetHoursMode() == 1) {
        AnnualHours = GetHoursPerYear();
        return;
    }
    // In 64 bits: counts far beyond a year (only older files carry them unchecked) must not
    // overflow; such a product saturates.
    const std::int64_t Hours =
        static_cast<std::int64_t>(GetHoursPerDay()) * GetDaysPerWeek() * GetWeeksPerYear();
    // A full 24 × 7 × 52 = 8736 is reported as 8760, and a product above the int32 range is
    // clamped to its maximum instead of wrapping.
    AnnualHours = Hours == 8736 ? 8760
                                : static_cast<std::int32_t>(std::min<std::int64_t>(
                                      Hours, std::numeric_limits<std::int32_t>::max()));
}

void TSystemAnalysis::ComputePointDuty() {
    // Method 2 puts all operating time at point 1 (100 %) and none at the other points; every
    // other method uses the duty entered for each point.
    for (int m = 1; m <= MethodCount; ++m)
        for (int p = 1; p <= PointCount; ++p)
            Methods[m - 1].Points[p - 1].PointDuty =
                m == 2 ? (p == 1 ? 100.0 : 0.0) : static_cast<double>(GetDutyPercent(p));
}

void TSystemAnalysis::ComputePointFlow() {
    for (int m = 1; m <= MethodCount; ++m) {
        // Constant methods run every point at full flow; the others use the entered flow
        // percentages.
        const bool Constant = IsConstantMethod(m);
        for (int p = 1; p <= PointCount; ++p)
            Methods[m - 1].Points[p - 1].PointFlow =
                Constant ? 100.0 : static_cast<double>(GetFlowPercent(p));
    }
}

void TSystemAnalysis::ComputePointHours() {
    // Hours follow duty, e.g. 25 % of 8760 h gives 2190 h at that point.
    Ensure(ResultId::PointDuty);
    Ensure(ResultId::AnnualHours);
    for (auto& M : Methods)
        for (auto& P : M.Points)
            P.PointHours = P.PointDuty / 100.0 * AnnualHours;
}

void TSystemAnalysis::ComputeShaftPower() {
    Ensure(ResultId::PointFlow);
    // Shaft power starts from the motor's rated hp, is scaled by the cube of the flow fraction and
    // is divided by the method's curve.
    const double Hp = GetMotorPowerHp();
    // The flow fraction cubed, once per point: every non-constant method shares the flows,
    // constant methods run at full flow.
    double Cube[PointCount];
    // Example: 50 % flow gives 0.5³ = 0.125.
    for (int p = 0; p < PointCount; ++p)
        Cube[p] = Power(static_cast<double>(GetFlowPercent(p + 1)) / 100.0, 3.0);
    for (int m = 1; m <= MethodCount; ++m) {
        const bool Constant = IsConstantMethod(m);
        for (int p = 1; p <= PointCount; ++p) {
            PointRecord& P = Methods[m - 1].Points[p - 1];
            // Method 1 takes no curve here, because its curve enters as an efficiency in
            // ComputeInputPower; constant methods get 1 from GetCurve and so keep the full rated
            // hp.
            const double C = m == 1 ? 1.0 : GetCurve(m, p);
            // Example: 10 hp, curve 0.8 and 50 % flow give 10 / 0.8 × 0.125 = 1.5625 hp; a zero
            // curve yields zero power instead of a division by zero.
            P.ShaftPower = C == 0.0 ? 0.0 : Hp / C * (Constant ? 1.0 : Cube[p - 1]);
        }
    }
    // The detailed model adjusts the shaft powers just computed, so it must run after the loop and
    // before any input power is derived from them.
    if (Params.SavingsModel == SavingsModel::Detailed)
        ApplyStaticHead();
}

void TSystemAnalysis::ComputeInputPower() {
    Ensure(ResultId::ShaftPower);
    // The detailed model fills InputPower with its own routine and skips the classic formula
    // entirely.
    if (Params.SavingsModel == SavingsModel::Detailed)
        return ComputeDetailedInputPower();
    const double MotorEff = static_cast<double>(GetMotorEfficiency()) / 100.0;
    const double DriveEff = GetDriveEfficiency();
    for (int m = 1; m <= MethodCount; ++m) {
        for (int p = 1; p <= PointCount; ++p) {
            PointRecord& P = Methods[m - 1].Points[p - 1];
            const double S = P.ShaftPower * KwPerHpShaft;
            double E = MotorEff;
            // Method 1 uses the drive efficiency if one is entered, otherwise the motor
            // efficiency, times its curve value read as a percent, e.g. 95 % and curve 80 give
            // 0.95 × 80 / 100 = 0.76.
            if (m == 1) {
                if (DriveEff != 0.0)
                    E = DriveEff / 100.0;
                E = E * GetCurve(m, p) / 100.0;
            }
            // Example: 1.5625 hp × 0.7457 = 1.165 kW at 90 % motor efficiency gives about 1.295
            // kW; a zero efficiency yields 0 instead of a division.
            P.InputPower = E == 0.0 ? 0.0 : S / E;
        }
    }
}

void TSystemAnalysis::ComputePointEnergy() {
    Ensure(ResultId::PointHours);
    Ensure(ResultId::InputPower);
    // kWh per point is hours × kW, e.g. 2190 h × 1.295 kW ≈ 2836 kWh.
    for (auto& M : Methods)
        for (auto& P : M.Points)
            P.PointEnergy = P.PointHours * P.InputPower;
}

void TSystemAnalysis::ComputeAnnualEnergy() {
    Ensure(ResultId::PointEnergy);
    // Each method's sum covers all points, and points with zero duty add 0.
    for (auto& M : Methods) {
        double Sum = 0.0;
        for (const auto& P : M.Points)
            Sum += P.PointEnergy;
        M.AnnualEnergy = Sum;
    }
}

void TSystemAnalysis::ComputeEnergySavings() {
    Ensure(ResultId::AnnualEnergy);
    // Method 1 is the baseline, so a positive saving means the method uses more than the drive;
    // method 1's own entry is never written and stays 0.
    for (int m = 2; m <= MethodCount; ++m)
        Methods[m - 1].EnergySavings = Methods[m - 1].AnnualEnergy - Methods[0].AnnualEnergy;
}

void TSystemAnalysis::ComputePointEnergySavings() {
    Ensure(ResultId::PointEnergy);
    // Same baseline taken point by point: method m minus method 1 at the same point index.
    for (int m = 2; m <= MethodCount; ++m)
        for (int p = 0; p < PointCount; ++p)
            Methods[m - 1].Points[p].PointEnergySavings =
                Methods[m - 1].Points[p].PointEnergy - Methods[0].Points[p].PointEnergy;
}

void TSystemAnalysis::ComputeEmissionFactor() {
    // 1 picks gas, 2 oil and 3 the user factor; 0 and any other value fall back to coal.
    switch (Params.EmissionSource) {
    case 1:
        EmissionFactor = Params.GasFactor;
        break;
    case 2:
        EmissionFactor = Params.OilFactor;
        break;
    case 3:
        EmissionFactor = Params.UserFactor;
        break;
    default:
        EmissionFactor = Params.CoalFactor;
        break;
    }
}

void TSystemAnalysis::ComputePointCo2() {
    Ensure(ResultId::PointEnergy);
    // Both inputs are Ensured separately, because either one may already be valid.
    Ensure(ResultId::EmissionFactor);
    for (auto& M : Methods)
        for (auto& P : M.Points)
            P.PointCo2 = P.PointEnergy * EmissionFactor;
}

void TSystemAnalysis::ComputeAnnualCo2() {
    // Annual CO2 comes from the summed energy, not from summing PointCo2, so it does not depend on
    // the per-point result.
    Ensure(ResultId::AnnualEnergy);
    Ensure(ResultId::EmissionFactor);
    for (auto& M : Methods)
        M.AnnualCo2 = M.AnnualEnergy * EmissionFactor;
}

void TSystemAnalysis::ComputeCo2Savings() {
    Ensure(ResultId::AnnualCo2);
    // Same baseline as the energy savings; method 1's own entry stays 0.
    for (int m = 2; m <= MethodCount; ++m)
        Methods[m - 1].Co2Savings = Methods[m - 1].AnnualCo2 - Methods[0].AnnualCo2;
}

// ---- money results ---------------------------------------------------------------------

void TSystemAnalysis::ComputeHourlyCost() {
    Ensure(ResultId::InputPower);
    const double Rate = GetEnergyRate();
    const double Alternate = GetAlternateRate();
    for (int m = 1; m <= MethodCount; ++m) {
        const bool Constant = IsConstantMethod(m);
        for (int p = 1; p <= PointCount; ++p) {
            PointRecord& P = Methods[m - 1].Points[p - 1];
            // Points flagged for the alternate rate use it, except in constant methods, which
            // always pay the main rate.
            const double R = (GetAlternateRatePoint(p) != 0 && !Constant) ? Alternate : Rate;
            const double Value = R * P.InputPower;
            // Method 2 keeps full precision, while every other method is rounded to cents, e.g.
            // 0.12 × 1.295 = 0.1554 → 0.16; PointCost then multiplies this rounded rate by the
            // hours.
            P.HourlyCost = m == 2 ? Value : RoundToCents(Value);
        }
    }
}

void TSystemAnalysis::ComputePointCost() {
    Ensure(ResultId::PointHours);
    Ensure(ResultId::HourlyCost);
    for (auto& M : Methods)
        for (auto& P : M.Points)
            P.PointCost = P.PointHours * P.HourlyCost;
}

void TSystemAnalysis::ComputeAnnualCost() {
    Ensure(ResultId::PointCost);
    for (auto& M : Methods) {
        double Sum = 0.0;
        for (const auto& P : M.Points)
            Sum += P.PointCost;
        M.AnnualCost = Sum;
    }
}

void TSystemAnalysis::ComputeEnergyCostSavings() {
    Ensure(ResultId::AnnualCost);
    // Same baseline: method m's annual cost minus the drive's.
    for (int m = 2; m <= MethodCount; ++m)
        Methods[m - 1].EnergyCostSavings = Methods[m - 1].AnnualCost - Methods[0].AnnualCost;
}

void TSystemAnalysis::ComputeDemandReduction() {
    Ensure(ResultId::PointDuty);
    Ensure(ResultId::InputPower);
    for (int m = 2; m <= MethodCount; ++m) {
        // The smallest non-negative reduction over the operating points; none at all gives 0.
        double Best = Infinity;
        for (int p = 0; p < PointCount; ++p) {
            const PointRecord& P = Methods[m - 1].Points[p];
            // Points under 1 % duty are ignored; among the rest, the smallest non-negative excess
            // of the method's input power over the drive's is kept, e.g. differences of 3.2, −0.5
            // and 1.1 kW give 1.1.
            if (P.PointDuty < 1.0)
                continue;
            const double D = P.InputPower - Methods[0].Points[p].InputPower;
            if (D >= 0.0 && D < Best)
                Best = D;
        }
        // When no point qualifies, because all were skipped or all were negative, the reduction is
        // 0 rather than infinity.
        Methods[m - 1].DemandReduction = std::isinf(Best) ? 0.0 : Best;
    }
}

void TSystemAnalysis::ComputeDemandSavings() {
    Ensure(ResultId::DemandReduction);
    const double Charge = GetDemandCharge();
    for (int m = 2; m <= MethodCount; ++m) {
        double X = Methods[m - 1].DemandReduction;
        // A positive demand unit divides the kW reduction by the project power factor before it is
        // charged, e.g. 1.1 / 0.88 = 1.25.
        if (GetDemandUnit() > 0)
            X = X / Params.PowerFactor;
        // Charged 12 times a year, e.g. 1.25 × 12 × 10 = 150.
        Methods[m - 1].DemandSavings = X * 12.0 * Charge;
    }
}

void TSystemAnalysis::ComputeDemandRebateAmount() {
    Ensure(ResultId::DemandReduction);
    const double Rebate = GetDemandRebate();
    for (int m = 2; m <= MethodCount; ++m) {
        double X = Methods[m - 1].DemandReduction;
        if (GetDemandUnit() > 0)
            X = X / Params.PowerFactor;
        // The rebate is applied once to the reduction, without the factor 12, e.g. 1.25 × 50 =
        // 62.5.
        Methods[m - 1].DemandRebateAmount = X * Rebate;
    }
}

void TSystemAnalysis::ComputeAnnualSavings() {
    Ensure(ResultId::EnergyCostSavings);
    Ensure(ResultId::DemandSavings);
    // Each part is rounded to whole units separately before adding, so savings of 0.5 and 0.5 give
    // 0 + 0 = 0, not 1.
    for (int m = 2; m <= MethodCount; ++m) {
        MethodRecord& M = Methods[m - 1];
        // nearbyint follows the default rounding mode: nearest, ties to even.
        M.AnnualSavings = std::nearbyint(M.EnergyCostSavings) + std::nearbyint(M.DemandSavings);
    }
}

void TSystemAnalysis::ComputeIncentiveAmount() {
    const double Value = GetIncentive();
    // Unit 0 means an amount per unit of motor power, in kW when the project sets PowerInKw and in
    // hp otherwise (e.g. 20 × 7.5 kW = 150); any other unit means a fixed amount.
    if (GetIncentiveUnit() == 0) {
        const double Power = Params.PowerInKw != 0 ? GetMotorPowerKw() : GetMotorPowerHp();
        IncentiveAmount = Value * Power;
    } else {
        IncentiveAmount = Value;
    }
}

void TSystemAnalysis::ComputePaybackTable() {
    Ensure(ResultId::DriveCost);
    Ensure(ResultId::InstallationCost);
    Ensure(ResultId::IncentiveAmount);
    Ensure(ResultId::EnergyCostSavings);
    Ensure(ResultId::DemandSavings);
    Ensure(ResultId::DemandRebateAmount);
    // Exactly 1 means one-time and exactly 0 means yearly; any other value counts as neither and
    // leaves the incentive out of every row.
    const bool OneTime = GetIncentiveOneTime() == 1;
    const bool Yearly = GetIncentiveOneTime() == 0;
    for (int m = 2; m <= MethodCount; ++m) {
        MethodRecord& M = Methods[m - 1];
        auto& T = M.PaybackTable;
        // Indices 0..5 (rows 1..6 to callers) are built first and index 6 holds the five-year sum;
        // indices 0 and 1 both carry the drive and installation cost.
        for (int r = 0; r < 6; ++r) {
            PaybackRow& Row = T[r];
            const bool Initial = r <= 1;
            Row.YearDriveCost = Initial ? DriveCost : 0.0;
            Row.YearInstallCost = Initial ? InstallationCost : 0.0;
            Row.YearInvestment = Row.YearDriveCost + Row.YearInstallCost;
            // Index 0 gets no energy savings, and demand savings appear only at index 1.
            Row.YearEnergyCostSavings = r == 0 ? 0.0 : M.EnergyCostSavings;
            Row.YearDemandSavings = r == 1 ? M.DemandSavings : 0.0;
            const double RowOne = OneTime ? IncentiveAmount : 0.0;
            const double YearlyIncentive = Yearly ? IncentiveAmount : 0.0;
            // Index 0 gets only a one-time incentive; index 1 gets the demand rebate, the one-time
            // incentive again and the yearly incentive; later indices get only the yearly one.
            if (r == 0)
                Row.YearIncentives = RowOne;
            else if (r == 1)
                Row.YearIncentives = M.DemandRebateAmount + RowOne + YearlyIncentive;
            else
                Row.YearIncentives = YearlyIncentive;
            Row.YearTotalSavings =
                Row.YearEnergyCostSavings + Row.YearDemandSavings + Row.YearIncentives;
            Row.YearNetSavings = Row.YearTotalSavings - Row.YearInvestment;
        }
        // The sum covers indices 1..5 and leaves index 0 out; e.g. with drive 1000, installation
        // 200, energy 300, demand 50, one-time 100 and rebate 20, index 1 nets 470 − 1200 = −730,
        // indices 2..5 net 300 each, and the sum is 470.
        PaybackRow& Sum = T[6];
        Sum = PaybackRow{};
        for (int r = 1; r < 6; ++r) {
            Sum.YearDriveCost += T[r].YearDriveCost;
            Sum.YearInvestment += T[r].YearInvestment;
            Sum.YearInstallCost += T[r].YearInstallCost;
            Sum.YearNetSavings += T[r].YearNetSavings;
            Sum.YearEnergyCostSavings += T[r].YearEnergyCostSavings;
            Sum.YearDemandSavings += T[r].YearDemandSavings;
            Sum.YearTotalSavings += T[r].YearTotalSavings;
            Sum.YearIncentives += T[r].YearIncentives;
        }
        // The five-year column keeps the DriveCost/InstallationCost definition of row 7.
        Sum.YearDriveCost = DriveCost;
        Sum.YearInstallCost = InstallationCost;
        // The accumulation runs after the sum, so the sum still adds yearly nets, and it starts
        // from index 1: the example becomes −730, −430, −130, 170, 470.
        if (Params.CumulativePayback != 0)
            for (int r = 2; r < 6; ++r)
                T[r].YearNetSavings += T[r - 1].YearNetSavings;
    }
}

void TSystemAnalysis::ComputeSimplePayback() {
    Ensure(ResultId::EnergyCostSavings);
    // Ensuring any payback id builds the whole table, which provides the investment and incentives
    // at index 1.
    Ensure(ResultId::YearInvestment);
    // The drive has no payback against itself.
    Methods[0].SimplePayback = Infinity;
    const bool OneTime = GetIncentiveOneTime() == 1;
    for (int m = 2; m <= MethodCount; ++m) {
        MethodRecord& M = Methods[m - 1];
        // The payback receives the yearly energy cost savings together with the investment and
        // incentives at index 1; the demand savings are not passed.
        M.SimplePayback =
            SimplePaybackYears(OneTime, M.EnergyCostSavings, M.PaybackTable[1].YearInvestment,
                               M.PaybackTable[1].YearIncentives);
    }
}

// ---- getters ---------------------------------------------------------------------------

std::int32_t TSystemAnalysis::GetAnnualHours() {
    // An unreadable analysis returns 0, which a caller cannot tell apart from a computed 0.
    if (!CanRead())
        return 0;
    Ensure(ResultId::AnnualHours);
    return AnnualHours;
}

double TSystemAnalysis::GetEmissionFactor() {
    if (!CanRead())
        return 0.0;
    Ensure(ResultId::EmissionFactor);
    return EmissionFactor;
}

double TSystemAnalysis::GetDriveCost() {
    if (!CanRead())
        return 0.0;
    Ensure(ResultId::DriveCost);
    return DriveCost;
}

double TSystemAnalysis::GetInstallationCost() {
    if (!CanRead())
        return 0.0;
    Ensure(ResultId::InstallationCost);
    return InstallationCost;
}

double TSystemAnalysis::GetIncentiveAmount() {
    if (!CanRead())
        return 0.0;
    Ensure(ResultId::IncentiveAmount);
    return IncentiveAmount;
}

} // namespace dravent
