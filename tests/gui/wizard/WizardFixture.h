/*
 * Shared scaffolding for the wizard tests. The fixture builds a program session over an in-memory
 * settings backend and scripted messages. It then builds a project wizard bound to that session
 * and to two fakes that record each shell or report request as one string, so a test can compare
 * the exact sequence of requests. Tests prepare the wizard through Open or New, which set the
 * project and screen state before PrepareToShow and show. Free helpers build example paths and run
 * the command-line tool, capturing its standard output.
 */
#pragma once

#include "ReportActions.h"
#include "ShellServices.h"
#include "gui/ScriptedMessages.h"
#include "wizard/ProjectWizard.h"

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTabWidget>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace dravent::test {

// Each shell request is appended to Calls in the order the wizard makes it. Help and setup
// requests carry their topic or page after a space, so GetHelp("Step_5") records "help Step_5".
struct FakeShell : gui::TShellServices {
    std::vector<std::string> Calls;
    void SaveProject() override { Calls.push_back("save"); }
    void SaveProjectAs() override { Calls.push_back("save as"); }
    void OpenCalculator() override { Calls.push_back("calculator"); }
    void GetHelp(const std::string& Topic) override { Calls.push_back("help " + Topic); }
    void ShowProgramSetup(const std::string& Page) override { Calls.push_back("setup " + Page); }
};

// ExportReport writes its format number in decimal, so format 2 records "export 2".
struct FakeReport : gui::TReportActions {
    std::vector<std::string> Calls;
    void ViewReport() override { Calls.push_back("view"); }
    void PrintReport() override { Calls.push_back("print"); }
    void ExportReport(int Format) override { Calls.push_back("export " + std::to_string(Format)); }
    void EmailReport() override { Calls.push_back("email"); }
};

inline std::string Example(const std::string& Name) {
    // DRAVENT_EXAMPLES has to be defined by the build. A name such as "single-fan.ODVProj" becomes
    // that folder, a slash and the name.
    return std::string(DRAVENT_EXAMPLES) + "/" + Name;
}

/// Output of a command line (stdout only).
inline std::string RunCommand(const std::string& Command) {
    std::string Out;
    // If the command cannot be started, the result is an empty string and the test is not failed
    // here. Otherwise the output is read in 4096-byte chunks until fread returns 0, so output of
    // any length is collected.
    if (FILE* Pipe = ::popen(Command.c_str(), "r")) {
        char Buffer[4096];
        std::size_t Read = 0;
        while ((Read = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0)
            Out.append(Buffer, Read);
        ::pclose(Pipe);
    }
    return Out;
}

inline std::string Cli(const std::string& Arguments) {
    // The tool's path is wrapped in single quotes so a path with spaces stays one shell word.
    // Arguments go in unquoted, so callers quote their own arguments.
    return RunCommand(std::string("'") + DRAVENT_CLI + "' " + Arguments);
}

/// A program session with the wizard over it, as the main window holds them.
class WizardTest : public ::testing::Test {
protected:
    /// Opens a project file as the main window does and shows the wizard (without waiting).
    void Open(const std::string& Path) {
        // An ASSERT in a void helper returns from this helper only; the calling test goes on
        // unless it checks for a fatal failure.
        ASSERT_TRUE(Session.Open(Path));
        Form.ShowProjectInfo();
        // ProjectType 0 is the single-system layout, where the editor shows system 1 only. A file
        // with more systems is cut to one before the count is shown; other project types keep
        // their count.
        if (State().ProjectType == 0) {
            if (State().GetSystemCount() > 1)
                State().SetSystemCount(1);
            Form.ShowSystemCount();
            Form.ShowSystemInEditor(1);
        } else {
            Form.ShowSystemCount();
        }
        // These flags are set after all the Show calls. ProjectModified is cleared last, so a test
        // starts from an unmodified project whatever filling the fields did.
        State().ProjectActive = true;
        Screen().SkipIntroduction = true;
        State().ProjectModified = false;
        Show();
    }

    /// Starts a new project as the project-type dialog does: single-system with an
    /// application type, or multi-system with -1.
    void New(int ApplicationType) {
        Form.ClearCustomerInformation();
        State().SetSystemCount(0);
        // A negative ApplicationType gives ProjectType 1, and 0 or more gives ProjectType 0. For
        // example, New(2) sets ProjectType 0 and NewApplicationType 2.
        State().ProjectType = ApplicationType >= 0 ? 0 : 1;
        Screen().NewProjectAccepted = true;
        Screen().NewApplicationType = ApplicationType;
        State().ProjectActive = true;
        Screen().SkipIntroduction = false;
        State().ProjectModified = false;
        Session.Settings.ShowIntroduction = false;
        Show();
    }

    // PrepareToShow runs before show so the widgets hold the state's values when the form appears.
    // show does not block, so the test keeps control.
    void Show() {
        Form.PrepareToShow();
        Form.show();
    }

    TProjectState& State() { return Session.State; }
    TScreenState& Screen() { return Session.Screen; }
    QLineEdit* Edit(const char* Name) { return Form.findChild<QLineEdit*>(Name); }
    int Page() const { return Form.Steps()->currentIndex(); }

    /// The user types into numbered input `Number` and leaves the edit.
    void Type(int Number, const QString& Text) {
        // Entering, setting the text and exiting stands for focus-in, typing and focus-out.
        // setText does not emit textEdited, so only the enter and exit hooks see the change.
        Form.EnterNumberEdit(Number);
        Form.NumberEdit(Number)->setText(Text);
        Form.ExitNumberEdit(Number);
    }

    // Members are built in declaration order. Session needs Backend and Messages, and Form needs
    // Session, Messages and both fakes, so this order has to be kept.
    TMemorySettingsBackend Backend;
    ScriptedMessages Messages;
    TProgramSession Session{Backend, Messages};
    FakeShell Shell;
    FakeReport Report;
    gui::TProjectWizard Form{Session, Messages, Shell, Report};
};

} // namespace dravent::test
