#include "../ScriptedMessages.h"

#include "report/ReportBuilder.h"

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;
using namespace dravent::test;

// Every field and label a report page asks for is one the report's values know: a misspelt key
// would otherwise print as an empty box without anyone noticing.
TEST(ReportFieldKeys, EveryPageAsksOnlyForKnownKeys) {
    for (const char* Example : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        for (const bool SummaryOnly : {false, true}) {
            TMemorySettingsBackend Backend;
            ScriptedMessages Messages;
            TProgramSession Session{Backend, Messages};
            ASSERT_TRUE(Session.Open(std::string(DRAVENT_EXAMPLES "/") + Example)) << Example;
            TReportSources Sources;
            Sources.Settings = Session.Settings;
            Sources.Wizard = Session.Wizard();
            Sources.Options.SummaryOnly = SummaryOnly;
            Sources.Options.Economics = true;
            TReportBuilder Builder(Session.State, Sources);
            for (int Page = 0; Page < Builder.PageCount(); ++Page)
                Builder.BuildPage(Page);
            EXPECT_TRUE(Builder.UnknownKeys().isEmpty())
                << Example << (SummaryOnly ? " (summary)" : " (full)") << ": "
                << Builder.UnknownKeys().join(QStringLiteral(", ")).toStdString();
        }
    }
    // The check itself tells a key the report does not know.
    EXPECT_FALSE(TReportFieldSource::IsKnownField("System_Id99"));
    EXPECT_FALSE(TResultTexts::IsKnownLabel("PaybackLabel999"));
    EXPECT_TRUE(TReportFieldSource::IsKnownField("system_id01"));
}
