#pragma once

#include "engine/DutyCycleSource.h"

#include <array>
#include <string>
#include <vector>

namespace dravent {

/// An item of a coded list: the text shown and the code the program stores.
struct TCodedItem {
    std::string Text;
    int Code = 0;
    bool operator==(const TCodedItem&) const = default;
};

/// One bar of the duty-cycle chart: flow (%) on the x axis, time (%) as height.
struct TDutyBar {
    int Flow = 0;
    int Time = 0;
    bool operator==(const TDutyBar&) const = default;
};

struct TRgb {
    int Red = 0, Green = 0, Blue = 0;
};

/// Bars and total of a duty cycle that adds up to 100 %, and of one that does not.
inline constexpr TRgb DutyColourOk{21, 180, 255};
inline constexpr TRgb DutyColourWrong{255, 0, 0};

/// The state of the system editor's controls other than the numbered edits (those are bound
/// through the parameter catalogue). The window copies what the user changes into these fields
/// before it calls the editor, and shows them again afterwards. Lists hold the code of their
/// selected item (-1: nothing selected) unless noted; the initial values are the lists' first
/// items.
struct TSystemEditorControls {
    // Selections.
    int AppType = 0;              ///< `AppType`: 0 Fan, 1 Pump, 2 Cooling Tower
    int FanFlowControl = 4;       ///< `FanFlowControl`: flow-control code
    int PumpFlowControl = 4;      ///< `PumpFlowControl`: flow-control code
    int VoltageClass = 0;         ///< `VoltageClass`: item position (208, 240, 480 V)
    int IncentiveUnit = 0;        ///< incentive unit: 0 per power unit, 1 per system
    int DemandUnitIndex = 0;      ///< `KvaKw`: item position (KW, KVA)
    std::array<bool, 10> Peak{};  ///< `Peak100` .. `Peak10`: alternate rate at points 1 .. 10
    bool HoursPerYear = false;    ///< hours given per year (`Hrs2`); else per day/week (`Hrs1`)
    bool IncentiveOneTime = true; ///< incentive "One-time" checked ("Yearly" the opposite)
    bool RebateOneTime = true;    ///< project rebate "One-time" checked (`Incentive02` opposite)
    bool BypassOption = false;    ///< "Bypass required"
    bool AutoSearch = false;      ///< "Automatic catalog reference"
    std::string SystemName;
    std::string UtilityName;
    std::string CatNumber;
    /// "Design Head:" of a pump, shown beside "Min. Head:" (with `MinHeadPanelVisible`); the
    /// editor checks it in `DesignHeadExit`.
    std::string DesignHead = "0";
    /// The log the duty cycle shown was binned from (empty when typed), and the duties it gave:
    /// once the duties shown differ, the duty cycle is the user's own and the source goes.
    TDutyCycleSource DutySource;
    std::array<int, 10> DutySourceDuties{};
    /// The motor's efficiency class (`MotorClassItems`: 0 none, 1 .. 4 IE1 .. IE4), its pole
    /// count (2, 4, 6, 8) and supply frequency (50, 60 Hz). With a class the motor efficiency's
    /// default is the class's nominal value.
    int MotorClass = 0;
    int MotorPoles = 4;
    int MotorHz = 50;

    // Shown by the editor.
    bool FanFlowControlVisible = false;
    bool PumpFlowControlVisible = false;
    bool FlowTypePanelVisible = false;
    bool MinHeadPanelVisible = false;
    bool WetBulbPanelVisible = false;
    std::string TotalDutyCycle; ///< `TotalDutyCycle`, e.g. "100%"
    bool DutyTotalOk = true;    ///< total and bars in `DutyColourOk`, else `DutyColourWrong`
    std::string DuplicateLabel; ///< "Duplicate" or empty
    std::vector<TDutyBar> DutyBars;
    int DutyBarWidthPercent = 0; ///< width of each bar in percent
};

std::vector<TCodedItem> AppTypeItems();
/// Items of `FanFlowControl`, custom methods named by the program setup.
std::vector<TCodedItem> FanFlowControlItems(const std::string& Custom1, const std::string& Custom2);
/// Items of `PumpFlowControl`.
std::vector<TCodedItem> PumpFlowControlItems(const std::string& Custom1,
                                             const std::string& Custom2);
/// Items of `VoltageClass`; the code is the voltage.
std::vector<TCodedItem> VoltageClassItems();
/// Items of `KvaKw`; the code is the item position.
std::vector<TCodedItem> DemandUnitItems();
/// Items of the incentive-unit list: per unit of motor power (0), per system (1).
std::vector<TCodedItem> IncentiveUnitItems(const std::string& CurrencySymbol,
                                           const std::string& PowerUnit);
/// Items of the motor class list: "None (US default)" (0), "IE1 Standard" .. "IE4 Super
/// premium" (1 .. 4).
std::vector<TCodedItem> MotorClassItems();
/// Items of the pole list (2, 4, 6, 8) and the supply frequency list (50, 60 Hz).
std::vector<TCodedItem> MotorPoleItems();
std::vector<TCodedItem> MotorHzItems();
/// Whether `Code` is one of the items' codes.
bool HasCode(const std::vector<TCodedItem>& Items, int Code);

/// Heading and row labels of the wet-bulb panel of a cooling tower, beside the duty rows.
inline constexpr const char* WetBulbHeading = "Wet Bulb Temp. (F)";
inline constexpr std::array<const char*, 10> WetBulbRowLabels{
    "< 40",    "40 - 45", "46 - 50", "51 - 55", "56 - 60",
    "61 - 65", "66 - 70", "71 - 75", "76 - 80", "> 80"};

} // namespace dravent
