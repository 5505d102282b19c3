/*
 * Parses the CSV region tables into regions with CO2 rates, and derives factors, descriptions,
 * notes and code lookups from them. ParseGridTable runs a TTableParser over ForEachCsvRow: row 1
 * maps the needed column names to positions, and each later row becomes a region. Each region is
 * checked for code form, name, year, numbers and duplicate codes, and the first fault stops the
 * read with its row and column. Rates are stored as read (lb/MWh for US subregions, g/kWh for
 * countries). They are converted and rounded to three decimals only when FactorPerKwh is asked for
 * a factor. Code lookups ignore case.
 */
#include "grid/GridRegions.h"

#include "util/ControlCharacters.h"
#include "util/ParseNumber.h"
#include "util/PlainNumber.h"
#include "util/Strings.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

namespace dravent {

namespace {

// These keywords appear in project files and in BasisList; BasisKeyword and BasisOfKeyword search
// them in this order.
constexpr std::array<std::pair<TGridBasis, std::string_view>, 3> Keywords = {{
    {TGridBasis::Total, "total"},
    {TGridBasis::NonBaseload, "nonbaseload"},
    {TGridBasis::LifeCycle, "lifecycle"},
}};

/// How a description names a basis.
std::string_view BasisWords(TGridBasis Basis) {
    switch (Basis) {
    case TGridBasis::Total:
        return "total output";
    case TGridBasis::NonBaseload:
        return "non-baseload";
    case TGridBasis::LifeCycle:
        return "life-cycle";
    }
    return "";
}

// ASCII only: bytes of UTF-8 letters outside A to Z pass through unchanged.
char Upper(char C) {
    return C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

std::string UpperText(std::string_view Text) {
    std::string Result(Text);
    for (char& C : Result)
        C = Upper(C);
    return Result;
}

// Both sides are upper-cased, so "so" is found in "SRSO".
bool ContainsIgnoringCase(std::string_view Text, std::string_view Part) {
    return UpperText(Text).find(UpperText(Part)) != std::string::npos;
}

/// Letters changed, added or dropped to turn one code into the other (case-insensitive).
std::size_t EditDistance(std::string_view A, std::string_view B) {
    const std::string X = UpperText(A), Y = UpperText(B);
    std::vector<std::size_t> Row(Y.size() + 1);
    for (std::size_t j = 0; j <= Y.size(); ++j)
        Row[j] = j;
    for (std::size_t i = 1; i <= X.size(); ++i) {
        // A single row of the Levenshtein table is kept. Diagonal holds the previous row's value
        // at j - 1, and Above saves Row[j] before it is overwritten, to become the next diagonal.
        // "SRSO" against "SRMW" gives 2.
        std::size_t Diagonal = Row[0];
        Row[0] = i;
        for (std::size_t j = 1; j <= Y.size(); ++j) {
            const std::size_t Above = Row[j];
            Row[j] = std::min({Row[j] + 1, Row[j - 1] + 1, Diagonal + (X[i - 1] != Y[j - 1])});
            Diagonal = Above;
        }
    }
    return Row[Y.size()];
}

// Rounds half away from zero to three decimals; for example, 1.2346 becomes 1234.6, then 1235,
// then 1.235.
double Rounded3(double Value) {
    return std::round(Value * 1000.0) / 1000.0;
}

bool IsCodeCharacter(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '-' ||
           C == '_';
}

struct TColumns {
    std::string_view Code, Name, Year, Source;
    /// The rate columns in the order of the bases a region offers.
    std::vector<std::pair<std::string_view, TGridBasis>> Rates;
    /// Columns that must be there and hold numbers but give no basis (eGRID CO2e).
    std::vector<std::string_view> Checked;
};

// A US subregion row gives Total and NonBaseload rates and must also hold a valid co2e number. A
// country row gives only a LifeCycle rate, in g/kWh.
TColumns ColumnsOf(TGridTableKind Kind) {
    if (Kind == TGridTableKind::UsSubregions)
        return {"subregion",
                "name",
                "year",
                "source",
                {{"co2_lb_per_mwh", TGridBasis::Total},
                 {"nonbaseload_co2_lb_per_mwh", TGridBasis::NonBaseload}},
                {"co2e_lb_per_mwh"}};
    return {
        "region_code", "name", "year", "source", {{"co2e_g_per_kwh", TGridBasis::LifeCycle}}, {}};
}

/// A rate's factor in lb/kWh, unrounded.
double LbPerKwh(TGridTableKind Kind, double Rate) {
    // US rates are lb/MWh, so 1000 becomes 1.0 lb/kWh. Country rates are g/kWh, so 500 becomes 0.5
    // kg/kWh and is then multiplied by LbPerKg.
    return Kind == TGridTableKind::UsSubregions ? Rate / 1000.0 : Rate / 1000.0 * LbPerKg;
}

class TTableParser {
public:
    explicit TTableParser(TGridTableKind Kind) : Kind(Kind), Columns(ColumnsOf(Kind)) {}

    TGridTableRead Run(std::string_view Text) {
        TGridTableRead Read;
        std::set<std::string> Codes;
        // Row 1 is the header. Returning false stops ForEachCsvRow at that row, with Read.Error
        // already set.
        const int Rows = ForEachCsvRow(Text, Read.Error, [&](int Row, const auto& Fields) {
            if (Row == 1)
                return Header(Fields, Read.Error);
            TGridRegion Region;
            if (!DataRow(Row, Fields, Region, Read.Error))
                return false;
            // Duplicates are found ignoring case, so "srso" after "SRSO" is rejected at the later
            // row.
            if (!Codes.insert(UpperText(Region.Code)).second) {
                Read.Error = CellError(Row, Columns.Code,
                                       "\"" + Region.Code + "\" is listed more than once");
                return false;
            }
            Read.Regions.push_back(std::move(Region));
            return true;
        });
        // A row's error is reported first. Only a clean pass is then checked for being empty: an
        // empty text or a lone byte order mark gives 0 rows, and a header with nothing after it
        // gives no regions.
        if (!Read.Error.empty())
            return Read;
        if (Rows == 0)
            Read.Error = "the file is empty";
        else if (Read.Regions.empty())
            Read.Error = "the file holds no regions";
        return Read;
    }

private:
    static std::string CellError(int Row, std::string_view Column, const std::string& What) {
        return "row " + std::to_string(Row) + ", column " + std::string(Column) + ": " + What;
    }

    // Columns are found by trimmed, case-insensitive name in any order, and extra columns are
    // ignored. When a name appears twice, its first position is the one used.
    bool Header(const std::vector<std::string>& Fields, std::string& Error) {
        std::vector<std::string_view> Needed = {Columns.Code, Columns.Name, Columns.Year,
                                                Columns.Source};
        for (const auto& Rate : Columns.Rates)
            Needed.push_back(Rate.first);
        for (std::string_view Checked : Columns.Checked)
            Needed.push_back(Checked);
        for (std::string_view Name : Needed) {
            const auto Found = std::find_if(Fields.begin(), Fields.end(), [&](const auto& F) {
                return EqualsIgnoreCase(Trim(F), Name);
            });
            if (Found == Fields.end()) {
                Error = "row 1: the column " + std::string(Name) + " is missing";
                return false;
            }
            Index[std::string(Name)] = static_cast<std::size_t>(Found - Fields.begin());
        }
        return true;
    }

    bool DataRow(int Row, const std::vector<std::string>& Fields, TGridRegion& Region,
                 std::string& Error) {
        auto Cell = [&](std::string_view Column) {
            // Index.at finds every column DataRow asks for, because Header recorded them all. A
            // short row gives empty cells instead of reading past its end.
            const std::size_t At = Index.at(std::string(Column));
            return At < Fields.size() ? Trim(Fields[At]) : std::string();
        };
        auto Fail = [&](std::string_view Column, const std::string& What) {
            Error = CellError(Row, Column, What);
            return false;
        };
        Region.Kind = Kind;
        Region.Code = Cell(Columns.Code);
        if (Region.Code.empty())
            return Fail(Columns.Code, "the code is empty");
        // The same form IsGridRegionCode accepts in project files, so every table code can be
        // written and read back.
        if (Region.Code.size() > 12 ||
            !std::all_of(Region.Code.begin(), Region.Code.end(), IsCodeCharacter))
            return Fail(Columns.Code, "\"" + Region.Code +
                                          "\" is not a code (letters, digits, - and _, at most "
                                          "12)");
        Region.Name = Cell(Columns.Name);
        if (Region.Name.empty())
            return Fail(Columns.Name, "the name is empty");
        // Names are shown in windows, reports and on the terminal.
        for (std::string_view Column : {Columns.Name, Columns.Source})
            if (const auto Control = FirstControlCharacter(Cell(Column)))
                return Fail(Column, "holds the control character " + CodePointName(*Control));
        // A country table's region is itself a country, so its name doubles as the country.
        Region.Country = Kind == TGridTableKind::UsSubregions ? "United States" : Region.Name;
        const std::string YearText = Cell(Columns.Year);
        const std::optional<long long> Year = ParseWholeNumber(YearText);
        // Accepted only as a whole number from 1990 to 2100, both ends included.
        if (!Year || *Year < 1990 || *Year > 2100)
            return Fail(Columns.Year, "\"" + YearText + "\" is not a year from 1990 to 2100");
        Region.Year = static_cast<int>(*Year);
        auto Number = [&](std::string_view Column, double& Value) {
            const std::string Text = Cell(Column);
            const std::optional<double> Read = ParsePlainNumber(Text);
            if (!Read)
                return Fail(Column, "\"" + Text + "\" is not a number");
            // Zero and negative rates are refused. The limit is compared after rounding, so a rate
            // whose three-decimal factor equals GridFactorMaximum passes.
            if (*Read <= 0)
                return Fail(Column, "\"" + Text + "\" is not above 0");
            if (Rounded3(LbPerKwh(Kind, *Read)) > GridFactorMaximum)
                return Fail(Column, "\"" + Text + "\" is above the largest CO2 factor (" +
                                        PlainFixed(GridFactorMaximum, 3) + " lb/kWh)");
            Value = *Read;
            return true;
        };
        for (const auto& [Column, Basis] : Columns.Rates) {
            TGridRate Rate{Basis, 0};
            if (!Number(Column, Rate.Value))
                return false;
            Region.Rates.push_back(Rate);
        }
        // These columns are only validated; their values are discarded.
        for (std::string_view Column : Columns.Checked) {
            double Unused = 0;
            if (!Number(Column, Unused))
                return false;
        }
        // The source may be empty; it was only checked for control characters above.
        Region.Source = Cell(Columns.Source);
        return true;
    }

    TGridTableKind Kind;
    TColumns Columns;
    std::map<std::string, std::size_t> Index;
};

} // namespace

int ForEachCsvRow(
    std::string_view Text, std::string& Error,
    const std::function<bool(int Row, const std::vector<std::string>& Fields)>& Take) {
    // Removing the UTF-8 byte order mark lets the header's first column name match.
    if (Text.starts_with("\xEF\xBB\xBF"))
        Text.remove_prefix(3); // a byte order mark a spreadsheet program may write
    std::size_t Pos = 0;
    int Row = 0;
    std::vector<std::string> Fields;
    while (Pos < Text.size()) {
        // Row counts every physical line, including skipped blank ones, so reported row numbers
        // match the file's line numbers. A final newline ends the loop without an extra row.
        std::size_t End = Text.find('\n', Pos);
        if (End == std::string_view::npos)
            End = Text.size();
        std::string_view Line = Text.substr(Pos, End - Pos);
        Pos = End + 1;
        ++Row;
        if (!Line.empty() && Line.back() == '\r')
            Line.remove_suffix(1);
        // Row 1 is never skipped: a blank first line reaches Header and fails as a missing column.
        if (Row > 1 && Trim(std::string(Line)).empty())
            continue; // blank lines between rows, as an editor may leave at the end
        if (!SplitCsvLine(Line, Fields)) {
            Error = "row " + std::to_string(Row) + ": a quoted value is not closed";
            return Row;
        }
        if (!Take(Row, Fields))
            return Row;
    }
    return Row;
}

// Fields starts as one empty field, so an empty line gives one field and "a,,b" gives three.
// Inside quotes, a doubled quote is a literal quote, and a quote may open mid-field: ab"c,d"e
// reads as one field, abc,de. Spaces are kept; callers trim.
bool SplitCsvLine(std::string_view Line, std::vector<std::string>& Fields) {
    Fields.assign(1, std::string());
    bool Quoted = false;
    for (std::size_t i = 0; i < Line.size(); ++i) {
        const char C = Line[i];
        if (Quoted) {
            if (C == '"' && i + 1 < Line.size() && Line[i + 1] == '"') {
                Fields.back() += '"';
                ++i;
            } else if (C == '"') {
                Quoted = false;
            } else {
                Fields.back() += C;
            }
        } else if (C == '"') {
            Quoted = true;
        } else if (C == ',') {
            Fields.emplace_back();
        } else {
            Fields.back() += C;
        }
    }
    // False only when a quote was opened and never closed.
    return !Quoted;
}

std::string_view BasisKeyword(TGridBasis Basis) {
    for (const auto& [B, Word] : Keywords)
        if (B == Basis)
            return Word;
    return "";
}

std::optional<TGridBasis> BasisOfKeyword(std::string_view Keyword) {
    for (const auto& [B, Word] : Keywords)
        if (EqualsIgnoreCase(Word, Keyword))
            return B;
    return std::nullopt;
}

std::string_view BasisLabel(TGridBasis Basis) {
    switch (Basis) {
    case TGridBasis::Total:
        return "Total output";
    case TGridBasis::NonBaseload:
        return "Non-baseload (avoided emissions)";
    case TGridBasis::LifeCycle:
        return "Life-cycle";
    }
    return "";
}

// Nothing when the region does not offer the basis; for example, a country region asked for Total.
std::optional<double> TGridRegion::Rate(TGridBasis Basis) const {
    for (const TGridRate& R : Rates)
        if (R.Basis == Basis)
            return R.Value;
    return std::nullopt;
}

// Keywords follow the order of the region's rates, for example "total,nonbaseload" for a US
// subregion.
std::string TGridRegion::BasisList() const {
    std::string List;
    for (const TGridRate& R : Rates) {
        if (!List.empty())
            List += ',';
        List += BasisKeyword(R.Basis);
    }
    return List;
}

std::string TGridRegion::Edition() const {
    return Kind == TGridTableKind::UsSubregions ? "eGRID" + std::to_string(Year)
                                                : "Ember " + std::to_string(Year);
}

// The metric factor is derived from the unrounded lb value and rounded once. It is never a
// conversion of the already rounded lb figure.
std::optional<double> FactorPerKwh(const TGridRegion& Region, TGridBasis Basis, bool Metric) {
    const std::optional<double> Rate = Region.Rate(Basis);
    if (!Rate)
        return std::nullopt;
    const double Lb = LbPerKwh(Region.Kind, *Rate);
    return Rounded3(Metric ? Lb / LbPerKg : Lb);
}

std::string_view FactorUnit(bool Metric) {
    return Metric ? "kg/kWh" : "lb/kWh";
}

// The combined text is cut by Utf8Cut to 60.
std::string GridRegionDescription(const TGridRegion& Region, TGridBasis Basis) {
    return Utf8Cut(Region.Edition() + " " + Region.Code + " " + Region.Name + ", " +
                       std::string(BasisWords(Basis)),
                   60);
}

// A given Factor is used as is; only when none is given is it computed from the table in the
// requested units. Country notes end with the attribution sentence.
std::string GridRegionNote(const TGridRegion& Region, TGridBasis Basis, bool Metric,
                           std::optional<double> Factor, std::string_view Zip) {
    std::string Note = "CO2 factor: " + Region.Edition() + " " + Region.Code + " " + Region.Name +
                       ", " + std::string(BasisWords(Basis));
    if (!Zip.empty())
        Note += " for ZIP code " + std::string(Zip);
    if (!Factor)
        Factor = FactorPerKwh(Region, Basis, Metric);
    if (Factor)
        Note += " (" + PlainFixed(*Factor, 3) + " " + std::string(FactorUnit(Metric)) + ")";
    Note += '.';
    if (Region.Kind == TGridTableKind::Countries)
        Note += std::string(" ") + CountryFactorAttribution + ".";
    return Note;
}

// Returns the first region in table order whose code matches ignoring case.
const TGridRegion* TGridRegionTable::Find(std::string_view Code) const {
    for (const TGridRegion& R : Regions)
        if (EqualsIgnoreCase(R.Code, Code))
            return &R;
    return nullptr;
}

std::vector<const TGridRegion*> TGridRegionTable::Search(std::string_view Text) const {
    std::vector<const TGridRegion*> Found;
    for (const TGridRegion& R : Regions)
        if (ContainsIgnoringCase(R.Code, Text) || ContainsIgnoringCase(R.Name, Text))
            Found.push_back(&R);
    return Found;
}

// A code or name containing the text ranks 0, and an empty text never matches this way. Otherwise
// a code qualifies by edit distance: at most 2, and below the larger of the text's length and 2.
// So a text of one or two letters admits only distance 1. "SRSA" finds "SRSO" at rank 1.
std::vector<const TGridRegion*> TGridRegionTable::CloseMatches(std::string_view Code,
                                                               std::size_t Limit) const {
    std::vector<std::pair<std::size_t, const TGridRegion*>> Ranked;
    for (const TGridRegion& R : Regions) {
        const std::size_t Distance = EditDistance(R.Code, Code);
        if (!Code.empty() &&
            (ContainsIgnoringCase(R.Code, Code) || ContainsIgnoringCase(R.Name, Code)))
            Ranked.emplace_back(0, &R);
        else if (Distance <= 2 && Distance < std::max<std::size_t>(Code.size(), 2))
            Ranked.emplace_back(Distance, &R);
    }
    // The stable sort keeps table order among equal ranks, and Limit caps how many are returned.
    std::stable_sort(Ranked.begin(), Ranked.end(),
                     [](const auto& A, const auto& B) { return A.first < B.first; });
    std::vector<const TGridRegion*> Result;
    for (std::size_t i = 0; i < Ranked.size() && i < Limit; ++i)
        Result.push_back(Ranked[i].second);
    return Result;
}

TGridTableRead ParseGridTable(std::string_view Text, TGridTableKind Kind) {
    return TTableParser(Kind).Run(Text);
}

} // namespace dravent
