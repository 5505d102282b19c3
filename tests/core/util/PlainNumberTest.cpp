/*
 * Checks the locale-free number texts: PlainFixed gives a fixed count of decimals after '.', and
 * PlainRoundTrip gives text that strtod reads back as exactly the same double.
 */
#include "util/PlainNumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

using namespace dravent;

TEST(PlainNumber, FixedAndRoundTripTexts) {
    struct Case {
        double Value;
        int Decimals;
        const char* Text;
    };
    // -0.001 at two decimals rounds to zero and shows no sign.
    for (const Case& C :
         {Case{0.1, 2, "0.10"}, Case{3000, 0, "3000"}, Case{-0.001, 2, "0.00"},
          Case{1234567.891, 1, "1234567.9"}, Case{0.0033, 4, "0.0033"}, Case{-2.5, 1, "-2.5"}})
        EXPECT_EQ(PlainFixed(C.Value, C.Decimals), C.Text) << C.Value;
    for (const double V : {0.1, 1.0 / 3.0, 16.184481823114490, -1e-300, 5e300})
        EXPECT_EQ(std::strtod(PlainRoundTrip(V).c_str(), nullptr), V);
    // A whole number comes out with neither a decimal point nor an exponent.
    EXPECT_EQ(PlainRoundTrip(8760), "8760");
}
