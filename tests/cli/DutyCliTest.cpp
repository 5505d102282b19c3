/*
 * Runs the "duty" command on a generated trend log and checks what it prints, what it refuses and
 * what its --into option writes into a project. GermanLog writes the log into the test folder and
 * is called again wherever a test needs it, so each test gets the same file whatever order the
 * tests run in. The last test saves an example project unchanged as a baseline and compares it
 * line by line with the --into output. Quoted puts a path in single quotes for the shell command
 * that RunCli builds.
 */
#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace dravent::test;

namespace {

// Single quotes keep a path with spaces as one shell argument.
std::string Quoted(const std::filesystem::path& Path) {
    return "'" + Path.string() + "'";
}

/// A German trend export: a title, a header, semicolons and decimal commas; twelve quarter
/// hours with a gap, the series the core tests work out by hand (5840 hours; 100 % and 90 %
/// 25 % each, 70 % and 60 % 13 %, 40 % and 10 % 12 %).
std::filesystem::path GermanLog() {
    // The file is overwritten on every call, so later calls return the same content.
    const std::filesystem::path Path = CliFolder() / "pumpe.csv";
    const char* Times[] = {"00:00", "00:15", "00:30", "00:45", "01:00", "01:15",
                           "01:30", "01:45", "02:00", "02:15", "04:00", "04:15"};
    // "94,0" carries a decimal comma, and the step from 02:15 to 04:00 is the one gap: 105 minutes
    // against a 15-minute interval leaves the 1.50 h reported as not logged.
    const char* Values[] = {"100", "95", "94,0", "3", "0", "55", "2", "85", "10", "4", "72", "40"};
    std::string Text = "Trendaufzeichnung\r\nZeitstempel;Pumpe P-1 Drehzahl [%]\r\n";
    for (int i = 0; i < 12; ++i)
        Text += std::string("01.03.2026 ") + Times[i] + ":00;" + Values[i] + "\r\n";
    // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
    // void.
    EXPECT_TRUE(dravent::WriteFileAtomically(Path.string(), Text, nullptr));
    return Path;
}

// Splits on '\n' only, so each line of a CRLF file keeps its trailing '\r', as the expected lines
// below show.
std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Out;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);)
        Out.push_back(Line);
    return Out;
}

TEST(DutyCli, PrintsWhatItReadAndTheTenPoints) {
    const std::string Log = Quoted(GermanLog());
    const TCliRun Json = RunCli("duty " + Log + " --quantity speed --json");
    ASSERT_EQ(Json.Exit, 0) << Json.Err;
    // The checks look for fragments, not the whole output. Hours are the duty share of
    // HoursPerYear: 25 % of 5840 is 1460, 13 % is 759.2 and 12 % is 700.8.
    for (const char* Part :
         {"{\"Samples\":12,\"First\":\"2026-03-01T00:00:00\",\"Last\":\"2026-03-01T04:15:00\","
          "\"IntervalSeconds\":900,\"Gaps\":1,",
          "\"LoggedHours\":3,\"RunningHours\":2,", "\"HoursPerYear\":5840,",
          "\"Points\":[{\"Flow\":100,\"Duty\":25,\"Hours\":1460},{\"Flow\":90,\"Duty\":25,",
          "{\"Flow\":70,\"Duty\":13,\"Hours\":759.2}",
          "{\"Flow\":10,\"Duty\":12,\"Hours\":700.8}]}"})
        EXPECT_NE(Json.Out.find(Part), std::string::npos) << Part << "\n" << Json.Out;

    // With --off-below 50 only the six samples from 55 up count as running, and the yearly hours
    // drop from 5840 to 4380.
    const TCliRun Text = RunCli("duty " + Log + " --off-below 50");
    ASSERT_EQ(Text.Exit, 0) << Text.Err;
    for (const char* Part : {"Samples: 12\n", "Gaps: 1 (1.50 h not logged)\n",
                             "Date order: not needed", "Hours per year: 4380\n"})
        EXPECT_NE(Text.Out.find(Part), std::string::npos) << Part << "\n" << Text.Out;
}

