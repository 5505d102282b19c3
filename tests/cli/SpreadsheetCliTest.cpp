/*
 * Checks the spreadsheet commands end to end: export then import round trips, refusal of bad or
 * oversized workbooks, and the output of template, import and summary. CheckRoundTrip exports a
 * project and imports the table back into that same project. It then compares each appended system
 * with its source, both as file text through SystemItems and as results JSON through
 * SystemResults. Projects come from the examples, from a single-system example switched to
 * multi-system, and from RandomProject. RandomProject writes a randomly filled file and passes it
 * through the program's save, so every value is in the writer's form before export. All files go
 * under CliFolder(), and Quoted wraps every path in single quotes before it reaches the shell.
 */
#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

// Single quotes keep paths with spaces as one shell argument.
std::string Quoted(const fs::path& Path) {
    return "'" + Path.string() + "'";
}

// A failed read is ignored and gives empty text, for example for a missing file.
std::string ReadText(const fs::path& Path) {
    std::string Bytes;
    ReadWholeFile(Path.string(), Bytes);
    return Bytes;
}

/// The system items of a project file, each as its lines.
std::vector<std::string> SystemItems(const fs::path& Path) {
    const std::string Text = ReadText(Path);
    std::vector<std::string> Items;
    // Each item runs from its start marker up to, but not including, the end marker, so two items
    // are equal only if every line between them matches.
    const std::string Start = "[SYSTEM ITEM START]\r\n", End = "[SYSTEM ITEM END]";
    for (std::size_t At = Text.find(Start); At != std::string::npos;
         At = Text.find(Start, At + 1)) {
        const std::size_t Stop = Text.find(End, At);
        Items.push_back(Text.substr(At, Stop - At));
    }
    return Items;
}

/// The result objects of `results --json`, each without its number.
std::vector<std::string> SystemResults(const fs::path& Project) {
    const TCliRun R = RunCli("results " + Quoted(Project) + " --json");
    EXPECT_EQ(R.Exit, 0) << R.Err;
    std::vector<std::string> Systems;
    // Results are compared without their numbers, because appended systems get new numbers but
    // must otherwise match their sources.
    const std::regex Number("\\{\"number\":[0-9]+,");
    // Cuts the output before the project object so only the systems array is split. If the marker
    // is absent, the whole output is used.
    const std::string Json = R.Out.substr(0, R.Out.find("],\"project\""));
    // With -1 the iterator yields the text between matches. The first piece comes before the first
    // system and holds no system, so it is skipped.
    std::sregex_token_iterator It(Json.begin(), Json.end(), Number, -1), EndIt;
    for (++It; It != EndIt; ++It) {
        std::string System = It->str();
        // Drops the comma that separates one object from the next, so the last object, which has
        // no comma, compares equal to the others.
        if (!System.empty() && System.back() == ',')
            System.pop_back();
        Systems.push_back(System);
    }
    return Systems;
}

