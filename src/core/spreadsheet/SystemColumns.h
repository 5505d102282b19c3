#pragma once

#include "editor/EditorControls.h"

#include <string>
#include <vector>

namespace dravent {

/// The inputs of one system as columns of a table, in the order the table shows them.
enum class TSystemColumn {
    Name,
    ApplicationType,
    FlowControl,
    MotorPower,
    Voltage,
    FullLoadCurrent,
    MotorEfficiency,
    DriveEfficiency,
    DriveCost,
    InstallationCost,
    IdenticalSystems,
    Incentive,
    IncentiveUnit,
    IncentivePayment,
    DemandRebate,
    UtilityRebate,
    UtilityRebatePayment,
    BypassRequired,
    CatalogNumber,
    AutomaticCatalogReference,
    MotorDataByHand,
    HoursGiven,
    HoursPerDay,
    DaysPerWeek,
    WeeksPerYear,
    HoursPerYear,
    UtilityName,
    EnergyRate,
    AlternateRate,
    DemandCharge,
    DemandChargeUnit,
    MinimumHead,
    Flow1, // Flow1 .. Flow10
    Time1 = Flow1 + 10,
    AlternateRate1 = Time1 + 10,
    Count = AlternateRate1 + 10,
};

inline constexpr int SystemColumnCount = static_cast<int>(TSystemColumn::Count);

enum class TColumnKind { Text, Real, Whole, Choice };

/// The units a table's headers name: the open project's.
struct TTableUnits {
    bool PowerInKw = false;
    bool MetricUnits = false;
    std::string CurrencySymbol = "$";
    std::string Custom1Title = "Custom 1";
    std::string Custom2Title = "Custom 2";
};

/// What a column holds and how it is checked.
struct TColumnInfo {
    TSystemColumn Column{};
    std::string Name; ///< header without the unit: "Motor Power"
    std::string Unit; ///< "HP", "%", "$/kWh"; empty for none
    TColumnKind Kind = TColumnKind::Text;
    /// The numbered input whose range and decimals apply; 0 for none.
    int Input = 0;
    /// One value for the whole project (the utility page of the wizard): every row must agree.
    bool Shared = false;
    /// What the column means, its range and its codes, for the template's notes.
    std::string Notes;

    /// "Motor Power (HP)".
    std::string Header() const { return Unit.empty() ? Name : Name + " (" + Unit + ")"; }
};

/// Every input column in table order.
std::vector<TColumnInfo> SystemColumns(const TTableUnits& Units);

/// The header as the import compares it: letters in lower case, without blanks and without
/// a bracketed part ("Motor Power (kW)" -> "motorpower").
std::string HeaderKey(const std::string& Header);
/// The bracketed part of a header without its brackets ("kW"); empty when there is none.
std::string HeaderUnit(const std::string& Header);

/// The items of a choice column; for the flow control those of `ApplicationType` (0 fan,
/// 1 pump, 2 cooling tower). Texts are compared without regard to case; the code is stored.
std::vector<TCodedItem> ChoiceItems(TSystemColumn Column, const TTableUnits& Units,
                                    int ApplicationType = 0);

/// "Fan, Pump, Cooling Tower (or 0, 1, 2)".
std::string ChoiceList(const std::vector<TCodedItem>& Items);

} // namespace dravent
