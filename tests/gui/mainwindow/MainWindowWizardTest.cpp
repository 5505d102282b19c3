/*
 * Runs the main window with its real project wizard and checks what reaches the window from the
 * wizard and what a save writes. Showing the wizard blocks the calling action until the wizard
 * closes. Each test therefore posts a zero-delay timer before the action; the timer fires while
 * the wizard is up, can work on it, and rejects it so the action returns. Saved bytes are compared
 * with what the command-line program writes for the same file.
 */
#include "gui/mainwindow/MainWindowFixture.h"
#include "wizard/ProjectWizard.h"

#include <QLineEdit>
#include <QProcess>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

/// Closes the wizard as soon as it is shown, after `Also` ran on it.
void CloseWizardWhenShown(gui::TMainWindow& Form,
                          std::function<void(gui::TProjectWizard&)> Also = {}) {
    // A zero-delay single shot runs in the next event-loop turn, which is the wizard's own while
    // it is shown. Form is captured by reference, so it must outlive the call.
    QTimer::singleShot(0, &Form, [&Form, Also] {
        gui::TProjectWizard* Wizard = Form.WizardWindow();
        if (Also)
            Also(*Wizard);
        // Rejecting closes the wizard and lets the opening action return.
        Wizard->reject();
    });
}

} // namespace

TEST(MainWindowWithWizard, AnOpenedProjectSavesAsTheCommandLineSavesIt) {
    MainWindowFixture F(false, true);
    ASSERT_NE(F.Form->WizardWindow(), nullptr);
    const std::string Path = F.CopyExample("p.ODVProj");
    CloseWizardWhenShown(*F.Form);
    // OpenProjectFile takes the path directly, without the Open dialog.
    F.Form->OpenProjectFile(QString::fromStdString(Path));
    EXPECT_FALSE(F.Form->WizardWindow()->isVisible());
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: p.ODVProj");
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: Central plant VFD study");
    EXPECT_FALSE(F.State().ProjectModified);

    // The writer takes the customer values from the wizard: a save through the window
    // writes what the command line writes of the same file (today's date in both).
    F.Dialogs.Answers = {F.PathIn("window.ODVProj")};
    F.Form->SaveProjectAs();
    const QString Cli = F.Dir.filePath("cli.ODVProj");
    // DRAVENT_CLI is the command-line program. execute returns its exit code, 0 on success.
    ASSERT_EQ(QProcess::execute(DRAVENT_CLI, {"save", QString::fromStdString(Path), Cli}), 0);
    EXPECT_TRUE(F.Messages.Saw("info: Project Saved!"));
    EXPECT_EQ(FileBytes(F.PathIn("window.ODVProj")), FileBytes(Cli.toStdString()));
}

TEST(MainWindowWithWizard, AnOpenedProjectShowsNoSystemOfTheProjectOpenBefore) {
    MainWindowFixture F(false, true);
    const std::string Single = F.CopyExample("single.ODVProj", "single-fan.ODVProj");
    const std::string Multi = F.CopyExample("multi.ODVProj");
    CloseWizardWhenShown(*F.Form);
    F.Form->OpenProjectFile(QString::fromStdString(Single));
    // The pointer is kept across both opens: the wizard widget is reused, so the later check sees
    // the same field.
    auto* Name = F.Form->WizardWindow()->findChild<QLineEdit*>("SystemIndentification");
    ASSERT_NE(Name, nullptr);
    ASSERT_FALSE(Name->text().isEmpty());

    CloseWizardWhenShown(*F.Form);
    F.Form->OpenProjectFile(QString::fromStdString(Multi));
    // The second project's systems replace the first's, so the field is cleared rather than left
    // with the single-fan name.
    EXPECT_EQ(Name->text(), "");
    // What the save writes is still the opened file as the command line saves it.
    F.Dialogs.Answers = {F.PathIn("window.ODVProj")};
    F.Form->SaveProjectAs();
    const QString Cli = F.Dir.filePath("cli.ODVProj");
    ASSERT_EQ(QProcess::execute(DRAVENT_CLI, {"save", QString::fromStdString(Multi), Cli}), 0);
    EXPECT_EQ(FileBytes(F.PathIn("window.ODVProj")), FileBytes(Cli.toStdString()));
}

TEST(MainWindowWithWizard, ANameTypedInTheWizardReachesTheStatusPanel) {
    MainWindowFixture F(false, true);
    F.Type.Answers = {1};
    CloseWizardWhenShown(*F.Form, [](gui::TProjectWizard& Wizard) {
        auto* Name = Wizard.findChild<QLineEdit*>("ProjectName");
        ASSERT_NE(Name, nullptr);
        Name->setText("Pump house retrofit");
        // setText does not emit QLineEdit::textEdited, so the wizard's name signal is emitted by
        // hand, as typing would.
        emit Wizard.ProjectNameEdited(Name->text());
    });
    F.Form->NewProject();
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: Pump house retrofit");
    EXPECT_EQ(F.Panel("StatusPanel2"), "Project Type: Multi System Project");
}

TEST(MainWindowWithWizard, CloseProjectClosesTheWizardWithTheClosedProjectsSystems) {
    MainWindowFixture F(false, true);
    const std::string Path = F.CopyExample("p.ODVProj");
    bool ShownAfterClose = true;
    // Posted before the open, so CloseProject runs while OpenProjectFile is showing the wizard.
    QTimer::singleShot(0, F.Form.get(), [&F, &ShownAfterClose] {
        F.Form->CloseProject();
        ShownAfterClose = F.Form->WizardWindow()->isVisible();
        // Rejects the wizard only if CloseProject left it open, so the test cannot hang inside the
        // open.
        if (ShownAfterClose)
            F.Form->WizardWindow()->reject();
    });
    F.Form->OpenProjectFile(QString::fromStdString(Path));
    EXPECT_FALSE(ShownAfterClose);
    EXPECT_FALSE(F.State().ProjectActive);
}
