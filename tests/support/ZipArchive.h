/*
 * Builds zip files for tests. WriteZipArchive stores each named part through minizip, deflated at
 * level 9. WriteWorkbook assembles the parts of a one-sheet spreadsheet workbook and passes them
 * to WriteZipArchive. Both return false on failure instead of throwing.
 */
#pragma once

#include <minizip/zip.h>

#include <string>
#include <utility>
#include <vector>

namespace dravent::test {

/// Writes a zip archive of `Parts` (name, bytes), deflated; false when it cannot.
inline bool WriteZipArchive(const std::string& Path,
                            const std::vector<std::pair<std::string, std::string>>& Parts) {
    zipFile Zip = zipOpen64(Path.c_str(), APPEND_STATUS_CREATE);
    if (Zip == nullptr)
        return false;
    bool Ok = true;
    for (const auto& [Name, Bytes] : Parts) {
        zip_fileinfo Info{};
        // After the first failure, short-circuiting skips every later minizip call for the
        // remaining parts, while the loop still runs to the end. The last argument asks for zip64
        // only for a part larger than 0xFFFFFFFF bytes.
        Ok =
            Ok &&
            zipOpenNewFileInZip64(Zip, Name.c_str(), &Info, nullptr, 0, nullptr, 0, nullptr,
                                  Z_DEFLATED, 9, Bytes.size() > 0xFFFFFFFFu ? 1 : 0) == ZIP_OK &&
            zipWriteInFileInZip(Zip, Bytes.data(), static_cast<unsigned>(Bytes.size())) == ZIP_OK &&
            zipCloseFileInZip(Zip) == ZIP_OK;
    }
    // zipClose runs even after a failed part, so the handle is always released, and it runs before
    // Ok is tested.
    return zipClose(Zip, nullptr) == ZIP_OK && Ok;
}

/// A workbook of one sheet "Systems": the sheet's XML between <sheetData> and </sheetData>
/// and the shared strings, each as the text of one <si>.
inline bool WriteWorkbook(const std::string& Path, const std::string& SheetData,
                          const std::vector<std::string>& SharedStrings = {}) {
    const std::string Main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string Rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The workbook names its one sheet through relationship rId1, and the rels part resolves rId1
    // to worksheets/sheet1.xml.
    std::vector<std::pair<std::string, std::string>> Parts = {
        {"xl/workbook.xml", "<workbook xmlns=\"" + Main + "\" xmlns:r=\"" + Rel +
                                "\"><sheets><sheet name=\"Systems\" sheetId=\"1\" "
                                "r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"" + Main + "\"><sheetData>" + SheetData + "</sheetData></worksheet>"},
    };
    if (!SharedStrings.empty()) {
        std::string Sst = "<sst xmlns=\"" + Main + "\">";
        // Each string goes inside <t> exactly as given, without escaping, so characters special in
        // XML must already be escaped by the caller.
        for (const std::string& S : SharedStrings)
            Sst += "<si><t>" + S + "</t></si>";
        Parts.emplace_back("xl/sharedStrings.xml", Sst + "</sst>");
    }
    return WriteZipArchive(Path, Parts);
}

} // namespace dravent::test
