/*
 * Reads one sheet of an .xlsx workbook held in memory into a TTable. A minizip archive is opened
 * over the bytes through TMemoryFile, and TZip::Parse feeds each XML part to expat in 64 KiB
 * pieces, handing element starts, ends and text to the lambdas of a TXmlHandler. The parts are
 * read in a fixed order: workbook.xml for the list of sheets, its relationships for where each
 * sheet lies, the shared strings, the styles, then the chosen sheet, whose cells are counted
 * against a TTableBudget as they arrive. Cells are gathered per row in sparse form and laid out
 * densely only at the end, when the lowest-numbered row that holds a cell becomes the header
 * unless NoHeader is set.
 */
#include "tables/XlsxReader.h"

#include "tables/TableLimits.h"
#include "util/AtomicFile.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"

#include <expat.h>
#include <minizip/unzip.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace dravent {

namespace {

// Bytes unpacked by each read; each read is one piece handed to expat.
constexpr std::size_t Chunk = 64 * 1024;

// The parser is created without namespace processing, so a prefixed name such as "r:id" arrives
// whole and comes out as "id"; a name without a colon is returned as it is.
std::string LocalName(const char* Name) {
    const char* Colon = std::strrchr(Name, ':');
    return Colon != nullptr ? Colon + 1 : Name;
}

// Expat gives the attributes as a null-terminated array of name, value pairs. The first pair whose
// local name matches wins, so asking for "id" finds "r:id". Null when there is no such attribute.
const char* Attribute(const char** Attributes, const char* Wanted) {
    for (int i = 0; Attributes[i] != nullptr; i += 2)
        if (LocalName(Attributes[i]) == Wanted)
            return Attributes[i + 1];
    return nullptr;
}

/// Calls of one XML part: element starts and ends and the text between. A call that sets
/// `Stop` ends the reading of the part with that error.
struct TXmlHandler {
    std::function<void(const std::string&, const char**)> Start;
    std::function<void(const std::string&)> End;
    std::function<void(const char*, int)> Text;
    // Empty while reading goes on. Once it is set, the expat callbacks in TZip::Parse call none of
    // the three functions again, and Parse returns it as the error after the current piece.
    std::string Stop;
};

/// The bytes of a workbook as minizip's file: the file is read once, checked, and held.
struct TMemoryFile {
    // The workbook's bytes, owned by the caller; they must outlive the TZip that reads them.
    const std::string* Bytes = nullptr;
    ZPOS64_T Position = 0;
};

// Builds minizip's table of file calls over a TMemoryFile. The opaque pointer is the TMemoryFile,
// and the open call returns that same pointer as the stream, so every later call gets it back. A
// write reports 0 bytes written.
zlib_filefunc64_def MemoryFileCalls(TMemoryFile& File) {
    zlib_filefunc64_def Calls{};
    Calls.opaque = &File;
    Calls.zopen64_file = [](voidpf Opaque, const void*, int) -> voidpf {
        static_cast<TMemoryFile*>(Opaque)->Position = 0;
        return Opaque;
    };
    Calls.zread_file = [](voidpf, voidpf Stream, void* Buffer, uLong Size) -> uLong {
        auto* F = static_cast<TMemoryFile*>(Stream);
        // Bytes left after Position, or 0 when Position is at or past the end, so the copy never
        // runs beyond the buffer.
        const ZPOS64_T Left = F->Bytes->size() - std::min<ZPOS64_T>(F->Position, F->Bytes->size());
        const auto Count = static_cast<uLong>(std::min<ZPOS64_T>(Left, Size));
        std::memcpy(Buffer, F->Bytes->data() + F->Position, Count);
        F->Position += Count;
        return Count;
    };
    Calls.zwrite_file = [](voidpf, voidpf, const void*, uLong) -> uLong { return 0; };
    Calls.ztell64_file = [](voidpf, voidpf Stream) -> ZPOS64_T {
        return static_cast<TMemoryFile*>(Stream)->Position;
    };
    Calls.zseek64_file = [](voidpf, voidpf Stream, ZPOS64_T Offset, int Origin) -> long {
        auto* F = static_cast<TMemoryFile*>(Stream);
        ZPOS64_T Base = 0;
        if (Origin == ZLIB_FILEFUNC_SEEK_CUR)
            Base = F->Position;
        else if (Origin == ZLIB_FILEFUNC_SEEK_END)
            Base = F->Bytes->size();
        else if (Origin != ZLIB_FILEFUNC_SEEK_SET)
            return -1;
        // An unknown origin and any target past the end give -1. The end itself is allowed: offset
        // 0 from the end of 100 bytes gives position 100.
        if (Offset > F->Bytes->size() || Base + Offset > F->Bytes->size())
            return -1;
        F->Position = Base + Offset;
        return 0;
    };
    Calls.zclose_file = [](voidpf, voidpf) -> int { return 0; };
    Calls.zerror_file = [](voidpf, voidpf) -> int { return 0; };
    return Calls;
}

class TZip {
public:
    // Memory is a member, and copying is deleted, because the call table keeps a pointer to it for
    // as long as the archive is open. The name passed in is only handed to the open call, which
    // ignores it; a failed open leaves File null, which Ok reports.
    explicit TZip(const std::string& Bytes) : Memory{&Bytes} {
        zlib_filefunc64_def Calls = MemoryFileCalls(Memory);
        File = unzOpen2_64("workbook", &Calls);
    }
    ~TZip() {
        if (File != nullptr)
            unzClose(File);
    }
    TZip(const TZip&) = delete;
    TZip& operator=(const TZip&) = delete;

