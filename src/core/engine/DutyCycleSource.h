#pragma once

#include <string>

namespace dravent {

/// Where a system's measured duty cycle came from: the log it was binned from. A duty cycle
/// typed by hand has none (an empty file name).
struct TDutyCycleSource {
    /// The log's file name without its folder.
    std::string FileName;
    /// The first and last time of the samples ("2026-03-01 00:15:00").
    std::string First;
    std::string Last;
    long long Samples = 0;
    /// What the value column held: "flow", "speed" or "power".
    std::string Quantity;
    /// The value column's name.
    std::string Column;

    bool Empty() const { return FileName.empty(); }
    bool operator==(const TDutyCycleSource&) const = default;
};

/// "Duty cycle from logged data: <file>, <first> to <last>, <N> samples"; empty for none.
std::string DutySourceText(const TDutyCycleSource& Source);

} // namespace dravent
