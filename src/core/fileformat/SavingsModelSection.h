#pragma once

#include "engine/EnergySystem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

class TProjectState;

// The "[SAVINGS MODEL]" section of a project file: the project's savings model and the design
// head of each pump that has one. It follows the last system item, so readers that do not
// know it take its lines for data lines of "SYSTEM ITEM END" and skip them. It is written only
// when something differs from the defaults (the classic model and no design heads); a classic
// project without design heads therefore saves exactly as before. Its lines:
//
//   [SAVINGS MODEL]
//   MODEL=1          0 classic, 1 detailed
//   DHD=2,60.0       design head of the 2nd system in file order, in the minimum head's unit
//
// MODEL comes once, then one DHD line per pump with a design head above 0, in file order.
// A design head is at most the minimum head's maximum and not below the system's minimum
// head, and only pumps have one.

/// What the section of a file said; empty when the file has none (the classic model).
struct TSavingsModelData {
    struct TDesignHeadLine {
        int System = 0; ///< 1-based, in file order
        double Head = 0;
        int Line = 0; ///< where the file gave it
    };
    std::uint8_t Model = 0;
    std::vector<TDesignHeadLine> DesignHeads;
};

/// Name of the section, as it stands between the brackets.
inline constexpr std::string_view SavingsModelSectionName = "SAVINGS MODEL";
/// The error a bad MODEL line (or a line the section does not know) is reported with.
inline constexpr const char* SavingsModelError = "SAVINGS MODEL ERROR";
/// The error a bad DHD line is reported with.
inline constexpr const char* DesignHeadError = "DESIGN HEAD ERROR";

/// Reads a data line of the section in key form (trimmed, upper case) found at `Line`. Answers
/// null when it was read (blank lines are), else the error to report for the line. The
/// systems a DHD line names are checked once the whole file was read
/// (`ApplyDesignHeads`).
const char* ReadSavingsModelLine(std::string_view Key, int Line, TSavingsModelData& Data);

/// Checks each design head against its system (one that the file has, a pump, at most
/// `MaximumHead`, not below the minimum head, named once) and gives it to the system. Answers
/// the line of the first that breaks a rule (nothing is given then), else 0.
int ApplyDesignHeads(const TSavingsModelData& Data,
                     const std::vector<std::unique_ptr<TEnergySystem>>& Systems,
                     double MaximumHead);

/// The section's lines for the project's systems written in `WriteOrder` (system numbers),
/// without line ends; none when the project uses the classic model and no pump has a design
/// head.
std::vector<std::string> SavingsModelSectionLines(TProjectState& State,
                                                  const std::vector<int>& WriteOrder);

} // namespace dravent
