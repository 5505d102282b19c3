#pragma once

#include <array>
#include <optional>

namespace dravent {

class TProjectAnalysis;

/// The analysis values the graphs of one system are drawn from, for all identical units of the
/// system together ("Total" results). Energy values are per year.
struct TGraphFlowPoint {
    int FlowPercent = 0;
    int TimePercent = 0;
    double ComparePower = 0;  // kW
    double DrivePower = 0;    // kW
    double CompareEnergy = 0; // kWh
    double DriveEnergy = 0;   // kWh
    double EnergySavings = 0; // kWh, compare method against the drive
    double CompareCo2 = 0;    // weight unit (lbs or kg)
    double DriveCo2 = 0;      // weight unit
};

struct TGraphInput {
    static constexpr int PaybackYears = 6; // payback rows 1 to 6: years 0 to 5

    std::array<TGraphFlowPoint, 10> Points{};          // flow points 1 to 10, none left out
    std::array<double, PaybackYears> SystemPayback{};  // net savings of the system
    std::array<double, PaybackYears> ProjectPayback{}; // net savings of the project
};

/// Reads the graph values of a system of the project against a compare method (2 to 6; the
/// drive is method 1). Empty when the project or the system is not ready, the system number is
/// not in use, or the method is out of range.
std::optional<TGraphInput> CollectGraphInput(TProjectAnalysis& Project, int SystemNumber,
                                             int CompareMethod);

} // namespace dravent
