#include "CliRun.h"

#include "util/AtomicFile.h"

#include <gtest/gtest.h>

using namespace dravent::test;

namespace {

// The efficiency curves are read at each point's flow. With the default flows (100, 90, ...,
// 10 %) that is the point's own keyed value, so every figure stays as the program gave it when
// it read the curves by point number: the fixtures are that program's output.
TEST(DefaultFlowsCli, ResultsFieldsAndTextsStayToTheLastDigit) {
    const std::string Data = std::string(DRAVENT_TEST_DATA) + "/flows/";
    const struct {
        std::string Fixture;
        std::string Project;
        int Systems;
    } Projects[] = {
        {"single-fan", std::string(DRAVENT_EXAMPLES) + "/single-fan.ODVProj", 1},
        {"central-plant-default-flows", Data + "central-plant-default-flows.ODVProj", 5},
    };
    for (const auto& P : Projects) {
        std::string Texts;
        for (int System = 1; System <= P.Systems; ++System)
            Texts +=
                RunCli("texts '" + P.Project + "' --system " + std::to_string(System), "LC_ALL=C")
                    .Out;
        const struct {
            std::string Suffix;
            std::string Output;
        } Outputs[] = {
            {".results.json", RunCli("results '" + P.Project + "' --json", "LC_ALL=C").Out},
            {".fields.txt", RunCli("fields '" + P.Project + "'", "LC_ALL=C").Out},
            {".texts.txt", Texts},
        };
        for (const auto& O : Outputs) {
            std::string Before;
            ASSERT_TRUE(dravent::ReadWholeFile(Data + P.Fixture + O.Suffix, Before));
            EXPECT_EQ(O.Output, Before) << P.Fixture << O.Suffix;
        }
    }
}

} // namespace