/// A random multi-system project within the editor's rules, saved by the program so that
/// every value has the form the writer gives it.
fs::path RandomProject(std::mt19937& Random, const std::string& Name) {
    auto Int = [&](int Low, int High) {
        return std::uniform_int_distribution<>(Low, High)(Random);
    };
    auto Real = [&](int Low, int High, int Decimals) {
        // Scale is 1, 10 or 100 for 0, 1 or 2 decimals, and the value is drawn as a whole number
        // of such steps. For example, Real(0, 1, 2) draws Units in 0..100: 7 gives "0.07" and 100
        // gives "1.00".
        const int Scale = Decimals == 0 ? 1 : Decimals == 1 ? 10 : 100;
        const int Units = Int(Low * Scale, High * Scale);
        std::string Text = std::to_string(Units / Scale);
        if (Decimals > 0) {
            std::string Fraction = std::to_string(Units % Scale);
            // Zero-pads the fraction to Decimals digits, so 5 hundredths becomes ".05" and not
            // ".5".
            Text += "." + std::string(Decimals - Fraction.size(), '0') + Fraction;
        }
        return Text;
    };
    // The names start with =, -, @ or +, or hold quotes, a comma or Latin-1 bytes, so the round
    // trip must bring such names back unchanged. The two adjacent literals form one entry, which
    // makes six entries, matching Int(0, 5) below.
    const char* Names[] = {"Supply fan",
                           "=SUM(A1)",
                           "-P1, \"north\"",
                           "Pumpe \xE9"
                           "t\xE9",
                           "@tower",
                           "+ 4"};
    // These six values are drawn once per project and written into every system of it.
    const std::string Rate = Real(0, 1, 2), Alternate = Real(0, 1, 2), Charge = Real(0, 20, 2);
    const std::string Rebate = Real(0, 5000, 1), Unit = std::to_string(Int(0, 1)),
                      Interval = std::to_string(Int(0, 1));
    // The header draws the power unit (KW or HP) and the dimension mode (0 or 1), and fixes the
    // project type at 1.
    std::string Text = "[FILE INFO]\r\nFILE TYPE  : DRAVENT FILE 2.03.00\r\n[PROJECT]\r\n" + Name +
                       "\r\n[POWER]\r\n" + (Int(0, 1) ? "KW" : "HP") +
                       "\r\n[CURRENCY MODE]\r\n1\r\n[DIMENSION MODE]\r\n" +
                       std::to_string(Int(0, 1)) + "\r\n[PROJECT-TYPE]\r\n1\r\n";
    const int Count = Int(1, 8);
    for (int s = 0; s < Count; ++s) {
        const int Type = Int(0, 2);
        // The flow choice depends on the type: type 0 may take 4, 0 or 1, type 1 only 4 or 0, and
        // type 2 only 4.
        const int Flow = Type == 0   ? std::vector<int>{4, 0, 1}[Int(0, 2)]
                         : Type == 1 ? std::vector<int>{4, 0}[Int(0, 1)]
                                     : 4;
        // The ten flow points are 100 down to 10 in a shuffled order.
        std::vector<int> Flows{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
        std::shuffle(Flows.begin(), Flows.end(), Random);
        std::vector<int> Duty(10, 0);
        // Spreads a hundred single units over the ten points, so the duty list always sums to 100.
        for (int k = 0; k < 100; ++k)
            ++Duty[Int(0, 9)];
        std::string Peak, FlowList, DutyList;
        for (int p = 0; p < 10; ++p) {
            Peak += std::string(p ? "," : "") + (Int(0, 1) ? "1" : "0");
            FlowList += (p ? "," : "") + std::to_string(Flows[p]);
            DutyList += (p ? "," : "") + std::to_string(Duty[p]);
        }
        // One draw sets both URP and the UMR range (0 to 9999 when 1, 0 to 250 when 0), so the two
        // agree.
        const int IncentiveUnit = Int(0, 1);
        // Appending the system index keeps the names distinct within a project.
        Text += "[SYSTEM ITEM START]\r\nAPP=" + std::string(Names[Int(0, 5)]) + std::to_string(s) +
                "\r\nATP=" + std::to_string(Type) + "\r\nMHR=" + Real(0, 1000, 1) +
                "\r\nFLW=" + std::to_string(Flow) + "\r\nMHP=" + Real(1, 500, 1) +
                "\r\nMEF=" + Real(50, 99, 1) + "\r\nMVL=" + std::to_string(Int(0, 2)) +
                "\r\nMFL=" + Real(0, 900, 1) + "\r\nUNM=Grid & Co\r\nURT=" + Rate +
                "\r\nART=" + Alternate + "\r\nDCH=" + Charge + "\r\nDMR=" + Real(0, 10, 2) +
                "\r\nCHU=" + Unit + "\r\nBYR=" + std::to_string(Int(0, 1)) + "\r\nCAT=ODV-" +
                std::to_string(Int(1, 999)) + "\r\nSPR=" + Real(0, 90000, 0) +
                "\r\nNSY=" + std::to_string(Int(1, 100)) + "\r\nINC=" + Real(0, 9000, 0) +
                "\r\nURB=" + Rebate + "\r\nASD=" + std::to_string(Int(0, 1)) +
                "\r\nASC=" + std::to_string(Int(0, 1)) + "\r\nPRS=" + Peak +
                ";\r\nFTC=" + FlowList + ";\r\nDTC=" + DutyList +
                ";\r\nHPD=" + std::to_string(Int(1, 24)) + "\r\nDPW=" + std::to_string(Int(1, 7)) +
                "\r\nWPY=" + std::to_string(Int(1, 52)) + "\r\nHSL=" + std::to_string(Int(0, 1)) +
                "\r\nHPY=" + std::to_string(Int(0, 8760)) + "\r\nURI=" + Interval +
                "\r\nUMR=" + Real(0, IncentiveUnit ? 9999 : 250, 1) + "\r\nDME=" + Real(0, 100, 1) +
                "\r\nUMI=" + std::to_string(Int(0, 1)) +
                "\r\nURP=" + std::to_string(IncentiveUnit) + "\r\n[SYSTEM ITEM END]\r\n\r\n";
    }
    const fs::path Raw = CliFolder() / (Name + "-raw.ODVProj");
    const fs::path Saved = CliFolder() / (Name + ".ODVProj");
    EXPECT_TRUE(WriteFileAtomically(Raw.string(), Text));
    // Saving through the program rewrites every value in its writer's form, so the later
    // comparison of source and imported systems compares like with like.
    const TCliRun R = RunCli("save " + Quoted(Raw) + " " + Quoted(Saved));
    // EXPECT and not ASSERT, since a gtest ASSERT cannot be used in a function that returns a
    // value. The project text is printed to show which project failed.
    EXPECT_EQ(R.Exit, 0) << R.Err << Text;
    return Saved;
}

/// Exports `Project` in `Format`, imports the table into it and checks that every imported
/// system is the system it came from, in the file and in its results.
void CheckRoundTrip(const fs::path& Project, const std::string& Format, const std::string& Extra) {
    SCOPED_TRACE(Project.string() + " " + Format + " " + Extra);
    // Table and Out keep the same names on every call. The --force flags let each export replace
    // the previous table and each import replace the previous output.
    const fs::path Table = CliFolder() / ("table." + Format);
    const fs::path Out = CliFolder() / "roundtrip.ODVProj";
    TCliRun R = RunCli("export " + Quoted(Project) + " --format " + Format + " --out " +
                       Quoted(Table) + " --force " + Extra);
    ASSERT_EQ(R.Exit, 0) << R.Err;
    // Import with --into appends the table's systems to those of Project and writes the combined
    // project to Out.
    R = RunCli("import " + Quoted(Table) + " --into " + Quoted(Project) + " --out " + Quoted(Out) +
               " --force");
    ASSERT_EQ(R.Exit, 0) << R.Err;
    // An empty standard error means the import also raised no warnings.
    EXPECT_EQ(R.Err, "");
    const std::vector<std::string> Before = SystemItems(Project);
    const std::vector<std::string> After = SystemItems(Out);
    // The original systems come first, followed by the imported copies, so Out holds twice as
    // many.
    ASSERT_EQ(After.size(), 2 * Before.size());
    const std::vector<std::string> Results = SystemResults(Out);
    ASSERT_EQ(Results.size(), After.size());
    for (std::size_t i = 0; i < Before.size(); ++i) {
        EXPECT_EQ(After[i], Before[i]);
        EXPECT_EQ(After[Before.size() + i], Before[i]);
        // == inside EXPECT_TRUE makes a failure print only the system number, not two long JSON
        // strings.
        EXPECT_TRUE(Results[Before.size() + i] == Results[i]) << "results of system " << i + 1;
    }
}

} // namespace

