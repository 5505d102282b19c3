#pragma once

#include <array>
#include <optional>
#include <string>

namespace dravent {

/// Numberings of the flow-control methods, their default efficiency curves and the records
/// of the efficiency settings (one per setting kind).
namespace FlowControlCode {
inline constexpr int InletVaneOrThrottlingValve = 0;
inline constexpr int OutletDamper = 1;
inline constexpr int Custom1 = 2;
inline constexpr int Custom2 = 3;
inline constexpr int AcrossTheLine = 4;
} // namespace FlowControlCode

namespace CurveKind {
inline constexpr int Drive = 1;
inline constexpr int Unused = 2;
inline constexpr int InletVaneOrThrottlingValve = 3;
inline constexpr int OutletDamper = 4;
inline constexpr int Custom1 = 5;
inline constexpr int Custom2 = 6;
inline constexpr int AcrossTheLine = 7;
} // namespace CurveKind

namespace SettingKind {
inline constexpr int Custom1 = 0;
inline constexpr int Custom2 = 1;
inline constexpr int InletVane = 2;
inline constexpr int AcrossTheLine = 3;
inline constexpr int OutletDamper = 4;
inline constexpr int ThrottlingValve = 5;
inline constexpr int Drive = 6;
} // namespace SettingKind

namespace CalculationMethod {
inline constexpr int Drive = 1;
inline constexpr int FullFlow = 2;
inline constexpr int PresentControl = 3;
inline constexpr int Count = 7;
} // namespace CalculationMethod

/// Application types as numbered in the project's curve table.
namespace CurveApplication {
inline constexpr int Fan = 1;
inline constexpr int Pump = 2;
inline constexpr int CoolingTower = 3;
} // namespace CurveApplication

/// One record of the efficiency settings dialog.
struct TEfficiencySetupRecord {
    int SourceType = 0;
    int CopyTarget1 = 0;
    int CopyTarget2 = 0;
    std::array<std::string, 10> DefaultTexts{};
    int CurveKind = 0;
    std::array<int, 10> ParameterNumbers{};
    std::string KeyPrefix;
    std::string EditPattern;
};

/// The setting kinds that carry a curve, in the order the settings are bound and stored.
inline constexpr std::array<int, 6> CurveSettingKinds = {0, 1, 2, 4, 5, 6};

/// Default value of a point (1..10) of a setting kind's curve; 0 out of range or for kind 3.
double DefaultCurveValue(int SettingKind, int Point);

/// The record of a setting kind; none for kind 3 (across the line) or a kind out of range.
std::optional<TEfficiencySetupRecord> EfficiencySettingsOf(int SettingKind);

/// Display name of a setting kind; custom kinds use their title when it is not empty.
std::string GetFlowControlName(int SettingKind, const std::string& Custom1Title,
                               const std::string& Custom2Title);

/// Name of custom curve 0 or 1 ("Custom 1" / "Custom 2" unless a title is given).
std::string GetCustomControlName(int Index, const std::string& Title);

/// Flow percentage that names point p in keys and edit names: 110 - 10 p.
inline int PointFlowLabel(int Point) {
    return 110 - 10 * Point;
}

/// A curve's value at a flow: its ten values belong to the flows 100, 90, ..., 10 %; between two
/// of them the value is interpolated linearly, at or above 100 % it is the 100 % value and at or
/// below 10 % the 10 % value. At a keyed flow the keyed value comes back exactly.
double CurveValueAtFlow(const double (&Keyed)[10], double FlowPercent);

/// Settings key of a point: the prefix followed by the point's flow percentage ("DE100").
std::string PointKey(const std::string& Prefix, int Point);

/// Edit name of a point: the pattern with %d replaced by the point's flow percentage.
std::string PointEditName(const std::string& Pattern, int Point);

} // namespace dravent
