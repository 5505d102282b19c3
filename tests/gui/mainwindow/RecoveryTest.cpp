/*
 * Exercises crash recovery of the main window. While a project is edited, the window writes a
 * recovery file into a private folder, and a later start that finds a file left by a process no
 * longer running offers to restore it. A crash is simulated by renaming the window's file to the
 * name an ended process would use and destroying the window without closing it. A second window
 * started with a copy of that file must restore the same project bytes. The tests also check that
 * a clean exit and a save remove the file, and that the recorded project path is absolute.
 */
#include "recovery/Recovery.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "project/InputNumbers.h"
#include "util/AtomicFile.h"
#include "wizard/ProjectWizard.h"

#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

using namespace dravent;
using namespace dravent::test;

namespace {

namespace fs = std::filesystem;

/// The identity of a process that has ended: a child that exits at once.
TProcessIdentity EndedProcess() {
    // The child exits at once and waitpid reaps it, so the returned pid belongs to no running
    // process.
    const pid_t Child = ::fork();
    if (Child == 0)
        ::_exit(0);
    int Status = 0;
    ::waitpid(Child, &Status, 0);
    return {static_cast<long long>(Child), 1};
}

// Iteration errors, such as a missing folder, end the loop and yield what was listed so far. A
// folder that does not exist gives an empty vector.
std::vector<fs::path> FilesIn(const fs::path& Folder) {
    std::vector<fs::path> Files;
    std::error_code Error;
    for (fs::directory_iterator It(Folder, Error), End; !Error && It != End; It.increment(Error))
        Files.push_back(It->path());
    return Files;
}

/// A main window with the real wizard and crash recovery in a private folder.
struct RecoveryWindow : MainWindowFixture {
    // The base builds its window with the real wizard. That window is replaced here by one that is
    // also given the recovery folder as its last part.
    RecoveryWindow() : MainWindowFixture(false, true) {
        Form = std::make_unique<gui::TMainWindow>(gui::TMainWindowParts{
            *Session, Messages, Dialogs, Launcher, nullptr, nullptr, &Type, Dir.path(), Folder()});
    }
    QString Folder() const { return Dir.filePath("state/dravent/recovery"); }
    /// Runs `Also` in the wizard once it is shown, then closes it.
    void WhenWizardShown(std::function<void(gui::TProjectWizard&)> Also) {
        QTimer::singleShot(0, Form.get(), [this, Also] {
            gui::TProjectWizard* Wizard = Form->WizardWindow();
            Also(*Wizard);
            Wizard->reject();
        });
    }
};

// Step index 1 holds the energy rate. setText emits no textEdited, so the signal is sent by hand,
// and leaving the edit commits the value.
void TypeRate(gui::TProjectWizard& Wizard, const QString& Text) {
    Wizard.Steps()->setCurrentIndex(1);
    Wizard.EnterNumberEdit(InputNumber::EnergyRate);
    QLineEdit* Edit = Wizard.NumberEdit(InputNumber::EnergyRate);
    Edit->setText(Text);
    emit Edit->textEdited(Text);
    Wizard.ExitNumberEdit(InputNumber::EnergyRate);
}

TEST(CrashRecovery, EditsComeBackAfterACrashAndSaveWhereTheProjectCameFrom) {
    RecoveryWindow Crashed;
    const std::string Path = Crashed.CopyExample("plant.ODVProj");
    const fs::path Folder = Crashed.Folder().toStdString();
    std::string Edited;
    Crashed.WhenWizardShown([&](gui::TProjectWizard& Wizard) {
        TypeRate(Wizard, "0.3125");
        Wizard.Steps()->setCurrentIndex(2);
        // Removing system 2 asks for confirmation, which the queued Yes answers.
        Wizard.SelectSystem(2);
        Crashed.Messages.Answers.push_back(TConfirmAnswer::Yes);
        Wizard.RemoveSelectedSystem();
        // Left alone for a few seconds, the window keeps the changes by itself.
        QEventLoop Wait;
        QTimer::singleShot(3500, &Wait, &QEventLoop::quit);
        Wait.exec();
        // After the wait the window has written exactly one recovery file.
        ASSERT_EQ(FilesIn(Folder).size(), 1U);
        // Edited is the project file the writer builds from the edited state. It is the reference
        // for what the next start must restore.
        Wizard.BuildSystemOrder();
        Edited = Crashed.Session->Writer.BuildProjectFile();
    });
    Crashed.Form->OpenProjectFile(QString::fromStdString(Path));
    const std::vector<fs::path> Left = FilesIn(Folder);
    ASSERT_EQ(Left.size(), 1U);
    // The recovery file is readable and writable by its owner only, mode 0600.
    EXPECT_EQ((fs::status(Left[0]).permissions() & fs::perms::mask),
              fs::perms::owner_read | fs::perms::owner_write);
    // The program ends without closing (as if killed): its file stays, under the name of a
    // process that no longer runs.
    const fs::path Orphan = Folder / RecoveryFileName(EndedProcess());
    fs::rename(Left[0], Orphan);
    // Destroying the window without close() leaves the renamed file behind, as a kill would.
    Crashed.Form.reset();

    RecoveryWindow Next;
    QDir().mkpath(Next.Folder());
    // The next window gets its own folder, with only the orphan in it.
    fs::copy_file(Orphan, fs::path(Next.Folder().toStdString()) / Orphan.filename());
    // Yes answers the recover question that StartUp shows first.
    Next.Messages.Answers = {TConfirmAnswer::Yes};
    std::string Shown;
    bool ModifiedInWizard = false;
    Next.WhenWizardShown([&](gui::TProjectWizard& Wizard) {
        Wizard.BuildSystemOrder();
        Shown = Next.Session->Writer.BuildProjectFile();
        ModifiedInWizard = Next.State().ProjectModified;
    });
    Next.Form->StartUp();
    ASSERT_FALSE(Next.Messages.Shown.empty());
    EXPECT_EQ(
        Next.Messages.Shown[0].rfind("confirm: Recover unsaved changes of plant.ODVProj from ", 0),
        0U)
        << Next.Messages.Shown[0];
    // The restored project builds byte-for-byte the same file as the edited one, and it counts as
    // modified both in the wizard and afterwards.
    EXPECT_EQ(Shown, Edited);
    EXPECT_TRUE(ModifiedInWizard);
    EXPECT_TRUE(Next.State().ProjectModified);
    EXPECT_EQ(Next.State().GetSystemCount(), 4);
    // The project keeps its original path in the crashed window's folder, not the recovery file's
    // path.
    EXPECT_EQ(Next.State().ProjectFileName, Path);
    EXPECT_EQ(Next.Form->windowTitle(), "Orventa Dravent: plant.ODVProj");
    // The recovered changes are the new program's own now; the old file is gone.
    const fs::path NextFolder = Next.Folder().toStdString();
    ASSERT_EQ(FilesIn(NextFolder).size(), 1U);
    EXPECT_EQ(FilesIn(NextFolder)[0].string(), Next.Form->Recovery()->OwnPath());

    // Save writes the file the project came from and ends the recovery.
    Next.Form->SaveProject();
    EXPECT_TRUE(Next.Messages.Saw("info: Project Saved!"));
    EXPECT_TRUE(FilesIn(NextFolder).empty());
    EXPECT_FALSE(Next.State().ProjectModified);
}

TEST(CrashRecovery, ACleanExitLeavesNoFile) {
    RecoveryWindow F;
    const std::string Path = F.CopyExample("plant.ODVProj");
    F.WhenWizardShown([](gui::TProjectWizard& Wizard) { TypeRate(Wizard, "0.2"); });
    F.Form->OpenProjectFile(QString::fromStdString(Path));
    const fs::path Folder = F.Folder().toStdString();
    ASSERT_EQ(FilesIn(Folder).size(), 1U);
    // No keeps the edits unsaved, yet the clean close still removes the recovery file.
    F.Messages.Answers = {TConfirmAnswer::No}; // "Save active project?" No
    EXPECT_TRUE(F.Form->close());
    EXPECT_TRUE(FilesIn(Folder).empty());
}

TEST(CrashRecovery, AProjectOpenedByARelativeNameIsRecoveredToItsAbsolutePath) {
    RecoveryWindow F;
    const std::string Path = F.CopyExample("plant.ODVProj");
    const QString Started = QDir::currentPath();
    // Relative names now resolve against the fixture folder.
    ASSERT_TRUE(QDir::setCurrent(F.Dir.path()));
    F.WhenWizardShown([](gui::TProjectWizard& Wizard) { TypeRate(Wizard, "0.2"); });
    F.Form->OpenProjectFile(QStringLiteral("plant.ODVProj"));
    QDir::setCurrent(Started); // a later start runs in another folder
    const std::vector<fs::path> Files = FilesIn(F.Folder().toStdString());
    ASSERT_EQ(Files.size(), 1U);
    std::string Bytes;
    // The record is read back through the recovery parser to get at the stored path.
    ASSERT_TRUE(ReadWholeFile(Files[0].string(), Bytes));
    TRecoveryRecord Record;
    ASSERT_TRUE(ParseRecoveryRecord(Bytes, Record));
    EXPECT_TRUE(fs::path(Record.ProjectPath).is_absolute()) << Record.ProjectPath;
    // Canonical forms compare equal even if the stored path is written differently.
    EXPECT_EQ(fs::canonical(Record.ProjectPath), fs::canonical(Path));
}

} // namespace
