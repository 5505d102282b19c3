/*
 * Checks region codes, reads a project's "[GRID REGION]" and "[GRID REGION ZIP]" sections into a
 * region choice, and formats a chosen region's factor. A reader is driven in file order: Open at
 * the section's line, Line for each data line, then OpenZip and ZipLine for a ZIP section, and
 * Finish once the file ends. Each failing step names its error through the ErrorName parameter.
 * Once OpenZip is called, the region's own lines are closed, so any later key lines go only to
 * ZipLine.
 */
#include "grid/GridRegionChoice.h"

#include "grid/ZipRegions.h"
#include "util/NumberFormat.h"

#include <algorithm>

namespace dravent {

// The code must be 1 to 12 ASCII letters, digits, "-" or "_". For example, "SRSO" passes, while
// "SR SO" and an empty text fail.
bool IsGridRegionCode(std::string_view Code) {
    return !Code.empty() && Code.size() <= 12 && std::all_of(Code.begin(), Code.end(), [](char C) {
        return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') ||
               C == '-' || C == '_';
    });
}

// Clears everything an earlier section left, including the ZIP part. The stored line number is
// what OpenZip and Finish test to know the section was seen.
void TGridRegionSectionReader::Open(int LineNumber) {
    SectionLine = LineNumber;
    Ended = false;
    Code.reset();
    Basis.reset();
    ZipSectionLine = 0;
    ZipEnded = false;
    Zip.reset();
}

bool TGridRegionSectionReader::OpenZip(int LineNumber, std::string& ErrorName) {
    // Refused when no "[GRID REGION]" was opened (SectionLine still 0) or when a ZIP section was
    // already opened.
    if (SectionLine == 0 || ZipSectionLine != 0) {
        ErrorName = "GRID REGION ZIP ERROR";
        return false;
    }
    ZipSectionLine = LineNumber;
    Ended = true; // the region's own lines are over
    return true;
}

bool TGridRegionSectionReader::ZipLine(std::string_view Key, std::string& ErrorName) {
    // Blank lines are skipped. After a bracketed line ends the section, every later line is
    // ignored, so the lines of the next section are never taken as ZIP lines.
    if (ZipEnded || Key.empty())
        return true;
    if (Key.front() == '[') {
        ZipEnded = true;
        return true;
    }
    // Only one "ZIP=" line is accepted. A second one, any other key, or a value IsZipCode rejects
    // is an error.
    if (!Key.starts_with("ZIP=") || Zip || !IsZipCode(Key.substr(4))) {
        ErrorName = "GRID REGION ZIP ERROR";
        return false;
    }
    Zip = std::string(Key.substr(4));
    return true;
}

bool TGridRegionSectionReader::Line(std::string_view Key, std::string& ErrorName) {
    if (Ended || Key.empty())
        return true;
    if (Key.front() == '[') {
        // A section this program does not know: it and its lines belong to a newer program.
        Ended = true;
        return true;
    }
    const std::size_t Equals = Key.find('=');
    const std::string_view Name = Key.substr(0, Equals);
    // A line without "=" has the whole line as its name and an empty value. So "CODE" alone fails
    // the code-form check.
    const std::string_view Value = Equals == std::string_view::npos ? "" : Key.substr(Equals + 1);
    // A repeated CODE or BASIS falls through to the last branch and is reported as "GRID REGION
    // ERROR", as is any unknown key.
    if (Name == "CODE" && !Code) {
        if (!IsGridRegionCode(Value) || (Regions != nullptr && Regions->Find(Value) == nullptr)) {
            ErrorName = "GRID REGION CODE ERROR";
            return false;
        }
        // With a table, the table's own spelling of the code is stored. Find cannot be null here,
        // because the same lookup just succeeded.
        Code = Regions != nullptr ? Regions->Find(Value)->Code : std::string(Value);
    } else if (Name == "BASIS" && !Basis) {
        Basis = BasisOfKeyword(Value);
        if (!Basis) {
            ErrorName = "GRID REGION BASIS ERROR";
            return false;
        }
    } else {
        ErrorName = "GRID REGION ERROR";
        return false;
    }
    // The basis must be one the region offers, whichever line came first.
    if (Code && Basis && Regions != nullptr && !Regions->Find(*Code)->Rate(*Basis)) {
        ErrorName = "GRID REGION BASIS ERROR";
        return false;
    }
    return true;
}

bool TGridRegionSectionReader::Finish(std::optional<TGridRegionChoice>& Choice,
                                      std::string& ErrorName, int& ErrorLine) const {
    // Cleared first, so a false return or a file without the section leaves no choice behind.
    Choice.reset();
    if (SectionLine == 0)
        return true;
    if (!Code || !Basis) {
        ErrorName = "GRID REGION ERROR";
        ErrorLine = SectionLine;
        return false;
    }
    // A ZIP section without its ZIP line reports the ZIP section's own line, not the region's
    // line.
    if (ZipSectionLine != 0 && !Zip) {
        ErrorName = "GRID REGION ZIP ERROR";
        ErrorLine = ZipSectionLine;
        return false;
    }
    Choice = TGridRegionChoice{*Code, *Basis, Zip.value_or("")};
    return true;
}

std::optional<std::string> GridRegionFactorText(const TGridRegionTable& Regions,
                                                const TGridRegionChoice& Choice, bool Metric,
                                                const TLocaleSeparators& Separators) {
    // An unchosen choice (empty code) gives nothing without any lookup, as does a code missing
    // from the table.
    const TGridRegion* Region = Choice.Chosen() ? Regions.Find(Choice.Code) : nullptr;
    if (Region == nullptr)
        return std::nullopt;
    const std::optional<double> Factor = FactorPerKwh(*Region, Choice.Basis, Metric);
    if (!Factor)
        return std::nullopt;
    // FactorPerKwh has already rounded the factor to three decimals; FormatNumber writes it with
    // three places and the given separators.
    return FormatNumber(3, *Factor, Separators);
}

} // namespace dravent
