/*
 * Turns a text table or a read workbook table into rows of TLogCell behind the TLogRowSource
 * interface, and reads numbers from cells. The text source chooses a separator once, then each
 * Next parses one record, skipping blank ones, and reports the line the record began on; a quoted
 * field may run over several lines. The table source copies cells, marking dates, and takes row
 * numbers from the table. ParseLogNumber turns a cell into a finite number, accepting a decimal
 * comma only when asked.
 */
#include "dutylog/LogRows.h"

#include <array>
#include <charconv>
#include <cmath>

namespace dravent {

namespace {

/// Lines looked at to choose the separator.
constexpr int SeparatorLines = 50;

// Counts, over the first 50 lines and outside quotes, how many lines hold each candidate; the one
// in the most lines wins, a tie going to the earlier candidate (tab, then ";", then ","), and ','
// when none occurs. Three lines with ";" and three with decimal commas give ";".
char ChooseSeparator(std::string_view Text) {
    constexpr std::array<char, 3> Candidates{'\t', ';', ','};
    std::array<int, 3> Lines{};
    std::array<bool, 3> InLine{};
    bool Quoted = false;
    int LineCount = 0;
    auto EndLine = [&]() {
        for (std::size_t k = 0; k < Candidates.size(); ++k) {
            Lines[k] += InLine[k] ? 1 : 0;
            InLine[k] = false;
        }
        ++LineCount;
    };
    for (std::size_t i = 0; i < Text.size() && LineCount < SeparatorLines; ++i) {
        const char C = Text[i];
        if (C == '"')
            Quoted = !Quoted;
        else if (!Quoted && C == '\n')
            EndLine();
        else if (!Quoted)
            for (std::size_t k = 0; k < Candidates.size(); ++k)
                InLine[k] = InLine[k] || C == Candidates[k];
    }
    // Counts a last line that has no trailing newline.
    EndLine();
    std::size_t Best = 0;
    for (std::size_t k = 1; k < Candidates.size(); ++k)
        if (Lines[k] > Lines[Best])
            Best = k;
    return Lines[Best] == 0 ? ',' : Candidates[Best];
}

class TTextRowSource final : public TLogRowSource {
public:
    explicit TTextRowSource(std::string_view Text) : Text(Text), Separator(ChooseSeparator(Text)) {}

    // Returns false at the end of the text, or when a record cannot be read, with Error then set.
    bool Next(std::vector<TLogCell>& Row, int& RowNumber) override {
        while (At < Text.size()) {
            std::size_t Count = 0;
            bool Blank = true;
            RowNumber = Line;
            if (!Record(Row, Count, Blank))
                return false;
            if (!Blank) {
                // Row is reused between calls, so cells left from a longer earlier row are
                // dropped.
                Row.resize(Count);
                return true;
            }
        }
        return false;
    }
    double Progress() const override {
        return Text.empty() ? 1.0 : static_cast<double>(At) / static_cast<double>(Text.size());
    }
    // With a separator other than ",", a comma in a cell can be a decimal mark.
    bool DecimalComma() const override { return Separator != ','; }
    const std::string& Error() const override { return Problem; }

private:
    // Resets the cell to empty text while keeping its string's storage.
    TLogCell& Field(std::vector<TLogCell>& Row, std::size_t Index) {
        if (Row.size() <= Index)
            Row.resize(Index + 1);
        TLogCell& Cell = Row[Index];
        Cell.Kind = TLogCell::TKind::Text;
        Cell.Text.clear();
        return Cell;
    }

    /// One record from `At`: its fields into `Row` (re-using the cells' storage).
    bool Record(std::vector<TLogCell>& Row, std::size_t& Count, bool& Blank) {
        TLogCell* Cell = &Field(Row, Count++);
        while (At < Text.size()) {
            const char C = Text[At];
            // A quote opens a quoted field only when the field so far is blank; a quote in
            // mid-field is kept as text, and spaces before the opening quote are dropped.
            if (C == '"' && Cell->Text.find_first_not_of(" \t") == std::string::npos) {
                const int QuoteLine = Line;
                Cell->Text.clear();
                ++At;
                while (true) {
                    if (At >= Text.size()) {
                        Problem =
                            "row " + std::to_string(QuoteLine) + ": a quoted field is not closed";
                        return false;
                    }
                    const char Q = Text[At++];
                    if (Q == '"') {
                        // A doubled quote inside a quoted field stands for one quote.
                        if (At < Text.size() && Text[At] == '"') {
                            Cell->Text += '"';
                            ++At;
                            continue;
                        }
                        break;
                    }
                    // Newlines inside quotes still advance Line, so later records keep their true
                    // row numbers.
                    if (Q == '\n')
                        ++Line;
                    Cell->Text += Q;
                }
                // A quoted field, even "", makes the record non-blank.
                Blank = false;
                continue;
            }
            ++At;
            if (C == Separator) {
                Cell = &Field(Row, Count++);
            } else if (C == '\n') {
                ++Line;
                return true;
            } else if (C != '\r') {
                Cell->Text += C;
                if (C != ' ' && C != '\t')
                    Blank = false;
            }
        }
        // The text ending without a newline ends the last record.
        return true;
    }

