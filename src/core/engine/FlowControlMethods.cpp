/*
 * Builds the default efficiency curves, settings records, display names and point keys for the
 * flow-control setting kinds. A setting kind indexes Rows directly, and EfficiencySettingsOf
 * combines that row with DefaultCurveValue to fill a ten-point record. Points 1..10 are labelled
 * by flow, from 100 % down to 10 %, and CurveValueAtFlow interpolates between them.
 */
#include "engine/FlowControlMethods.h"

#include "util/PlainNumber.h"

#include <cmath>

namespace dravent {

namespace {

// Index p - 1 holds point p, so the first entry belongs to 100 % flow. The outlet damper and the
// throttling valve share this curve.
constexpr double DamperCurve[10] = {1,      0.7683, 0.5725, 0.4098, 0.2789,
                                    0.1767, 0.1012, 0.049,  0.0179, 0.0033};
constexpr double InletVaneCurve[10] = {1, 0.81, 0.64, 0.49, 0.36, 0.25, 0.16, 0.091, 0.04, 0.01};

struct KindRow {
    int SourceType;
    int Copy1;
    int Copy2;
    int Curve;
    int FirstParameter; // 0 for none
    bool SameParameter; // all ten points use the first parameter
    const char* Prefix;
    const char* Pattern;
    int Decimals;
};

// Indexed by SettingKind 0..6. The zeroed row at index 3 belongs to across the line, which
// EfficiencySettingsOf refuses before reading Rows.
constexpr KindRow Rows[7] = {
    {1, 2, 0, 5, 72, false, "C1E", "C1E%d", 4},  {1, 2, 0, 6, 82, false, "C2E", "C2E%d", 4},
    {1, 0, 0, 3, 52, false, "IVE", "IvE%d", 4},  {0, 0, 0, 0, 0, false, "", "", 0},
    {1, 0, 0, 4, 42, false, "DE", "DE%d", 4},    {2, 0, 0, 3, 62, false, "VAE", "VaE%d", 4},
    {1, 2, 3, 1, 11, true, "VFDE", "VfdE%d", 1},
};

std::string FormatFixedPoint(double Value, int Decimals) {
    return PlainFixed(Value, Decimals);
}

} // namespace

double DefaultCurveValue(int Kind, int Point) {
    if (Point < 1 || Point > 10)
        return 0.0;
    switch (Kind) {
    case SettingKind::Custom1:
    case SettingKind::Custom2:
        return 1.0;
    case SettingKind::InletVane:
        return InletVaneCurve[Point - 1];
    case SettingKind::OutletDamper:
    case SettingKind::ThrottlingValve:
        return DamperCurve[Point - 1];
    case SettingKind::Drive:
        return 97.0;
    default:
        return 0.0;
    }
}

std::optional<TEfficiencySetupRecord> EfficiencySettingsOf(int Kind) {
    if (Kind < 0 || Kind > 6 || Kind == SettingKind::AcrossTheLine)
        return std::nullopt;
    TEfficiencySetupRecord Record;
    const KindRow& Row = Rows[Kind];
    Record.SourceType = Row.SourceType;
    Record.CopyTarget1 = Row.Copy1;
    Record.CopyTarget2 = Row.Copy2;
    Record.CurveKind = Row.Curve;
    Record.KeyPrefix = Row.Prefix;
    Record.EditPattern = Row.Pattern;
    for (int p = 1; p <= 10; ++p) {
        // Parameter numbers count up from the row's first number: the outlet damper row, starting
        // at 42, gives 42 for point 1 and 51 for point 10.
        Record.ParameterNumbers[p - 1] =
            Row.SameParameter ? Row.FirstParameter : Row.FirstParameter + p - 1;
        Record.DefaultTexts[p - 1] = FormatFixedPoint(DefaultCurveValue(Kind, p), Row.Decimals);
    }
    return Record;
}

std::string GetCustomControlName(int Index, const std::string& Title) {
    // Any index other than 0 or 1 yields an empty name, even when a title is given.
    if (Index != 0 && Index != 1)
        return {};
    if (!Title.empty())
        return Title;
    return Index == 0 ? "Custom 1" : "Custom 2";
}

std::string GetFlowControlName(int Kind, const std::string& Custom1Title,
                               const std::string& Custom2Title) {
    switch (Kind) {
    case SettingKind::Custom1:
        return GetCustomControlName(0, Custom1Title);
    case SettingKind::Custom2:
        return GetCustomControlName(1, Custom2Title);
    case SettingKind::InletVane:
        return "Inlet Vane";
    case SettingKind::AcrossTheLine:
        return "None (Across-the-Line)";
    case SettingKind::OutletDamper:
        return "Outlet Damper";
    case SettingKind::ThrottlingValve:
        return "Throttling Valve";
    case SettingKind::Drive:
        return "Variable Frequency Drive";
    default:
        return {};
    }
}

std::string PointKey(const std::string& Prefix, int Point) {
    return Prefix + std::to_string(PointFlowLabel(Point));
}

std::string PointEditName(const std::string& Pattern, int Point) {
    std::string Result;
    const auto Pos = Pattern.find("%d");
    // Only the first %d is replaced: VfdE%d at point 2 gives VfdE90.
    if (Pos == std::string::npos)
        return Pattern;
    Result =
        Pattern.substr(0, Pos) + std::to_string(PointFlowLabel(Point)) + Pattern.substr(Pos + 2);
    return Result;
}

double CurveValueAtFlow(const double (&Keyed)[10], double FlowPercent) {
    // NaN also fails this test, so it returns the 100 % value.
    if (!(FlowPercent < 100.0))
        return Keyed[0];
    if (!(FlowPercent > 10.0))
        return Keyed[9];
    // Keyed[k] belongs to the flow 100 - 10 k: the neighbour at or above the flow first.
    const int Above = static_cast<int>(std::floor((100.0 - FlowPercent) / 10.0));
    const double AboveFlow = 100.0 - 10.0 * Above;
    if (FlowPercent == AboveFlow)
        return Keyed[Above];
    // At 85 % flow Share is 0.5, so the result lies halfway between the 90 % and 80 % values.
    const double Share = (AboveFlow - FlowPercent) / 10.0;
    return Keyed[Above] + (Keyed[Above + 1] - Keyed[Above]) * Share;
}

} // namespace dravent
