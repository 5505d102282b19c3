#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

namespace {

std::string ExampleText(const char* Name) {
    std::string Text;
    EXPECT_TRUE(ReadWholeFile(std::string(DRAVENT_EXAMPLES) + "/" + Name, Text)) << Name;
    return Text;
}

/// `Text` with the value of every line "KEY=..." (or the line after section "[KEY]") set to
/// `Value`.
std::string WithValue(std::string Text, const std::string& Key, const std::string& Value) {
    const bool Section = Key.front() == '[';
    const std::string Start = Section ? Key + "\r\n" : "\r\n" + Key + "=";
    for (std::size_t At = Text.find(Start); At != std::string::npos;
         At = Text.find(Start, At + 1)) {
        const std::size_t From = At + Start.size();
        Text.replace(From, Text.find("\r\n", From) - From, Value);
    }
    return Text;
}

std::string Quoted(const fs::path& Path) {
    return "'" + Path.string() + "'";
}

} // namespace

// Values with more decimals than the format shows (hand-written or typed) are saved so that
// they read back the same: the results of the saved file equal those of the original, and the
// saved file saves again byte for byte.
TEST(SaveKeepsResults, ValuesWithMoreDecimalsSurviveASave) {
    struct Case {
        const char* Example;
        const char* Key;
        const char* Value;
        const char* Written; // the line the save holds
    };
    const Case Cases[] = {
        {"single-fan.ODVProj", "URT", "0.1234", "URT=0.1234"},
        {"single-fan.ODVProj", "MHP", "25.55", "MHP=25.55"},
        {"single-fan.ODVProj", "MEF", "93.65", "MEF=93.65"},
        {"single-fan.ODVProj", "SPR", "4200.75", "SPR=4200.75"},
        {"single-fan.ODVProj", "DME", "1e-45",
         "DME=0.000000000000000000000000000000000000000000001"},
        {"single-fan.ODVProj", "MHR", "12.3456789", "MHR=12.345679"},
        {"single-fan.ODVProj", "[DRIVE EFFICIENCY]", "96.123", "96.123"},
        // In a kW project the horsepower text is the one that gives back the kilowatts.
        {"central-plant.ODVProj", "MHP", "25.55", "MHP=25.550001"},
        {"central-plant.ODVProj", "MHP", "40.214477", "MHP=40.214478"},
        {"central-plant.ODVProj", "URT", "0.0987", "URT=0.0987"},
        {"central-plant.ODVProj", "UMR", "12.345", "UMR=12.345"},
        {"central-plant.ODVProj", "DCH", "7.125", "DCH=7.125"},
    };
    int Number = 0;
    for (const Case& C : Cases) {
        const std::string Label = std::string(C.Example) + " " + C.Key + "=" + C.Value;
        const fs::path Source = CliFolder() / ("decimals-" + std::to_string(++Number) + ".ODVProj");
        const fs::path Saved = CliFolder() / "decimals-saved.ODVProj";
        const fs::path Again = CliFolder() / "decimals-again.ODVProj";
        ASSERT_TRUE(WriteFileAtomically(Source.string(),
                                        WithValue(ExampleText(C.Example), C.Key, C.Value)));
        const TCliRun Before = RunCli("results " + Quoted(Source) + " --json");
        ASSERT_EQ(Before.Exit, 0) << Label << ": " << Before.Err;
        ASSERT_EQ(RunCli("save " + Quoted(Source) + " " + Quoted(Saved)).Exit, 0) << Label;
        const TCliRun After = RunCli("results " + Quoted(Saved) + " --json");
        EXPECT_EQ(After.Out, Before.Out) << Label;
        ASSERT_EQ(RunCli("save " + Quoted(Saved) + " " + Quoted(Again)).Exit, 0) << Label;
        std::string First, Second;
        ASSERT_TRUE(ReadWholeFile(Saved.string(), First));
        ASSERT_TRUE(ReadWholeFile(Again.string(), Second));
        EXPECT_EQ(Second, First) << Label;
        EXPECT_NE(First.find("\r\n" + std::string(C.Written) + "\r\n"), std::string::npos)
            << Label << "\n"
            << First;
    }
}
