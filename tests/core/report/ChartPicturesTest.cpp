/*
 * Checks chart picture files. Graph numbers 1 to 7 map to a three-digit name ending in DVT.WMF,
 * and any other number maps to an empty name or path. WriteChartPictures calls the given writer
 * for graphs 5, 2, 1, 3, 4 and 6 in that order and stops at the first failure.
 */
#include "report/ChartPictures.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace dravent;

TEST(ChartPictures, FileNamesCarryTheGraphNumber) {
    EXPECT_EQ(ChartPictureFileName(1), "001DVT.WMF");
    EXPECT_EQ(ChartPictureFileName(7), "007DVT.WMF");
    EXPECT_EQ(ChartPictureFileName(0), "");
    EXPECT_EQ(ChartPictureFileName(8), "");
    // The path is the folder joined with the name.
    EXPECT_EQ(ChartPicturePath("/tmp/x", 5), std::filesystem::path("/tmp/x/005DVT.WMF"));
    EXPECT_TRUE(ChartPicturePath("/tmp/x", 8).empty());
}

TEST(ChartPictures, WritingStopsAtTheFirstFailure) {
    struct Case {
        int FailAt; // number whose writing fails; 0 for none
        bool Throws;
        std::vector<int> Attempted;
        bool Result;
    };
    const Case Cases[] = {
        {0, false, {5, 2, 1, 3, 4, 6}, true},
        {1, false, {5, 2, 1}, false},
        {5, true, {5}, false},
    };
    for (const Case& C : Cases) {
        std::vector<int> Attempted;
        // A writer that returns false and one that throws both stop the writing and make the
        // result false. The exception does not leave WriteChartPictures.
        const bool Result =
            WriteChartPictures("/tmp/x", [&](int Number, const std::filesystem::path& Path) {
                Attempted.push_back(Number);
                EXPECT_EQ(Path, ChartPicturePath("/tmp/x", Number));
                if (Number == C.FailAt && C.Throws)
                    throw std::runtime_error("disk full");
                return Number != C.FailAt;
            });
        EXPECT_EQ(Attempted, C.Attempted);
        EXPECT_EQ(Result, C.Result);
    }
}
