/*
 * Holds up to 250 system analyses and totals the systems in use per calculation method, caching
 * each total until something changes. Project parameters and curve points go through SetAndRefill,
 * which hands a fresh SystemProjectParameters set to every system in use through FillAll and
 * FillSystem and clears the cache. Rebate settings only clear the cache, because the rebate is
 * added here and not in the systems. Each getter calls Ensure with its bit of ComputedSet; Ensure
 * runs Compute once and marks the bit, and ClearTotals zeroes ComputedSet so the next read
 * recomputes.
 */
#include "engine/ProjectAnalysis.h"

#include "engine/FlowControlMethods.h"
#include "engine/PartLoadEfficiency.h"
#include "engine/Payback.h"

namespace dravent {

// State stays Updating while the analyses are built and reset, so FillSystem, FillAll and
// SystemChanged, which check IsReady, do nothing until the end. If an analysis is not ready or
// refuses the observer, the object becomes Unusable and the remaining slots stay null.
TProjectAnalysis::TProjectAnalysis() {
    State = TObjectState::Updating;
    for (int i = 0; i < MaxSystems; ++i) {
        auto Analysis = std::make_unique<TSystemAnalysis>();
        if (!Analysis->IsAnalysisReady()) {
            State = TObjectState::Unusable;
            return;
        }
        if (!Analysis->AddObserver(
                TSystemObserver::Make<TProjectAnalysis, &TProjectAnalysis::SystemChanged>(this))) {
            State = TObjectState::Unusable;
            return;
        }
        Analysis->SetOnChange([this](TSystemAnalysis& Sender) { AnalysisChanged(Sender); });
        Analysis->SetPowerUnitSource(this);
        Systems[i] = std::move(Analysis);
    }
    // Only the across-the-line kind gets a default, 1.0 at every point of every application type;
    // other kinds stay 0 until set. The value is written directly rather than through
    // SetCurvePoint, so nothing refills.
    for (int a = 0; a < ApplicationCount; ++a)
        for (int p = 0; p < PointCount; ++p)
            Curves[a][CurveKind::AcrossTheLine - 1][p] = 1.0;
    // This runs only once every slot is filled. State is still Updating, so any SystemChanged call
    // it causes returns early.
    for (auto& S : Systems)
        S->ResetSystem();
    State = TObjectState::Ready;
}

// A constructor that stopped early leaves null slots, which is why each slot is checked before it
// is unhooked.
TProjectAnalysis::~TProjectAnalysis() {
    // Systems go first: their change events point back at this object.
    for (auto& S : Systems)
        if (S)
            S->SetOnChange(nullptr);
    State = TObjectState::Unusable;
}

TSystemAnalysis* TProjectAnalysis::System(int Index) {
    if (Index < 1 || Index > MaxSystems)
        return nullptr;
    return Systems[Index - 1].get();
}

// This clears the totals but fills no system; setting the same count again changes nothing.
void TProjectAnalysis::SetSystemCount(int Count) {
    if (Count < 0)
        Count = 0;
    if (Count > MaxSystems)
        Count = MaxSystems;
    if (Count == SystemCount)
        return;
    SystemCount = Count;
    ClearTotals();
}

double TProjectAnalysis::GetCurvePoint(int Type, int Kind, int Point) const {
    if (Type < 1 || Type > ApplicationCount || Kind < 1 || Kind > CurveKindCount || Point < 1 ||
        Point > PointCount)
        return 0.0;
    return Curves[Type - 1][Kind - 1][Point - 1];
}

// Kind Unused cannot be written. A changed point refills every system in use; an equal value does
// nothing.
void TProjectAnalysis::SetCurvePoint(int Type, int Kind, double Value, int Point) {
    if (Type < 1 || Type > ApplicationCount || Kind < 1 || Kind > CurveKindCount || Point < 1 ||
        Point > PointCount || Kind == CurveKind::Unused)
        return;
    SetAndRefill(Curves[Type - 1][Kind - 1][Point - 1], Value);
}

// Copies point by point through SetCurvePoint, so each differing point triggers its own refill.
// Copying a type onto itself succeeds without doing any work.
bool TProjectAnalysis::CopyCurve(int Target, int Source, int Kind) {
    if (Target < 1 || Target > ApplicationCount || Source < 1 || Source > ApplicationCount ||
        Kind < 1 || Kind > CurveKindCount)
        return false;
    if (Target == Source)
        return true;
    for (int p = 1; p <= PointCount; ++p)
        SetCurvePoint(Target, Kind, Curves[Source - 1][Kind - 1][p - 1], p);
    return true;
}

// Kinds without an efficiency setup record are skipped. Each record names the application type and
// curve kind its defaults go to, plus up to two more types (0 meaning none) that get a copy.
void TProjectAnalysis::ApplyDefaultCurves() {
    for (int Kind : CurveSettingKinds) {
        const std::optional<TEfficiencySetupRecord> Found = EfficiencySettingsOf(Kind);
        if (!Found)
            continue;
        const TEfficiencySetupRecord& Record = *Found;
        for (int p = 1; p <= PointCount; ++p)
            SetCurvePoint(Record.SourceType, Record.CurveKind, DefaultCurveValue(Kind, p), p);
        if (Record.CopyTarget1 != 0)
            CopyCurve(Record.CopyTarget1, Record.SourceType, Record.CurveKind);
        if (Record.CopyTarget2 != 0)
            CopyCurve(Record.CopyTarget2, Record.SourceType, Record.CurveKind);
    }
}

void TProjectAnalysis::Refill() {
    // Cleared here too, not only by FillAll: with no systems there is nothing to refill, yet
    // the project's own net rows accumulate the rebate shares by the cumulative flag.
    ClearTotals();
    FillAll();
}

// The equality check keeps a repeated value from refilling every system.
template <class T> void TProjectAnalysis::SetAndRefill(T& Field, T Value) {
    if (Field == Value)
        return;
    Field = Value;
    Refill();
}

void TProjectAnalysis::SetEmissionSource(std::int32_t Value) {
    SetAndRefill(EmissionSource, Value);
}
void TProjectAnalysis::SetCoalFactor(double Value) {
    SetAndRefill(CoalFactor, Value);
}
void TProjectAnalysis::SetUserFactor(double Value) {
    SetAndRefill(UserFactor, Value);
}
void TProjectAnalysis::SetGasFactor(double Value) {
    SetAndRefill(GasFactor, Value);
}
void TProjectAnalysis::SetOilFactor(double Value) {
    SetAndRefill(OilFactor, Value);
}

// Zero, negative and NaN factors are ignored and the old one is kept.
void TProjectAnalysis::SetPowerFactor(double Value) {
    if (Value > 0.0)
        SetAndRefill(PowerFactor, Value);
}

void TProjectAnalysis::SetCumulativePayback(bool Value) {
    SetAndRefill(CumulativePayback, static_cast<std::uint8_t>(Value ? 1 : 0));
}

void TProjectAnalysis::SetPowerInKw(bool Value) {
    SetAndRefill(PowerInKw, static_cast<std::uint8_t>(Value ? 1 : 0));
}

void TProjectAnalysis::SetSavingsModel(std::uint8_t Value) {
    if (Value == SavingsModel::Classic || Value == SavingsModel::Detailed)
        SetAndRefill(ModelChoice, Value);
}

// Negatives and NaN are rejected. The rebate is not part of SystemProjectParameters, only of the
// project's own rows through RebateShare, so clearing the totals is enough and no refill runs.
void TProjectAnalysis::SetProjectRebate(float Value) {
    if (!(Value >= 0.0f) || Value == ProjectRebate)
        return;
    ProjectRebate = Value;
    ClearTotals();
}

// Any value is stored; RebateShare treats only 1 as one-time and every other value as yearly.
void TProjectAnalysis::SetProjectRebateOneTime(std::uint16_t Value) {
    if (Value == ProjectRebateOneTime)
        return;
    ProjectRebateOneTime = Value;
    ClearTotals();
}

// Returns false when the project is not ready, the slot is not in use, or the system's type or
// flow control is out of range.
bool TProjectAnalysis::FillSystem(int Index) {
    if (!IsReady() || !IsValidSystemIndex(Index))
        return false;
    TSystemAnalysis& S = *Systems[Index - 1];
    // The 0-based application type becomes A, and flow control becomes curve kind K = control + 3,
    // so controls 0..4 use kinds 3..7. Example: type 1 with control 2 gives A = 2 and K = 5, and
    // the system receives kinds 1, 2 and 5 of application 2.
    const int A = S.GetApplicationType() + 1;
    const int K = S.GetFlowControl() + 3;
    if (A < 1 || A > ApplicationCount || K < 3 || K > CurveKindCount)
        return false;
    // Every project parameter except the rebate is copied.
    SystemProjectParameters P;
    P.EmissionSource = EmissionSource;
    P.UserFactor = UserFactor;
    P.CoalFactor = CoalFactor;
    P.GasFactor = GasFactor;
    P.OilFactor = OilFactor;
    P.PowerFactor = PowerFactor;
    P.CumulativePayback = CumulativePayback;
    P.PowerInKw = PowerInKw;
    P.SavingsModel = ModelChoice;
    for (int p = 0; p < PointCount; ++p) {
        P.Curve[0][p] = Curves[A - 1][0][p];
        P.Curve[1][p] = Curves[A - 1][1][p];
        P.Curve[2][p] = Curves[A - 1][K - 1][p];
    }
    return S.SetProjectParameters(P);
}

// Stops at the first system that fails and returns false; later systems keep their previous
// parameters. With no systems in use it returns false without clearing.
bool TProjectAnalysis::FillAll() {
    if (!IsReady() || SystemCount < 1)
        return false;
    ClearTotals();
    for (int i = 1; i <= SystemCount; ++i)
        if (!FillSystem(i))
            return false;
    return true;
}

// Only a new application type or flow control changes which curves a system needs, so only those
// ids refill it. A sender outside the slots in use still clears the totals but is not filled.
void TProjectAnalysis::SystemChanged(TEnergySystem& Sender, std::uint8_t Id) {
    if (!IsReady() || SystemCount < 1)
        return;
    if (Id != InputId::ApplicationType && Id != InputId::FlowControl)
        return;
    ClearTotals();
    for (int i = 1; i <= SystemCount; ++i) {
        if (Systems[i - 1].get() == &Sender) {
            FillSystem(i);
            return;
        }
    }
}

// Any recomputation inside a system makes every cached project total stale.
void TProjectAnalysis::AnalysisChanged(TSystemAnalysis&) {
    if (ComputedSet != 0)
        ClearTotals();
}

// For a rebate P: when one-time (flag 1), rows 1, 2 and 7 get P and the rest get 0. When yearly,
// row 1 gets 0, rows 2..6 get P and row 7 gets 5P, so a yearly 1000 gives 0, then 1000 five times,
// then 5000. Rows outside 1..7 give 0.
double TProjectAnalysis::RebateShare(int Row) const {
    const double P = ProjectRebate;
    if (Row < 1 || Row > RowCount)
        return 0.0;
    if (ProjectRebateOneTime == 1)
        return (Row == 1 || Row == 2 || Row == 7) ? P : 0.0;
    if (Row == 1)
        return 0.0;
    return Row == 7 ? 5.0 * P : P;
}

// BitIndex runs 0..13 (the Bit enum), so the 16-bit mask holds every bit. The bit is set after
// Compute, so Compute may first Ensure other bits, as the simple payback does.
void TProjectAnalysis::Ensure(int BitIndex) {
    const std::uint16_t B = static_cast<std::uint16_t>(1u << BitIndex);
    if ((ComputedSet & B) != 0)
        return;
    Compute(BitIndex);
    ComputedSet |= B;
}

// The field is zeroed for all methods before adding, so a recompute never adds onto stale sums.
// Each system's value is added as the getter returns it, without the unit count that SumColumn
// applies.
void TProjectAnalysis::SumMethod(double MethodTotals::*Field,
                                 double (TSystemAnalysis::*Getter)(int)) {
    for (int m = 1; m <= MethodCount; ++m)
        Totals[m - 1].*Field = 0.0;
    for (int i = 0; i < SystemCount; ++i) {
        TSystemAnalysis& S = *Systems[i];
        for (int m = 1; m <= MethodCount; ++m)
            Totals[m - 1].*Field += (S.*Getter)(m);
    }
}

// Only column Col is zeroed; the other columns keep their cached values.
void TProjectAnalysis::SumColumn(int Col, double TSystemAnalysis::PaybackRow::*Field) {
    for (auto& T : Totals)
        for (auto& Row : T.Payback)
            Row[Col] = 0.0;
    // Each system's whole table at once; a column total is the sum of the Total variants
    // (row value x UnitCount).
    for (int i = 0; i < SystemCount; ++i) {
        TSystemAnalysis& S = *Systems[i];
        const double Units = S.GetUnitCount();
        for (int m = 1; m <= MethodCount; ++m) {
            const auto* Table = S.GetPaybackTable(m);
            if (Table == nullptr)
                continue;
            for (int j = 0; j < RowCount; ++j)
                Totals[m - 1].Payback[j][Col] += (*Table)[j].*Field * Units;
        }
    }
}

void TProjectAnalysis::Compute(int BitIndex) {
    using A = TSystemAnalysis;
    using Row = TSystemAnalysis::PaybackRow;
    switch (BitIndex) {
    case BitAnnualEnergy:
        return SumMethod(&MethodTotals::AnnualEnergy, &A::GetTotalAnnualEnergy);
    case BitEnergySavings:
        return SumMethod(&MethodTotals::EnergySavings, &A::GetTotalEnergySavings);
    case BitAnnualSavings:
        return SumMethod(&MethodTotals::AnnualSavings, &A::GetTotalAnnualSavings);
    case BitEnergyCostSavings:
        return SumMethod(&MethodTotals::EnergyCostSavings, &A::GetTotalEnergyCostSavings);
    case BitAnnualCo2:
        return SumMethod(&MethodTotals::AnnualCo2, &A::GetTotalAnnualCo2);
    case BitCo2Savings:
        return SumMethod(&MethodTotals::Co2Savings, &A::GetTotalCo2Savings);
    case BitYearEnergyCostSavings:
        return SumColumn(ColEnergyCostSavings, &Row::YearEnergyCostSavings);
    case BitYearDemandSavings:
        return SumColumn(ColDemandSavings, &Row::YearDemandSavings);
    case BitYearDriveCost:
        return SumColumn(ColDriveCost, &Row::YearDriveCost);
    case BitYearInstallCost:
        return SumColumn(ColInstallCost, &Row::YearInstallCost);
    case BitYearInvestment:
        return SumColumn(ColInvestment, &Row::YearInvestment);
    case BitYearIncentives:
        // Project rebate shares from RebateShare are added on top of the system sums in every
        // method.
        SumColumn(ColIncentives, &Row::YearIncentives);
        for (auto& T : Totals)
            for (int j = 1; j <= RowCount; ++j)
                T.Payback[j - 1][ColIncentives] += RebateShare(j);
        return;
    // With CumulativePayback, rows 2..6 get the running sum of the shares; rows 1 and 7 keep their
    // own share. A yearly 1000 adds 0, 1000, 2000, 3000, 4000, 5000, 5000, while a one-time 1000
    // adds 1000 to every row.
    case BitYearNetSavings: {
        SumColumn(ColNetSavings, &Row::YearNetSavings);
        for (auto& T : Totals) {
            double Accumulated = 0.0;
            for (int j = 1; j <= RowCount; ++j) {
                double Share = RebateShare(j);
                if (CumulativePayback != 0 && j >= 2 && j <= 6) {
                    Accumulated += RebateShare(j);
                    Share = Accumulated;
                }
                T.Payback[j - 1][ColNetSavings] += Share;
            }
        }
        return;
    }
    // Needs the energy cost savings and the row-2 investment and incentives cached first. The
    // project counts as one-time unless some in-use system's incentive flag is 0, which also holds
    // when there are no systems.
    case BitSimplePayback: {
        Ensure(BitEnergyCostSavings);
        Ensure(BitYearInvestment);
        Ensure(BitYearIncentives);
        bool OneTime = true;
        for (int i = 0; i < SystemCount; ++i)
            if (Systems[i]->GetIncentiveOneTime() == 0)
                OneTime = false;
        for (auto& T : Totals)
            T.SimplePayback =
                SimplePaybackYears(OneTime, T.EnergyCostSavings, T.Payback[1][ColInvestment],
                                   T.Payback[1][ColIncentives]);
        return;
    }
    default:
        return;
    }
}

// Returns 0.0 when the project is not ready or the method is outside 1..7; otherwise a stale total
// is computed on this read.
double TProjectAnalysis::MethodResult(int BitIndex, double MethodTotals::*Field, int Method) {
    if (!IsReady() || !ValidMethod(Method))
        return 0.0;
    Ensure(BitIndex);
    return Totals[Method - 1].*Field;
}

// Works like MethodResult, for row 1..7 of payback column Col.
double TProjectAnalysis::RowResult(int BitIndex, int Col, int Method, int Row) {
    if (!IsReady() || !ValidMethod(Method) || !ValidRow(Row))
        return 0.0;
    Ensure(BitIndex);
    return Totals[Method - 1].Payback[Row - 1][Col];
}

// clang-format off
double TProjectAnalysis::GetProjectAnnualEnergy(int M) { return MethodResult(BitAnnualEnergy, &MethodTotals::AnnualEnergy, M); }
double TProjectAnalysis::GetProjectEnergySavings(int M) { return MethodResult(BitEnergySavings, &MethodTotals::EnergySavings, M); }
double TProjectAnalysis::GetProjectAnnualSavings(int M) { return MethodResult(BitAnnualSavings, &MethodTotals::AnnualSavings, M); }
double TProjectAnalysis::GetProjectEnergyCostSavings(int M) { return MethodResult(BitEnergyCostSavings, &MethodTotals::EnergyCostSavings, M); }
double TProjectAnalysis::GetProjectSimplePayback(int M) { return MethodResult(BitSimplePayback, &MethodTotals::SimplePayback, M); }
double TProjectAnalysis::GetProjectAnnualCo2(int M) { return MethodResult(BitAnnualCo2, &MethodTotals::AnnualCo2, M); }
double TProjectAnalysis::GetProjectCo2Savings(int M) { return MethodResult(BitCo2Savings, &MethodTotals::Co2Savings, M); }
double TProjectAnalysis::GetProjectYearEnergyCostSavings(int M, int R) { return RowResult(BitYearEnergyCostSavings, ColEnergyCostSavings, M, R); }
double TProjectAnalysis::GetProjectYearDemandSavings(int M, int R) { return RowResult(BitYearDemandSavings, ColDemandSavings, M, R); }
double TProjectAnalysis::GetProjectYearDriveCost(int M, int R) { return RowResult(BitYearDriveCost, ColDriveCost, M, R); }
double TProjectAnalysis::GetProjectYearInstallCost(int M, int R) { return RowResult(BitYearInstallCost, ColInstallCost, M, R); }
double TProjectAnalysis::GetProjectYearIncentives(int M, int R) { return RowResult(BitYearIncentives, ColIncentives, M, R); }
double TProjectAnalysis::GetProjectYearInvestment(int M, int R) { return RowResult(BitYearInvestment, ColInvestment, M, R); }
double TProjectAnalysis::GetProjectYearNetSavings(int M, int R) { return RowResult(BitYearNetSavings, ColNetSavings, M, R); }
// clang-format on

} // namespace dravent
