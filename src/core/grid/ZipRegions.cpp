/*
 * Reads the ZIP-to-subregion CSV into a compact table and answers lookups on it. TZipTableParser
 * checks the header, validates each row and interns subregion codes and utility names into pools
 * that the rows point into by index. Once every row is read, it checks that each ZIP has a
 * predominant row and sorts the rows by ZIP, predominant first. Subregions binary-searches a ZIP's
 * run of rows and so depends on that sort. LoadZipRegions prefers the user's copy of the table and
 * falls back to the shipped one.
 */
#include "grid/ZipRegions.h"

#include "grid/GridRegions.h"

#include "util/AtomicFile.h"
#include "util/Strings.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <system_error>
#include <unordered_map>

namespace dravent {

namespace fs = std::filesystem;

namespace {

/// The shipped table is about 3 MB; a file far larger is not one.
constexpr std::uintmax_t MaxZipTableBytes = 32 * 1024 * 1024;

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

bool IsCodeCharacter(char C) {
    return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || IsDigit(C) || C == '-' || C == '_';
}

// Expects digits only, as IsZipCode checks before each call: "03850" gives 3850, the leading zero
// dropped and restored by ZipText.
std::uint32_t ZipNumber(std::string_view Zip) {
    std::uint32_t Number = 0;
    for (char C : Zip)
        Number = Number * 10 + static_cast<std::uint32_t>(C - '0');
    return Number;
}

// "%05u" pads back to five digits, so 3850 gives "03850"; eight chars hold five digits and the
// terminator.
std::string ZipText(std::uint32_t Number) {
    std::array<char, 8> Text{};
    std::snprintf(Text.data(), Text.size(), "%05u", static_cast<unsigned>(Number));
    return Text.data();
}

bool IsFile(const fs::path& Path) {
    std::error_code Error;
    return fs::is_regular_file(Path, Error);
}

// Equal after lexical normalizing, or the same file system object; when the check fails, the error
// code is set and equivalent answers false.
bool SameFolder(const fs::path& A, const fs::path& B) {
    std::error_code Error;
    return A.lexically_normal() == B.lexically_normal() || fs::equivalent(A, B, Error);
}

} // namespace

bool IsZipCode(std::string_view Text) {
    return Text.size() == 5 && std::all_of(Text.begin(), Text.end(), IsDigit);
}

/// Reads the table row by row into a `TZipRegionTable`.
class TZipTableParser {
public:
    // Row 1 goes to Header and each later row to DataRow; a false from either stops ForEachCsvRow
    // with Read.Error already set. After reading, the table must not be empty, must hold data rows
    // and must give every ZIP a predominant utility; only a table that passes is sorted.
    TZipTableRead Run(std::string_view Text) {
        TZipTableRead Read;
        const int Rows = ForEachCsvRow(Text, Read.Error, [&](int Row, const auto& Fields) {
            return Row == 1 ? Header(Fields, Read.Error) : DataRow(Row, Fields, Read.Error);
        });
        if (!Read.Error.empty())
            return Read;
        if (Rows == 0)
            Read.Error = "the file is empty";
        else if (Table.Rows.empty())
            Read.Error = "the file holds no ZIP codes";
        else if (!EveryZipHasItsPredominantUtility(Read.Error))
            return Read;
        else
            Finish();
        Read.Table = std::move(Table);
        return Read;
    }

private:
    enum Column { Zip, State, EiaId, Utility, Subregion, Predominant, ColumnCount };
    static constexpr std::array<std::string_view, ColumnCount> ColumnNames = {
        "zip", "state", "eiaid", "UtilName", "SUBRGN", "Predominant Utility"};

    // Gives "row 7, column zip: ..." with the column's header name.
    static std::string CellError(int Row, Column C, const std::string& What) {
        return "row " + std::to_string(Row) + ", column " + std::string(ColumnNames[C]) + ": " +
               What;
    }

    // For each required column, the first field whose trimmed text matches its name, ignoring
    // case, sets its position in Index; the columns may come in any order, and extra ones are
    // passed over.
    bool Header(const std::vector<std::string>& Fields, std::string& Error) {
        for (int C = 0; C < ColumnCount; ++C) {
            const auto Found = std::find_if(Fields.begin(), Fields.end(), [&](const auto& F) {
                return EqualsIgnoreCase(Trim(F), ColumnNames[C]);
            });
            if (Found == Fields.end()) {
                Error = "row 1: the column " + std::string(ColumnNames[C]) + " is missing";
                return false;
            }
            Index[C] = static_cast<std::size_t>(Found - Fields.begin());
        }
        return true;
    }

