/*
 * Keyboard tests of the wizard on WizardTest. One walks every step and side view of both examples
 * and checks that no two shown controls share an Alt key. Another checks that Enter takes the
 * typed value before it runs the page's default button. A third checks that a step change moves
 * focus to the first field of the new step.
 */
#include "WizardFixture.h"

#include "gui/Mnemonics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>

using namespace dravent;
using namespace dravent::test;

namespace {

// Sends the key straight to the widget; "\r" is the text a real Return key carries.
void PressEnter(QWidget* Target) {
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(Target, &Press);
}

} // namespace

TEST_F(WizardTest, NoTwoShownControlsShareAnAltKey) {
    for (const char* Name : {"single-fan.ODVProj", "central-plant.ODVProj"}) {
        SCOPED_TRACE(Name);
        Open(Example(Name));
        // DuplicateMnemonics gives the clashing keys of the shown controls; only an empty list
        // passes, and Where names the view that failed.
        auto Walk = [this](const std::string& Where) {
            EXPECT_EQ(DuplicateMnemonics(&Form), std::vector<std::string>()) << Where;
        };
        // Covers all five steps; GoToNextStep on the last step stays there.
        for (int Step = 0; Step < 5; ++Step) {
            Walk("step " + std::to_string(Step + 1));
            Form.GoToNextStep();
        }
        // Project type 1 is the multi-system kind, whose Step 3 (index 2) has the systems overview
        // with editor, new-system and calculation views.
        if (State().ProjectType == 1) {
            Form.Steps()->setCurrentIndex(2);
            Walk("systems overview");
            Form.SelectSystem(1);
            Form.EditSelectedSystem(true);
            Walk("system editor");
            Form.CancelSystemEdit();
            Form.AddSystem();
            Walk("new system");
            Form.CancelNewSystem();
            Form.ShowSystemCalculation();
            Walk("system calculation");
            Form.GoToPreviousStep();
        }
        // Six graph tabs, from 0 to 5.
        for (int Tab = 0; Tab < 6; ++Tab) {
            Form.ShowSystemGraph(Tab);
            Walk("graph " + std::to_string(Tab));
        }
        Form.CloseGraphs();
        Form.ShowProjectGraph();
        Walk("project graph");
        Form.CloseGraphs();
    }
}

TEST_F(WizardTest, EnterRunsThePagesDefaultButtonWithTheTypedValue) {
    Open(Example("single-fan.ODVProj"));
    // Made active so that setFocus and the default-button handling act as they would in a shown
    // window.
    QApplication::setActiveWindow(&Form);
    Form.GoToNextStep();
    ASSERT_EQ(Page(), 1);
    // A value typed and confirmed with Enter is taken before the step changes.
    QLineEdit* Cost = Form.NumberEdit(4);
    ASSERT_NE(Cost, nullptr);
    Cost->setFocus();
    Form.EnterNumberEdit(4);
    // Typed with a point; after the step change the field shows it back as "0.20".
    Cost->setText("0.2");
    PressEnter(Cost);
    // Enter took the value, which marks the project modified, and ran Continue to index 2.
    EXPECT_EQ(Page(), 2);
    EXPECT_TRUE(State().ProjectModified);
    Form.GoToPreviousStep();
    EXPECT_EQ(Cost->text(), "0.20");
    // On a multi-system project's editor Enter updates the system.
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    Form.SelectSystem(1);
    Form.EditSelectedSystem(true);
    Edit("SystemIndentification")->setFocus();
    Edit("SystemIndentification")->setText("Renamed by keyboard");
    PressEnter(Edit("SystemIndentification"));
    // Enter on the system editor saves the edit, which returns the view to the overview and
    // renames system 1.
    EXPECT_EQ(Form.SystemsView(), gui::TSystemsView::Overview);
    EXPECT_EQ(State().Analysis.System(1)->GetSystemName(), "Renamed by keyboard");
}

TEST_F(WizardTest, AStepChangeFocusesTheStepsFirstField) {
    Open(Example("single-fan.ODVProj"));
    QApplication::setActiveWindow(&Form);
    // The fields expected to hold focus after the first and then the second step change.
    const std::vector<std::string> First = {"UtilityName", "SystemIndentification"};
    for (const std::string& Name : First) {
        Form.GoToNextStep();
        // Pending events run first so that any deferred focus change has taken place before focus
        // is read.
        QApplication::processEvents();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), Name);
    }
    // Two steps back leads to Step 1, whose first field is ProjectName.
    Form.GoToPreviousStep();
    Form.GoToPreviousStep();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ProjectName");
}
