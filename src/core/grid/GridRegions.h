#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dravent {

// Electricity grid regions and their CO2 factors, read from two tables the program ships
// (data/grid-factors): the US eGRID subregions (lb/MWh) and national averages (g/kWh). A region
// gives the user-defined CO2 factor of a project in the project's weight unit per kWh.

/// Which rate of a region a factor stands for.
enum class TGridBasis {
    Total,       // eGRID total output emission rate of CO2
    NonBaseload, // eGRID non-baseload CO2 rate: the plants efficiency savings displace first
    LifeCycle,   // national average CO2e including upstream emissions
};

/// The word of a basis on the command line, in settings and project files: "total",
/// "nonbaseload", "lifecycle".
std::string_view BasisKeyword(TGridBasis Basis);
/// The basis of a keyword, case-insensitive.
std::optional<TGridBasis> BasisOfKeyword(std::string_view Keyword);
/// How a list shows a basis: "Total output", "Non-baseload (avoided emissions)", "Life-cycle".
std::string_view BasisLabel(TGridBasis Basis);

/// The table a region comes from.
enum class TGridTableKind { UsSubregions, Countries };

/// The attribution the national averages must carry wherever they are shown or printed.
inline constexpr char CountryFactorAttribution[] =
    "Source: Ember (2025), yearly electricity data, CC BY 4.0";

/// The largest user-defined CO2 factor a project takes (input 38, lb or kg per kWh); a table
/// row above it is refused.
inline constexpr double GridFactorMaximum = 2.0;

/// Pounds per kilogram, as the tables' README gives it.
inline constexpr double LbPerKg = 2.20462262;

struct TGridRate {
    TGridBasis Basis = TGridBasis::Total;
    /// lb/MWh for the eGRID table, g/kWh for the national averages.
    double Value = 0;
};

struct TGridRegion {
    TGridTableKind Kind = TGridTableKind::UsSubregions;
    std::string Code;    // "SRSO", "DE"
    std::string Name;    // "SERC South", "Germany"
    std::string Country; // "United States" for the subregions, the name for a country
    int Year = 0;
    /// The bases the region offers, the default first.
    std::vector<TGridRate> Rates;
    std::string Source;

    /// The rate of a basis; nothing when the region has none for it.
    std::optional<double> Rate(TGridBasis Basis) const;
    TGridBasis DefaultBasis() const { return Rates.front().Basis; }
    /// "total,nonbaseload" or "lifecycle".
    std::string BasisList() const;
    /// "eGRID2023" or "Ember 2024".
    std::string Edition() const;
};

/// A region's factor per kWh in pounds (`Metric` false) or kilograms, rounded to the three
/// decimals a project stores; nothing when the region has no rate for the basis.
std::optional<double> FactorPerKwh(const TGridRegion& Region, TGridBasis Basis, bool Metric);
/// "lb/kWh" or "kg/kWh".
std::string_view FactorUnit(bool Metric);

/// The description of the user-defined factor a region sets: "eGRID2023 SRSO SERC South,
/// non-baseload", "Ember 2024 DE Germany, life-cycle"; at most 60 characters.
std::string GridRegionDescription(const TGridRegion& Region, TGridBasis Basis);

/// The note the results and the report show under the CO2 figures: the region, edition and
/// basis with the factor, and for a national average the attribution, e.g. "CO2 factor:
/// eGRID2023 SRSO SERC South, non-baseload (1.386 lb/kWh)." `Factor` is the factor shown (the
/// one a project stored); without it the region's own. A region taken from a ZIP code names it:
/// "CO2 factor: eGRID2023 NEWE NPCC New England, total output for ZIP code 03850 (...)."
std::string GridRegionNote(const TGridRegion& Region, TGridBasis Basis, bool Metric,
                           std::optional<double> Factor = std::nullopt, std::string_view Zip = {});

/// The regions of both tables: the US subregions first, then the countries.
class TGridRegionTable {
public:
    std::vector<TGridRegion> Regions;

    /// The region of a code, case-insensitive.
    const TGridRegion* Find(std::string_view Code) const;
    /// The regions whose code or name contains `Text` (case-insensitive), in table order; all
    /// for an empty text.
    std::vector<const TGridRegion*> Search(std::string_view Text) const;
    /// Regions close to a code that is not in the table, nearest first (at most `Limit`):
    /// those whose code or name contains it, and codes a letter or two away.
    std::vector<const TGridRegion*> CloseMatches(std::string_view Code,
                                                 std::size_t Limit = 5) const;
};

/// Outcome of reading one table file.
struct TGridTableRead {
    std::vector<TGridRegion> Regions;
    /// Empty when the table was read; else what is wrong and where: "row 5, column
    /// co2_lb_per_mwh: "abc" is not a number".
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

/// The file names of the two tables.
inline constexpr char UsSubregionsFile[] = "us-egrid-subregions.csv";
inline constexpr char CountriesFile[] = "countries.csv";

/// Reads and validates a table's text (CSV with a header row naming the columns; rows are
/// counted from the header, row 1). The whole table is refused at its first bad row: a missing
/// column, a value that is no number, a rate that is not above 0 or converts above
/// `GridFactorMaximum`, a year outside 1990..2100, an empty or repeated code.
TGridTableRead ParseGridTable(std::string_view Text, TGridTableKind Kind);

/// Splits one line of a grid table (CSV) into fields: commas separate, a field in double
/// quotes may hold commas and doubled quotes. False for a quote left open.
bool SplitCsvLine(std::string_view Line, std::vector<std::string>& Fields);

/// Hands each row of a grid table (CSV) to `Take` with its number, 1 for the header: a
/// byte-order mark, CR LF line ends and blank lines after the header are passed over. Stops
/// at the first row `Take` refuses or a quote left open (`Error` says which row then).
/// Answers the number of the last row reached, 0 for an empty text.
int ForEachCsvRow(std::string_view Text, std::string& Error,
                  const std::function<bool(int Row, const std::vector<std::string>& Fields)>& Take);

} // namespace dravent
