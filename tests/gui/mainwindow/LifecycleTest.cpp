/*
 * Drives the main window through its project lifecycle with scripted answers, then checks the
 * resulting state, window title, status panels, recent-files list and files on disk. Each test
 * builds a MainWindowFixture and queues the answers that the message boxes, file dialogs and
 * project-type dialog will give. It then calls a window action such as NewProject, OpenProject,
 * SaveProjectAs or close and compares what the fixture recorded. The ExitFlow suite runs one table
 * of exit cases through a single body, so each row fixes the start, the modified flag, the answers
 * and the expected outcome. Answers are consumed in the order the window asks, so the queue order
 * must match the order of its questions.
 */
#include "gui/mainwindow/MainWindowFixture.h"

#include <QAction>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>

#include <optional>
#include <vector>

using namespace dravent;
using namespace dravent::test;
using A = TConfirmAnswer;

namespace {

// How a case's project comes into being: a new single-system project (type 0), a new multi-system
// project with no systems (type 1), an example file opened from disk, or that file with its name
// pointed at a path that cannot be written.
enum class Start { NewProject, EmptyMultiSystemProject, SavedFile, UnwritableFile };

// One row of the exit table. Answers feed the save question in order. Closes is what close() must
// return, StillModified is the flag afterwards, and Shown is the exact message list, each entry
// prefixed with its kind.
struct ExitCase {
    const char* Name;
    Start From;
    bool Modified;
    std::vector<A> Answers;
    std::optional<const char*> SaveAs; // file name chosen in Save As; nullopt: cancelled
    bool Closes;
    bool StillModified;
    std::vector<std::string> Shown;
};

// Lets googletest print a failing parameter as its case name instead of a byte dump of the struct.
void PrintTo(const ExitCase& C, std::ostream* Out) {
    *Out << C.Name;
}

class ExitFlow : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitFlow, AsksBeforeUnsavedWorkIsLostAndEndsOnlyWhenItIsSafe) {
    const ExitCase& C = GetParam();
    MainWindowFixture F;
    // A new project has no file name, so a Yes to the save question leads on to Save As. The
    // scripted type dialog picks single (0) or multi (1).
    if (C.From == Start::NewProject || C.From == Start::EmptyMultiSystemProject) {
        F.Type.Answers = {C.From == Start::NewProject ? 0 : 1};
        F.Form->NewProject();
    } else {
        F.Open(F.CopyExample("p.ODVProj"));
        // Only the name changes and the project loaded from p.ODVProj stays in memory, so the save
        // attempt fails at writing under /proc, which gives the warning in YesButTheWriteFails.
        if (C.From == Start::UnwritableFile)
            F.State().ProjectFileName = "/proc/dravent-test.ODVProj"; // a read-only file system
    }
    // Drops what opening or the new project showed, so Shown holds only what the exit asked.
    F.Messages.Shown.clear();
    // For the new-project cases the file does not exist and FileBytes returns an empty array. The
    // snapshot is compared only for the saved-file case.
    const QByteArray Before = FileBytes(F.PathIn("p.ODVProj"));
    F.State().ProjectModified = C.Modified;
    F.Messages.Answers.assign(C.Answers.begin(), C.Answers.end());
    // Exactly one Save As answer is queued for every case, and a nullopt answer plays the
    // cancelled dialog. Cases that save to an existing name never ask, so the answer is left
    // unread.
    if (C.SaveAs)
        F.Dialogs.Answers.push_back(F.PathIn(*C.SaveAs));
    else
        F.Dialogs.Answers.push_back(std::nullopt);

    // QWidget::close returns true only when the close event was accepted, so false here means the
    // window stayed open.
    EXPECT_EQ(F.Form->close(), C.Closes);
    EXPECT_EQ(F.State().ProjectModified, C.StillModified);
    EXPECT_EQ(F.Messages.Shown, C.Shown);
    if (C.SaveAs) {
        EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(F.PathIn(*C.SaveAs))));
    }
    // Only the Unmodified row matches: nothing was asked, so the file must be byte-for-byte as
    // before.
    if (C.From == Start::SavedFile && C.Answers.empty()) {
        EXPECT_EQ(FileBytes(F.PathIn("p.ODVProj")), Before);
    }
}

const std::string Question = "question: Save active project?";

