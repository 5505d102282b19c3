#include "CliRun.h"

#include "support/ZipArchive.h"
#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& Path) {
    return "'" + Path.string() + "'";
}

/// Runs the program in a bounded address space (not under the address sanitizer, which
/// reserves far more) and with a time limit: a file that made it take memory without bound
/// or wait forever fails here instead of taking the machine down.
TCliRun RunBounded(const std::string& Arguments) {
#if defined(_WIN32)
    const std::string Bounds; // no prlimit or timeout there: the test runs unbounded
#elif defined(__SANITIZE_ADDRESS__)
    const std::string Bounds = "timeout 120 env";
#else
    const std::string Bounds = "prlimit --as=1500000000 -- timeout 120 env";
#endif
    return RunCli(Arguments, Bounds);
}

std::string InlineCell(const std::string& Ref, const std::string& Text) {
    return "<c r=\"" + Ref + "\" t=\"inlineStr\"><is><t>" + Text + "</t></is></c>";
}

/// A header row and a second row naming a system of 20 HP whose full-load current is
/// `Current` as the workbook stores a number.
std::string OneSystemWithCurrent(const std::string& Current) {
    return "<row r=\"1\">" + InlineCell("A1", "System Name") +
           InlineCell("B1", "Motor Power (HP)") + InlineCell("C1", "Full-Load Current (A)") +
           "</row><row r=\"2\">" + InlineCell("A2", "Fan") +
           "<c r=\"B2\"><v>20</v></c><c r=\"C2\"><v>" + Current + "</v></c></row>";
}

std::string HeaderRow() {
    return "<row r=\"1\">" + InlineCell("A1", "System Name") + "</row>";
}

/// Rows `First`..`Last`, each with one number in `Column`.
std::string NumberRows(long First, long Last, const std::string& Column) {
    std::string Rows;
    for (long R = First; R <= Last; ++R)
        Rows += "<row r=\"" + std::to_string(R) + "\"><c r=\"" + Column + std::to_string(R) +
                "\"><v>1</v></c></row>";
    return Rows;
}

} // namespace

// Files made to exhaust memory, hang the reader or slip bad values or texts into a project:
// each is refused with a message that says why, nothing is written, and nothing in the
// messages acts on the terminal.
TEST(HostileInputCli, CraftedTablesAreRefusedWithTheirMessageAndNothingIsWritten) {
    const fs::path Dir = CliFolder() / "hostile";
    fs::create_directories(Dir);
    const std::string Csv = "System Name,Motor Power (HP),Full-Load Current (A)\n";
    const struct {
        const char* Name;
        std::function<bool(const fs::path&)> Make;
        std::string Message;
    } Cases[] = {
        {"one 15 MB text in 2000 cells.xlsx",
         [](const fs::path& P) {
             std::string Rows = HeaderRow();
             for (int R = 2; R <= 2001; ++R)
                 Rows += "<row r=\"" + std::to_string(R) + "\"><c r=\"A" + std::to_string(R) +
                         "\" t=\"s\"><v>0</v></c></row>";
             return WriteWorkbook(P.string(), Rows, {std::string(15000000, 'x')});
         },
         "the cells hold more than 16 MiB of text; the limit is 16 MiB"},
        {"200000 rows in column XFD.xlsx",
         [](const fs::path& P) { return WriteWorkbook(P.string(), NumberRows(1, 200000, "XFD")); },
         "the table has data beyond column 1024 (column XFD, row 1); the limit is 1024 columns"},
        {"20000 rows.xlsx",
         [](const fs::path& P) {
             return WriteWorkbook(P.string(), HeaderRow() + NumberRows(2, 20000, "A"));
         },
         "the table has more than 10000 rows with data; the limit is 10000 rows"},
        {"600 rows to column 1024.xlsx",
         [](const fs::path& P) {
             return WriteWorkbook(P.string(), HeaderRow() + NumberRows(2, 600, "AMJ"));
         },
         "the table has more than 500000 cells (each row counted to its last cell)"},
        {"row 2147483647.xlsx",
         [](const fs::path& P) {
             return WriteWorkbook(P.string(), HeaderRow() + "<row r=\"2147483647\">" +
                                                  InlineCell("A2", "Fan") + "</row>");
         },
         "the sheet names row \"2147483647\"; rows are numbered from 1 to 1048576"},
        {"nan.xlsx",
         [](const fs::path& P) { return WriteWorkbook(P.string(), OneSystemWithCurrent("nan")); },
         "Row 2 (Fan), Full-Load Current (A): not a plain decimal number (nan)"},
        {"inf.xlsx",
         [](const fs::path& P) { return WriteWorkbook(P.string(), OneSystemWithCurrent("inf")); },
         "Row 2 (Fan), Full-Load Current (A): not a plain decimal number (inf)"},
        {"hex.xlsx",
         [](const fs::path& P) { return WriteWorkbook(P.string(), OneSystemWithCurrent("0x1E")); },
         "Row 2 (Fan), Full-Load Current (A): not a plain decimal number (0x1E)"},
        {"nan.csv",
         [&](const fs::path& P) { return WriteFileAtomically(P.string(), Csv + "Fan,20,nan\n"); },
         "Row 2 (Fan), Full-Load Current (A), \"nan\": not a number"},
        {"long name.csv",
         [&](const fs::path& P) {
             return WriteFileAtomically(P.string(), Csv + std::string(46, 'N') + ",20,\n");
         },
         "is 46 characters long; the editor and the project file take at most 45"},
        {"escape in name.csv",
         [&](const fs::path& P) {
             return WriteFileAtomically(P.string(), Csv + "Fan \x1b[2J\x1b]0;owned\x07,20,\n");
         },
         "Row 2, System Name, \"Fan ?[2J?]0;owned?\": holds the control character U+001B"},
        {"2000 columns.csv",
         [](const fs::path& P) {
             return WriteFileAtomically(P.string(), std::string(1999, ',') + "\n");
         },
         "the table has data beyond column 1024 (line 1); the limit is 1024 columns"},
#ifndef _WIN32 // a pipe is no file in a folder there
        {"pipe.csv", [](const fs::path& P) { return ::mkfifo(P.c_str(), 0600) == 0; },
         "not a regular file"},
#endif
    };
    for (const auto& Case : Cases) {
        const fs::path Table = Dir / Case.Name;
        const fs::path Out = Dir / "out.ODVProj";
        ASSERT_TRUE(Case.Make(Table)) << Case.Name;
        const TCliRun R = RunBounded("import " + Quoted(Table) + " --out " + Quoted(Out));
        EXPECT_EQ(R.Exit, 1) << Case.Name << "\n" << R.Err;
        EXPECT_NE(R.Err.find(Case.Message), std::string::npos) << Case.Name << "\n" << R.Err;
        EXPECT_EQ(R.Err.find('\x1b'), std::string::npos) << Case.Name;
        EXPECT_FALSE(fs::exists(Out)) << Case.Name;
    }
}
