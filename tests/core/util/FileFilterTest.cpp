/*
 * Checks the text of file dialog filters: a description with the patterns in brackets, then the
 * patterns, each part ended by '|'.
 */
#include "util/FileFilter.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(FileFilterTest, ProjectFilters) {
    EXPECT_EQ(OpenProjectFilter(), "Energy Files (*.ODVProj;*.ODV)|*.ODVProj;*.ODV|");
    EXPECT_EQ(SaveProjectFilter(), "Dravent Files (*.ODVProj)|*.ODVProj|");
}

TEST(FileFilterTest, EmptyExtensionsAreSkippedAndNoneLeftGivesNoFilter) {
    EXPECT_EQ(BuildFileFilter("Pictures", {"", "bmp", ""}), "Pictures (*.bmp)|*.bmp|");
    EXPECT_EQ(BuildFileFilter("Pictures", {"", ""}), "");
    EXPECT_EQ(BuildFileFilter("Pictures", {}), "");
    // An empty description leaves no space before the brackets.
    EXPECT_EQ(BuildFileFilter("", {"txt"}), "(*.txt)|*.txt|");
}
