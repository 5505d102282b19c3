// A text set without key events (an assistive tool, paste, drop) modifies the project as typing
// does; a project that the program only opened and shows stays unmodified.

#include "gui/mainwindow/MainWindowFixture.h"
#include "wizard/ProjectWizard.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

TEST(AccessibleEdits, TextSetWithoutKeysModifiesTheProjectAndShowingOneDoesNot) {
    MainWindowFixture F(false, true);
    const std::string Path = F.CopyExample("p.ODVProj");
    QTimer::singleShot(0, F.Form.get(), [&F] {
        gui::TProjectWizard& Wizard = *F.Form->WizardWindow();
        // Walking every step shows the project's values again: no edit.
        for (int Step = 0; Step < Wizard.Steps()->count(); ++Step) {
            Wizard.Steps()->setCurrentIndex(Step);
            EXPECT_FALSE(F.State().ProjectModified) << "step " << Step;
        }
        Wizard.Steps()->setCurrentIndex(0);
        for (const char* Name : {"ProjectName", "CityFor", "UtilityName", "A104"}) {
            SCOPED_TRACE(Name);
            auto* Field = Wizard.findChild<QLineEdit*>(Name);
            ASSERT_NE(Field, nullptr);
            F.State().ProjectModified = false;
            Field->setText(Field->text() + "1");
            EXPECT_TRUE(F.State().ProjectModified);
        }
        Wizard.findChild<QLineEdit*>("ProjectName")->setText("Set by a screen reader");
        Wizard.reject();
    });
    F.Form->OpenProjectFile(QString::fromStdString(Path));
    EXPECT_TRUE(F.State().ProjectModified);
    // The name set without keys reaches the main window as a typed one does.
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: Set by a screen reader");
}