TEST(SpreadsheetCli, ExportThenImportGivesTheSameSystems) {
    for (const char* Example : {"central-plant.ODVProj", "single-fan.ODVProj"}) {
        // A single-system project has no room for a second system: import into a multi copy.
        fs::path Project = fs::path(DRAVENT_EXAMPLES) / Example;
        // Changes the project type from 0 to 1 in a copy. The \r\n in the pattern matches the
        // file's CRLF line ends.
        if (std::string(Example) == "single-fan.ODVProj") {
            std::string Text = ReadText(Project);
            Text = std::regex_replace(Text, std::regex("\\[PROJECT-TYPE\\]\r\n0"),
                                      "[PROJECT-TYPE]\r\n1");
            Project = CliFolder() / "single-as-multi.ODVProj";
            ASSERT_TRUE(WriteFileAtomically(Project.string(), Text));
        }
        for (const char* Format : {"csv", "xlsx"})
            CheckRoundTrip(Project, Format, "");
        CheckRoundTrip(Project, "csv", "--locale-decimal");
    }
    // The fixed seed makes every run build the same six projects, so a failure can be reproduced.
    std::mt19937 Random(20240514);
    for (int i = 0; i < 6; ++i) {
        const fs::path Project = RandomProject(Random, "random" + std::to_string(i));
        // Alternates between csv and xlsx, and adds --locale-decimal for i = 0 and i = 3.
        CheckRoundTrip(Project, i % 2 ? "xlsx" : "csv", i % 3 == 0 ? "--locale-decimal" : "");
    }
}

