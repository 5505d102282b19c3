/*
 * Reads one sheet of an .xlsx workbook into a TTable by streaming XML parts out of the zip archive
 * through expat. TZip finds a part, checks its size and feeds it in chunks to a TXmlHandler, whose
 * callbacks are lambdas that capture ReadXlsxSheet's local state. ReadXlsxSheet reads the parts in
 * a fixed order: the sheet list, the relationships that locate the chosen sheet, the shared
 * strings and styles that cells refer to, and last the sheet itself, whose cells it gathers by row
 * number. The first stored row becomes the header unless the caller says there is none.
 */
#include "spreadsheet/XlsxReader.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace dravent {

namespace {

// Size of each piece unpacked and handed to expat, so the buffer never holds a whole part.
constexpr std::size_t Chunk = 64 * 1024;

// The parser is created without namespace processing, so names keep their prefix as written; this
// drops it: "x:sheet" -> "sheet", "r:id" -> "id".
std::string LocalName(const char* Name) {
    const char* Colon = std::strrchr(Name, ':');
    return Colon != nullptr ? Colon + 1 : Name;
}

// Expat passes attributes as a null-terminated array of alternating names and values; the first
// name whose local part matches wins, and nullptr means the attribute is absent.
const char* Attribute(const char** Attributes, const char* Wanted) {
    for (int i = 0; Attributes[i] != nullptr; i += 2)
        if (LocalName(Attributes[i]) == Wanted)
            return Attributes[i + 1];
    return nullptr;
}

/// Calls of one XML part: element starts and ends and the text between.
struct TXmlHandler {
    // Any of the three may be left empty; the expat callbacks in TZip::Parse check each one before
    // calling it.
    std::function<void(const std::string&, const char**)> Start;
    std::function<void(const std::string&)> End;
    std::function<void(const char*, int)> Text;
};

// Owns the minizip handle of the archive and closes it on destruction; copying is deleted so the
// handle is closed once. ReadXlsxSheet checks Ok before it makes any other call.
class TZip {
public:
    explicit TZip(const std::string& Path) : File(unzOpen64(Path.c_str())) {}
    ~TZip() {
        if (File != nullptr)
            unzClose(File);
    }
    TZip(const TZip&) = delete;
    TZip& operator=(const TZip&) = delete;

    bool Ok() const { return File != nullptr; }
    // Locating a part also makes it minizip's current file; Parse locates the part again, so Has
    // and Parse may be called in any order.
    bool Has(const std::string& Name) { return unzLocateFile(File, Name.c_str(), 0) == UNZ_OK; }

