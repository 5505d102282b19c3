/*
 * Writes tables as the sheets of an .xlsx workbook with libxlsxwriter. WriteXlsxWorkbook makes a
 * private temporary folder, builds a TWorkbook there and adds one sheet per table with AddSheet.
 * Close then makes the library write the file, whose bytes are read back and written to the target
 * path atomically. Each sheet has its header in bold on a frozen first row, and column widths
 * estimated from the cells' texts.
 */
#include "tables/XlsxWriter.h"

#include "util/AtomicFile.h"
#include "util/TemporaryFolder.h"
#include "util/TextCodec.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

namespace dravent {

namespace {

// The widest estimated column, in character widths; a width the table gives itself is not capped.
constexpr double MaxWidth = 60;

/// A number format with `Decimals` decimals: "0", "0.0", "0.00", ...
std::string NumberFormat(int Decimals) {
    // 0 or fewer decimals give "0"; 3 give "0.000".
    return Decimals <= 0 ? "0" : "0." + std::string(static_cast<std::size_t>(Decimals), '0');
}

// Estimated width in characters. For a number it is the digits of its whole part plus the point
// and the decimals: -12.5 with 2 decimals gives 3 + 3 = 6. Text counts UTF-8 characters, and any
// other kind gives 5.
double TextWidth(const TTableCell& Cell) {
    switch (Cell.Kind) {
    case TTableCell::TKind::Number:
        // Shown with the format's decimals, not all the digits.
        return static_cast<double>(std::to_string(static_cast<long long>(Cell.Number)).size()) +
               (Cell.Decimals > 0 ? Cell.Decimals + 1 : 0);
    case TTableCell::TKind::Text:
        return static_cast<double>(Utf8Length(Cell.Text));
    default:
        return 5;
    }
}

class TWorkbook {
public:
    TWorkbook(const std::string& Path, const std::string& TemporaryFolder) {
        lxw_workbook_options Options{};
        // The library holds the whole workbook in memory rather than writing rows as they come.
        Options.constant_memory = LXW_FALSE;
        // The library's own scratch files go to the private folder too.
        Options.tmpdir = const_cast<char*>(TemporaryFolder.c_str());
        Book = workbook_new_opt(Path.c_str(), &Options);
        if (Book == nullptr)
            return;
        // One bold, wrapping, top-aligned format shared by every header cell.
        Bold = workbook_add_format(Book);
        format_set_bold(Bold);
        format_set_text_wrap(Bold);
        format_set_align(Bold, LXW_ALIGN_VERTICAL_TOP);
    }
    ~TWorkbook() {
        if (Book != nullptr)
            workbook_close(Book);
    }
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    bool Ok() const { return Book != nullptr; }

    // One format per count of decimals, made the first time it is needed and reused for every
    // later cell and sheet.
    lxw_format* Numbers(int Decimals) {
        auto Found = Formats.find(Decimals);
        if (Found != Formats.end())
            return Found->second;
        lxw_format* F = workbook_add_format(Book);
        format_set_num_format(F, NumberFormat(Decimals).c_str());
        return Formats[Decimals] = F;
    }