TEST(SpreadsheetCli, BadFilesAreRefusedWithEveryErrorAndNothingIsWritten) {
    const fs::path Dir = CliFolder() / "bad";
    fs::create_directories(Dir);
    const fs::path Out = Dir / "out.ODVProj";
    struct TCase {
        std::string Name, Bytes;
        std::vector<std::string> Messages;
    };
    // A header and 251 names, one more than the 250-system limit given in the expected message.
    std::string Rows251 = "System Name\n";
    for (int i = 0; i < 251; ++i)
        Rows251 += "S" + std::to_string(i) + "\n";
    // In the cells case the header counts as row 1 and B is row 3. Its four faults are the
    // duplicated Motor Power column and three bad cells of B, and each message must appear.
    const TCase Cases[] = {
        {"empty.csv", "", {"empty.csv: the file is empty: it has no header row"}},
        {"rows.csv", Rows251, {"Table: the table holds 251 systems; at most 250 fit"}},
        {"cells.csv",
         "System Name;Motor Power (HP);Hours per Day;Application Type;Motor Power\n"
         "A;2,5;24;Fan;\nB;x;0;Boiler;\n",
         {"4 errors; nothing was imported.",
          "Row 1, Motor Power: the column appears twice (also column 2)",
          "Row 3 (B), Motor Power (HP), \"x\": not a number",
          "Row 3 (B), Hours per Day, \"0\": must be from 1 to 24",
          "Row 3 (B), Application Type, \"Boiler\": must be one of Fan, Pump, Cooling Tower (or 0, "
          "1, "
          "2)"}},
        {"truncated.xlsx", "", {"not an .xlsx workbook"}},
        {"notbook.xlsx", "", {"not an .xlsx workbook: the zip archive holds no xl/workbook.xml"}},
    };
    // Writes only the cases that have bytes, plus the empty CSV. The two xlsx cases get their
    // bytes from the workbook built below.
    for (const TCase& C : Cases)
        if (!C.Bytes.empty() || C.Name == "empty.csv") {
            ASSERT_TRUE(WriteFileAtomically((Dir / C.Name).string(), C.Bytes));
        }
    // A real workbook cut in half, and a zip archive of something else.
    const fs::path Book = Dir / "whole.xlsx";
    // A template workbook made by the program; the first half of its bytes becomes the truncated
    // case.
    ASSERT_EQ(RunCli("template --format xlsx --out " + Quoted(Book)).Exit, 0);
    const std::string Whole = ReadText(Book);
    ASSERT_TRUE(
        WriteFileAtomically((Dir / "truncated.xlsx").string(), Whole.substr(0, Whole.size() / 2)));
    fs::copy_file(fs::path(DRAVENT_TEST_DATA) / "spreadsheet" / "zip-without-workbook.xlsx",
                  Dir / "notbook.xlsx");
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Without --into, each file would start a new project at Out.
        const TCliRun R = RunCli("import " + Quoted(Dir / C.Name) + " --out " + Quoted(Out));
        EXPECT_EQ(R.Exit, 1);
        for (const std::string& M : C.Messages)
            EXPECT_NE(R.Err.find(M), std::string::npos) << M << "\n" << R.Err;
        // Out must not exist after any refusal: nothing is written before all errors are found.
        EXPECT_FALSE(fs::exists(Out));
    }
}

