#include "gui/wizard/WizardFixture.h"

#include "settings/SettingsKeys.h"

#include <QRadioButton>

using namespace dravent;
using namespace dravent::test;

// Step 5 and the report read the stored choices by one rule (a store holding both page
// choices, or neither, gives the full report), and the report is made with what the step
// shows, not with what the settings held before.
TEST_F(WizardTest, TheReportTakesTheChoicesStepFiveShows) {
    const char* Section = SettingsSection::ReportChoices;
    for (const bool Stored : {true, false}) {
        SCOPED_TRACE(Stored ? "both stored" : "neither stored");
        Session.Reg.WriteBool(Section, ReportChoiceKey::EstimationPage, Stored);
        Session.Reg.WriteBool(Section, ReportChoiceKey::FullReport, Stored);
        Open(Example("central-plant.ODVProj"));
        Form.Steps()->setCurrentIndex(4);
        const TReportOptions Shown = Form.ReportOptions();
        EXPECT_EQ(Shown.SummaryOnly, TReportOptions::Load(Session.Reg).SummaryOnly);
        EXPECT_FALSE(Shown.SummaryOnly);
        EXPECT_TRUE(Form.findChild<QRadioButton*>("Page_R2")->isChecked());
        EXPECT_FALSE(Form.findChild<QRadioButton*>("Page_R1")->isChecked());
    }

    // A choice made on the step counts before anything was stored.
    Session.Reg.WriteBool(Section, ReportChoiceKey::EstimationPage, false);
    Session.Reg.WriteBool(Section, ReportChoiceKey::FullReport, true);
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(4);
    Form.findChild<QRadioButton*>("Page_R1")->click();
    EXPECT_TRUE(Form.ReportOptions().SummaryOnly);
    EXPECT_FALSE(TReportOptions::Load(Session.Reg).SummaryOnly);
}
