#include "wizard/WizardUndo.h"
#include "gui/wizard/WizardFixture.h"
#include "project/InputNumbers.h"
#include "project/UnitConversion.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

using namespace dravent;
using namespace dravent::test;

namespace {

class WizardUndoTest : public WizardTest {
protected:
    /// What a save writes now (a fixed date).
    std::string Saved() {
        Form.BuildSystemOrder();
        Session.Writer.DateText = "05/14/2024";
        return Session.Writer.BuildProjectFile();
    }
    QAction* Action(const char* Name) { return Form.findChild<QAction*>(Name); }
    QPushButton* Button(const char* Name) { return Form.findChild<QPushButton*>(Name); }
    void Undo() { Action("UndoButtonAction")->trigger(); }
    void Redo() { Action("RedoButtonAction")->trigger(); }
    /// Types into a Step 2 field as the user does (the edit marks the project modified).
    void TypeIn(int Number, const QString& Text) {
        Form.EnterNumberEdit(Number);
        Form.NumberEdit(Number)->setText(Text);
        emit Form.NumberEdit(Number)->textEdited(Text);
        Form.ExitNumberEdit(Number);
    }
    void Remove(int Number) {
        Form.SelectSystem(Number);
        Messages.Answers.push_back(TConfirmAnswer::Yes);
        Form.RemoveSelectedSystem();
    }
};

TEST_F(WizardUndoTest, UndoingEveryRemovalGivesBackTheOriginalFileAndAnUnmodifiedProject) {
    Open(Example("central-plant.ODVProj"));
    ASSERT_EQ(State().GetSystemCount(), 5);
    const std::string Original = Saved();
    // The buttons are found by name and key.
    EXPECT_EQ(Action("UndoButtonAction")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(Action("RedoButtonAction")->shortcut(), QKeySequence("Ctrl+Y"));
    EXPECT_EQ(Button("UndoButton")->accessibleName(), "Undo");
    EXPECT_EQ(Button("RedoButton")->accessibleName(), "Redo");
    EXPECT_FALSE(Button("UndoButton")->isEnabled());

    Form.Steps()->setCurrentIndex(2);
    Remove(2);
    Remove(4);
    Remove(1);
    ASSERT_EQ(State().GetSystemCount(), 2);
    const std::string Removed = Saved();
    EXPECT_TRUE(State().ProjectModified);
    EXPECT_TRUE(Button("UndoButton")->isEnabled());

    Undo();
    EXPECT_EQ(State().GetSystemCount(), 3);
    Button("UndoButton")->click();
    Undo();
    EXPECT_EQ(State().GetSystemCount(), 5);
    EXPECT_EQ(Saved(), Original);
    EXPECT_FALSE(State().ProjectModified);
    EXPECT_FALSE(Button("UndoButton")->isEnabled());
    Undo(); // nothing left: nothing happens
    EXPECT_EQ(Saved(), Original);

    for (int I = 0; I < 3; ++I)
        Redo();
    EXPECT_EQ(Saved(), Removed);
    EXPECT_TRUE(State().ProjectModified);
    EXPECT_FALSE(Button("RedoButton")->isEnabled());

    // A new change after an undo drops what could be redone.
    Undo();
    Form.SelectSystem(1);
    Form.CopySelectedSystem();
    EXPECT_EQ(State().GetSystemCount(), 4);
    EXPECT_FALSE(Button("RedoButton")->isEnabled());
    Redo();
    EXPECT_EQ(State().GetSystemCount(), 4);
    Undo();
    Undo();
    Undo();
    EXPECT_EQ(Saved(), Original);
    EXPECT_FALSE(State().ProjectModified);
}

TEST_F(WizardUndoTest, StepTwoChangesUndoAndRedo) {
    Open(Example("central-plant.ODVProj"));
    const std::string Original = Saved();
    Form.Steps()->setCurrentIndex(1);
    TypeIn(InputNumber::EnergyRate, "0.3125");
    TypeIn(InputNumber::DemandCharge, "17.5");
    const std::string Changed = Saved();
    ASSERT_NE(Changed, Original);
    Undo(); // the demand charge only
    const std::string RateOnly = Saved();
    EXPECT_NE(RateOnly, Changed);
    EXPECT_NE(RateOnly, Original);
    EXPECT_TRUE(State().ProjectModified);
    Undo();
    EXPECT_EQ(Saved(), Original);
    EXPECT_FALSE(State().ProjectModified);
    EXPECT_EQ(State().Catalogue.GetValue(InputNumber::EnergyRate), State().Info.Utility.EnergyRate);
    Redo();
    Redo();
    EXPECT_EQ(Saved(), Changed);
    EXPECT_TRUE(State().ProjectModified);
}

} // namespace

namespace {

TEST_F(WizardUndoTest, AnUndoShowsTheRestoredFiguresNotNA) {
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    Form.SelectSystem(3);
    auto* Power = Form.findChild<QLabel*>("lblStp3_ProjMgmt_MotrPowr_Valu");
    ASSERT_NE(Power, nullptr);
    const QString Before = Power->text();
    ASSERT_FALSE(Before.isEmpty());
    Remove(1);
    Undo();
    // The system the restored tree selects shows its figures at once.
    EXPECT_FALSE(Power->text().isEmpty());
    EXPECT_FALSE(Power->text().contains("N/A")) << Power->text().toStdString();
    Form.SelectSystem(3);
    EXPECT_EQ(Power->text(), Before);
}

// After the program setup's OK (a unit switch, say) the wizard shows the units in force and
// the change is one step to undo.
TEST_F(WizardUndoTest, TheSetupsOkShowsItsUnitsAndIsOneUndoStep) {
    Open(Example("central-plant.ODVProj"));
    Form.Steps()->setCurrentIndex(2);
    const std::string Original = Saved();
    ConvertProjectUnits(State(), true); // what the setup dialog's OK does on a switch
    Form.FillSettingsLists();           // its "saved" notice
    EXPECT_EQ(Form.findChild<QLabel*>("MinHeadExt")->text(), "kPa");
    ASSERT_TRUE(Button("UndoButton")->isEnabled());
    Undo();
    EXPECT_EQ(Saved(), Original);
}

} // namespace
