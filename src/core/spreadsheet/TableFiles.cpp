/*
 * Reads and writes table files as CSV or .xlsx. A read picks the format from the file's first
 * bytes, not its name, and only the CSV path can report a decimal comma. A write follows the
 * format asked for.
 */
#include "spreadsheet/TableFiles.h"

#include "spreadsheet/CsvTable.h"
#include "spreadsheet/XlsxReader.h"
#include "spreadsheet/XlsxWriter.h"
#include "util/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>

namespace dravent {

// Case-insensitive, so "CSV" and "Xlsx" match; any other name gives no format.
std::optional<TTableFormat> TableFormatNamed(const std::string& Name) {
    std::string Lower = Name;
    std::transform(Lower.begin(), Lower.end(), Lower.begin(),
                   [](unsigned char C) { return static_cast<char>(std::tolower(C)); });
    if (Lower == "csv")
        return TTableFormat::Csv;
    if (Lower == "xlsx")
        return TTableFormat::Xlsx;
    return std::nullopt;
}

TTableReadResult ReadTableFile(const std::string& Path, TTable& Table, bool& DecimalComma) {
    // Cleared first, so an .xlsx read, which never sets it, does not leave a stale true.
    DecimalComma = false;
    std::string Start(4, '\0');
    {
        std::ifstream In(Path, std::ios::binary);
        In.read(Start.data(), 4);
        // With fewer than four bytes read (a short file, or one that cannot be opened), the file
        // is not taken for a zip, and the CSV read then reports any failure.
        Start.resize(static_cast<std::size_t>(std::max<std::streamsize>(0, In.gcount())));
    }
    if (LooksLikeZip(Start))
        return ReadXlsxSheet(Path, Table);
    std::string Bytes;
    std::string Reason;
    if (!ReadRegularFile(Path, MaxTableBytes, Bytes, &Reason)) {
        TTableReadResult Result;
        Result.Error = Reason;
        return Result;
    }
    CsvTable::TCsvFormat Format;
    TTableReadResult Result = CsvTable::Read(Bytes, Table, Format);
    DecimalComma = Format.DecimalComma;
    return Result;
}

bool WriteTableFile(const std::string& Path, TTableFormat Format, const std::vector<TTable>& Sheets,
                    bool DecimalComma, std::string& Reason) {
    if (Sheets.empty()) {
        Reason = "nothing to write";
        return false;
    }
    if (Format == TTableFormat::Xlsx)
        return WriteXlsxWorkbook(Path, Sheets, Reason);
    // CSV holds one sheet, so only the first sheet is written.
    return WriteFileAtomically(Path, CsvTable::Write(Sheets.front(), DecimalComma), &Reason);
}

} // namespace dravent