    bool DataRow(int Row, const std::vector<std::string>& Fields, std::string& Error) {
        // A row shorter than a column's position reads that cell as empty, which then fails the
        // zip, SUBRGN or mark check below.
        auto Cell = [&](Column C) {
            return Index[C] < Fields.size() ? Trim(Fields[Index[C]]) : std::string();
        };
        auto Fail = [&](Column C, const std::string& What) {
            Error = CellError(Row, C, What);
            return false;
        };
        const std::string ZipCode = Cell(Zip);
        if (!IsZipCode(ZipCode))
            return Fail(Zip, "\"" + ZipCode + "\" is not a ZIP code (five digits)");
        const std::string Code = Cell(Subregion);
        // A code is 1 to 12 letters, digits, '-' or '_'.
        if (Code.empty() || Code.size() > 12 ||
            !std::all_of(Code.begin(), Code.end(), IsCodeCharacter))
            return Fail(Subregion, "\"" + Code + "\" is not a subregion code");
        const std::string Mark = Cell(Predominant);
        if (Mark != "0" && Mark != "1")
            return Fail(Predominant, "\"" + Mark + "\" is not 0 or 1");
        TZipRegionTable::TRow R;
        R.Zip = ZipNumber(ZipCode);
        R.Subregion = Pooled(Code, SubregionIndex, Table.SubregionCodes);
        R.Utility = Pooled(Cell(Utility), UtilityIndex, Table.UtilityNames);
        R.Predominant = Mark == "1";
        // try_emplace keeps the row where a ZIP first appeared, the row where a missing
        // predominant utility is later reported; the ZIP's later rows share that entry.
        TZipFirst& First = FirstRows.try_emplace(R.Zip, TZipFirst{Row, false}).first->second;
        if (R.Predominant) {
            if (First.HasPredominant)
                return Fail(Predominant,
                            "ZIP code " + ZipCode + " has a second predominant utility");
            First.HasPredominant = true;
        }
        Table.Rows.push_back(R);
        return true;
    }

    // Interns a text: the first time it is seen it gets the pool's size as its index and is
    // appended, and later it gets that same index. "NEWE", "RFCE", "NEWE" give 0, 1, 0.
    template <class TIndex>
    static std::uint32_t Pooled(const std::string& Text, TIndex& Indices,
                                std::vector<std::string>& Pool) {
        const auto [It, Added] = Indices.try_emplace(Text, static_cast<std::uint32_t>(Pool.size()));
        if (Added)
            Pool.push_back(Text);
        return It->second;
    }

    // FirstRows is unordered, so the ZIP reported is the one with the smallest first row, not the
    // first one iterated: if ZIPs first seen on rows 9 and 4 both lack a mark, row 4 is reported.
    bool EveryZipHasItsPredominantUtility(std::string& Error) const {
        int Row = 0;
        std::uint32_t Zip = 0;
        for (const auto& [Number, First] : FirstRows)
            if (!First.HasPredominant && (Row == 0 || First.Row < Row)) {
                Row = First.Row;
                Zip = Number;
            }
        if (Row == 0)
            return true;
        Error = CellError(Row, Predominant,
                          "ZIP code " + ZipText(Zip) + " has no predominant utility (1)");
        return false;
    }

    void Finish() {
        // The sort is stable, so within a ZIP the predominant row comes first and the others keep
        // table order; Subregions and ZipCount rely on this order.
        std::stable_sort(Table.Rows.begin(), Table.Rows.end(), [](const auto& A, const auto& B) {
            return A.Zip != B.Zip ? A.Zip < B.Zip : A.Predominant > B.Predominant;
        });
    }

