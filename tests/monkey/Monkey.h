#pragma once

#include "monkey/MonkeyStandIns.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <map>
#include <random>
#include <set>
#include <string>

class QWidget;

namespace dravent {
class TProjectState;
}

namespace dravent::gui {
class TMainWindow;
}

namespace dravent::monkey {

/// What one monkey run is told: its seed, how many events it sends, an optional time limit
/// and where things are.
struct TMonkeyRun {
    unsigned Seed = 1;
    long Events = 3000;
    /// Ends the run after this many seconds even when events remain (0: no limit).
    double Seconds = 0;
    /// The work folder with the example copies; every file the program writes lands here.
    QString WorkFolder;
    /// The two example copies opened by the first two phases.
    QString FirstExample, SecondExample;
    /// `dravent-cli`, which checks every project file the program writes.
    QString Cli;
};

/// Keeps the last lines of the event log where a crash handler can print them.
void LogLine(const std::string& Line);
/// Prints the seed, `Reason` and the last logged lines to stderr and ends the process with
/// exit code 1. Safe to call from a signal handler only through `PrintLastEvents`.
[[noreturn]] void Fail(const std::string& Reason);
/// Writes the kept lines to stderr with async-signal-safe calls only.
void PrintLastEvents();
/// Installs the handlers that print the seed and the last events on a crash or a sanitizer
/// report, and a watchdog that fails the run when no event was sent for `StallSeconds`.
void InstallCrashReports(unsigned Seed, long Events, int StallSeconds);

/// Drives the real windows with random mouse and key events from a timer, so it keeps going
/// inside every modal dialog's event loop. The run has three phases: the first example copy,
/// the second, then a new project; each starts from the main window and ends by closing every
/// window left open. After each event the project files in the work folder are compared with
/// what they were: a file may change only by a save (it is then the open project's file and
/// the project is unmodified), and every written one must pass `dravent-cli check`.
class TMonkey : public QObject {
    Q_OBJECT
public:
    TMonkey(const TMonkeyRun& Run, std::mt19937& Random, gui::TMainWindow& Window,
            TProjectState& State, const TMonkeyFileDialogs& Dialogs);

    void Start();
    /// Compares the work folder's files with what they were; fails the run on a change that
    /// no save explains. After an event a project file may have changed only when it is the
    /// open project's file and the project is unmodified; `InFlow` (a dialog is answered in the
    /// middle of a flow, before the flow has marked the project saved) accepts the open
    /// project's file and the last file a save dialog chose.
    void CheckFiles(bool InFlow = false);

private:
    void ScheduleStep();
    void Step();
    void StartPhase();
    void Unwind();
    void SendEvent();
    void SendToPopup(QWidget* Popup);
    void Click(QWidget* Target);
    void TypeText(QWidget* Target);
    void PressKey(QWidget* Target);
    void SwitchTab(QWidget* Target);
    void ChooseInCombo(QWidget* Target);
    void ClickItem(QWidget* Target);
    void CheckWrittenProject(const QString& Path);
    bool PhaseOver() const;
    QString RandomText();
    template <typename T> T* PickChild(QWidget* Target);
    void Log(const std::string& Line);

    TMonkeyRun Run;
    std::mt19937& Random;
    gui::TMainWindow& Window;
    TProjectState& State;
    const TMonkeyFileDialogs& Dialogs;
    QElapsedTimer Clock;
    std::map<QString, QByteArray> Files;
    std::set<QString> Initial;
    int Phase = 0;
    bool PhaseStarted = false;
    bool Unwinding = false;
    bool Finished = false;
    int UnwindTicks = 0;
    int Depth = 0;
    long Sent = 0;
    long SentInPhase = 0;
    int ProjectsChecked = 0;
};

} // namespace dravent::monkey
