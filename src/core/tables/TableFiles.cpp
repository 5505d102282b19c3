/*
 * Maps a format name to a table format and sends reading and writing to the workbook or CSV code.
 * ReadTableFile reads the file once, within MaxTableBytes, and picks the reader from the first
 * bytes rather than the name. WriteTableFile writes either a workbook of all sheets or CSV text
 * through WriteFileAtomically.
 */
#include "tables/TableFiles.h"

#include "tables/CsvTable.h"
#include "tables/XlsxReader.h"
#include "tables/XlsxWriter.h"
#include "util/AtomicFile.h"

#include <algorithm>
#include <cctype>

namespace dravent {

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
    // Set first, so a workbook or a failed read reports false.
    DecimalComma = false;
    // The file is looked at before it is opened (a pipe or device is never read) and read
    // once, whole: both readers work on those bytes.
    std::string Bytes;
    std::string Reason;
    if (!ReadRegularFile(Path, MaxTableBytes, Bytes, &Reason)) {
        Table = TTable{};
        TTableReadResult Result;
        Result.Error = Reason;
        return Result;
    }
    // substr takes fewer bytes from a shorter file without failing.
    if (LooksLikeZip(Bytes.substr(0, 4)))
        return ReadXlsxBytes(Bytes, Table);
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
    // CSV holds one sheet, so only the first is written and any others are left out.
    return WriteFileAtomically(Path, CsvTable::Write(Sheets.front(), DecimalComma), &Reason);
}

} // namespace dravent
