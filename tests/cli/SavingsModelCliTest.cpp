#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

#include <regex>

using namespace dravent::test;

namespace {

std::string Example(const std::string& Name) {
    return "'" + std::string(DRAVENT_EXAMPLES) + "/" + Name + "'";
}

/// The results without what was added since the fixtures were made: the savings model's name
/// and factors, and the economics objects (which hold no nested objects).
std::string WithoutModelMembers(const std::string& Json) {
    static const std::regex Factors(
        R"re(,"(MotorLoadFactor|DriveLoadFactor)":\[(\[[^\]]*\],?)*\])re");
    static const std::regex Economics(R"re(,"(Economics|ProjectEconomics)":\{[^}]*\})re");
    std::string Out = std::regex_replace(std::regex_replace(Json, Factors, ""), Economics, "");
    const std::string Name = "\"SavingsModel\":\"classic\",";
    if (const auto At = Out.find(Name); At != std::string::npos)
        Out.erase(At, Name.size());
    return Out;
}

// The fixtures are the output of the program before it had savings models; the central plant's
// since its pumps' efficiency curves are read at their points' flows (DefaultFlowsCliTest shows
// that nothing changed for projects with the default flows).
TEST(SavingsModelCli, ClassicResultsOfTheExamplesAreUnchangedToTheLastDigit) {
    for (const std::string Name : {"single-fan", "central-plant"}) {
        const TCliRun R = RunCli("results " + Example(Name + ".ODVProj") + " --json");
        ASSERT_EQ(R.Exit, 0) << R.Err;
        EXPECT_NE(R.Out.find("\"project\":{\"SavingsModel\":\"classic\","), std::string::npos);
        EXPECT_NE(R.Out.find("\"MotorLoadFactor\":[[1,1,1,1,1,1,1,1,1,1],"), std::string::npos);
        std::string Before;
        ASSERT_TRUE(dravent::ReadWholeFile(
            std::string(DRAVENT_TEST_DATA) + "/savings/" + Name + ".classic.json", Before));
        EXPECT_EQ(WithoutModelMembers(R.Out), Before) << Name;
        // Asking for the classic model is the same run.
        EXPECT_EQ(RunCli("results --model classic " + Example(Name + ".ODVProj") + " --json").Out,
                  R.Out);
    }
}

TEST(SavingsModelCli, ModelOptionInAnyOrderAndItsErrors) {
    const std::string Plant = Example("central-plant.ODVProj");
    const TCliRun Classic = RunCli("results " + Plant + " --json");
    const TCliRun Detailed = RunCli("results --json --model detailed " + Plant);
    ASSERT_EQ(Detailed.Exit, 0) << Detailed.Err;
    EXPECT_NE(Detailed.Out.find("\"project\":{\"SavingsModel\":\"detailed\","), std::string::npos);
    EXPECT_EQ(Detailed.Out.find("\"MotorLoadFactor\":[[1,1,1,1,1,1,1,1,1,1],"), std::string::npos);
    EXPECT_NE(Detailed.Out, Classic.Out);
    EXPECT_EQ(RunCli("results " + Plant + " --model detailed --json").Out, Detailed.Out);
    for (const std::string& Arguments :
         {"results " + Plant + " --json --model", "results " + Plant + " --json --model Detailed",
          std::string("results --json --model detailed")}) {
        const TCliRun R = RunCli(Arguments);
        EXPECT_EQ(R.Exit, 2) << Arguments;
        EXPECT_NE(R.Err.find("results FILE [--json] [--model classic|detailed]"),
                  std::string::npos);
    }
}

} // namespace