    bool Ok() const { return File != nullptr; }
    // Locating an entry also makes it minizip's current entry.
    bool Has(const std::string& Name) { return unzLocateFile(File, Name.c_str(), 0) == UNZ_OK; }

    /// Parses part `Name` as XML, piece by piece. False with `Error` when the part is
    /// missing, too large, damaged or not well-formed.
    bool Parse(const std::string& Name, TXmlHandler& Handler, std::string& Error) {
        if (unzLocateFile(File, Name.c_str(), 0) != UNZ_OK) {
            Error = "the workbook has no part " + Name;
            return false;
        }
        unz_file_info64 Info{};
        if (unzGetCurrentFileInfo64(File, &Info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzOpenCurrentFile(File) != UNZ_OK) {
            Error = "the workbook is damaged: " + Name + " cannot be opened";
            return false;
        }
        // The size stated in the entry is checked before any byte is unpacked. It comes from the
        // archive itself, so the bytes actually unpacked are counted in the loop as well.
        if (Info.uncompressed_size > MaxTableBytes) {
            unzCloseCurrentFile(File);
            Error = TooLarge(Name);
            return false;
        }
        // The unique_ptr frees the parser on every return below.
        std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> Parser(XML_ParserCreate(nullptr),
                                                                       XML_ParserFree);
        XML_SetUserData(Parser.get(), &Handler);
        // Once Stop is set, the callbacks pass nothing more to the handler, so nothing after the
        // first error changes the caller's state, even for the rest of a piece expat is still
        // working through.
        XML_SetElementHandler(
            Parser.get(),
            [](void* Data, const char* Element, const char** Attributes) {
                auto* H = static_cast<TXmlHandler*>(Data);
                if (H->Start && H->Stop.empty())
                    H->Start(LocalName(Element), Attributes);
            },
            [](void* Data, const char* Element) {
                auto* H = static_cast<TXmlHandler*>(Data);
                if (H->End && H->Stop.empty())
                    H->End(LocalName(Element));
            });
        XML_SetCharacterDataHandler(Parser.get(), [](void* Data, const char* Text, int Length) {
            auto* H = static_cast<TXmlHandler*>(Data);
            if (H->Text && H->Stop.empty())
                H->Text(Text, Length);
        });
        std::vector<char> Buffer(Chunk);
        std::size_t Total = 0;
        while (true) {
            // A negative count is an unpacking error; 0 is the end of the entry.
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
            // The call with Read == 0 is the final one, telling expat the document ends so that it
            // can report an element left open.
            const bool Parsed =
                XML_Parse(Parser.get(), Buffer.data(), Read, Read == 0) != XML_STATUS_ERROR;
            // Stop is checked before the parser's status, so the handler's own message wins over a
            // parse error in the same piece.
            if (!Handler.Stop.empty()) {
                unzCloseCurrentFile(File);
                Error = Handler.Stop;
                return false;
            }
            if (!Parsed) {
                unzCloseCurrentFile(File);
                Error = "the workbook is damaged: " + Name + " line " +
                        std::to_string(XML_GetCurrentLineNumber(Parser.get())) + ": " +
                        XML_ErrorString(XML_GetErrorCode(Parser.get()));
                return false;
            }
            if (Read == 0)
                break;
        }
        // Closing after the whole entry was read is where minizip compares the check sum, so a
        // failure here means the unpacked bytes do not match it.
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
    TMemoryFile Memory;
    unzFile File = nullptr;
};

/// "BC12" -> column 54 (0-based), row 12; false for anything else.
bool CellReference(const char* Text, std::size_t& Column, int& Row) {
    std::size_t Col = 0;
    const char* P = Text;
    // Letters A to Z build a base-26 number with A = 1, and a column above 16384 fails at once.
    // Digits must follow to the end. Any other character, no letters, no digits, or row 0 gives
    // false.
    while (*P >= 'A' && *P <= 'Z') {
        Col = Col * 26 + static_cast<std::size_t>(*P - 'A' + 1);
        if (Col > 16384)
            return false;
        ++P;
    }
    if (P == Text || *P == '\0')
        return false;
    long R = 0;
    for (; *P != '\0'; ++P) {
        // R is checked before each digit is added, so it stays below 10^8 and fits the int it
        // becomes.
        if (*P < '0' || *P > '9' || R > 1048576)
            return false;
        R = R * 10 + (*P - '0');
    }
    // Made 0-based only here: "BC12" gives Col 2 * 26 + 3 = 55, so Column is 54.
    Column = Col - 1;
    Row = static_cast<int>(R);
    return R > 0;
}

/// Whether a number format shows a date or a time.
bool IsDateFormat(int Id, const std::string& Code) {
    // Built-in ids 14 to 22 and 45 to 47 are date and time formats. Other ids below 164 count as
    // no date without looking at the code. From 164 up, the code decides: a d, m, y, h or s
    // outside double quotes and square brackets means a date. So "yyyy-mm-dd" is a date, while
    // "[Red]0.00" and 0" days" are not.
    if ((Id >= 14 && Id <= 22) || (Id >= 45 && Id <= 47))
        return true;
    if (Id < 164)
        return false;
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

// Sheet targets are relative to xl/, and a leading slash means the archive root.
// "worksheets/sheet1.xml" and "/xl/worksheets/sheet1.xml" both give "xl/worksheets/sheet1.xml".
// Each "/./" loses its "/.", so "xl/./a" becomes "xl/a".
std::string JoinPath(const std::string& Target) {
    if (!Target.empty() && Target.front() == '/')
        return Target.substr(1);
    std::string Path = "xl/" + Target;
    // "xl/../x" does not occur in practice; "./" does.
    for (std::size_t At; (At = Path.find("/./")) != std::string::npos;)
        Path.erase(At, 2);
    return Path;
}

/// "XFD" for column 16383 (0-based).
std::string ColumnName(std::size_t Column) {
    std::string Name;
    for (std::size_t N = Column + 1; N > 0; N = (N - 1) / 26)
        Name.insert(Name.begin(), static_cast<char>('A' + (N - 1) % 26));
    return Name;
}

/// A value quoted in a message: at most 40 characters.
std::string Quoted(const std::string& Value) {
    // Counts UTF-8 characters, not bytes, so a cut never splits a character.
    return Utf8Length(Value) > 40 ? Utf8Cut(Value, 40) + "..." : Value;
}

/// The last row a sheet can have.
constexpr long long LastSheetRow = 1048576;

/// A cell as the sheet is read: a shared text stays an index into the workbook's string
/// table until the table is built, so that a text used by many cells is held once.
struct TSheetCell {
    // 0-based, from the cell's reference or its place after the previous cell.
    std::size_t Column = 0;
    // npos unless the cell is a shared text. Then it is the index into the string table, and
    // Cell.Text stays empty until the table is built.
    std::size_t Shared = std::string::npos;
    TTableCell Cell;
};

} // namespace

bool LooksLikeZip(const std::string& FirstBytes) {
    // An archive begins with the local file header signature "PK\3\4"; fewer than 4 bytes give
    // false.
    return FirstBytes.size() >= 4 && FirstBytes.compare(0, 4, "PK\x03\x04") == 0;
}

TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table) {
    return ReadXlsxSheet(Path, Table, TXlsxSheetChoice{});
}

TTableReadResult ReadXlsxSheet(const std::string& Path, TTable& Table,
                               const TXlsxSheetChoice& Choice) {
    // The table is reset first, so a failed read leaves it empty rather than holding earlier
    // contents.
    Table = TTable{};
    std::string Bytes;
    std::string Reason;
    // The file is read whole but no further than MaxTableBytes, and the reason it was refused
    // becomes the error.
    if (!ReadRegularFile(Path, MaxTableBytes, Bytes, &Reason)) {
        TTableReadResult Result;
        Result.Error = Reason;
        return Result;
    }
    return ReadXlsxBytes(Bytes, Table, Choice);
}

TTableReadResult ReadXlsxBytes(const std::string& Bytes, TTable& Table,
                               const TXlsxSheetChoice& Choice) {
    Table = TTable{};
    TTableReadResult Result;
    // Bytes given directly are held to the same bound as a file.
    if (Bytes.size() > MaxTableBytes) {
        Result.Error = "the file is larger than 16 MiB";
        return Result;
    }
    TZip Zip(Bytes);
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
    // Sheets keep the workbook's order. A missing name or id becomes an empty string, and an empty
    // id finds no target below.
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
    // Maps each relationship id to its target; a later duplicate id replaces the earlier one.
    Rels.Start = [&](const std::string& Element, const char** A) {
        const char* Id = Attribute(A, "Id");
        const char* Target = Attribute(A, "Target");
        if (Element == "Relationship" && Id && Target)
            Targets[Id] = Target;
    };
    if (!Zip.Parse("xl/_rels/workbook.xml.rels", Rels, Result.Error))
        return Result;
    // The names are handed out before the choice is checked, so a caller sees them even when the
    // wanted sheet is missing.
    if (Choice.SheetNames != nullptr)
        for (const auto& S : Sheets)
            Choice.SheetNames->push_back(S.first);
    // An explicit Sheet must exist. Without one, the Preferred name is tried, and the first sheet
    // is taken if it is not there.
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
        Result.Error = "the workbook does not say where sheet \"" + Quoted(Chosen->first) + "\" is";
        return Result;
    }
    // Set before the remaining parts are read, so an error from one of them leaves the table with
    // this name.
    Table.Name = Chosen->first;

