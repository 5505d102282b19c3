#pragma once

#include "grid/GridRegions.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

struct TLocaleSeparators;

/// The emission source of a CO2 factor of the user's own, which a region's factor becomes.
inline constexpr int UserDefinedEmissionSource = 3;

/// The grid region a project's user-defined CO2 factor was taken from. The factor and its
/// description themselves live in the user-defined factor and its title, so a project read by
/// a program that does not know regions keeps its numbers; this only names where they came
/// from. An empty code: the factor was not taken from a region.
struct TGridRegionChoice {
    std::string Code;
    TGridBasis Basis = TGridBasis::Total;
    /// The US ZIP code the region was taken from (its predominant utility's subregion); empty
    /// when the region was chosen by itself.
    std::string Zip{};

    bool Chosen() const { return !Code.empty(); }
    bool operator==(const TGridRegionChoice&) const = default;
};

// ---- Project file ----------------------------------------------------------------------------
//
// The section follows the last system item and is written only for a chosen region:
//
//   [GRID REGION]
//   CODE=SRSO
//   BASIS=nonbaseload
//
// Both lines are required, each once; BASIS is "total", "nonbaseload" or "lifecycle". Readers
// that do not know the section take its lines as data lines of the last "SYSTEM ITEM END",
// which they ignore. Our reader checks the code's form, and against the region table when it
// has one that the code is known and offers the basis.
//
// A region taken from a ZIP code adds a section of its own right after it, so that readers
// that know only "[GRID REGION]" end that section at its bracketed line and skip it:
//
//   [GRID REGION ZIP]
//   ZIP=03850
//
// ZIP is five digits, once; the section is only valid after "[GRID REGION]".

/// Whether a text has the form of a region code (letters, digits, "-" and "_", 1 to 12).
bool IsGridRegionCode(std::string_view Code);

/// The section's name inside the brackets.
inline constexpr char GridRegionSectionName[] = "GRID REGION";
inline constexpr char GridRegionZipSectionName[] = "GRID REGION ZIP";

/// Reads the section's data lines. `Regions` (may be null: the form alone is checked) is the
/// table codes and bases are checked against.
class TGridRegionSectionReader {
public:
    explicit TGridRegionSectionReader(const TGridRegionTable* Regions) : Regions(Regions) {}

    /// The line of "[GRID REGION]".
    void Open(int LineNumber);
    /// One data line of the section, in key form (trimmed, letters in upper case). False with
    /// the error's name ("GRID REGION CODE ERROR") for a bad line.
    bool Line(std::string_view KeyLine, std::string& ErrorName);
    /// The line of "[GRID REGION ZIP]"; false ("GRID REGION ZIP ERROR") when no "[GRID
    /// REGION]" came before it or the section came twice.
    bool OpenZip(int LineNumber, std::string& ErrorName);
    /// One data line of "[GRID REGION ZIP]", in key form.
    bool ZipLine(std::string_view KeyLine, std::string& ErrorName);
    /// At the end of the file: the choice read (nothing without the section). False with the
    /// error's name and the section's line when CODE or BASIS is missing.
    bool Finish(std::optional<TGridRegionChoice>& Choice, std::string& ErrorName,
                int& ErrorLine) const;

private:
    const TGridRegionTable* Regions;
    int SectionLine = 0;
    bool Ended = false; // an unknown bracketed line closed the section
    std::optional<std::string> Code;
    std::optional<TGridBasis> Basis;
    int ZipSectionLine = 0;
    bool ZipEnded = false;
    std::optional<std::string> Zip;
};

/// The factor text of the dialog's region in other units (when the unit switch changes), from
/// the table rather than by converting the shown text; nothing when there is no region or it
/// is not in `Regions`.
std::optional<std::string> GridRegionFactorText(const TGridRegionTable& Regions,
                                                const TGridRegionChoice& Choice, bool Metric,
                                                const TLocaleSeparators& Separators);

} // namespace dravent