    bool AddSheet(const TTable& Sheet, std::string& Reason) {
        lxw_worksheet* W = workbook_add_worksheet(Book, Sheet.Name.c_str());
        if (W == nullptr) {
            Reason = "cannot add the sheet \"" + Sheet.Name + "\"";
            return false;
        }
        // Widths start at 8. A header counts half its length + 2, since it may wrap: a
        // 20-character header gives 12.
        std::vector<double> Widths(Sheet.Header.size(), 8);
        for (std::size_t c = 0; c < Sheet.Header.size(); ++c) {
            worksheet_write_string(W, 0, static_cast<lxw_col_t>(c), Sheet.Header[c].c_str(), Bold);
            // A header may wrap onto two lines.
            Widths[c] =
                std::max(Widths[c], static_cast<double>(Utf8Length(Sheet.Header[c])) / 2 + 2);
        }
        for (std::size_t r = 0; r < Sheet.Rows.size(); ++r) {
            // Data rows begin at sheet row 1, below the header.
            const auto Row = static_cast<lxw_row_t>(r + 1);
            for (std::size_t c = 0; c < Sheet.Rows[r].size(); ++c) {
                const TTableCell& Cell = Sheet.Rows[r][c];
                const auto Col = static_cast<lxw_col_t>(c);
                lxw_error Error = LXW_NO_ERROR;
                // Empty and unreadable cells write nothing and stay blank.
                switch (Cell.Kind) {
                case TTableCell::TKind::Number:
                    Error = worksheet_write_number(W, Row, Col, Cell.Number,
                                                   Cell.Decimals >= 0 ? Numbers(Cell.Decimals)
                                                                      : nullptr);
                    break;
                case TTableCell::TKind::Text:
                    Error = worksheet_write_string(W, Row, Col, Cell.Text.c_str(), nullptr);
                    break;
                case TTableCell::TKind::Boolean:
                    Error = worksheet_write_boolean(W, Row, Col, Cell.Number != 0, nullptr);
                    break;
                default:
                    break;
                }
                if (Error != LXW_NO_ERROR) {
                    Reason = std::string("cannot write a cell: ") + lxw_strerror(Error);
                    return false;
                }
                // Only columns that have a header get a width.
                if (c < Widths.size())
                    Widths[c] = std::max(Widths[c], TextWidth(Cell) + 2);
            }
        }
        for (std::size_t c = 0; c < Widths.size(); ++c) {
            // A width given by the table wins and is not capped; otherwise the estimate is used,
            // at most 60.
            const double Width =
                c < Sheet.Widths.size() ? Sheet.Widths[c] : std::min(Widths[c], MaxWidth);
            worksheet_set_column(W, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), Width,
                                 nullptr);
        }
        // Keeps the header row in view while scrolling.
        worksheet_freeze_panes(W, 1, 0);
        return true;
    }

    /// Writes the file; the workbook is gone afterwards.
    bool Close(std::string& Reason) {
        // Book is nulled right after, so the destructor does not close it a second time.
        const lxw_error Error = workbook_close(Book);
        Book = nullptr;
        if (Error != LXW_NO_ERROR) {
            Reason = std::string("cannot write the workbook: ") + lxw_strerror(Error);
            return false;
        }
        return true;
    }

private:
    lxw_workbook* Book = nullptr;
    lxw_format* Bold = nullptr;
    std::map<int, lxw_format*> Formats;
};

} // namespace

bool WriteXlsxWorkbook(const std::string& Path, const std::vector<TTable>& Sheets,
                       std::string& Reason) {
    // The library writes the workbook to a file it opens by name: that name lies in a folder
    // of this program's own, where nobody else can put anything. The bytes are then put in
    // the target's place whole.
    const TPrivateTemporaryFolder Folder("dravent-xlsx");
    if (!Folder.Made()) {
        Reason = Folder.Reason();
        return false;
    }
    const std::string Temporary = Folder.Path() + "/workbook.xlsx";
    // The library writes under LibraryPath, and the file is read back under Path.
    const std::string LibraryTemporary = Folder.LibraryPath() + "/workbook.xlsx";
    bool Ok = false;
    {
        // The block ends the TWorkbook before the file is read back.
        TWorkbook Book(LibraryTemporary, Folder.LibraryPath());
        if (!Book.Ok()) {
            Reason = "cannot start the workbook";
        } else {
            Ok = true;
            for (const TTable& Sheet : Sheets)
                if (!Book.AddSheet(Sheet, Reason)) {
                    Ok = false;
                    break;
                }
            // Close runs even after a sheet failed, so the library finishes, and a failing Close
            // replaces the earlier reason.
            Ok = Book.Close(Reason) && Ok;
        }
    }
    std::string Bytes;
    if (Ok && !ReadWholeFile(Temporary, Bytes)) {
        Reason = "cannot read the workbook back";
        Ok = false;
    }
    // The bytes replace the target whole, and only when everything before succeeded.
    return Ok && WriteFileAtomically(Path, Bytes, &Reason);
}

} // namespace dravent