    struct TZipFirst {
        int Row = 0;
        bool HasPredominant = false;
    };
    std::array<std::size_t, ColumnCount> Index{};
    std::unordered_map<std::string, std::uint32_t> SubregionIndex, UtilityIndex;
    std::unordered_map<std::uint32_t, TZipFirst> FirstRows;
    TZipRegionTable Table;
};

std::vector<TZipSubregion> TZipRegionTable::Subregions(std::string_view Zip) const {
    std::vector<TZipSubregion> Found;
    if (!IsZipCode(Zip))
        return Found;
    const std::uint32_t Number = ZipNumber(Zip);
    // Because rows are sorted by ZIP, lower_bound finds the ZIP's first row, and the loop walks
    // its run.
    auto It = std::lower_bound(Rows.begin(), Rows.end(), Number,
                               [](const TRow& R, std::uint32_t N) { return R.Zip < N; });
    for (; It != Rows.end() && It->Zip == Number; ++It) {
        const std::string& Code = SubregionCodes[It->Subregion];
        // A ZIP's rows with the same subregion merge into one entry, which takes each utility name
        // once and leaves empty names out.
        auto Same = std::find_if(Found.begin(), Found.end(),
                                 [&](const TZipSubregion& S) { return S.Code == Code; });
        if (Same == Found.end()) {
            Found.push_back({Code, {}});
            Same = Found.end() - 1;
        }
        const std::string& Utility = UtilityNames[It->Utility];
        if (!Utility.empty() && std::find(Same->Utilities.begin(), Same->Utilities.end(),
                                          Utility) == Same->Utilities.end())
            Same->Utilities.push_back(Utility);
    }
    return Found;
}

std::string TZipRegionTable::PredominantSubregion(std::string_view Zip) const {
    const std::vector<TZipSubregion> Found = Subregions(Zip);
    return Found.empty() ? std::string() : Found.front().Code;
}

std::size_t TZipRegionTable::ZipCount() const {
    std::size_t Count = 0;
    // Counts each row whose ZIP differs from the row before: sorted rows 03850, 03850, 07401 give
    // 2.
    for (std::size_t i = 0; i < Rows.size(); ++i)
        Count += i == 0 || Rows[i].Zip != Rows[i - 1].Zip;
    return Count;
}

TZipTableRead ParseZipTable(std::string_view Text) {
    return TZipTableParser().Run(Text);
}

namespace {

TZipTableRead ReadZipTable(const fs::path& Path) {
    std::string Bytes, Reason;
    // Files above MaxZipTableBytes are refused. A read failure joins path and reason with ": ",
    // and a parse error joins them with ", ", as in ".../zip.csv, row 7, column zip: ...".
    if (!ReadRegularFile(Path.string(), MaxZipTableBytes, Bytes, &Reason)) {
        TZipTableRead Read;
        Read.Error = Path.string() + ": " + Reason;
        return Read;
    }
    TZipTableRead Read = ParseZipTable(Bytes);
    if (!Read.Ok())
        Read.Error = Path.string() + ", " + Read.Error;
    return Read;
}

} // namespace

TZipRegionLoad LoadZipRegions(const TGridFactorFolders& Folders) {
    TZipRegionLoad Load;
    const fs::path Relative = fs::path(ZipTableFolder) / ZipTableFile;
    bool UserTableRefused = false;
    // A user table that reads is used as it stands; a refused one leaves a message and the load
    // falls back to the shipped folders.
    if (Folders.User && IsFile(*Folders.User / Relative)) {
        TZipTableRead Read = ReadZipTable(*Folders.User / Relative);
        if (Read.Ok()) {
            Load.Table = std::move(Read.Table);
            Load.Path = (*Folders.User / Relative).string();
            return Load;
        }
        Load.Messages.push_back("ZIP code table " + Read.Error +
                                ". The table shipped with the program is used instead.");
        UserTableRefused = true;
    }
    for (const fs::path& Folder : Folders.Shipped) {
        // After a refusal, a shipped folder that is the user folder is skipped, so the same
        // refused file is not read again.
        if ((UserTableRefused && Folders.User && SameFolder(Folder, *Folders.User)) ||
            !IsFile(Folder / Relative))
            continue;
        TZipTableRead Read = ReadZipTable(Folder / Relative);
        // The first shipped folder that holds the file decides: a bad table there ends the load
        // with an empty table and Path, and later folders are not tried.
        if (!Read.Ok()) {
            Load.Messages.push_back("ZIP code table " + Read.Error + ".");
            return Load;
        }
        Load.Table = std::move(Read.Table);
        Load.Path = (Folder / Relative).string();
        return Load;
    }
    Load.Messages.push_back("ZIP code table " + Relative.generic_string() +
                            " shipped with the program was not found.");
    return Load;
}

} // namespace dravent
