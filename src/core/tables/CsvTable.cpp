/*
 * Reads and writes delimited text tables. Read decodes the bytes, picks the separator from the
 * first record and walks the text once. The EndField and EndRecord lambdas share that walk's
 * state, and every size check goes through one TTableBudget. Write builds each field with Field,
 * which adds the "'" that UnprotectedText later removes. WriteTabSeparated and WriteHtmlTable
 * serialise the same TTable for the clipboard without that protection.
 */
#include "tables/CsvTable.h"

#include "tables/TableLimits.h"

#include "util/TextCodec.h"

#include <algorithm>
#include <array>

namespace dravent::CsvTable {

namespace {

// Checks only the range of each lead byte and that enough bytes of the form 10xxxxxx follow. A
// lone "\xE9" fails because no continuation bytes come after it.
bool IsValidUtf8(std::string_view Text) {
    std::size_t i = 0;
    while (i < Text.size()) {
        const auto B = static_cast<unsigned char>(Text[i]);
        int Follow = 0;
        if (B < 0x80)
            Follow = 0;
        else if (B >= 0xC2 && B <= 0xDF)
            Follow = 1;
        else if (B >= 0xE0 && B <= 0xEF)
            Follow = 2;
        else if (B >= 0xF0 && B <= 0xF4)
            Follow = 3;
        else
            return false;
        if (i + Follow >= Text.size() && Follow > 0)
            return false;
        for (int k = 1; k <= Follow; ++k)
            if ((static_cast<unsigned char>(Text[i + k]) & 0xC0) != 0x80)
                return false;
        i += Follow + 1;
    }
    return true;
}

/// The separator the first record uses most (outside quotes); "," when it uses none.
char DetectSeparator(std::string_view Text) {
    // Each quote mark toggles the quoted state, so a doubled "" leaves it unchanged and separators
    // inside quotes are not counted. On a tie, max_element keeps the earlier candidate, so ","
    // wins over ";" and ";" over tab. For example, "a;b;c,d" gives ';' (2 against 1).
    std::array<std::size_t, 3> Counts{};
    constexpr std::array<char, 3> Candidates{',', ';', '\t'};
    bool Quoted = false;
    for (char C : Text) {
        if (C == '"')
            Quoted = !Quoted;
        else if (!Quoted && (C == '\n' || C == '\r'))
            break;
        else if (!Quoted)
            for (std::size_t k = 0; k < Candidates.size(); ++k)
                if (C == Candidates[k])
                    ++Counts[k];
    }
    const auto Most = std::max_element(Counts.begin(), Counts.end());
    return *Most == 0 ? ',' : Candidates[static_cast<std::size_t>(Most - Counts.begin())];
}

// A row whose fields hold only spaces and tabs counts as blank, just like an empty line.
bool IsBlankRow(const std::vector<std::string>& Fields) {
    return std::all_of(Fields.begin(), Fields.end(), [](const std::string& F) {
        return F.find_first_not_of(" \t") == std::string::npos;
    });
}

bool NeedsProtection(const std::string& Text) {
    return !Text.empty() && (Text.front() == '=' || Text.front() == '+' || Text.front() == '-' ||
                             Text.front() == '@');
}

// Number cells keep their stored "." text, with "," swapped in under DecimalComma, and are never
// quoted. Empty and unreadable cells become empty fields. Only text cells reach the quoting below.
std::string Field(const TTableCell& Cell, char Separator, bool DecimalComma) {
    std::string Text;
    switch (Cell.Kind) {
    case TTableCell::TKind::Empty:
    case TTableCell::TKind::Unreadable:
        return "";
    case TTableCell::TKind::Number:
        Text = Cell.Text;
        if (DecimalComma)
            std::replace(Text.begin(), Text.end(), '.', ',');
        return Text;
    case TTableCell::TKind::Boolean:
        return Cell.Number != 0 ? "Yes" : "No";
    case TTableCell::TKind::Text:
        Text = NeedsProtection(Cell.Text) ? "'" + Cell.Text : Cell.Text;
        break;
    }
    // A field is quoted when it holds a quote, CR, LF or the separator, or when it starts or ends
    // with a space. Inner quotes are doubled, so say "hi" is written "say ""hi""".
    const bool Quote = Text.find_first_of(std::string("\"\r\n") + Separator) != std::string::npos ||
                       (!Text.empty() && (Text.front() == ' ' || Text.back() == ' '));
    if (!Quote)
        return Text;
    std::string Quoted = "\"";
    for (char C : Text) {
        if (C == '"')
            Quoted += '"';
        Quoted += C;
    }
    return Quoted + '"';
}

} // namespace

// The "'" is removed only when what follows needs protection. So "'=A1" gives "=A1", while "'abc"
// and a lone "'" stay as they are.
std::string UnprotectedText(const std::string& Text) {
    if (Text.size() >= 2 && Text.front() == '\'' && NeedsProtection(Text.substr(1)))
        return Text.substr(1);
    return Text;
}

std::string DecodedText(std::string_view Bytes) {
    if (Bytes.substr(0, 3) == "\xEF\xBB\xBF")
        return std::string(Bytes.substr(3));
    if (IsValidUtf8(Bytes))
        return std::string(Bytes);
    return Cp1252ToUtf8(std::string(Bytes));
}

TTableReadResult Read(std::string_view Bytes, TTable& Table, TCsvFormat& Format) {
    // The table is cleared first, so every failing return below leaves it empty.
    Table = TTable{};
    TTableReadResult Result;
    if (Bytes.size() > MaxTableBytes) {
        Result.Error = "the file is larger than 16 MiB";
        return Result;
    }
    const std::string Text = DecodedText(Bytes);

    Format.Separator = DetectSeparator(Text);
    Format.DecimalComma = Format.Separator == ';';
    const char Sep = Format.Separator;

    std::vector<std::string> Fields;
    std::string Current;
    bool Quoted = false;
    bool FieldStarted = false;
    // Line counts physical lines, including those inside quoted fields. RecordLine is the line a
    // record starts on and becomes its row number. QuoteLine records where an unclosed quote
    // opened.
    int Line = 1;
    int RecordLine = 1;
    int QuoteLine = 0;
    bool HeaderDone = false;
    TTableBudget Budget;
    // Ends a field; false once the record has more columns than a table may have.
    auto EndField = [&]() {
        Fields.push_back(std::move(Current));
        Current.clear();
        FieldStarted = false;
        // The column limit is checked as each field ends, so an overlong record is refused at its
        // first extra field.
        return Fields.size() <= MaxTableColumns ||
               Budget.Fail(TooManyTableColumns("line " + std::to_string(RecordLine)));
    };
    auto EndRecord = [&]() {
        if (!EndField())
            return false;
        // Blank rows are dropped before the budget counts them. The first non-blank record becomes
        // the header; later records become rows of text cells, in which an empty field becomes an
        // Empty cell.
        if (!IsBlankRow(Fields)) {
            std::size_t Text = 0;
            for (const std::string& F : Fields)
                Text += F.size();
            if (!Budget.AddRow() || !Budget.Widen(0, Fields.size()) || !Budget.AddText(Text))
                return false;
            if (!HeaderDone) {
                Table.Header = Fields;
                HeaderDone = true;
            } else {
                std::vector<TTableCell> Row;
                Row.reserve(Fields.size());
                for (std::string& F : Fields)
                    Row.push_back(TTableCell::OfText(std::move(F)));
                Table.Rows.push_back(std::move(Row));
                Table.RowNumbers.push_back(RecordLine);
            }
        }
        Fields.clear();
        return true;
    };
    auto Refused = [&]() {
        Result.Error = Budget.Failure();
        Table = TTable{};
        return Result;
    };
    for (std::size_t i = 0; i < Text.size(); ++i) {
        const char C = Text[i];
        // Inside quotes, every character goes into the field, including separators and line
        // breaks. A doubled "" adds one quote, while a lone quote only ends the quoting, so later
        // text still joins the field: "ab"c reads as abc.
        if (Quoted) {
            if (C == '"') {
                if (i + 1 < Text.size() && Text[i + 1] == '"') {
                    Current += '"';
                    ++i;
                } else {
                    Quoted = false;
                }
            } else {
                if (C == '\n')
                    ++Line;
                Current += C;
            }
            continue;
        }
        // A quote opens quoting only as the first character of a field; in a"b the quote is kept
        // as text.
        if (C == '"' && !FieldStarted) {
            Quoted = true;
            FieldStarted = true;
            QuoteLine = Line;
        } else if (C == Sep) {
            if (!EndField())
                return Refused();
        } else if (C == '\r' || C == '\n') {
            // CR LF is one line end, and a lone CR or LF ends the record too.
            if (C == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n')
                ++i;
            if (!EndRecord())
                return Refused();
            ++Line;
            RecordLine = Line;
        } else {
            Current += C;
            FieldStarted = true;
        }
    }
    if (Quoted) {
        Result.Error =
            "a quoted field that begins in line " + std::to_string(QuoteLine) + " is not closed";
        Table = TTable{};
        return Result;
    }
    // Ends a last record that has no line break after it. After a final line break all three are
    // empty, so no extra record is made.
    if ((FieldStarted || !Current.empty() || !Fields.empty()) && !EndRecord())
        return Refused();
    if (!HeaderDone) {
        Result.Error = "the file is empty: it has no header row";
        return Result;
    }
    Result.Ok = true;
    return Result;
}

// Header names go through Field as text cells, so they get the same "'" protection and quoting as
// data. The byte-order mark makes DecodedText take the file as UTF-8 when it is read back.
std::string Write(const TTable& Table, bool DecimalComma) {
    const char Sep = DecimalComma ? ';' : ',';
    std::string Out = "\xEF\xBB\xBF";
    auto Line = [&](const std::vector<std::string>& Fields) {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (i > 0)
                Out += Sep;
            Out += Fields[i];
        }
        Out += "\r\n";
    };
    std::vector<std::string> Fields;
    for (const std::string& H : Table.Header)
        Fields.push_back(Field(TTableCell::OfText(H), Sep, DecimalComma));
    Line(Fields);
    for (const auto& Row : Table.Rows) {
        Fields.clear();
        for (const TTableCell& Cell : Row)
            Fields.push_back(Field(Cell, Sep, DecimalComma));
        Line(Fields);
    }
    return Out;
}

// No quoting or "'" protection is applied. Clean turns tabs and line breaks into spaces, so each
// cell stays one field on one line.
std::string WriteTabSeparated(const TTable& Table) {
    std::string Out;
    auto Clean = [](std::string Text) {
        std::replace_if(
            Text.begin(), Text.end(), [](char C) { return C == '\t' || C == '\r' || C == '\n'; },
            ' ');
        return Text;
    };
    auto Line = [&](const std::vector<std::string>& Fields) {
        for (std::size_t i = 0; i < Fields.size(); ++i) {
            if (i > 0)
                Out += '\t';
            Out += Clean(Fields[i]);
        }
        Out += "\r\n";
    };
    Line(Table.Header);
    for (const auto& Row : Table.Rows) {
        std::vector<std::string> Fields;
        // Number cells give their stored "." text. Unreadable cells, whose Text holds a reason,
        // give an empty field.
        for (const TTableCell& Cell : Row)
            Fields.push_back(Cell.Kind == TTableCell::TKind::Boolean
                                 ? (Cell.Number != 0 ? "Yes" : "No")
                             : Cell.Kind == TTableCell::TKind::Unreadable ? ""
                                                                          : Cell.Text);
        Line(Fields);
    }
    return Out;
}

namespace {

// A CR LF pair becomes one <br>, and so does a lone CR or LF.
std::string HtmlEscaped(const std::string& Text) {
    std::string Out;
    Out.reserve(Text.size());
    for (std::size_t i = 0; i < Text.size(); ++i) {
        switch (const char C = Text[i]) {
        case '&':
            Out += "&amp;";
            break;
        case '<':
            Out += "&lt;";
            break;
        case '>':
            Out += "&gt;";
            break;
        case '"':
            Out += "&quot;";
            break;
        case '\'':
            Out += "&#39;";
            break;
        case '\r':
            if (i + 1 < Text.size() && Text[i + 1] == '\n')
                ++i;
            Out += "<br>";
            break;
        case '\n':
            Out += "<br>";
            break;
        default:
            Out += C;
        }
    }
    return Out;
}

} // namespace

std::string WriteHtmlTable(const TTable& Table) {
    std::string Out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" +
                      HtmlEscaped(Table.Name) +
                      "</title></head><body>\n<table border=\"1\" cellspacing=\"0\" "
                      "cellpadding=\"2\">\n<thead><tr>";
    for (const std::string& H : Table.Header)
        Out += "<th>" + HtmlEscaped(H) + "</th>";
    Out += "</tr></thead>\n<tbody>\n";
    for (const auto& Row : Table.Rows) {
        Out += "<tr>";
        // Rows shorter than the header are padded with empty cells, and longer rows keep all their
        // cells.
        for (std::size_t i = 0; i < std::max(Row.size(), Table.Header.size()); ++i) {
            const TTableCell Cell = i < Row.size() ? Row[i] : TTableCell{};
            switch (Cell.Kind) {
            case TTableCell::TKind::Number:
                Out += "<td align=\"right\">" + HtmlEscaped(Cell.Text) + "</td>";
                break;
            case TTableCell::TKind::Boolean:
                Out += Cell.Number != 0 ? "<td>Yes</td>" : "<td>No</td>";
                break;
            case TTableCell::TKind::Text:
                Out += "<td>" + HtmlEscaped(Cell.Text) + "</td>";
                break;
            // Empty and Unreadable cells are written as empty cells, without the reason an
            // unreadable cell carries.
            default:
                Out += "<td></td>";
            }
        }
        Out += "</tr>\n";
    }
    Out += "</tbody>\n</table>\n</body></html>\n";
    return Out;
}

} // namespace dravent::CsvTable