// The last argument names each instance after its case name. Reading the rows: No closes but
// leaves the flag set, since nothing was saved. A Yes on a new project must pass through Save As,
// and cancelling that dialog or a failing write keeps the window open with the project still
// modified.
INSTANTIATE_TEST_SUITE_P(
    Answers, ExitFlow,
    ::testing::Values(
        ExitCase{"Unmodified", Start::SavedFile, false, {}, std::nullopt, true, false, {}},
        ExitCase{
            "Cancel", Start::SavedFile, true, {A::Cancel}, std::nullopt, false, true, {Question}},
        ExitCase{"No", Start::SavedFile, true, {A::No}, std::nullopt, true, true, {Question}},
        ExitCase{"YesSaves",
                 Start::SavedFile,
                 true,
                 {A::Yes},
                 std::nullopt,
                 true,
                 false,
                 {Question, "info: Project Saved!"}},
        ExitCase{"YesThenSaveAsCancelled",
                 Start::NewProject,
                 true,
                 {A::Yes},
                 std::nullopt,
                 false,
                 true,
                 {Question}},
        ExitCase{"YesThenSaveAs",
                 Start::NewProject,
                 true,
                 {A::Yes},
                 "new.ODVProj",
                 true,
                 false,
                 {Question, "info: Project Saved!"}},
        ExitCase{"YesButTheWriteFails",
                 Start::UnwritableFile,
                 true,
                 {A::Yes},
                 std::nullopt,
                 false,
                 true,
                 {Question, "warning: FILE ERROR !\n/proc/dravent-test.ODVProj: cannot create a "
                            "temporary file: No such file or directory"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(Lifecycle, CancelledOrRejectedOpenAndNewKeepTheOpenProject) {
    MainWindowFixture F;
    const std::string Path = F.CopyExample("p.ODVProj");
    F.Open(Path);
    ASSERT_TRUE(F.State().ProjectActive);
    // Marking the project modified makes each later action ask the save question first. Every step
    // answers No, so the changes stay unsaved in memory.
    F.State().ProjectModified = true;
    const int Systems = F.State().GetSystemCount();

    // Keep the changes (No), then cancel the file dialog.
    F.Messages.Answers = {A::No};
    // nullopt plays Cancel in the Open dialog.
    F.Dialogs.Answers = {std::nullopt};
    F.Form->OpenProject();
    // A file the reader rejects.
    QFile Bad(F.Dir.filePath("bad.ODVProj"));
    ASSERT_TRUE(Bad.open(QIODevice::WriteOnly));
    // Bytes the project reader cannot parse. F.Open routes them through the Open dialog like a
    // user's choice.
    Bad.write("not a project\r\n");
    Bad.close();
    F.Messages.Answers = {A::No};
    F.Open(Bad.fileName().toStdString());
    // A cancelled project-type dialog, and a recent file that no longer exists.
    F.Messages.Answers = {A::No};
    // -1 makes ScriptedProjectType return false, as Cancel in the project-type dialog does.
    F.Type.Answers = {-1};
    F.Form->NewProject();
    // Slot numbers are 1-based: OpenRecentFile(2) reads RecentFiles[1], which names a file never
    // created.
    F.Screen().RecentFiles[1] = F.PathIn("gone.ODVProj");
    F.Messages.Answers = {A::No};
    F.Form->OpenRecentFile(2);

    // After all four failed attempts the first project is untouched: same file, flag, system
    // count, title and status.
    EXPECT_TRUE(F.State().ProjectActive);
    EXPECT_TRUE(F.State().ProjectModified);
    EXPECT_EQ(F.State().ProjectFileName, Path);
    EXPECT_EQ(F.State().GetSystemCount(), Systems);
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: p.ODVProj");
    EXPECT_EQ(F.Panel("StatusPanel3"), "Active");
    EXPECT_TRUE(F.Messages.Saw("error: File does not exist!"));
}

TEST(Lifecycle, ARecentFileOpensTheFileClickedEvenWhenSavingFirstShiftsTheList) {
    MainWindowFixture F;
    const std::string A = F.CopyExample("a.ODVProj");
    const std::string B = F.CopyExample("b.ODVProj");
    // Two recent entries, so number 2 is B.
    F.Screen().RecentFiles = {A, B, "", ""};
    F.Type.Answers = {0};
    F.Form->NewProject();
    F.State().ProjectModified = true;
    // Yes to saving the new project, then Save As to new.ODVProj. That save puts new.ODVProj at
    // the head of the list and moves B from slot 2 down.
    F.Messages.Answers = {A::Yes};
    F.Dialogs.Answers = {F.PathIn("new.ODVProj")};
    F.Form->OpenRecentFile(2);
    // The file that was clicked opens, not whatever number 2 names after the save.
    EXPECT_EQ(F.State().ProjectFileName, B);
    // Entry H1 of the FHIS settings section is the first recent file, here the file just saved.
    EXPECT_EQ(F.Backend.Read("FHIS", "H1"), F.PathIn("new.ODVProj"));
    // The menu shows the list as it now stands.
    EXPECT_TRUE(F.Form->findChild<QAction*>("HIS1")->text().endsWith("new.ODVProj"));
}

TEST(Lifecycle, OpenShowsTheProjectAndCloseEndsIt) {
    MainWindowFixture F;
    const std::string Path = F.CopyExample("p.ODVProj");
    F.Open(Path);
    EXPECT_TRUE(F.State().ProjectActive);
    EXPECT_FALSE(F.State().ProjectModified);
    EXPECT_EQ(F.Wizard->Shown, 1);
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: p.ODVProj");
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: Central plant VFD study");
    EXPECT_EQ(F.Panel("StatusPanel2"), "Project Type: Multi System Project");
    // Opening records the path as the first recent file, both in settings and as the visible menu
    // item HIS1.
    EXPECT_EQ(F.Backend.Read("FHIS", "H1"), Path);
    EXPECT_TRUE(F.Form->findChild<QAction*>("HIS1")->isVisible());

    // Closing drops the file name from the title and sets the type and activity panels to their
    // no-project text.
    F.Form->CloseProject();
    EXPECT_FALSE(F.State().ProjectActive);
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent");
    EXPECT_EQ(F.Panel("StatusPanel2"), "Project Type: <Not Defined>");
    EXPECT_EQ(F.Panel("StatusPanel3"), "Not Active");
}

TEST(Lifecycle, AnOlderFileIsNeverOverwrittenInTheNewFormat) {
    MainWindowFixture F;
    const std::string Older = F.CopyExample("old.ODV");
    F.Open(Older);
    ASSERT_TRUE(F.State().ProjectActive);
    const QByteArray Before = FileBytes(Older);
    F.State().ProjectModified = true;
    // Only one dialog answer is queued: the save must ask where to write rather than write over
    // old.ODV.
    F.Dialogs.Answers = {F.PathIn("old.ODVProj")};
    F.Form->SaveProject();

    // Request 0 is the Open dialog from F.Open. Request 1 is the Save As that the save opened,
    // proposing the old name with the project extension.
    ASSERT_EQ(F.Dialogs.Requests.size(), 2u);
    EXPECT_EQ(F.Dialogs.Requests[1].ProposedName, "old.ODVProj");
    // The older file is left byte-for-byte, and the project now belongs to the new file.
    EXPECT_EQ(FileBytes(Older), Before);
    EXPECT_FALSE(FileBytes(F.PathIn("old.ODVProj")).isEmpty());
    EXPECT_EQ(F.State().ProjectFileName, F.PathIn("old.ODVProj"));
    EXPECT_FALSE(F.State().ProjectModified);
}

TEST(Lifecycle, SaveAsPutsTheProjectExtensionOnAndAsksBeforeReplacing) {
    struct Case {
        const char* Chosen;
        const char* Written;
        bool Warns;
    } Cases[] = {
        {"a.txt", "a.ODVProj", true}, {"b", "b.ODVProj", false}, {"c.odvproj", "c.ODVProj", false}};
    for (const Case& C : Cases) {
        MainWindowFixture F;
        F.Type.Answers = {0};
        F.Form->NewProject();
        F.Dialogs.Answers = {F.PathIn(C.Chosen)};
        F.Form->SaveProjectAs();
        EXPECT_FALSE(FileBytes(F.PathIn(C.Written)).isEmpty()) << C.Chosen;
        // rfind at position 0 tests only whether the first message starts with the warning.
        EXPECT_EQ(F.Messages.Shown.front().rfind("warning: The Extension specified", 0) == 0,
                  C.Warns)
            << C.Chosen;
        EXPECT_EQ(F.Form->windowTitle(), QString("Orventa Dravent: ") + C.Written);
        EXPECT_EQ(F.Backend.Read("FHIS", "H1"), F.PathIn(C.Written));
    }

    // Second part: Save As onto an existing file, answered No at the replace question.
    MainWindowFixture F;
    const std::string Existing = F.CopyExample("e.ODVProj");
    const QByteArray Before = FileBytes(Existing);
    F.Type.Answers = {0};
    F.Form->NewProject();
    F.State().ProjectModified = true;
    F.Dialogs.Answers = {Existing};
    F.Messages.Answers = {A::No};
    F.Form->SaveProjectAs();
    EXPECT_TRUE(F.Messages.Saw("warning-question: " + Existing +
                               " already exists!\rDo you want to replace it"));
    EXPECT_EQ(FileBytes(Existing), Before);
    // Refusing to replace leaves the project unsaved: still modified and still without a file
    // name.
    EXPECT_TRUE(F.State().ProjectModified);
    EXPECT_TRUE(F.State().ProjectFileName.empty());
}

TEST(Lifecycle, SaveRefusesAProjectWithoutSystemsOrWithoutAProject) {
    MainWindowFixture F;
    // Called before any project exists.
    F.Form->SaveProject();
    // Type 1 starts a multi-system project, which begins without systems.
    F.Type.Answers = {1};
    F.Form->NewProject();
    F.Form->SaveProject();
    EXPECT_EQ(F.Messages.Shown,
              (std::vector<std::string>{
                  "info: There is currently no project active. Start a new project by clicking "
                  "on the \"New Project\" button.",
                  "confirm-ok: This project does not contain any systems!"}));
    // Neither refusal opened a file dialog.
    EXPECT_TRUE(F.Dialogs.Requests.empty());
}

TEST(Lifecycle, RecentFilesShowEachExistingFileOnce) {
    MainWindowFixture F;
    const std::string P = F.CopyExample("p.ODVProj");
    const std::string Q = F.CopyExample("q.ODVProj");
    F.Open(P);
    F.Open(Q);
    F.Open(P);
    // An entry starting with * is put straight into slot 4, and the menu is then rebuilt from the
    // list.
    F.Screen().RecentFiles[3] = "*" + Q;
    F.Form->RebuildRecentFilesMenu();
    auto Item = [&](const char* Name) { return F.Form->findChild<QAction*>(Name); };
    EXPECT_TRUE(Item("HIS1")->isVisible());
    EXPECT_TRUE(Item("HIS2")->isVisible());
    EXPECT_FALSE(Item("HIS3")->isVisible()); // the same file as slot 1
    EXPECT_FALSE(Item("HIS4")->isVisible()); // begins with "*"
    EXPECT_TRUE(Item("HIS1")->text().endsWith("p.ODVProj"));
    // A recent file deleted from disk is hidden on the next rebuild.
    QFile::remove(QString::fromStdString(Q));
    F.Form->RebuildRecentFilesMenu();
    EXPECT_FALSE(Item("HIS2")->isVisible());
}

TEST(Lifecycle, ARecentFileOpenedAgainMovesUpAndTheListIsNumberedOneToN) {
    MainWindowFixture F;
    const std::string P = F.CopyExample("p.ODVProj");
    const std::string Q = F.CopyExample("q.ODVProj");
    const std::string R = F.CopyExample("r.ODVProj");
    for (const std::string& Path : {P, Q, R, Q})
        F.Open(Path);
    // Reopening Q moves it to the front and drops its old entry, leaving one slot empty: opening
    // P, Q, R, Q gives Q, R, P.
    EXPECT_EQ(F.Screen().RecentFiles, (std::array<std::string, 4>{Q, R, P, ""}));
    // A file gone from the middle of the list leaves no gap in the numbers.
    QFile::remove(QString::fromStdString(R));
    F.Form->RebuildRecentFilesMenu();
    auto Item = [&](const char* Name) { return F.Form->findChild<QAction*>(Name); };
    // Visible items are numbered in the order shown, &1 then &2, with the ampersand making the
    // digit the menu mnemonic. HIS3 keeps its slot but is numbered 2.
    EXPECT_TRUE(Item("HIS1")->text().startsWith("&1 ") &&
                Item("HIS1")->text().endsWith("q.ODVProj"));
    EXPECT_FALSE(Item("HIS2")->isVisible());
    EXPECT_TRUE(Item("HIS3")->text().startsWith("&2 ") &&
                Item("HIS3")->text().endsWith("p.ODVProj"));
    EXPECT_FALSE(Item("HIS4")->isVisible());
}

TEST(Lifecycle, ProjectNamePanelCutsLongNames) {
    MainWindowFixture F;
    F.State().ProjectActive = true; // a closed project is named nowhere
    // 32 characters fit whole; 33 give the first 32 followed by an ellipsis.
    F.State().Info.Customer.ProjectName = std::string(32, 'x');
    F.Form->UpdateStatusPanels();
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: " + QString(32, 'x'));
    F.State().Info.Customer.ProjectName = std::string(32, 'y') + "z";
    F.Form->UpdateStatusPanels();
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: " + QString(32, 'y') + "...");
    F.State().Info.Customer.ProjectName = "<b>bold</b>";
    F.Form->UpdateStatusPanels();
    // Plain text format makes the label show markup in a name literally.
    EXPECT_EQ(F.Form->findChild<QLabel*>("StatusPanel1")->textFormat(), Qt::PlainText);
}

TEST(Lifecycle, NewProjectAfterFilledCustomerFieldsIsAlreadyModified) {
    MainWindowFixture F;
    // Both NewProject calls pick type 1, which the scripted dialog pairs with application -1.
    F.Type.Answers = {1, 1};
    F.Form->NewProject();
    EXPECT_FALSE(F.State().ProjectModified);
    // The contact is filled in before the second NewProject, so the new project starts out
    // modified.
    F.State().Info.Customer.Contact = "Someone";
    F.Messages.Answers = {A::No};
    F.Form->NewProject();
    EXPECT_TRUE(F.State().ProjectModified);
    EXPECT_TRUE(F.Screen().NewProjectAccepted);
    // -1 is the application value that ScriptedProjectType hands back for type 1.
    EXPECT_EQ(F.Screen().NewApplicationType, -1);
}

TEST(Lifecycle, StartupOpensTheCommandLineFileOnTheFirstRunAfterTheQuestion) {
    for (bool FirstRun : {true, false}) {
        // FirstRun false writes the setting that marks the program as run before; true leaves it
        // unset.
        MainWindowFixture F(FirstRun);
        int Asked = 0;
        // Replaces the auto-update question with a counter that always declines.
        F.Form->AskAutoUpdate = [&] {
            ++Asked;
            return false;
        };
        F.Form->SetStartupFile(QString::fromStdString(F.CopyExample("p.ODVProj")));
        F.Form->StartUp();
        // On the first run the file waits for the question, so it is open right after StartUp only
        // on later runs.
        EXPECT_EQ(F.State().ProjectActive, !FirstRun); // not before the question
        EXPECT_EQ(F.Backend.Read("REPORTNUM", "QN1"), "1");
        EXPECT_EQ(F.Backend.Read("PROGRAM", "PROGRAMVERSION"), "2.03.00");
        if (FirstRun) {
            QTimer* Timer1 = F.Form->findChild<QTimer*>("Timer1");
            ASSERT_TRUE(Timer1 && Timer1->isActive());
            // On the first run the question and the open are deferred to Timer1, a 10 ms timer,
            // and happen once the event loop runs.
            EXPECT_EQ(Timer1->interval(), 10);
            // WaitUntil's result is not checked. Asked is tested next instead and fails if the 5 s
            // wait ran out.
            WaitUntil([&] { return Asked > 0; });
            EXPECT_EQ(Asked, 1);
            EXPECT_TRUE(F.State().ProjectActive);
            EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: p.ODVProj");
            EXPECT_EQ(F.Backend.Read("PROGRAM", "OV2009_01"), "0");
            EXPECT_EQ(F.Backend.Read("PROGRAM", "L50"), "0");
        }
    }
}

} // namespace

TEST(Lifecycle, TheCaptionAndPanelsNameTheOpenProjectWhileTheWizardShowsIt) {
    MainWindowFixture F;
    const std::string Path = F.CopyExample("p.ODVProj");
    F.Open(Path);
    // Opening and then closing leaves behind a project that was named in the panels.
    F.Form->CloseProject();
    // Nothing of the closed project is named any more.
    EXPECT_EQ(F.Panel("StatusPanel1"), "Project Name: <No Name>");

    QString Caption, Type;
    // Captures the caption and type panel while the wizard is up, showing that they are set before
    // it appears.
    F.Wizard->WhileShown = [&] {
        Caption = F.Form->windowTitle();
        Type = F.Panel("StatusPanel2");
    };
    // Recent file number 1 reads RecentFiles[0].
    F.Screen().RecentFiles = {Path, "", "", ""};
    F.Form->OpenRecentFile(1);
    EXPECT_EQ(Caption, "Orventa Dravent: p.ODVProj");
    EXPECT_EQ(Type, "Project Type: Multi System Project");

    F.Type.Answers = {0};
    F.Form->NewProject();
    // A new project without a file is called Untitled in the caption.
    EXPECT_EQ(Caption, "Orventa Dravent: Untitled");
    EXPECT_EQ(Type, "Project Type: Single System Project");
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: Untitled");
}
