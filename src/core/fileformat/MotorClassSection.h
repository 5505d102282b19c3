#pragma once

#include "engine/EnergySystem.h"
#include "engine/MotorEfficiencyClasses.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

class TProjectState;

// The "[MOTOR CLASS]" section of a project file: the efficiency class, pole count and supply
// frequency of each system's motor that has a class. It follows the last system item, before
// the other sections written there, so readers that do not know it take its lines for data
// lines of "SYSTEM ITEM END" and skip them. It is written only when a system has a class; a
// project without one therefore saves exactly as before. One line per such system, in file
// order:
//
//   [MOTOR CLASS]
//   SYS=2,IE3,4,50      2nd system in file order: IE3, 4 poles, 50 Hz
//
// The class is IE1 .. IE4, the poles 2, 4, 6 or 8, the frequency 50 or 60 Hz; a system is named
// once and must be one of the file's systems.

/// What the section of a file said; empty when the file has none.
struct TMotorClassData {
    struct TLine {
        int System = 0; ///< 1-based, in file order
        TMotorClassChoice Choice;
        int Line = 0; ///< where the file gave it
    };
    std::vector<TLine> Lines;
};

inline constexpr std::string_view MotorClassSectionName = "MOTOR CLASS";
/// The error a bad line of the section is reported with.
inline constexpr const char* MotorClassError = "MOTOR CLASS ERROR";

/// Reads a data line of the section in key form (trimmed, upper case) found at `Line`. Answers
/// null when it was read (blank lines are), else the error to report for the line.
const char* ReadMotorClassLine(std::string_view Key, int Line, TMotorClassData& Data);

/// Gives each class to its system once the whole file was read. Answers the line of the first
/// that names a system the file does not have or one named before (nothing is given then),
/// else 0.
int ApplyMotorClasses(const TMotorClassData& Data,
                      const std::vector<std::unique_ptr<TEnergySystem>>& Systems);

/// The section's lines for the project's systems written in `WriteOrder` (system numbers),
/// without line ends; none when no system has a class.
std::vector<std::string> MotorClassSectionLines(TProjectState& State,
                                                const std::vector<int>& WriteOrder);

} // namespace dravent
