/*
 * Builds the captions shown beside a system's numbers from the project state: unit names, display
 * name, type, flow control, catalog number, voltage, drive efficiency and the CO2 basis. The
 * per-system lookups, except the display name, go through ProjectSystem. An index outside the
 * project therefore yields the neutral text ("N/A", empty or 0) and no system is read.
 */
#include "report/SystemTexts.h"

#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "project/ProjectGridRegion.h"
#include "project/ProjectState.h"
#include "report/ResultFormats.h"
#include "util/NumberFormat.h"

#include <cstdio>

namespace dravent {

namespace {

// Application type 2, the same number that ApplicationTypeName names "Cooling Tower".
constexpr int CoolingTowerType = 2;

// Null for an index the analysis rejects; each caller turns null into its neutral text.
TSystemAnalysis* ProjectSystem(TProjectState& State, int System) {
    return State.Analysis.IsValidSystemIndex(System) ? State.Analysis.System(System) : nullptr;
}

} // namespace

std::string TSystemTexts::GetPowerUnits(bool PowerInKw) {
    return PowerInKw ? "kW" : "HP";
}

std::string TSystemTexts::GetPressureUnits(bool MetricUnits) {
    return MetricUnits ? "kPa" : "ft.wg.";
}

std::string TSystemTexts::ApplicationTypeName(int ApplicationType) {
    switch (ApplicationType) {
    case 0:
        return "Fan";
    case 1:
        return "Pump";
    case 2:
        return "Cooling Tower";
    default:
        return {};
    }
}

std::string TSystemTexts::SystemDisplayName(TProjectState& State, int System) {
    const TSystemAnalysis* S = State.Analysis.System(System);
    if (S != nullptr && !S->GetSystemName().empty())
        return S->GetSystemName();
    char Number[16];
    // %.3d pads to at least three digits: system 7 gives "<No Name>: 007", while 1234 stays
    // "1234"; 16 bytes hold any int.
    std::snprintf(Number, sizeof Number, "%.3d", System);
    return std::string("<No Name>: ") + Number;
}

std::string TSystemTexts::GetSystemType(TProjectState& State, int System) {
    const TSystemAnalysis* S = ProjectSystem(State, System);
    const std::string Name = S ? ApplicationTypeName(S->GetApplicationType()) : std::string();
    // Type 1 gives "Pump System"; an unknown type or a missing system gives "N/A".
    return Name.empty() ? std::string("N/A") : Name + " System";
}

std::string TSystemTexts::GetSystemFlowControl(TProjectState& State, int System) {
    const TSystemAnalysis* S = ProjectSystem(State, System);
    if (S == nullptr)
        return {};
    const int Type = S->GetApplicationType();
    // A cooling tower always reads "Bypass", whatever its flow-control code.
    if (Type == CoolingTowerType)
        return "Bypass";
    if (Type != 0 && Type != 1)
        return {};
    // Kind stays -1 for a code not in the type's list, for example OutletDamper on a pump, and
    // that case returns empty text.
    int Kind = -1;
    switch (S->GetFlowControl()) {
    case FlowControlCode::InletVaneOrThrottlingValve:
        // One code names two items: inlet vane for a fan, throttling valve for a pump.
        Kind = Type == 0 ? SettingKind::InletVane : SettingKind::ThrottlingValve;
        break;
    case FlowControlCode::OutletDamper:
        if (Type == 0) // pumps have no outlet damper
            Kind = SettingKind::OutletDamper;
        break;
    case FlowControlCode::Custom1:
        Kind = SettingKind::Custom1;
        break;
    case FlowControlCode::Custom2:
        Kind = SettingKind::Custom2;
        break;
    case FlowControlCode::AcrossTheLine:
        Kind = SettingKind::AcrossTheLine;
        break;
    default:
        break;
    }
    if (Kind < 0)
        return {};
    // The custom titles are passed so that the Custom1 and Custom2 kinds show the project's own
    // names.
    return GetFlowControlName(Kind, State.Custom1Title, State.Custom2Title);
}

std::string TSystemTexts::GetSystemCatalogNumber(TProjectState& State, int System) {
    const TSystemAnalysis* S = ProjectSystem(State, System);
    const std::string Number = S ? S->GetCatalogNumber() : std::string();
    return Number.empty() ? std::string("N/A") : Number;
}

std::string TSystemTexts::DriveEfficiencyText(const TProjectState& State, double SystemEfficiency) {
    // Exactly 0 means the system has no efficiency of its own.
    if (SystemEfficiency != 0)
        return FormatPlainValue(SystemEfficiency, {}, "%");
    // The fallback is the catalogue's DriveEfficiency input.
    return FormatPlainValue(State.Catalogue.GetValue(InputNumber::DriveEfficiency), {}, "%") +
           " (project default)";
}

int TSystemTexts::GetSystemVoltageValue(TProjectState& State, int System) {
    const TSystemAnalysis* S = ProjectSystem(State, System);
    if (S == nullptr)
        return 0;
    // Classes 0, 1 and 2 map to 208, 240 and 480 V; any other class gives 0.
    switch (S->GetVoltageClass()) {
    case 0:
        return 208;
    case 1:
        return 240;
    case 2:
        return 480;
    default:
        return 0;
    }
}

std::string TSystemTexts::CarbonFootprintDescription(const TProjectState& State, double Factor,
                                                     const TLocaleSeparators& Separators) {
    std::string Fuel;
    // Source 0 and every unknown source read "Coal"; source 3 uses the project's title, or "User
    // defined" when that title is empty.
    switch (State.Analysis.GetEmissionSource()) {
    case 1:
        Fuel = "Natural Gas";
        break;
    case 2:
        Fuel = "Oil";
        break;
    case 3:
        Fuel = State.CarbonFootprintTitle.empty() ? "User defined" : State.CarbonFootprintTitle;
        break;
    default:
        Fuel = "Coal";
        break;
    }
    // The factor prints with three decimals in the locale separators, followed by the grid-region
    // suffix.
    return "Carbon Dioxide (CO2) savings estimation based on electricity produced from " + Fuel +
           " at " + FormatNumber(3, Factor, Separators) + " of CO2/" +
           std::string(WeightUnitName(State.MetricUnits)) + GridRegionAttributionSuffix(State);
}

} // namespace dravent
