/*
 * Table-driven test of ReadCommaNumber for files with decimal commas: each text gives either a
 * value or no value along with a reason in Why.
 */
#include "tables/CommaNumbers.h"

#include <gtest/gtest.h>

using namespace dravent;

namespace {

TEST(CommaNumbers, DecimalCommaWithDotGroupsAndNoSilentRereading) {
    const struct {
        const char* Text;
        std::optional<double> Value;
        const char* Why; // part of the reason when refused
    } Cases[] = {
        {"4,2", 4.2, ""},
        {"0,0875", 0.0875, ""},
        {"1.500,00", 1500, ""},
        {"-12.345.678,5", -12345678.5, ""},
        {"4200", 4200, ""},
        {"0.0875", 0.0875, ""}, // a "." that cannot group thousands is a decimal point
        {"4.2", 4.2, ""},
        {"4.200", std::nullopt, "write 4200 for that or 4,200 for a decimal"},
        {"1.500.000", std::nullopt, "would read 1500000"},
        {"1.50,0", std::nullopt, "groups thousands in threes"},
        {"12.3456,7", std::nullopt, "groups thousands in threes"},
        {"4,2,1", std::nullopt, "not a number"},
        {"abc", std::nullopt, "not a number"},
    };
    // Why is matched as a substring. An empty expected reason matches any text, so accepted cases
    // put no constraint on Why. "4.200" is refused because a dot before exactly three digits could
    // be a thousands group or a decimal point.
    for (const auto& C : Cases) {
        const TCommaNumber R = ReadCommaNumber(C.Text);
        EXPECT_EQ(R.Value, C.Value) << C.Text;
        EXPECT_NE(R.Why.find(C.Why), std::string::npos) << C.Text << ": " << R.Why;
    }
}

} // namespace
