#pragma once

#include "gui/FakeLauncher.h"
#include "gui/ScriptedFileDialogs.h"
#include "gui/ScriptedMessages.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/WizardStandIn.h"
#include "settings/MemorySettingsBackend.h"
#include "settings/SettingsKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>

#include <deque>
#include <memory>

namespace dravent::test {

/// The project-type dialog answered from a queue: a type, or -1 for Cancel.
struct ScriptedProjectType : TProjectTypeDialog {
    std::deque<int> Answers;
    int Asked = 0;
    bool AskProjectType(int& Type, int& Application) override {
        ++Asked;
        if (Answers.empty() || Answers.front() < 0) {
            if (!Answers.empty())
                Answers.pop_front();
            return false;
        }
        Type = Answers.front();
        Answers.pop_front();
        Application = Type == 0 ? 0 : -1;
        return true;
    }
};

/// A main window over memory settings, scripted messages, file and project-type dialogs, a
/// recording launcher and the wizard stand-in (or the real wizard), with a private folder for
/// files.
struct MainWindowFixture {
    /// `RealWizard`: the main window makes its own wizard window instead of the stand-in.
    explicit MainWindowFixture(bool FirstRun = false, bool RealWizard = false) {
        if (!FirstRun)
            Backend.Write(SettingsSection::Program, ProgramKey::FirstRun, "0");
        Session = std::make_unique<TProgramSession>(Backend, Messages);
        Wizard = std::make_unique<gui::TWizardStandIn>(Session->State);
        Form = std::make_unique<gui::TMainWindow>(
            gui::TMainWindowParts{*Session, Messages, Dialogs, Launcher, nullptr,
                                  RealWizard ? nullptr : Wizard.get(), &Type, Dir.path()});
    }

    std::string PathIn(const QString& Name) const { return Dir.filePath(Name).toStdString(); }
    /// Copies an example project into the private folder under `Name`.
    std::string CopyExample(const QString& Name,
                            const QString& Example = "central-plant.ODVProj") const {
        const QString Target = Dir.filePath(Name);
        QFile::copy(QStringLiteral(DRAVENT_EXAMPLES "/") + Example, Target);
        return Target.toStdString();
    }
    /// Opens a file through the Open dialog.
    void Open(const std::string& Path) {
        Dialogs.Answers.push_back(Path);
        Form->OpenProject();
    }
    TProjectState& State() { return Session->State; }
    TScreenState& Screen() { return Session->Screen; }
    QString Panel(const char* Name) const { return Form->findChild<QLabel*>(Name)->text(); }

    QTemporaryDir Dir;
    TMemorySettingsBackend Backend;
    ScriptedMessages Messages;
    ScriptedFileDialogs Dialogs;
    FakeLauncher Launcher;
    ScriptedProjectType Type;
    std::unique_ptr<TProgramSession> Session;
    std::unique_ptr<gui::TWizardStandIn> Wizard;
    std::unique_ptr<gui::TMainWindow> Form;
};

/// Runs the event loop until `Done` answers true or `Ms` milliseconds have passed.
template <typename F> bool WaitUntil(F Done, int Ms = 5000) {
    QElapsedTimer Clock;
    Clock.start();
    while (!Done()) {
        if (Clock.elapsed() > Ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}

inline QByteArray FileBytes(const std::string& Path) {
    QFile F(QString::fromStdString(Path));
    return F.open(QIODevice::ReadOnly) ? F.readAll() : QByteArray();
}

} // namespace dravent::test
