#pragma once

#include "grid/GridRegionTables.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

// US ZIP codes and the eGRID subregions of the utilities that serve them, from the table the
// program ships under grid-factors/us-zip (the US EPA's ZIP-to-subregion table). A ZIP code
// served by several utilities has one row per utility; the row of its predominant utility
// gives its usual subregion. ZIP codes are text: "03850" is not "3850".

/// The folder under "grid-factors" and the file name of the ZIP table.
inline constexpr char ZipTableFolder[] = "us-zip";
inline constexpr char ZipTableFile[] = "zip.csv";

/// Whether a text is a ZIP code: exactly five digits.
bool IsZipCode(std::string_view Text);

/// One subregion a ZIP code lies in, with the utilities that serve it there.
struct TZipSubregion {
    std::string Code; // "NEWE"
    /// The utilities, the predominant one first, then in table order.
    std::vector<std::string> Utilities;
    bool operator==(const TZipSubregion&) const = default;
};

/// The ZIP code table, read and validated.
class TZipRegionTable {
public:
    /// The subregions of a ZIP code: the predominant utility's first, then the others in table
    /// order; empty for a ZIP code the table does not hold.
    std::vector<TZipSubregion> Subregions(std::string_view Zip) const;
    /// The subregion of a ZIP code's predominant utility; empty when the table does not hold it.
    std::string PredominantSubregion(std::string_view Zip) const;
    /// How many ZIP codes and rows the table holds.
    std::size_t ZipCount() const;
    std::size_t RowCount() const { return Rows.size(); }
    bool Empty() const { return Rows.empty(); }

private:
    friend class TZipTableParser;
    struct TRow {
        std::uint32_t Zip = 0; // the five digits as a number; shown with its leading zeros
        std::uint16_t Subregion = 0;
        std::uint32_t Utility = 0;
        bool Predominant = false;
    };
    /// Sorted by ZIP code, the predominant row first, then in table order.
    std::vector<TRow> Rows;
    std::vector<std::string> SubregionCodes;
    std::vector<std::string> UtilityNames;
};

/// Outcome of reading the ZIP table.
struct TZipTableRead {
    TZipRegionTable Table;
    /// Empty when the table was read; else what is wrong and where: "row 7, column zip:
    /// \"3850\" is not a ZIP code (five digits)".
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

/// Reads and validates the table's text: CSV with a header row naming the columns zip, state,
/// eiaid, UtilName, SUBRGN and Predominant Utility (in any order, case-insensitive; a byte-order
/// mark and CR LF line ends are taken). Rows are counted from the header, row 1. The whole table
/// is refused at its first bad row: a ZIP code that is not five digits, an empty utility name, a
/// subregion that is not a code, a predominant mark other than 0 or 1, a ZIP code with a second
/// predominant utility; and at the first row of a ZIP code without one.
TZipTableRead ParseZipTable(std::string_view Text);

struct TZipRegionLoad {
    TZipRegionTable Table;
    /// One text when the user's table was refused or no table could be used, naming the file
    /// and, for a bad table, the row and column.
    std::vector<std::string> Messages;
    /// The file the table came from; empty when none could be read.
    std::string Path;
};

/// Reads the ZIP table the way the grid region tables are read: the user's
/// (User/us-zip/zip.csv) when it reads without fault, else the first shipped one.
TZipRegionLoad LoadZipRegions(const TGridFactorFolders& Folders);

} // namespace dravent
