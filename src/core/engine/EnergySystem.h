#pragma once

#include "engine/DutyCycleSource.h"
#include "engine/MotorEfficiencyClasses.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace dravent {

/// Kilowatts per horsepower of motor power.
inline constexpr double KwPerHp = 0.746;

/// Where an engine object stands: unusable (its set-up failed), being updated, or ready.
enum class TObjectState : std::uint8_t { Unusable, Updating, Ready };

class TEnergySystem;

/// Identifies the input a setter changed; passed to every observer.
namespace InputId {
inline constexpr std::uint8_t ApplicationType = 1;
inline constexpr std::uint8_t InstallCost = 6;
inline constexpr std::uint8_t DriveEfficiency = 7;
inline constexpr std::uint8_t DrivePrice = 8;
inline constexpr std::uint8_t AcrossTheLine = 9;
inline constexpr std::uint8_t AlternateRatePoints = 10;
inline constexpr std::uint8_t FlowPercent = 12;
inline constexpr std::uint8_t DutyPercent = 13;
inline constexpr std::uint8_t FlowControl = 14;
inline constexpr std::uint8_t DemandUnit = 15;
inline constexpr std::uint8_t MotorEfficiency = 16;
inline constexpr std::uint8_t MotorPowerHp = 18;
inline constexpr std::uint8_t MotorPowerKw = 19;
inline constexpr std::uint8_t UnitCount = 21;
inline constexpr std::uint8_t DaysPerWeek = 22;
inline constexpr std::uint8_t HoursPerDay = 23;
inline constexpr std::uint8_t HoursPerYear = 24;
inline constexpr std::uint8_t HoursMode = 25;
inline constexpr std::uint8_t WeeksPerYear = 26;
inline constexpr std::uint8_t AlternateRate = 27;
inline constexpr std::uint8_t DemandCharge = 28;
inline constexpr std::uint8_t DemandRebate = 29;
inline constexpr std::uint8_t Incentive = 32;
inline constexpr std::uint8_t IncentiveOneTime = 33;
inline constexpr std::uint8_t IncentiveUnit = 34;
inline constexpr std::uint8_t EnergyRate = 36;
inline constexpr std::uint8_t MinimumHead = 40;
inline constexpr std::uint8_t DesignHead = 41;
inline constexpr std::uint8_t MotorClass = 42;
} // namespace InputId

/// Tells a system whether motor power is entered and shown in kW. The project analysis
/// implements it; a system without a source works in horsepower.
class TPowerUnitSource {
public:
    virtual ~TPowerUnitSource() = default;
    virtual bool GetPowerInKw() const = 0;
};

/// Observer entry: a procedure and the object it is called on. Two entries are the same
/// observer when both the procedure and the object match.
struct TSystemObserver {
    using Procedure = void (*)(void* Object, TEnergySystem& Sender, std::uint8_t Id);
    Procedure Proc = nullptr;
    void* Object = nullptr;

    /// Builds an entry that calls `(Obj->*Method)(Sender, Id)`.
    template <class T, void (T::*Method)(TEnergySystem&, std::uint8_t)>
    static TSystemObserver Make(T* Obj) {
        return TSystemObserver{
            [](void* O, TEnergySystem& S, std::uint8_t I) { (static_cast<T*>(O)->*Method)(S, I); },
            Obj};
    }
};

/// The inputs of one system: equipment, motor, present flow control, duty cycle, hours,
/// utility rates, incentives and drive cost. Setters notify observers of real changes only.
class TEnergySystem {
public:
    static constexpr int PointCount = 10;

    TEnergySystem();
    virtual ~TEnergySystem();
    TEnergySystem(const TEnergySystem&) = delete;
    TEnergySystem& operator=(const TEnergySystem&) = delete;

    bool IsReady() const { return State == TObjectState::Ready; }

    /// Adds an observer once; false for a system that is not ready or an empty observer.
    bool AddObserver(TSystemObserver Method);
    void NotifyObservers(std::uint8_t Id);

    /// Where `SetMotorPower`/`GetMotorPower` read the power unit; null means horsepower.
    void SetPowerUnitSource(const TPowerUnitSource* Source) { PowerUnit = Source; }
    const TPowerUnitSource* GetPowerUnitSource() const { return PowerUnit; }

