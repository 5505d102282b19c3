#include "platform/QtFileDialogs.h"
#include "util/FileFilter.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace dravent;

TEST(QtFileDialogs, ProjectFilterMatchesBothExtensionsInAnyCase) {
    const QStringList Filters = gui::TQtFileDialogs::NameFilters(OpenProjectFilter());
    ASSERT_EQ(Filters.size(), 1);
    EXPECT_TRUE(Filters[0].startsWith("Energy Files ("));
    const QString Inside = Filters[0].section('(', 1).chopped(1);
    auto Matches = [&](const QString& Name) {
        for (const QString& P : Inside.split(' '))
            if (QRegularExpression::fromWildcard(P).match(Name).hasMatch())
                return true;
        return false;
    };
    for (const char* Name : {"a.ODVProj", "a.odvproj", "a.ODV", "a.odv", "a.OdvPROJ"})
        EXPECT_TRUE(Matches(Name)) << Name;
    for (const char* Name : {"a.txt", "a.ODVX", "ODV"})
        EXPECT_FALSE(Matches(Name)) << Name;
}