    // Shared strings, and the styles that show dates.
    std::vector<std::string> Strings;
    // Without this part, Strings stays empty and every "s" cell becomes unreadable.
    if (Zip.Has("xl/sharedStrings.xml")) {
        std::string Current;
        int Depth = 0; // inside <t> not within <rPh>
        bool Phonetic = false;
        TXmlHandler Sst;
        // Each <si> gives one entry in order, so an "s" cell's index finds it. The text of every
        // <t> inside it is joined, so rich runs form one text, while text inside a phonetic <rPh>
        // is left out.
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
    // Entry i says whether cell style i, the i-th xf within cellXfs, shows a date.
    std::vector<bool> DateStyles;
    if (Zip.Has("xl/styles.xml")) {
        std::map<long long, std::string> Formats;
        bool InCellXfs = false;
        TXmlHandler Styles;
        // A missing numFmtId means format 0. One that is no whole number becomes -1, which never
        // counts as a date.
        const auto FormatId = [](const char* Id) {
            return Id != nullptr ? ParseWholeNumber(Id).value_or(-1) : 0;
        };
        Styles.Start = [&](const std::string& E, const char** A) {
            // A custom format must come before the cellXfs that use it, since each xf is judged as
            // soon as it is read.
            if (E == "numFmt") {
                const char* Id = Attribute(A, "numFmtId");
                const char* Code = Attribute(A, "formatCode");
                if (Id && Code)
                    Formats[FormatId(Id)] = Code;
            } else if (E == "cellXfs") {
                InCellXfs = true;
            } else if (E == "xf" && InCellXfs) {
                const long long Id = FormatId(Attribute(A, "numFmtId"));
                const auto Found = Formats.find(Id);
                // The id is range-checked before the cast to int. Id 14 is a date whatever the
                // code; id 170 with code "0.00" is not.
                DateStyles.push_back(Id >= 0 && Id <= 100000 &&
                                     IsDateFormat(static_cast<int>(Id), Found != Formats.end()
                                                                            ? Found->second
                                                                            : std::string()));
            }
        };
        Styles.End = [&](const std::string& E) {
            if (E == "cellXfs")
                InCellXfs = false;
        };
        if (!Zip.Parse("xl/styles.xml", Styles, Result.Error))
            return Result;
    }

    // The sheet, one cell at a time, within the table's limits.
    std::map<long long, std::vector<TSheetCell>> Rows;
    std::map<long long, std::size_t> Widths;
    TTableBudget Budget(Choice.MaxRows, Choice.MaxCells);
    // State of the cell being read. The callbacks share it because expat delivers one cell over
    // several calls.
    std::string Type, Value, Inline;
    bool HasValue = false, HasFormula = false, DateStyle = false, InCell = false;
    // Where character data goes: Value inside <v>, Inline inside <t>, nowhere otherwise. Formula
    // text in <f> and whitespace between elements are therefore dropped.
    std::string* TextTarget = nullptr;
    std::size_t Column = 0;
    // A row without r is the one after the previous row. A cell without r, or with one
    // CellReference refuses, is the one after the previous cell. The row part of a cell's
    // reference is not used; the cell belongs to the enclosing row.
    long long Row = 0, NextRow = 1;
    std::size_t NextColumn = 0;
    TXmlHandler Sheet;
    Sheet.Start = [&](const std::string& E, const char** A) {
        if (E == "row") {
            const char* R = Attribute(A, "r");
            const std::optional<long long> Number =
                R != nullptr ? ParseWholeNumber(R) : std::optional<long long>(NextRow);
            if (!Number || *Number < 1 || *Number > LastSheetRow) {
                Sheet.Stop = "the sheet names row \"" + Quoted(R ? R : std::to_string(NextRow)) +
                             "\"; rows are numbered from 1 to " + std::to_string(LastSheetRow);
                return;
            }
            Row = *Number;
            NextRow = Row + 1;
            NextColumn = 0;
        } else if (E == "c") {
            InCell = true;
            const char* Ref = Attribute(A, "r");
            int RefRow = 0;
            if (Ref == nullptr || !CellReference(Ref, Column, RefRow))
                Column = NextColumn;
            NextColumn = Column + 1;
            const char* T = Attribute(A, "t");
            Type = T ? T : "n";
            const char* S = Attribute(A, "s");
            // A missing style is style 0. A bad one becomes -1, and an index beyond the styles
            // read counts as no date.
            const long long Style = S ? ParseWholeNumber(S).value_or(-1) : 0;
            DateStyle = Style >= 0 && static_cast<unsigned long long>(Style) < DateStyles.size() &&
                        DateStyles[static_cast<std::size_t>(Style)];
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
        // Ending <v> or <t> only stops collecting text; the cell is judged when </c> arrives.
        if (E == "v" || E == "t") {
            TextTarget = nullptr;
            return;
        }
        if (E != "c")
            return;
        InCell = false;
        TSheetCell Read;
        Read.Column = Column;
        TTableCell& Cell = Read.Cell;
        // A cell with neither a value nor a formula, such as one that only carries a style, is not
        // held.
        if (!HasValue) {
            if (HasFormula)
                Cell = TTableCell::Unreadable("a formula without a stored value");
            else
                return;
        } else if (Type == "s") {
            const std::optional<long long> Index = ParseWholeNumber(Value);
            if (!Index || *Index < 0 || static_cast<unsigned long long>(*Index) >= Strings.size())
                Cell = TTableCell::Unreadable("a text the workbook does not hold");
            else if (Strings[static_cast<std::size_t>(*Index)].empty())
                return;
            else {
                Read.Shared = static_cast<std::size_t>(*Index);
                Cell.Kind = TTableCell::TKind::Text;
            }
        } else if (Type == "inlineStr") {
            Cell = TTableCell::OfText(Inline);
        } else if (Type == "str") {
            Cell = TTableCell::OfText(Value);
        } else if (Type == "b") {
            // "1" is true and anything else is false; the text keeps what was stored.
            Cell.Kind = TTableCell::TKind::Boolean;
            Cell.Number = Value == "1" ? 1 : 0;
            Cell.Text = Value;
        } else if (Type == "e") {
            Cell = TTableCell::Unreadable("an error value (" + Quoted(Value) + ")");
        } else if (Type == "d") {
            // With DatesAsNumbers, a "d" cell keeps its stored text as a text cell, not a day
            // count.
            Cell = Choice.DatesAsNumbers
                       ? TTableCell::OfText(Value)
                       : TTableCell::Unreadable("a date (" + Quoted(Value) + "), not a number");
        } else if (Type == "n") {
            // A plain decimal number: no "nan", "inf" or hexadecimal.
            const std::optional<double> Number = ParsePlainNumber(Value);
            if (!Number)
                Cell = TTableCell::Unreadable("not a plain decimal number (" + Quoted(Value) + ")");
            else if (DateStyle && Choice.DatesAsNumbers) {
                Cell = TTableCell::OfNumber(*Number, Value);
                Cell.Date = true;
            } else if (DateStyle)
                Cell = TTableCell::Unreadable("a date or time, not a number");
            else
                Cell = TTableCell::OfNumber(*Number, Value);
        } else {
            Cell = TTableCell::Unreadable("a cell of an unknown kind (" + Quoted(Type) + ")");
        }
        // A cell whose kind comes out empty is not held.
        if (Cell.Kind == TTableCell::TKind::Empty)
            return;
        // The column limit is checked per cell before the budget, so the message names the cell:
        // column index 1024 gives "column AMK, row 3" for a cell in row 3.
        if (Column >= MaxTableColumns) {
            Budget.Fail(TooManyTableColumns("column " + ColumnName(Column) + ", row " +
                                            std::to_string(Row)));
            Sheet.Stop = Budget.Failure();
            return;
        }
        // Gives the row's width so far, or 0 with NewRow true for the row's first held cell, so
        // each row is counted once.
        auto [Width, NewRow] = Widths.try_emplace(Row, 0);
        // A shared text counts at its full length for each cell that uses it, matching the copy
        // made per cell when the table is built.
        const std::size_t Text =
            Read.Shared != std::string::npos ? Strings[Read.Shared].size() : Cell.Text.size();
        // Widen adds only growth: cells at columns 2 and then 0 call Widen(0, 3), adding 3, and
        // then Widen(3, 1), adding 0.
        if ((NewRow && !Budget.AddRow()) || !Budget.Widen(Width->second, Column + 1) ||
            !Budget.AddText(Text)) {
            Sheet.Stop = Budget.Failure();
            return;
        }
        Width->second = std::max(Width->second, Column + 1);
        // A later cell at an already used column is stored too, and replaces the earlier one when
        // the row is laid out.
        Rows[Row].push_back(std::move(Read));
    };
    if (!Zip.Parse(JoinPath(Target->second), Sheet, Result.Error))
        return Result;

    // The table: every row as wide as its last cell; a shared text is copied now, once per
    // cell that uses it, within the text limit counted above.
    bool HeaderDone = Choice.NoHeader;
    // Rows is ordered by row number, so the header is the lowest-numbered row that holds a cell,
    // wherever it lies. Row numbers with no cells leave no gap; RowNumbers keeps each data row's
    // sheet number.
    for (auto& [Number, Cells] : Rows) {
        // Gaps between cells stay default cells.
        std::vector<TTableCell> Dense(Widths[Number]);
        for (TSheetCell& C : Cells) {
            if (C.Shared != std::string::npos)
                C.Cell.Text = Strings[C.Shared];
            Dense[C.Column] = std::move(C.Cell);
        }
        // Each row's sparse cells are freed as soon as it is laid out, so the sheet is not held
        // twice.
        Cells.clear();
        Cells.shrink_to_fit();
        if (!HeaderDone) {
            for (const TTableCell& C : Dense)
                Table.Header.push_back(C.Text);
            HeaderDone = true;
            continue;
        }
        Table.Rows.push_back(std::move(Dense));
        // Every row number is at most LastSheetRow, so it fits the int.
        Table.RowNumbers.push_back(static_cast<int>(Number));
    }
    // An error when no row held a cell, or, with NoHeader, when no data row came of it. A sheet
    // holding only a header row is accepted.
    if (!HeaderDone || (Choice.NoHeader && Table.Rows.empty())) {
        Result.Error = "the sheet \"" + Quoted(Table.Name) + "\" is empty: it has no header row";
        return Result;
    }
    Result.Ok = true;
    return Result;
}

} // namespace dravent