TEST(SpreadsheetCli, AHugeSheetIsRefusedWithoutReadingItWhole) {
    // 20 MiB of cells packed into a small archive.
    const fs::path Dir = CliFolder() / "huge";
    fs::create_directories(Dir);
    const fs::path Book = Dir / "huge.xlsx";
    ASSERT_EQ(RunCli("template --format xlsx --out " + Quoted(Dir / "t.xlsx")).Exit, 0);
    // Each added row is 50 bytes, so 450,000 rows add 22,500,000 bytes to the sheet, more than 16
    // MiB once unpacked, while the repeated text packs to little.
    const std::string Script =
        "import zipfile\n"
        "src = zipfile.ZipFile('t.xlsx')\n"
        "dst = zipfile.ZipFile('huge.xlsx', 'w', zipfile.ZIP_DEFLATED)\n"
        "for i in src.infolist():\n"
        "    data = src.read(i.filename)\n"
        "    if i.filename == 'xl/worksheets/sheet1.xml':\n"
        "        row = b'<row><c t=\"inlineStr\"><is><t>x</t></is></c></row>'\n"
        "        data = data.replace(b'</sheetData>', row * 450000 + b'</sheetData>')\n"
        "    dst.writestr(i.filename, data)\n"
        "dst.close()\n";
    ASSERT_TRUE(WriteFileAtomically((Dir / "make.py").string(), Script));
    // Runs in Dir so the script's relative names t.xlsx and huge.xlsx resolve there. Any failure,
    // such as a missing python3, skips the test.
    if (std::system(("cd " + Quoted(Dir) + " && python3 make.py").c_str()) != 0)
        GTEST_SKIP() << "python3 is needed to build the workbook";
    // The packed file stays under 1 MiB, so the refusal must come from the unpacked size.
    EXPECT_LT(fs::file_size(Book), 1024u * 1024u);
    const TCliRun R = RunCli("import " + Quoted(Book) + " --out " + Quoted(Dir / "out.ODVProj"));
    EXPECT_EQ(R.Exit, 1);
    EXPECT_NE(R.Err.find("larger than 16 MiB unpacked"), std::string::npos) << R.Err;
    EXPECT_FALSE(fs::exists(Dir / "out.ODVProj"));
}

TEST(SpreadsheetCli, TemplateImportsAndSummaryCountsEveryFile) {
    const fs::path Dir = CliFolder() / "summary";
    fs::create_directories(Dir);
    for (const char* Format : {"csv", "xlsx"}) {
        const fs::path Template = Dir / (std::string("template.") + Format);
        ASSERT_EQ(
            RunCli("template --format " + std::string(Format) + " --out " + Quoted(Template)).Exit,
            0);
        // A second template onto the same name without --force is refused, whatever format is
        // asked for.
        const TCliRun Again = RunCli("template --format csv --out " + Quoted(Template));
        EXPECT_EQ(Again.Exit, 1);
        EXPECT_NE(Again.Err.find("exists; use --force"), std::string::npos);
        // The template imports as one system into a new single-system project, and standard output
        // reports this together with the output path.
        const TCliRun R = RunCli("import " + Quoted(Template) + " --project-type single --out " +
                                 Quoted(Dir / (std::string("new-") + Format + ".ODVProj")));
        EXPECT_EQ(R.Exit, 0) << R.Err;
        EXPECT_EQ(R.Out, "1 system imported into " +
                             (Dir / (std::string("new-") + Format + ".ODVProj")).string() + ".\n");
    }
    const TCliRun S = RunCli(
        "summary " + Quoted(fs::path(DRAVENT_EXAMPLES) / "central-plant.ODVProj") + " " +
        Quoted(Dir / "new-csv.ODVProj") + " " + Quoted(Dir / "missing.ODVProj") + " --format csv");
    // One unreadable file makes the whole summary exit 1, while the readable files are still
    // listed.
    EXPECT_EQ(S.Exit, 1);
    EXPECT_NE(S.Err.find("missing.ODVProj: FILE ERROR !"), std::string::npos) << S.Err;
    const std::vector<std::string> Lines = [&] {
        std::vector<std::string> L;
        std::size_t At = 0;
        // Splits the output at each CRLF; any text after the last CRLF is not collected.
        for (std::size_t Next; (Next = S.Out.find("\r\n", At)) != std::string::npos; At = Next + 2)
            L.push_back(S.Out.substr(At, Next - At));
        return L;
    }();
    // A header, one row for each of the three files including the unreadable one, and a total:
    // five lines.
    ASSERT_EQ(Lines.size(), 5u) << S.Out;
    EXPECT_NE(Lines[0].find("File,Project,Customer,Systems,Energy Saved (kWh)"), std::string::npos);
    // Six systems: the five of central-plant plus the one imported from the template.
    EXPECT_NE(Lines[4].find("Total (3 files; 1 unreadable),,,6,"), std::string::npos) << Lines[4];
}