    /// Parses part `Name` as XML, piece by piece. False with `Error` when the part is
    /// missing, too large, damaged or not well-formed.
    bool Parse(const std::string& Name, TXmlHandler& Handler, std::string& Error) {
        if (unzLocateFile(File, Name.c_str(), 0) != UNZ_OK) {
            Error = "the workbook has no part " + Name;
            return false;
        }
        // The declared size is checked before reading, but an archive can declare a false size, so
        // the loop below also counts the bytes it actually unpacks.
        unz_file_info64 Info{};
        if (unzGetCurrentFileInfo64(File, &Info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(File) != UNZ_OK) {
            Error = "the workbook is damaged: " + Name + " cannot be opened";
            return false;
        }
        if (Info.uncompressed_size > MaxTableBytes) {
            unzCloseCurrentFile(File);
            Error = TooLarge(Name);
            return false;
        }
        std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> Parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
        // Capture-free lambdas convert to the plain function pointers that expat takes; they reach
        // the handler through this user-data pointer.
        XML_SetUserData(Parser.get(), &Handler);
        XML_SetElementHandler(
            Parser.get(),
            [](void* Data, const char* Element, const char** Attributes) {
                auto* H = static_cast<TXmlHandler*>(Data);
                if (H->Start)
                    H->Start(LocalName(Element), Attributes);
            },
            [](void* Data, const char* Element) {
                auto* H = static_cast<TXmlHandler*>(Data);
                if (H->End)
                    H->End(LocalName(Element));
            });
        XML_SetCharacterDataHandler(Parser.get(), [](void* Data, const char* Text, int Length) {
            auto* H = static_cast<TXmlHandler*>(Data);
            if (H->Text)
                H->Text(Text, Length);
        });
        std::vector<char> Buffer(Chunk);
        std::size_t Total = 0;
        while (true) {
            // A negative count is a minizip error; zero means the part has been read to its end.
            const int Read = unzReadCurrentFile(File, Buffer.data(), static_cast<unsigned>(Chunk));
            if (Read < 0) {
                unzCloseCurrentFile(File);
                Error = "the workbook is damaged or cut short (" + Name + " cannot be unpacked)";
                return false;
            }
            Total += static_cast<std::size_t>(Read);
            if (Total > MaxTableBytes) {
                unzCloseCurrentFile(File);
                Error = TooLarge(Name);
                return false;
            }
            // The last call passes zero bytes with the final flag set, so expat reports elements
            // left open at the end of the part; the loop stops only after that call.
            if (XML_Parse(Parser.get(), Buffer.data(), Read, Read == 0) == XML_STATUS_ERROR) {
                unzCloseCurrentFile(File);
                Error = "the workbook is damaged: " + Name + " line " +
                        std::to_string(XML_GetCurrentLineNumber(Parser.get())) + ": " +
                        XML_ErrorString(XML_GetErrorCode(Parser.get()));
                return false;
            }
            if (Read == 0)
                break;
        }
        // Closing is where minizip compares the checksum of what was read, so a part that parsed
        // can still fail here.
        if (unzCloseCurrentFile(File) != UNZ_OK) {
            Error = "the workbook is damaged (" + Name + " fails its check sum)";
            return false;
        }
        return true;
    }

private:
    static std::string TooLarge(const std::string& Name) {
        return Name + " is larger than 16 MiB unpacked; the limit for a table is 16 MiB";
    }
    unzFile File;
};

/// "BC12" -> column 54 (0-based), row 12; false for anything else.
bool CellReference(const char* Text, std::size_t& Column, int& Row) {
    // Letters are read in bijective base 26: "BC" gives 2*26+3 = 55, which is column 54 once made
    // 0-based. Only upper-case letters count, and more than 16384 columns are refused.
    std::size_t Col = 0;
    const char* P = Text;
    while (*P >= 'A' && *P <= 'Z') {
        Col = Col * 26 + static_cast<std::size_t>(*P - 'A' + 1);
        if (Col > 16384)
            return false;
        ++P;
    }
    // No letters ("12") or no digits ("B") means the text is not a reference.
    if (P == Text || *P == '\0')
        return false;
    long R = 0;
    for (; *P != '\0'; ++P) {
        // Any character after the letters that is not a digit, such as "$", rejects the whole
        // reference.
        if (*P < '0' || *P > '9' || R > 1048576)
            return false;
        R = R * 10 + (*P - '0');
    }
    Column = Col - 1;
    Row = static_cast<int>(R);
    // Row 0 ("A0") is refused, but Column and Row have already been written, so a caller must not
    // keep them on false.
    return R > 0;
}

/// Whether a number format shows a date or a time.
bool IsDateFormat(int Id, const std::string& Code) {
    // These are the built-in date and time ids of the standard. Any other id below 164 counts as
    // not a date, whatever code the workbook gives it.
    if ((Id >= 14 && Id <= 22) || (Id >= 45 && Id <= 47))
        return true;
    if (Id < 164)
        return false;
    // For a custom format, a date or time letter outside quotes and outside [...] decides.
    // "yyyy-mm-dd" is a date at its first "y", and "[h]:mm" is a date at its "m". "[Red]0.00" and
    // "0\"h\"" are not dates, because their letters are in brackets or quotes.
    bool Quoted = false;
    int Bracket = 0;
    for (char C : Code) {
        if (C == '"')
            Quoted = !Quoted;
        else if (!Quoted && C == '[')
            ++Bracket;
        else if (!Quoted && C == ']')
            Bracket = std::max(0, Bracket - 1);
        else if (!Quoted && Bracket == 0 && std::strchr("dmyhsDMYHS", C) != nullptr)
            return true;
    }
    return false;
}

// Relationship targets are relative to xl/, where the workbook part lives, unless they start with
// "/", which means the archive root. So "worksheets/s.xml" and "/xl/worksheets/s.xml" both become
// "xl/worksheets/s.xml".
std::string JoinPath(const std::string& Target) {
    if (!Target.empty() && Target.front() == '/')
        return Target.substr(1);
    std::string Path = "xl/" + Target;
    // "xl/../x" does not occur in practice; "./" does.
    for (std::size_t At; (At = Path.find("/./")) != std::string::npos;)
        Path.erase(At, 2);
    return Path;
}

} // namespace

bool LooksLikeZip(const std::string& FirstBytes) {
    // Compares the bytes with the signature that opens a zip local file header; an .xlsx workbook
    // is a zip archive.
    return FirstBytes.size() >= 4 && FirstBytes.compare(0, 4, "PK\x03\x04") == 0;
}

TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table) {
    return ReadXlsxSheet(Path, Table, TXlsxSheetChoice{});
}

TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table,
                               const TXlsxSheetChoice& Choice) {
    // Reset first, so a failed read leaves at most the chosen sheet's name in the table.
    Table = TTable{};
    TTableReadResult Result;
    std::error_code Code;
    // The archive's own size is checked before anything is unpacked; TZip::Parse limits each part
    // again, because a small archive can unpack large.
    const auto Size = std::filesystem::file_size(Path, Code);
    if (Code) {
        Result.Error = "cannot read the file: " + Code.message();
        return Result;
    }
    if (Size > MaxTableBytes) {
        Result.Error = "the file is larger than 16 MiB";
        return Result;
    }
    TZip Zip(Path);
    if (!Zip.Ok()) {
        Result.Error = "not an .xlsx workbook: the file is no zip archive, or it is damaged or "
                       "cut short";
        return Result;
    }
    if (!Zip.Has("xl/workbook.xml")) {
        Result.Error = "not an .xlsx workbook: the zip archive holds no xl/workbook.xml";
        return Result;
    }

    // The sheets and where they are.
    std::vector<std::pair<std::string, std::string>> Sheets; // name, relationship id
    TXmlHandler Book;
    // Sheets keep the workbook's order. The r:id attribute is found as "id" because its prefix is
    // dropped.
    Book.Start = [&](const std::string& Element, const char** A) {
        if (Element != "sheet")
            return;
        const char* Name = Attribute(A, "name");
        const char* Id = Attribute(A, "id");
        Sheets.emplace_back(Name ? Name : "", Id ? Id : "");
    };
    if (!Zip.Parse("xl/workbook.xml", Book, Result.Error))
        return Result;
    if (Sheets.empty()) {
        Result.Error = "the workbook has no sheet";
        return Result;
    }
    std::map<std::string, std::string> Targets;
    TXmlHandler Rels;
    // Maps each relationship id to its target path; a Relationship missing either attribute is
    // skipped.
    Rels.Start = [&](const std::string& Element, const char** A) {
        const char* Id = Attribute(A, "Id");
        const char* Target = Attribute(A, "Target");
        if (Element == "Relationship" && Id && Target)
            Targets[Id] = Target;
    };
    if (!Zip.Parse("xl/_rels/workbook.xml.rels", Rels, Result.Error))
        return Result;
    // Every sheet name is handed back before the choice is checked, so the caller gets the names
    // even when the named sheet is missing.
    if (Choice.SheetNames != nullptr)
        for (const auto& S : Sheets)
            Choice.SheetNames->push_back(S.first);
    // A sheet named in Sheet must exist; a Preferred sheet that is absent falls back to the first
    // sheet.
    const std::string& Wanted = Choice.Sheet.empty() ? Choice.Preferred : Choice.Sheet;
    auto Chosen = std::find_if(Sheets.begin(), Sheets.end(),
                               [&](const auto& S) { return S.first == Wanted; });
    if (Chosen == Sheets.end() && !Choice.Sheet.empty()) {
        Result.Error = "the workbook has no sheet \"" + Choice.Sheet + "\"";
        return Result;
    }
    if (Chosen == Sheets.end())
        Chosen = Sheets.begin();
    const auto Target = Targets.find(Chosen->second);
    if (Target == Targets.end()) {
        Result.Error = "the workbook does not say where sheet \"" + Chosen->first + "\" is";
        return Result;
    }
    Table.Name = Chosen->first;

    // Shared strings, and the styles that show dates.
    std::vector<std::string> Strings;
    // Both parts are optional: without shared strings every "s" cell is unreadable, and without
    // styles no cell counts as a date.
    if (Zip.Has("xl/sharedStrings.xml")) {
        std::string Current;
        int Depth = 0; // inside <t> not within <rPh>
        bool Phonetic = false;
        TXmlHandler Sst;
        // Each <si> yields one string, and its position is the index that "s" cells use. Rich text
        // spreads a string over several <t> runs, which are joined; text inside <rPh> phonetic
        // runs is left out.
        Sst.Start = [&](const std::string& E, const char**) {
            if (E == "si")
                Current.clear();
            else if (E == "rPh")
                Phonetic = true;
            else if (E == "t" && !Phonetic)
                ++Depth;
        };
        Sst.End = [&](const std::string& E) {
            if (E == "si")
                Strings.push_back(Current);
            else if (E == "rPh")
                Phonetic = false;
            else if (E == "t" && Depth > 0)
                --Depth;
        };
        Sst.Text = [&](const char* T, int N) {
            if (Depth > 0)
                Current.append(T, static_cast<std::size_t>(N));
        };
        if (!Zip.Parse("xl/sharedStrings.xml", Sst, Result.Error))
            return Result;
    }
    std::vector<bool> DateStyles;
    if (Zip.Has("xl/styles.xml")) {
        // Relies on numFmt codes being collected before cellXfs is reached, as the schema places
        // numFmts first. Looking up an id with no code yields an empty code, which matters only
        // for ids 164 and up.
        std::map<int, std::string> Formats;
        bool InCellXfs = false;
        TXmlHandler Styles;
        Styles.Start = [&](const std::string& E, const char** A) {
            if (E == "numFmt") {
                const char* Id = Attribute(A, "numFmtId");
                const char* Code = Attribute(A, "formatCode");
                if (Id && Code)
                    Formats[std::atoi(Id)] = Code;
            } else if (E == "cellXfs") {
                InCellXfs = true;
            } else if (E == "xf" && InCellXfs) {
                const char* Id = Attribute(A, "numFmtId");
                const int FormatId = Id ? std::atoi(Id) : 0;
                DateStyles.push_back(IsDateFormat(FormatId, Formats[FormatId]));
            }
        };
        Styles.End = [&](const std::string& E) {
            if (E == "cellXfs")
                InCellXfs = false;
        };
        if (!Zip.Parse("xl/styles.xml", Styles, Result.Error))
            return Result;
    }

    // The sheet, one cell at a time.
    std::map<int, std::vector<TTableCell>> Rows;
    std::string Type, Value, Inline;
    bool HasValue = false, HasFormula = false, DateStyle = false, InCell = false;
    // Points at Value inside <v> and at Inline inside an inline string's <t>, and is nullptr
    // elsewhere, so the text of <f> and other elements is dropped.
    std::string* TextTarget = nullptr;
    std::size_t Column = 0;
    int Row = 0, NextRow = 1;
    std::size_t NextColumn = 0;
    std::string SheetError;
    TXmlHandler Sheet;
    Sheet.Start = [&](const std::string& E, const char** A) {
        if (E == "row") {
            const char* R = Attribute(A, "r");
            // A row without an r attribute follows the previous row; the first row defaults to 1.
            Row = R ? std::atoi(R) : NextRow;
            NextRow = Row + 1;
            NextColumn = 0;
        } else if (E == "c") {
            InCell = true;
            const char* Ref = Attribute(A, "r");
            int RefRow = Row;
            // Only the column is taken from the reference; the row always comes from the enclosing
            // <row>. A missing or unreadable reference places the cell right after the previous
            // cell, or in the first column at the start of a row.
            if (Ref == nullptr || !CellReference(Ref, Column, RefRow))
                Column = NextColumn;
            NextColumn = Column + 1;
            const char* T = Attribute(A, "t");
            Type = T ? T : "n";
            const char* S = Attribute(A, "s");
            const std::size_t Style = S ? static_cast<std::size_t>(std::atoi(S)) : 0;
            // A style index beyond cellXfs, or a workbook without styles, means the cell is not a
            // date.
            DateStyle = Style < DateStyles.size() && DateStyles[Style];
            Value.clear();
            Inline.clear();
            HasValue = HasFormula = false;
        } else if (InCell && E == "v") {
            HasValue = true;
            TextTarget = &Value;
        } else if (InCell && E == "f") {
            HasFormula = true;
        } else if (InCell && E == "t") {
            HasValue = true;
            TextTarget = &Inline;
        }
    };
    Sheet.Text = [&](const char* T, int N) {
        if (TextTarget != nullptr)
            TextTarget->append(T, static_cast<std::size_t>(N));
    };
    Sheet.End = [&](const std::string& E) {
        if (E == "v" || E == "t") {
            TextTarget = nullptr;
            return;
        }
        if (E != "c")
            return;
        InCell = false;
        TTableCell Cell;
        // A cell with neither a value nor a formula (only a style) stores nothing. A formula whose
        // result was never saved stays unreadable, because formulas are not evaluated here.
        if (!HasValue) {
            if (HasFormula)
                Cell = TTableCell::Unreadable("a formula without a stored value");
            else
                return;
        } else if (Type == "s") {
            char* End = nullptr;
            // "-1" wraps to a huge index and is refused, like any index past the end of the shared
            // strings.
            const unsigned long Index = std::strtoul(Value.c_str(), &End, 10);
            if (End == Value.c_str() || Index >= Strings.size())
                Cell = TTableCell::Unreadable("a text the workbook does not hold");
            else
                Cell = TTableCell::OfText(Strings[Index]);
        } else if (Type == "inlineStr") {
            Cell = TTableCell::OfText(Inline);
        } else if (Type == "str") {
            Cell = TTableCell::OfText(Value);
        } else if (Type == "b") {
            Cell.Kind = TTableCell::TKind::Boolean;
            Cell.Number = Value == "1" ? 1 : 0;
            Cell.Text = Value;
        } else if (Type == "e") {
            Cell = TTableCell::Unreadable("an error value (" + Value + ")");
        } else if (Type == "d") {
            // A "d" cell holds ISO 8601 text; with DatesAsNumbers it is kept as that text, not
            // converted.
            Cell = Choice.DatesAsNumbers
                       ? TTableCell::OfText(Value)
                       : TTableCell::Unreadable("a date (" + Value + "), not a number");
        } else if (Type == "n") {
            char* End = nullptr;
            const double Number = std::strtod(Value.c_str(), &End);
            // The whole value must parse, so "" and "12abc" are refused.
            if (End == Value.c_str() || *End != '\0')
                Cell =
                    TTableCell::Unreadable("a number the workbook does not hold (" + Value + ")");
            else if (DateStyle && Choice.DatesAsNumbers) {
                Cell = TTableCell::OfNumber(Number, Value);
                Cell.Date = true;
            } else if (DateStyle)
                Cell = TTableCell::Unreadable("a date or time, not a number");
            else
                Cell = TTableCell::OfNumber(Number, Value);
        } else {
            Cell = TTableCell::Unreadable("a cell of an unknown kind (" + Type + ")");
        }
        if (Cell.Kind == TTableCell::TKind::Empty)
            return;
        std::vector<TTableCell>& Cells = Rows[Row];
        // Columns skipped before this cell are filled with default cells, and a later cell with
        // the same row and column overwrites an earlier one.
        if (Cells.size() <= Column)
            Cells.resize(Column + 1);
        Cells[Column] = std::move(Cell);
    };
    // The sheet part is found through its relationship target rather than by an assumed file name.
    if (!Zip.Parse(JoinPath(Target->second), Sheet, Result.Error))
        return Result;

    // With NoHeader every stored row is data; otherwise the lowest-numbered row that has a stored
    // cell is the header, wherever it sits in the sheet.
    bool HeaderDone = Choice.NoHeader;
    for (auto& [Number, Cells] : Rows) {
        if (!HeaderDone) {
            for (const TTableCell& C : Cells)
                Table.Header.push_back(C.Kind == TTableCell::TKind::Number ? C.Text : C.Text);
            HeaderDone = true;
            continue;
        }
        Table.Rows.push_back(std::move(Cells));
        // Each data row keeps its row number in the sheet, so it can be traced back to that row.
        Table.RowNumbers.push_back(Number);
    }
    // A sheet with no stored cell has no header, and under NoHeader a sheet with no rows counts as
    // empty as well.
    if (!HeaderDone || (Choice.NoHeader && Table.Rows.empty())) {
        Result.Error = "the sheet \"" + Table.Name + "\" is empty: it has no header row";
        return Result;
    }
    Result.Ok = true;
    return Result;
}

} // namespace dravent
