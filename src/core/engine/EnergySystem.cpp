/*
 * Holds one system's inputs and tells registered observers each time a notifying setter really
 * changes one. Integer and flag inputs go through SetChanged, and float inputs go through
 * SetSingle, which also refuses negative and NaN values. Both store the value and then call
 * NotifyObservers with the input's id. Names, catalog flags, the voltage class and the motor FLA
 * are written without any notice. Clear, ResetSystem and Assign reuse the setters, so observers
 * hear one id per input that actually changes, while Equals compares the stored inputs directly.
 */
#include "engine/EnergySystem.h"

namespace dravent {

namespace {
// ResetSystem gives point p the entry DefaultDuty[p - 1], in the same point order as the flow
// percentages.
constexpr std::uint16_t DefaultDuty[TEnergySystem::PointCount] = {1,  2,  9,  17, 24,
                                                                  17, 13, 11, 6,  0};
} // namespace

// Every setter, getter and notification requires Ready, so the object is usable only after the
// state ends at Ready here.
TEnergySystem::TEnergySystem() {
    State = TObjectState::Updating;
    Observers.reserve(4);
    State = TObjectState::Ready;
}

TEnergySystem::~TEnergySystem() {
    if (State == TObjectState::Ready) {
        Observers.clear();
        State = TObjectState::Unusable;
    }
}

// An entry is a duplicate only when both Proc and Object match, so one procedure may serve several
// objects. A duplicate returns true without being added again, and a null Object is accepted.
bool TEnergySystem::AddObserver(TSystemObserver Method) {
    if (!IsReady() || Method.Proc == nullptr)
        return false;
    for (const auto& Entry : Observers)
        if (Entry.Proc == Method.Proc && Entry.Object == Method.Object)
            return true;
    Observers.push_back(Method);
    return true;
}

void TEnergySystem::NotifyObservers(std::uint8_t Id) {
    if (!IsReady())
        return;
    // Index loop: an observer may not add observers, but stay safe if it does.
    for (std::size_t i = 0; i < Observers.size(); ++i) {
        // The entry is copied before the call, so an observer whose push_back reallocates the
        // vector cannot invalidate the procedure being run. Because size() is reread on each pass,
        // entries added during the loop are also called.
        const TSystemObserver Entry = Observers[i];
        Entry.Proc(Entry.Object, *this, Id);
    }
}

// Nothing is stored or sent when the value equals the stored one, so writing the same value twice
// notifies only once.
template <class T> void TEnergySystem::SetChanged(T& Field, T Value, std::uint8_t Id) {
    if (!IsReady() || Field == Value)
        return;
    Field = Value;
    NotifyObservers(Id);
}

void TEnergySystem::SetSingle(float& Field, float Value, std::uint8_t Id) {
    // Any comparison with NaN is false, so !(Value >= 0.0f) refuses NaN together with negative
    // values.
    if (!IsReady() || !(Value >= 0.0f) || Field == Value)
        return;
    Field = Value;
    NotifyObservers(Id);
}

void TEnergySystem::SetAcrossTheLine(std::uint8_t Value) {
    SetChanged(AcrossTheLine, Value, InputId::AcrossTheLine);
}

void TEnergySystem::SetAlternateRatePoint(int Point, std::uint8_t Value) {
    // Point is 1-based and maps to index Point - 1, and a point outside 1..PointCount is ignored.
    // All points share one id, so observers are not told which point changed.
    if (ValidPoint(Point))
        SetChanged(AlternateRatePoints[Point - 1], Value, InputId::AlternateRatePoints);
}

std::uint8_t TEnergySystem::GetAlternateRatePoint(int Point) const {
    // Returns 0 both for a bad point and for a system that is not Ready, so 0 alone cannot tell
    // those cases from a stored zero.
    return IsReady() && ValidPoint(Point) ? AlternateRatePoints[Point - 1] : 0;
}

void TEnergySystem::SetApplicationType(std::int32_t Value) {
    SetChanged(ApplicationType, Value, InputId::ApplicationType);
}

void TEnergySystem::SetFlowControl(std::int32_t Value) {
    SetChanged(FlowControl, Value, InputId::FlowControl);
}

void TEnergySystem::SetDemandUnit(std::int32_t Value) {
    SetChanged(DemandUnit, Value, InputId::DemandUnit);
}

void TEnergySystem::SetIncentiveUnit(std::int32_t Value) {
    SetChanged(IncentiveUnit, Value, InputId::IncentiveUnit);
}

void TEnergySystem::SetFlowPercent(int Point, std::uint16_t Value) {
    if (ValidPoint(Point))
        SetChanged(FlowPercent[Point - 1], Value, InputId::FlowPercent);
}

std::uint16_t TEnergySystem::GetFlowPercent(int Point) const {
    return IsReady() && ValidPoint(Point) ? FlowPercent[Point - 1] : 0;
}

void TEnergySystem::SetDutyPercent(int Point, std::uint16_t Value) {
    // Equality is tested before SetChanged so that DutySource is dropped only on a real change.
    // Rewriting the same duty keeps the duty source.
    if (!ValidPoint(Point) || !IsReady() || DutyPercent[Point - 1] == Value)
        return;
    DutySource = TDutyCycleSource{};
    SetChanged(DutyPercent[Point - 1], Value, InputId::DutyPercent);
}

std::uint16_t TEnergySystem::GetDutyPercent(int Point) const {
    return IsReady() && ValidPoint(Point) ? DutyPercent[Point - 1] : 0;
}

void TEnergySystem::SetUnitCount(std::uint16_t Value) {
    SetChanged(UnitCount, Value, InputId::UnitCount);
}

void TEnergySystem::SetIncentiveOneTime(std::uint16_t Value) {
    SetChanged(IncentiveOneTime, Value, InputId::IncentiveOneTime);
}

void TEnergySystem::SetDaysPerWeek(std::uint16_t Value) {
    SetChanged(DaysPerWeek, Value, InputId::DaysPerWeek);
}

void TEnergySystem::SetHoursPerDay(std::uint16_t Value) {
    SetChanged(HoursPerDay, Value, InputId::HoursPerDay);
}

void TEnergySystem::SetHoursPerYear(std::uint16_t Value) {
    SetChanged(HoursPerYear, Value, InputId::HoursPerYear);
}

void TEnergySystem::SetHoursMode(std::uint16_t Value) {
    SetChanged(HoursMode, Value, InputId::HoursMode);
}

void TEnergySystem::SetWeeksPerYear(std::uint16_t Value) {
    SetChanged(WeeksPerYear, Value, InputId::WeeksPerYear);
}

void TEnergySystem::SetInstallCost(float Value) {
    SetSingle(InstallCost, Value, InputId::InstallCost);
}

void TEnergySystem::SetDriveEfficiency(float Value) {
    SetSingle(DriveEfficiency, Value, InputId::DriveEfficiency);
}

void TEnergySystem::SetDrivePrice(float Value) {
    SetSingle(DrivePrice, Value, InputId::DrivePrice);
}

void TEnergySystem::SetMotorEfficiency(float Value) {
    SetSingle(MotorEfficiency, Value, InputId::MotorEfficiency);
}

void TEnergySystem::SetMotorPowerHp(float Value) {
    if (!IsReady() || !(Value >= 0.0f) || MotorPowerHp == Value)
        return;
    MotorPowerHp = Value;
    // Kilowatts are derived in double precision: 10 hp gives 10 × 0.746 = 7.46 kW. Only the
    // MotorPowerHp id is sent, and the kW change rides along with it.
    MotorPowerKw = static_cast<float>(static_cast<double>(Value) * KwPerHp);
    NotifyObservers(InputId::MotorPowerHp);
}

void TEnergySystem::SetMotorPowerKw(float Value) {
    if (!IsReady() || !(Value >= 0.0f) || MotorPowerKw == Value)
        return;
    MotorPowerKw = Value;
    // The inverse applies here: 7.46 kW / 0.746 gives 10 hp, and only the MotorPowerKw id is sent.
    MotorPowerHp = static_cast<float>(static_cast<double>(Value) / KwPerHp);
    NotifyObservers(InputId::MotorPowerKw);
}

// The unit is read from the power-unit source on every call. With no source, or with one that
// answers false, the value is taken as horsepower.
void TEnergySystem::SetMotorPower(float Value) {
    if (PowerUnit != nullptr && PowerUnit->GetPowerInKw())
        SetMotorPowerKw(Value);
    else
        SetMotorPowerHp(Value);
}

float TEnergySystem::GetMotorPower() const {
    if (PowerUnit != nullptr && PowerUnit->GetPowerInKw())
        return GetMotorPowerKw();
    return GetMotorPowerHp();
}

void TEnergySystem::SetAlternateRate(float Value) {
    SetSingle(AlternateRate, Value, InputId::AlternateRate);
}

void TEnergySystem::SetDemandCharge(float Value) {
    SetSingle(DemandCharge, Value, InputId::DemandCharge);
}

void TEnergySystem::SetDemandRebate(float Value) {
    SetSingle(DemandRebate, Value, InputId::DemandRebate);
}

void TEnergySystem::SetIncentive(float Value) {
    SetSingle(Incentive, Value, InputId::Incentive);
}

void TEnergySystem::SetEnergyRate(float Value) {
    SetSingle(EnergyRate, Value, InputId::EnergyRate);
}

// The raw setters store any value, repeated or not, and check nothing but Ready.
void TEnergySystem::SetManualDriveData(std::uint8_t Value) {
    if (IsReady())
        ManualDriveData = Value;
}

void TEnergySystem::SetAutoCatalogSearch(std::uint8_t Value) {
    if (IsReady())
        AutoCatalogSearch = Value;
}

void TEnergySystem::SetVoltageClass(std::int32_t Value) {
    if (IsReady())
        VoltageClass = Value;
}

void TEnergySystem::SetMinimumHead(float Value) {
    // Unlike SetSingle, this setter accepts negative values, but it still notifies only a real
    // change.
    if (!IsReady() || Value == MinimumHead)
        return;
    MinimumHead = Value;
    NotifyObservers(InputId::MinimumHead);
}

void TEnergySystem::SetDesignHead(float Value) {
    SetSingle(DesignHead, Value, InputId::DesignHead);
}

void TEnergySystem::SetMotorClass(const TMotorClassChoice& Value) {
    // If the pole count or the frequency fails its check, the whole choice is ignored.
    if (!IsReady() || !ValidMotorPoles(Value.Poles) || !ValidMotorHz(Value.Hz) ||
        Value == MotorClass)
        return;
    MotorClass = Value;
    NotifyObservers(InputId::MotorClass);
}

void TEnergySystem::SetMotorFla(float Value) {
    if (IsReady())
        MotorFla = Value;
}

void TEnergySystem::SetSystemName(const std::string& Value) {
    if (IsReady())
        SystemName = Value;
}

void TEnergySystem::SetCatalogNumber(const std::string& Value) {
    if (IsReady())
        CatalogNumber = Value;
}

void TEnergySystem::SetUtilityName(const std::string& Value) {
    if (IsReady())
        UtilityName = Value;
}

void TEnergySystem::SetBypassRequired(std::uint16_t Value) {
    if (IsReady())
        BypassRequired = Value;
}

void TEnergySystem::SetDutySource(const TDutyCycleSource& Value) {
    if (IsReady())
        DutySource = Value;
}

bool TEnergySystem::Clear() {
    if (!IsReady())
        return false;
    // Same field order as Assign; setters notify only what really changes. Negative values
    // are refused by the single setters, so zero is always reachable from a stored value.
    SetAlternateRate(0);
    SystemName.clear();
    SetApplicationType(0);
    ManualDriveData = 0;
    AutoCatalogSearch = 0;
    BypassRequired = 0;
    CatalogNumber.clear();
    SetDaysPerWeek(0);
    SetDemandCharge(0);
    SetDemandRebate(0);
    SetDriveEfficiency(0);
    SetDrivePrice(0);
    MotorFla = 0;
    SetFlowControl(0);
    SetAcrossTheLine(0);
    SetMinimumHead(0);
    SetDesignHead(0);
    SetMotorClass({});
    SetHoursPerDay(0);
    SetHoursPerYear(0);
    SetHoursMode(0);
    SetInstallCost(0);
    SetDemandUnit(0);
    SetMotorEfficiency(0);
    SetMotorPowerHp(0);
    // When horsepower was nonzero, SetMotorPowerHp(0) has already derived 0 kW, so this call finds
    // nothing to change. It acts only when horsepower was already 0.
    SetMotorPowerKw(0);
    SetUnitCount(0);
    SetIncentive(0);
    SetIncentiveOneTime(0);
    SetIncentiveUnit(0);
    UtilityName.clear();
    SetEnergyRate(0);
    VoltageClass = 0;
    SetWeeksPerYear(0);
    for (int p = 1; p <= PointCount; ++p) {
        SetFlowPercent(p, 0);
        SetDutyPercent(p, 0);
        SetAlternateRatePoint(p, 0);
    }
    // SetDutyPercent drops the duty source only when a duty changes. When every duty was already
    // zero, the loop leaves DutySource untouched, so it is reset here.
    DutySource = TDutyCycleSource{};
    return true;
}

void TEnergySystem::ResetSystem() {
    // Clear fails only for a system that is not Ready, and then nothing is reset.
    if (!Clear())
        return;
    AutoCatalogSearch = 0;
    BypassRequired = 0;
    SetUnitCount(1);
    SetIncentiveOneTime(1);
    for (int p = 1; p <= PointCount; ++p) {
        // Flow runs from 100 % at point 1 down to 10 % at point 10, the same labels that
        // PointFlowLabel gives.
        SetFlowPercent(p, static_cast<std::uint16_t>(110 - 10 * p));
        SetDutyPercent(p, DefaultDuty[p - 1]);
    }
}

bool TEnergySystem::Assign(const TEnergySystem* Source) {
    if (Source == nullptr || !IsReady() || !Source->IsReady())
        return false;
    // Assigning a system to itself does nothing and reports success.
    if (Source == this)
        return true;
    const TEnergySystem& S = *Source;
    // Notifying inputs go through their setters, so only the ids whose values differ are sent. Raw
    // inputs are copied without notice.
    SetAlternateRate(S.AlternateRate);
    SystemName = S.SystemName;
    SetApplicationType(S.ApplicationType);
    ManualDriveData = S.ManualDriveData;
    AutoCatalogSearch = S.AutoCatalogSearch;
    BypassRequired = S.BypassRequired;
    CatalogNumber = S.CatalogNumber;
    SetDaysPerWeek(S.DaysPerWeek);
    SetDemandCharge(S.DemandCharge);
    SetDemandRebate(S.DemandRebate);
    SetDriveEfficiency(S.DriveEfficiency);
    SetDrivePrice(S.DrivePrice);
    MotorFla = S.MotorFla;
    SetFlowControl(S.FlowControl);
    SetAcrossTheLine(S.AcrossTheLine);
    SetMinimumHead(S.MinimumHead);
    SetDesignHead(S.DesignHead);
    SetMotorClass(S.MotorClass);
    SetHoursPerDay(S.HoursPerDay);
    SetHoursPerYear(S.HoursPerYear);
    SetHoursMode(S.HoursMode);
    SetInstallCost(S.InstallCost);
    SetDemandUnit(S.DemandUnit);
    SetMotorEfficiency(S.MotorEfficiency);
    // The horsepower setter has already derived kilowatts, so this setter acts only when the
    // source's kilowatts differ from that derived value.
    SetMotorPowerHp(S.MotorPowerHp);
    SetMotorPowerKw(S.MotorPowerKw);
    SetUnitCount(S.UnitCount);
    SetIncentive(S.Incentive);
    SetIncentiveOneTime(S.IncentiveOneTime);
    SetIncentiveUnit(S.IncentiveUnit);
    UtilityName = S.UtilityName;
    SetEnergyRate(S.EnergyRate);
    VoltageClass = S.VoltageClass;
    SetWeeksPerYear(S.WeeksPerYear);
    for (int p = 1; p <= PointCount; ++p) {
        SetFlowPercent(p, S.FlowPercent[p - 1]);
        SetDutyPercent(p, S.DutyPercent[p - 1]);
        SetAlternateRatePoint(p, S.AlternateRatePoints[p - 1]);
    }
    // DutySource is copied after the duty loop because each changed duty in that loop drops it.
    DutySource = S.DutySource;
    return true;
}

bool TEnergySystem::Equals(const TEnergySystem* Other) const {
    // Only the inputs are compared, not the observers, the power-unit source or the state. Float
    // fields are compared exactly with ==.
    if (Other == nullptr || !IsReady() || !Other->IsReady())
        return false;
    const TEnergySystem& O = *Other;
    return AcrossTheLine == O.AcrossTheLine && AlternateRatePoints == O.AlternateRatePoints &&
           ManualDriveData == O.ManualDriveData && AutoCatalogSearch == O.AutoCatalogSearch &&
           ApplicationType == O.ApplicationType && FlowControl == O.FlowControl &&
           DemandUnit == O.DemandUnit && VoltageClass == O.VoltageClass &&
           IncentiveUnit == O.IncentiveUnit && InstallCost == O.InstallCost &&
           DriveEfficiency == O.DriveEfficiency && DrivePrice == O.DrivePrice &&
           MinimumHead == O.MinimumHead && DesignHead == O.DesignHead &&
           MotorClass == O.MotorClass && MotorEfficiency == O.MotorEfficiency &&
           MotorFla == O.MotorFla && MotorPowerHp == O.MotorPowerHp &&
           MotorPowerKw == O.MotorPowerKw && AlternateRate == O.AlternateRate &&
           DemandCharge == O.DemandCharge && DemandRebate == O.DemandRebate &&
           Incentive == O.Incentive && EnergyRate == O.EnergyRate && SystemName == O.SystemName &&
           CatalogNumber == O.CatalogNumber && UtilityName == O.UtilityName &&
           BypassRequired == O.BypassRequired && FlowPercent == O.FlowPercent &&
           DutyPercent == O.DutyPercent && UnitCount == O.UnitCount &&
           IncentiveOneTime == O.IncentiveOneTime && DaysPerWeek == O.DaysPerWeek &&
           HoursPerDay == O.HoursPerDay && HoursPerYear == O.HoursPerYear &&
           HoursMode == O.HoursMode && WeeksPerYear == O.WeeksPerYear && DutySource == O.DutySource;
}

} // namespace dravent