    std::string_view Text;
    char Separator;
    std::size_t At = 0;
    int Line = 1;
    std::string Problem;
};

class TTableRowSource final : public TLogRowSource {
public:
    explicit TTableRowSource(const TTable& Table) : Table(Table) {}

    // Number cells become Date or Number cells by their date flag; cells of other kinds become
    // empty text; a row with nothing but blank text is skipped.
    bool Next(std::vector<TLogCell>& Row, int& RowNumber) override {
        while (At < Table.Rows.size()) {
            const auto& Cells = Table.Rows[At];
            RowNumber = Table.RowNumbers[At];
            ++At;
            Row.assign(Cells.size(), TLogCell{});
            bool Blank = true;
            for (std::size_t c = 0; c < Cells.size(); ++c) {
                const TTableCell& From = Cells[c];
                TLogCell& To = Row[c];
                To.Text = From.Text;
                if (From.Kind == TTableCell::TKind::Number) {
                    To.Kind = From.Date ? TLogCell::TKind::Date : TLogCell::TKind::Number;
                    To.Number = From.Number;
                } else if (From.Kind != TTableCell::TKind::Text) {
                    To.Text.clear();
                }
                if (To.Kind != TLogCell::TKind::Text ||
                    To.Text.find_first_not_of(" \t") != std::string::npos)
                    Blank = false;
            }
            if (!Blank)
                return true;
        }
        return false;
    }
    double Progress() const override {
        return Table.Rows.empty()
                   ? 1.0
                   : static_cast<double>(At) / static_cast<double>(Table.Rows.size());
    }
    // Workbook numbers arrive as numbers, so a comma in a text cell is never a decimal mark.
    bool DecimalComma() const override { return false; }
    const std::string& Error() const override { return NoProblem; }

private:
    const TTable& Table;
    std::size_t At = 0;
    std::string NoProblem;
};

} // namespace

std::unique_ptr<TLogRowSource> MakeTextRowSource(std::string_view Text) {
    return std::make_unique<TTextRowSource>(Text);
}

std::unique_ptr<TLogRowSource> MakeTableRowSource(const TTable& Table) {
    return std::make_unique<TTableRowSource>(Table);
}

// Date cells are not numbers, so a date column is never taken as values. Text is trimmed of spaces
// and tabs, may start with "+", and must fit 40 characters; a comma becomes "." only with
// DecimalComma, else the cell is no number: "1,5" reads 1.5 after a ";" separator and not at all
// after ",". "1.234,5" fails because two points remain.
std::optional<double> ParseLogNumber(const TLogCell& Cell, bool DecimalComma) {
    if (Cell.Kind == TLogCell::TKind::Number)
        return Cell.Number;
    if (Cell.Kind != TLogCell::TKind::Text)
        return std::nullopt;
    std::string_view Text = Cell.Text;
    while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t'))
        Text.remove_prefix(1);
    while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t'))
        Text.remove_suffix(1);
    if (!Text.empty() && Text.front() == '+')
        Text.remove_prefix(1);
    if (Text.empty() || Text.size() > 40)
        return std::nullopt;
    // A fixed buffer, because the comma is replaced in a copy and std::from_chars needs no
    // terminator.
    std::array<char, 40> Buffer{};
    for (std::size_t i = 0; i < Text.size(); ++i) {
        char C = Text[i];
        if (C == ',') {
            if (!DecimalComma)
                return std::nullopt;
            C = '.';
        }
        Buffer[i] = C;
    }
    double Value = 0;
    const char* End = Buffer.data() + Text.size();
    const auto [Ptr, Code] = std::from_chars(Buffer.data(), End, Value);
    // The whole text must be consumed, so "12 kW" is rejected, and infinities are refused.
    if (Code != std::errc() || Ptr != End || !std::isfinite(Value))
        return std::nullopt;
    return Value;
}

} // namespace dravent