    /// Sets every input to zero; false for a system that is not ready.
    bool Clear();
    void ResetSystem();
    /// Takes every input of `Source`; false (nothing taken) without a ready source.
    bool Assign(const TEnergySystem* Source);
    /// Whether every input equals `Other`'s; false without a ready `Other`.
    bool Equals(const TEnergySystem* Other) const;

    // Integer and flag inputs with an id.
    void SetAcrossTheLine(std::uint8_t Value);
    std::uint8_t GetAcrossTheLine() const { return IsReady() ? AcrossTheLine : 0; }
    void SetAlternateRatePoint(int Point, std::uint8_t Value);
    std::uint8_t GetAlternateRatePoint(int Point) const;
    void SetApplicationType(std::int32_t Value);
    std::int32_t GetApplicationType() const { return IsReady() ? ApplicationType : 0; }
    void SetFlowControl(std::int32_t Value);
    std::int32_t GetFlowControl() const { return IsReady() ? FlowControl : 0; }
    void SetDemandUnit(std::int32_t Value);
    std::int32_t GetDemandUnit() const { return IsReady() ? DemandUnit : 0; }
    void SetIncentiveUnit(std::int32_t Value);
    std::int32_t GetIncentiveUnit() const { return IsReady() ? IncentiveUnit : 0; }
    void SetFlowPercent(int Point, std::uint16_t Value);
    std::uint16_t GetFlowPercent(int Point) const;
    void SetDutyPercent(int Point, std::uint16_t Value);
    std::uint16_t GetDutyPercent(int Point) const;
    void SetUnitCount(std::uint16_t Value);
    std::uint16_t GetUnitCount() const { return IsReady() ? UnitCount : 0; }
    void SetIncentiveOneTime(std::uint16_t Value);
    std::uint16_t GetIncentiveOneTime() const { return IsReady() ? IncentiveOneTime : 0; }
    void SetDaysPerWeek(std::uint16_t Value);
    std::uint16_t GetDaysPerWeek() const { return IsReady() ? DaysPerWeek : 0; }
    void SetHoursPerDay(std::uint16_t Value);
    std::uint16_t GetHoursPerDay() const { return IsReady() ? HoursPerDay : 0; }
    void SetHoursPerYear(std::uint16_t Value);
    std::uint16_t GetHoursPerYear() const { return IsReady() ? HoursPerYear : 0; }
    void SetHoursMode(std::uint16_t Value);
    std::uint16_t GetHoursMode() const { return IsReady() ? HoursMode : 0; }
    void SetWeeksPerYear(std::uint16_t Value);
    std::uint16_t GetWeeksPerYear() const { return IsReady() ? WeeksPerYear : 0; }

    // Single-precision inputs with an id (negative and NaN values are ignored).
    void SetInstallCost(float Value);
    float GetInstallCost() const { return IsReady() ? InstallCost : 0.0f; }
    void SetDriveEfficiency(float Value);
    float GetDriveEfficiency() const { return IsReady() ? DriveEfficiency : 0.0f; }
    void SetDrivePrice(float Value);
    float GetDrivePrice() const { return IsReady() ? DrivePrice : 0.0f; }
    void SetMotorEfficiency(float Value);
    float GetMotorEfficiency() const { return IsReady() ? MotorEfficiency : 0.0f; }
    void SetMotorPowerHp(float Value);
    float GetMotorPowerHp() const { return IsReady() ? MotorPowerHp : 0.0f; }
    void SetMotorPowerKw(float Value);
    float GetMotorPowerKw() const { return IsReady() ? MotorPowerKw : 0.0f; }
    void SetMotorPower(float Value);
    float GetMotorPower() const;
    void SetAlternateRate(float Value);
    float GetAlternateRate() const { return IsReady() ? AlternateRate : 0.0f; }
    void SetDemandCharge(float Value);
    float GetDemandCharge() const { return IsReady() ? DemandCharge : 0.0f; }
    void SetDemandRebate(float Value);
    float GetDemandRebate() const { return IsReady() ? DemandRebate : 0.0f; }
    void SetIncentive(float Value);
    float GetIncentive() const { return IsReady() ? Incentive : 0.0f; }
    void SetEnergyRate(float Value);
    float GetEnergyRate() const { return IsReady() ? EnergyRate : 0.0f; }