TEST(DutyCli, BadLogsAndOptionsAreRefused) {
    // One data row, where the message below asks for at least 10.
    const std::filesystem::path Bad = CliFolder() / "bad.csv";
    ASSERT_TRUE(
        dravent::WriteFileAtomically(Bad.string(), "Time,Flow\n2026-03-01 00:00,50\n", nullptr));
    const TCliRun R = RunCli("duty " + Quoted(Bad));
    EXPECT_EQ(R.Exit, 1);
    EXPECT_NE(R.Err.find("has 1 sample with a value (rows 2 to 2); at least 10 are needed\n"
                         "Nothing was applied."),
              std::string::npos)
        << R.Err;
    // Each of these must end with exit 2, which sets option errors apart from the exit 1 of a log
    // that cannot be used.
    for (const char* Options : {"--quantity level", "--date-order ymd", "--full 0",
                                "--points 100,90", "--into x.ODVProj --out y.ODVProj"})
        EXPECT_EQ(RunCli("duty " + Quoted(GermanLog()) + " " + Options).Exit, 2) << Options;
}

TEST(DutyCli, IntoWritesOnlyTheDutyCycleAndHoursOfOneSystem) {
    const std::string Plant = "'" + std::string(DRAVENT_EXAMPLES) + "/central-plant.ODVProj'";
    const std::filesystem::path Saved = CliFolder() / "saved.ODVProj";
    const std::filesystem::path Out = CliFolder() / "measured.ODVProj";
    // The baseline comes from the program's own writer, so formatting alone never shows up as a
    // changed line.
    ASSERT_EQ(RunCli("save " + Plant + " " + Quoted(Saved)).Exit, 0);
    const TCliRun R = RunCli("duty " + Quoted(GermanLog()) + " --quantity speed --into " + Plant +
                             " --system 2 --out " + Quoted(Out));
    ASSERT_EQ(R.Exit, 0) << R.Err;
    EXPECT_EQ(RunCli("check " + Quoted(Out)).Exit, 0);

    std::string Before, After;
    ASSERT_TRUE(dravent::ReadWholeFile(Saved.string(), Before));
    ASSERT_TRUE(dravent::ReadWholeFile(Out.string(), After));
    const std::string Section = "[MEASURED DUTY CYCLE]\r\nSYSTEM=2\r\nFILE=pumpe.csv\r\n"
                                "FIRST=2026-03-01 00:00:00\r\nLAST=2026-03-01 04:15:00\r\n"
                                "SAMPLES=12\r\nQUANTITY=speed\r\n"
                                "COLUMN=Pumpe P-1 Drehzahl [%]\r\n";
    // Guards the substr below against a file shorter than the section.
    ASSERT_GE(After.size(), Section.size());
    EXPECT_EQ(After.substr(After.size() - Section.size()), Section);
    const std::vector<std::string> Old = Lines(Before);
    // Once the appended section is cut off, equal line counts show that no line was added or
    // removed elsewhere, and only changed lines remain to be compared.
    const std::vector<std::string> New = Lines(After.substr(0, After.size() - Section.size()));
    ASSERT_EQ(Old.size(), New.size());
    std::vector<std::string> Changed;
    for (std::size_t i = 0; i < Old.size(); ++i)
        if (Old[i] != New[i])
            Changed.push_back(New[i]);
    // The pump's own points 100, 93, ..., 37 are the bins: 100 -> 100, 95 and 94 -> 93,
    // 85 -> 86, 72 -> 72, 55 -> 58, 40 and 10 -> 37; 12.5 % a sample, the two remainders
    // left go to 100 and 86. Its hours were given per year already.
    EXPECT_EQ(Changed,
              (std::vector<std::string>{"DTC=13,25,13,0,12,0,12,0,0,25;\r", "HPY=5840\r"}));

    // The plant has no system 9, so the command fails with exit 1.
    EXPECT_EQ(RunCli("duty " + Quoted(GermanLog()) + " --into " + Plant + " --system 9 --out " +
                     Quoted(CliFolder() / "none.ODVProj"))
                  .Exit,
              1);
}

} // namespace