    // Raw inputs: written directly, nobody is notified (the minimum head notifies its real
    // changes, since the detailed savings model uses it).
    void SetManualDriveData(std::uint8_t Value);
    std::uint8_t GetManualDriveData() const { return IsReady() ? ManualDriveData : 0; }
    void SetAutoCatalogSearch(std::uint8_t Value);
    std::uint8_t GetAutoCatalogSearch() const { return IsReady() ? AutoCatalogSearch : 0; }
    void SetVoltageClass(std::int32_t Value);
    std::int32_t GetVoltageClass() const { return IsReady() ? VoltageClass : 0; }
    void SetMinimumHead(float Value);
    float GetMinimumHead() const { return IsReady() ? MinimumHead : 0.0f; }
    /// Head of a pump at its design flow, in the unit of the minimum head; 0 for none. Only the
    /// detailed savings model uses it (negative and NaN values are ignored).
    void SetDesignHead(float Value);
    float GetDesignHead() const { return IsReady() ? DesignHead : 0.0f; }
    /// The motor's efficiency class, pole count and supply frequency; none by default. The
    /// editor takes the motor efficiency's default from it; the calculation uses the motor
    /// efficiency alone. Values outside the classes' poles and frequencies are ignored.
    void SetMotorClass(const TMotorClassChoice& Value);
    TMotorClassChoice GetMotorClass() const { return IsReady() ? MotorClass : TMotorClassChoice{}; }
    void SetMotorFla(float Value);
    float GetMotorFla() const { return IsReady() ? MotorFla : 0.0f; }
    void SetSystemName(const std::string& Value);
    std::string GetSystemName() const { return IsReady() ? SystemName : std::string(); }
    void SetCatalogNumber(const std::string& Value);
    std::string GetCatalogNumber() const { return IsReady() ? CatalogNumber : std::string(); }
    void SetUtilityName(const std::string& Value);
    std::string GetUtilityName() const { return IsReady() ? UtilityName : std::string(); }
    void SetBypassRequired(std::uint16_t Value);
    std::uint16_t GetBypassRequired() const { return IsReady() ? BypassRequired : 0; }
    /// The log the duty cycle was binned from; changing a duty afterwards drops it.
    void SetDutySource(const TDutyCycleSource& Value);
    const TDutyCycleSource& GetDutySource() const { return DutySource; }

    static bool ValidPoint(int Point) { return Point >= 1 && Point <= PointCount; }

protected:
    TObjectState State = TObjectState::Unusable;

private:
    void SetSingle(float& Field, float Value, std::uint8_t Id);
    template <class T> void SetChanged(T& Field, T Value, std::uint8_t Id);

    std::uint8_t AcrossTheLine = 0;
    std::array<std::uint8_t, PointCount> AlternateRatePoints{};
    std::uint8_t ManualDriveData = 0;
    std::uint8_t AutoCatalogSearch = 0;
    std::int32_t ApplicationType = 0;
    std::int32_t FlowControl = 0;
    std::int32_t DemandUnit = 0;
    std::int32_t VoltageClass = 0;
    std::int32_t IncentiveUnit = 0;
    std::vector<TSystemObserver> Observers;
    float InstallCost = 0;
    float DriveEfficiency = 0;
    float DrivePrice = 0;
    float MinimumHead = 0;
    float DesignHead = 0;
    TMotorClassChoice MotorClass;
    float MotorEfficiency = 0;
    float MotorFla = 0;
    float MotorPowerHp = 0;
    float MotorPowerKw = 0;
    float AlternateRate = 0;
    float DemandCharge = 0;
    float DemandRebate = 0;
    float Incentive = 0;
    float EnergyRate = 0;
    std::string SystemName;
    std::string CatalogNumber;
    std::string UtilityName;
    std::uint16_t BypassRequired = 0;
    TDutyCycleSource DutySource;
    std::array<std::uint16_t, PointCount> FlowPercent{};
    std::array<std::uint16_t, PointCount> DutyPercent{};
    std::uint16_t UnitCount = 0;
    std::uint16_t IncentiveOneTime = 0;
    std::uint16_t DaysPerWeek = 0;
    std::uint16_t HoursPerDay = 0;
    std::uint16_t HoursPerYear = 0;
    std::uint16_t HoursMode = 0;
    std::uint16_t WeeksPerYear = 0;
    const TPowerUnitSource* PowerUnit = nullptr;
};

} // namespace dravent
