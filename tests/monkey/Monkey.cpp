/*
 * Random-input GUI tester. A TMonkey, driven by a chain of single-shot timers, sends random
 * clicks, typing, key presses, tab switches, combo choices and item clicks to the active window,
 * over three phases: open the first example, open the second, then start a new project. Between
 * phases it closes popups and modal windows until control is back in the main loop. Before and
 * after each event it compares the work folder with the bytes it last saw, and runs the
 * command-line check on each written project file. Each event is logged into a fixed ring of lines
 * that the failure path, the crash signal handler, the sanitizer callback and a hang watchdog
 * print with the replay seed.
 */
#include "monkey/Monkey.h"

#include "mainwindow/MainWindow.h"
#include "project/ProjectState.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace dravent::monkey {

// ---------------------------------------------------------------------------------------------
// The last events, kept in fixed buffers so a crash handler can print them.

namespace {

// Forty lines of at most 239 characters plus the terminator, kept in static arrays so printing
// them needs no allocation.
constexpr int KeptLines = 40;
constexpr int LineLength = 240;
char Kept[KeptLines][LineLength];
// NextLine counts every line ever logged. Its value modulo 40 is the next slot, which also tells
// PrintLastEvents where the oldest kept line sits.
std::atomic<unsigned> NextLine{0};
// Filled once by InstallCrashReports and printed first by PrintLastEvents.
char SeedLine[96];
// The time of the latest Step, read by the watchdog thread, hence atomic.
std::atomic<long long> LastEventMs{0};

long long NowMs() {
    // The steady clock is used, so changes to the wall clock cannot trip the hang watchdog.
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Writes straight to stderr with ::write, with no buffering or allocation. Partial writes are
// continued, and the loop stops on an error or a zero-byte write.
void WriteAll(const char* Text) {
    size_t Left = std::strlen(Text);
    while (Left > 0) {
        const ssize_t N = ::write(STDERR_FILENO, Text, Left);
        if (N <= 0)
            return;
        Text += N;
        Left -= static_cast<size_t>(N);
    }
}

void OnCrash(int Signal) {
    WriteAll("\nMONKEY CRASH (signal)\n");
    PrintLastEvents();
    // After the report, the default action is restored and the signal raised again, so the process
    // still ends by the original signal.
    std::signal(Signal, SIG_DFL);
    std::raise(Signal);
}

} // namespace

void LogLine(const std::string& Line) {
    // fetch_add gives each caller its own slot, and snprintf cuts the line to 239 characters and
    // always terminates it. For example, the 41st line (count 40) goes to slot 0 and overwrites
    // the first.
    const unsigned Slot = NextLine.fetch_add(1) % KeptLines;
    std::snprintf(Kept[Slot], LineLength, "%s", Line.c_str());
    if (qEnvironmentVariableIsSet("MONKEY_VERBOSE"))
        std::fprintf(stderr, "%s\n", Line.c_str());
}

void PrintLastEvents() {
    WriteAll(SeedLine);
    WriteAll("last events, oldest first:\n");
    const unsigned End = NextLine.load();
    for (unsigned I = End > KeptLines ? End - KeptLines : 0; I < End; ++I) {
        WriteAll("  ");
        WriteAll(Kept[I % KeptLines]);
        WriteAll("\n");
    }
}

void Fail(const std::string& Reason) {
    // stdout is flushed first so its output comes before the report. _Exit ends the process
    // without running destructors or atexit handlers.
    std::fflush(stdout);
    WriteAll("\nMONKEY FAILURE: ");
    WriteAll(Reason.c_str());
    WriteAll("\n");
    PrintLastEvents();
    std::_Exit(1);
}

void InstallCrashReports(unsigned Seed, long Events, int StallSeconds) {
    // The seed line carries the seed and the event count as the arguments of the replay command.
    std::snprintf(SeedLine, sizeof SeedLine, "seed %u (replay: dravent_monkey %u %ld)\n", Seed,
                  Seed, Events);
    for (int Signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        std::signal(Signal, OnCrash);
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizers print their report and then call this before ending the process.
    __sanitizer_set_death_callback([] {
        WriteAll("\nMONKEY: sanitizer report above\n");
        PrintLastEvents();
    });
#endif
    // LastEventMs is set before the watchdog starts, so the watchdog never compares against the
    // initial zero.
    LastEventMs = NowMs();
    // The watchdog wakes every 2 seconds and exits the process when no Step has run for more than
    // StallSeconds. For example, 60 seconds means a gap over 60000 ms. The detached thread lives
    // until the process ends.
    std::thread([StallSeconds] {
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(2));
            if (NowMs() - LastEventMs.load() > StallSeconds * 1000LL) {
                WriteAll("\nMONKEY FAILURE: no event could be sent for a long time (hang)\n");
                PrintLastEvents();
                std::_Exit(1);
            }
        }
    }).detach();
}

// ---------------------------------------------------------------------------------------------
// Naming widgets in the log.

namespace {

// Gives the class name followed by the object name and, for buttons or dialogs, their text or
// title; only that name-and-text part is cut to 60 characters.
std::string Describe(const QWidget* W) {
    if (!W)
        return "(none)";
    QString Text = W->objectName();
    if (auto* B = qobject_cast<const QAbstractButton*>(W))
        Text += " '" + B->text() + "'";
    else if (auto* D = qobject_cast<const QDialog*>(W))
        Text += " '" + D->windowTitle() + "'";
    return std::string(W->metaObject()->className()) + " " + Text.left(60).toStdString();
}

// Editable line edits and text edits count as text fields, and so does any spin box.
bool TakesText(const QWidget* W) {
    if (auto* L = qobject_cast<const QLineEdit*>(W))
        return !L->isReadOnly();
    if (auto* E = qobject_cast<const QPlainTextEdit*>(W))
        return !E->isReadOnly();
    if (auto* E = qobject_cast<const QTextEdit*>(W))
        return !E->isReadOnly();
    return qobject_cast<const QAbstractSpinBox*>(W);
}

// A widget counts only when it is visible, enabled, non-empty and inside Top's own window, so Top
// has to be a top-level window for anything to match.
bool Reachable(const QWidget* W, const QWidget* Top) {
    return W->isVisible() && W->isEnabled() && W->window() == Top && W->width() > 0 &&
           W->height() > 0;
}

QPoint RandomPointIn(const QRect& R, std::mt19937& Random) {
    // std::max(1, ...) keeps the modulo away from zero; an empty rectangle yields its left or top
    // edge.
    return {R.left() + static_cast<int>(Random() % std::max(1, R.width())),
            R.top() + static_cast<int>(Random() % std::max(1, R.height()))};
}

} // namespace

// ---------------------------------------------------------------------------------------------

TMonkey::TMonkey(const TMonkeyRun& Run, std::mt19937& Random, gui::TMainWindow& Window,
                 TProjectState& State, const TMonkeyFileDialogs& Dialogs)
    : Run(Run), Random(Random), Window(Window), State(State), Dialogs(Dialogs) {}

void TMonkey::Log(const std::string& Line) {
    LogLine(Line);
}

// The starting contents of each file in the work folder are recorded. Initial keeps their paths,
// so CheckFiles can tell files the run began with from files written later.
void TMonkey::Start() {
    for (const QFileInfo& F : QDir(Run.WorkFolder).entryInfoList(QDir::Files))
        if (QFile File(F.filePath()); File.open(QIODevice::ReadOnly))
            Files[F.filePath()] = File.readAll();
    for (const auto& [Path, Bytes] : Files)
        Initial.insert(Path);
    Clock.start();
    ScheduleStep();
}

void TMonkey::ScheduleStep() {
    // A fresh single-shot timer for every step: Qt does not fire a timer again while its
    // handler runs, and a step's handler runs for as long as the dialog it opened is shown.
    if (!Finished)
        QTimer::singleShot(1, this, &TMonkey::Step);
}

bool TMonkey::PhaseOver() const {
    // The event budget is split over three phases, rounded up: 100 events give 34 per phase. When
    // Seconds is set, a phase also ends at its share of the time. For example, with 90 seconds
    // phase 0 ends after 30000 ms and phase 1 after 60000 ms.
    const long PerPhase = (Run.Events + 2) / 3;
    if (SentInPhase >= PerPhase)
        return true;
    return Run.Seconds > 0 && Clock.elapsed() > Run.Seconds * 1000.0 * (Phase + 1) / 3;
}

void TMonkey::Step() {
    // The next step is scheduled before any work, because the work may open a modal dialog; the
    // new timer then fires inside that dialog's event loop.
    LastEventMs = NowMs();
    ScheduleStep();
    // Depth counts nested Step calls. A value above 1 means this Step runs inside a dialog loop
    // opened by an outer Step.
    ++Depth;
    // Files are checked before the event, to catch writes made since the last step, and again
    // after it.
    CheckFiles();
    if (Unwinding)
        Unwind();
    else if (!PhaseStarted)
        StartPhase();
    else if (PhaseOver()) {
        Log("-- phase " + std::to_string(Phase + 1) + " over: closing the windows left open");
        // From here, following steps close windows instead of sending events until the phase is
        // wound down.
        Unwinding = true;
        UnwindTicks = 0;
    } else {
        SendEvent();
        CheckFiles();
    }
    --Depth;
}

void TMonkey::StartPhase() {
    PhaseStarted = true;
    // Each phase counts its events from zero again, and the main window is shown again if an
    // earlier phase closed it.
    SentInPhase = 0;
    if (!Window.isVisible())
        Window.show();
    // Phase 0 opens the first example and phase 1 the second; phase 2 uses neither and starts a
    // new project.
    const QString Example = Phase == 0 ? Run.FirstExample : Run.SecondExample;
    Log("-- phase " + std::to_string(Phase + 1) + ": " +
        (Phase < 2 ? "opening " + QFileInfo(Example).fileName().toStdString() : "new project"));
    // Both flows show the wizard modally: the events of the phase are sent from its loop.
    if (Phase < 2)
        Window.OpenProjectFile(Example);
    else
        Window.NewProject();
}

void TMonkey::Unwind() {
    // After 400 ticks of unwinding without reaching the main loop, the run fails and names the
    // modal window still open.
    if (++UnwindTicks > 400)
        Fail("the windows would not close after phase " + std::to_string(Phase + 1) + ": " +
             Describe(QApplication::activeModalWidget()));
    // Popups are closed first, one per tick.
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Log("  closing popup " + Describe(Popup));
        Popup->close();
        return;
    }
    if (QWidget* Modal = QApplication::activeModalWidget()) {
        // A window may refuse to close (the wizard keeps an invalid duty cycle): between
        // tries the user restores the duty cycle or goes on with other events.
        if (UnwindTicks % 3 == 1) {
            Log("  closing " + Describe(Modal));
            Modal->close();
        } else if (auto* Restore = Modal->findChild<QAbstractButton*>("RestoreButton");
                   Restore && Reachable(Restore, Modal) && UnwindTicks % 3 == 2) {
            Log("  click " + Describe(Restore));
            QTest::mouseClick(Restore, Qt::LeftButton, {}, Restore->rect().center());
        } else {
            SendEvent();
        }
        return;
    }
    // Wait until the flow that showed the last dialog has returned to the main loop.
    if (Depth > 1)
        return;
    Unwinding = false;
    PhaseStarted = false;
    // Phases 0, 1 and 2 make up the run; after the third, the run finishes.
    if (++Phase < 3)
        return;
    Finished = true;
    CheckFiles();
    std::printf("monkey seed %u: %ld events over both examples and a new project, %d written "
                "project files checked\n",
                Run.Seed, Sent, ProjectsChecked);
    // exit(0) ends the application's event loop with success.
    QCoreApplication::exit(0);
}

// Picks uniformly among the reachable descendants of type T, or returns nullptr when there are
// none.
template <typename T> T* TMonkey::PickChild(QWidget* Target) {
    QList<T*> Found;
    for (T* W : Target->findChildren<T*>())
        if (Reachable(W, Target))
            Found << W;
    return Found.isEmpty() ? nullptr : Found.at(static_cast<int>(Random() % Found.size()));
}

void TMonkey::SendEvent() {
    // Sent counts events over the whole run for the summary, while SentInPhase feeds PhaseOver.
    ++Sent;
    ++SentInPhase;
    const std::string Number = "#" + std::to_string(Sent) + " ";
    if (QWidget* Popup = QApplication::activePopupWidget()) {
        Log(Number + "popup " + Describe(Popup));
        SendToPopup(Popup);
        return;
    }
    // The target is the active modal widget, else the active window, else the main window.
    QWidget* Target = QApplication::activeModalWidget();
    if (!Target)
        Target = QApplication::activeWindow();
    if (!Target || !Target->isVisible())
        Target = &Window;
    if (!Window.isVisible() && Target == &Window) {
        // The user closed the main window (Exit): the run goes on in a new start of it.
        Log(Number + "main window closed; shown again");
        Window.show();
        return;
    }
    // Print dialogs stand for the system's printers: always cancelled (the report's printing
    // goes through a stand-in printer that writes PDF files).
    if (Target->inherits("QAbstractPrintDialog") || Target->inherits("QFileDialog")) {
        Log(Number + "cancel " + Describe(Target));
        // Both dialog classes derive from QDialog, so the cast holds.
        static_cast<QDialog*>(Target)->reject();
        return;
    }
    // The window the user works in has the keyboard focus, as on a desktop.
    if (QApplication::activeWindow() != Target)
        Target->activateWindow();
    Log(Number + "in " + Describe(Target) + ":");
    // Kind, from 0 to 99, splits the events as follows: 38 clicks, 18 typing, 22 key presses, 8
    // tab switches, 7 combo choices and 7 item clicks per hundred.
    const unsigned Kind = Random() % 100;
    if (Kind < 38)
        Click(Target);
    else if (Kind < 56)
        TypeText(Target);
    else if (Kind < 78)
        PressKey(Target);
    else if (Kind < 86)
        SwitchTab(Target);
    else if (Kind < 93)
        ChooseInCombo(Target);
    else
        ClickItem(Target);
}

void TMonkey::SendToPopup(QWidget* Popup) {
    // Three events in four click a random point of the popup; the fourth presses a navigation or
    // closing key.
    if (Random() % 4 != 0) {
        const QPoint At = RandomPointIn(Popup->rect(), Random);
        Log("  click at " + std::to_string(At.x()) + "," + std::to_string(At.y()));
        QTest::mouseClick(Popup, Qt::LeftButton, {}, At);
        return;
    }
    static const std::array<Qt::Key, 5> Keys{Qt::Key_Down, Qt::Key_Up, Qt::Key_Return,
                                             Qt::Key_Escape, Qt::Key_Right};
    const Qt::Key Key = Keys[Random() % Keys.size()];
    Log("  key " + QKeySequence(Key).toString().toStdString());
    QTest::keyClick(Popup, Key);
}

void TMonkey::Click(QWidget* Target) {
    // Controls are chosen more often than the panels and labels around them.
    QList<QWidget*> Controls, Others;
    // Widgets that take focus, buttons and menu bars count as controls, and everything else as
    // others. Target is always added to others, so that list is never empty.
    for (QWidget* W : Target->findChildren<QWidget*>())
        if (Reachable(W, Target))
            (W->focusPolicy() != Qt::NoFocus || qobject_cast<QAbstractButton*>(W) ||
                     qobject_cast<QMenuBar*>(W)
                 ? Controls
                 : Others)
                << W;
    Others << Target;
    // When controls exist, three picks in four come from them.
    const QList<QWidget*>& From = !Controls.isEmpty() && Random() % 4 != 0 ? Controls : Others;
    QWidget* W = From.at(static_cast<int>(Random() % From.size()));
    const QPoint At =
        qobject_cast<QAbstractButton*>(W) ? W->rect().center() : RandomPointIn(W->rect(), Random);
    // One in 20 is a double-click, one in 20 a right-click, and the rest are left clicks.
    const unsigned How = Random() % 20;
    const char* What = How == 0 ? "double-click " : How == 1 ? "right-click " : "click ";
    Log(std::string("  ") + What + Describe(W) + " at " + std::to_string(At.x()) + "," +
        std::to_string(At.y()));
    if (How == 0)
        QTest::mouseDClick(W, Qt::LeftButton, {}, At);
    else
        QTest::mouseClick(W, How == 1 ? Qt::RightButton : Qt::LeftButton, {}, At);
}

// Four times in ten the text is a fixed edge-case sample, and three in ten an integer from -1000
// to 98999. One in ten it is a decimal from 0 to 999.999 with 0 to 4 places. Two in ten it is
// random characters, fewer than 24 of them, or 300 when How is 9 and a one-in-four draw hits.
QString TMonkey::RandomText() {
    static const QStringList Samples{
        "0",     "-1",        "1e309",    "3.4e38",  "1e-45",     "99999999999", "0.0001",
        "12,5",  "1.2.3",     "-0",       "  7 ",    "1,000.5",   "NaN",         "inf",
        "<a&b>", "\"q\" 'x'", "[SYSTEM]", "=;|\\",   "Ünïcödé €", "系统",        "\t",
        "100",   "25.55",     "93.65",    "4200.75", "0.1234",    ".",           "-"};
    const unsigned How = Random() % 10;
    if (How < 4)
        return Samples.at(static_cast<int>(Random() % Samples.size()));
    if (How < 7)
        return QString::number(static_cast<int>(Random() % 100000) - 1000);
    if (How < 8)
        return QString::number((Random() % 1000000) / 1000.0, 'f', Random() % 5);
    static const QString Letters = QStringLiteral("abcXYZ 0123456789.,-+_<>&%$#@!?;:/\\'\"éßø€ÄÖÜ");
    QString Text;
    const int Length = How == 9 && Random() % 4 == 0 ? 300 : static_cast<int>(Random() % 24);
    for (int I = 0; I < Length; ++I)
        Text += Letters.at(static_cast<int>(Random() % Letters.size()));
    return Text;
}

void TMonkey::TypeText(QWidget* Target) {
    QList<QWidget*> Fields;
    for (QWidget* W : Target->findChildren<QWidget*>())
        if (Reachable(W, Target) && TakesText(W))
            Fields << W;
    // With no text field in the window, a key press is sent instead.
    if (Fields.isEmpty()) {
        PressKey(Target);
        return;
    }
    QWidget* W = Fields.at(static_cast<int>(Random() % Fields.size()));
    const QString Text = RandomText();
    Log("  type '" + Text.left(40).toStdString() + "'" +
        (Text.size() > 40 ? "... (" + std::to_string(Text.size()) + " characters)" : "") +
        " into " + Describe(W));
    // The field is clicked first to take the focus. If that click hid the field or changed the
    // modal window, typing stops.
    QTest::mouseClick(W, Qt::LeftButton, {}, W->rect().center());
    if (!W->isVisible() || QApplication::activeModalWidget() != Target)
        return; // the click opened or closed a window
    if (Random() % 2 == 0)
        QTest::keyClick(W, Qt::Key_A, Qt::ControlModifier); // replace what is there
    for (const QChar C : Text) {
        // QTest knows key codes for printable ASCII only; other characters go as text.
        if (C.unicode() >= 0x20 && C.unicode() < 0x7f)
            QTest::keyClick(W, static_cast<char>(C.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, W,
                                C.unicode() < 0x100 ? static_cast<Qt::Key>(C.toUpper().unicode())
                                                    : Qt::Key_unknown,
                                QString(C), {});
        if (!W->isVisible() || QApplication::activeModalWidget() != Target)
            return; // a key opened or closed a window
    }
    // One time in three the edit ends with Tab or Enter, which commits it.
    if (Random() % 3 == 0) {
        const Qt::Key Key = Random() % 2 == 0 ? Qt::Key_Tab : Qt::Key_Return;
        Log(std::string("  then ") + (Key == Qt::Key_Tab ? "Tab" : "Enter"));
        QTest::keyClick(W, Key);
    }
}

void TMonkey::PressKey(QWidget* Target) {
    struct TKey {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
    };
    // Tab appears twice, so it is drawn 2 times in 24.
    static const std::array<TKey, 24> Keys{{
        {Qt::Key_Tab, {}},
        {Qt::Key_Tab, {}},
        {Qt::Key_Backtab, Qt::ShiftModifier},
        {Qt::Key_Return, {}},
        {Qt::Key_Enter, {}},
        {Qt::Key_Escape, {}},
        {Qt::Key_Space, {}},
        {Qt::Key_Up, {}},
        {Qt::Key_Down, {}},
        {Qt::Key_Left, {}},
        {Qt::Key_Right, {}},
        {Qt::Key_Home, {}},
        {Qt::Key_End, {}},
        {Qt::Key_PageDown, {}},
        {Qt::Key_Delete, {}},
        {Qt::Key_Backspace, {}},
        {Qt::Key_F1, {}},
        {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier},
        {Qt::Key_S, Qt::ControlModifier},
        {Qt::Key_A, Qt::ControlModifier},
        {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_N, Qt::AltModifier},
    }};
    TKey K = Keys[Random() % Keys.size()];
    if (K.Modifiers == Qt::AltModifier) // a mnemonic: Alt and a random letter
        K.Key = static_cast<Qt::Key>(Qt::Key_A + Random() % 26);
    QWidget* To = QApplication::focusWidget();
    // The key goes to the focused widget when it lies in the target window, and otherwise to the
    // target itself.
    if (!To || To->window() != Target)
        To = Target;
    Log("  key " + QKeySequence(K.Key | K.Modifiers).toString().toStdString() + " to " +
        Describe(To));
    QTest::keyClick(To, K.Key, K.Modifiers);
}

void TMonkey::SwitchTab(QWidget* Target) {
    QTabBar* Bar = PickChild<QTabBar>(Target);
    // With no usable tab bar, a click is sent instead.
    if (!Bar || Bar->count() == 0) {
        Click(Target);
        return;
    }
    const int Index = static_cast<int>(Random() % Bar->count());
    Log("  tab " + std::to_string(Index) + " '" + Bar->tabText(Index).toStdString() + "' of " +
        Describe(Bar));
    QTest::mouseClick(Bar, Qt::LeftButton, {}, Bar->tabRect(Index).center());
}

void TMonkey::ChooseInCombo(QWidget* Target) {
    QComboBox* Combo = PickChild<QComboBox>(Target);
    // With no usable combo box, text is typed instead.
    if (!Combo || Combo->count() == 0) {
        TypeText(Target);
        return;
    }
    const int Index = static_cast<int>(Random() % Combo->count());
    Log("  choose " + std::to_string(Index) + " '" + Combo->itemText(Index).toStdString() +
        "' in " + Describe(Combo));
    // As a choice from the list: focus, the new index, then the user's signals.
    Combo->setFocus(Qt::MouseFocusReason);
    Combo->setCurrentIndex(Index);
    // setCurrentIndex does not emit activated or textActivated, so both are emitted here as a
    // choice from the list would.
    emit Combo->activated(Index);
    emit Combo->textActivated(Combo->itemText(Index));
}

void TMonkey::ClickItem(QWidget* Target) {
    QAbstractItemView* View = PickChild<QAbstractItemView>(Target);
    if (!View || !View->model() || View->model()->rowCount() == 0) {
        Click(Target);
        return;
    }
    QAbstractItemModel* Model = View->model();
    // A top-level row is taken from column 0; when that row has children, half of the time one of
    // them is taken instead.
    QModelIndex Index = Model->index(static_cast<int>(Random() % Model->rowCount()), 0);
    // Into a branch now and then (the systems tree has groups).
    if (Model->rowCount(Index) > 0 && Random() % 2 == 0)
        Index = Model->index(static_cast<int>(Random() % Model->rowCount(Index)), 0, Index);
    View->scrollTo(Index);
    const QRect Cell = View->visualRect(Index);
    // An empty visual rectangle, for an item that cannot be shown, falls back to a plain click.
    if (Cell.isEmpty()) {
        Click(Target);
        return;
    }
    const bool Double = Random() % 5 == 0;
    Log(std::string("  ") + (Double ? "double-click" : "click") + " item '" +
        Index.data().toString().left(40).toStdString() + "' in " + Describe(View));
    // Item views take mouse input on their viewport, and visualRect is in viewport coordinates, so
    // the click goes there.
    if (Double)
        QTest::mouseDClick(View->viewport(), Qt::LeftButton, {}, Cell.center());
    else
        QTest::mouseClick(View->viewport(), Qt::LeftButton, {}, Cell.center());
}

// ---------------------------------------------------------------------------------------------
// The files on disk.

void TMonkey::CheckFiles(bool InFlow) {
    // The absolute path of the open project, compared with the work folder's file paths below.
    const QString Open =
        QFileInfo(QString::fromStdString(State.ProjectFileName)).absoluteFilePath();
    std::map<QString, QByteArray> Now;
    for (const QFileInfo& F : QDir(Run.WorkFolder).entryInfoList(QDir::Files))
        if (QFile File(F.filePath()); File.open(QIODevice::ReadOnly))
            Now[F.filePath()] = File.readAll();
    // Temporary files of a save in progress come and go; a project file or a file the run
    // started with stays.
    for (const auto& [Path, Bytes] : Files)
        if (!Now.count(Path) &&
            (Initial.count(Path) || Path.endsWith(QLatin1String(".ODVProj"), Qt::CaseInsensitive)))
            Fail("the file " + Path.toStdString() + " was removed");
    for (const auto& [Path, Bytes] : Now) {
        const auto Before = Files.find(Path);
        // Files whose bytes have not changed since the last check are skipped.
        if (Before != Files.end() && Before->second == Bytes)
            continue;
        const bool Project = Path.endsWith(QLatin1String(".ODVProj"), Qt::CaseInsensitive);
        if (Project) {
            // A project file is written only by saving the open project.
            const bool Saved = InFlow ? Path == Open || Path == Dialogs.LastSaveTarget
                                      : Path == Open && !State.ProjectModified;
            if (!Saved)
                Fail("the project file " + Path.toStdString() +
                     " was written without a save (open project: '" + Open.toStdString() +
                     (State.ProjectModified ? "', modified" : "', unmodified") + ")");
            CheckWrittenProject(Path);
        } else if (Initial.count(Path) && !Dialogs.SaveTargets.count(Path)) {
            Fail("the file " + Path.toStdString() + " changed, but no save dialog chose it");
        }
        Log("  written: " + QFileInfo(Path).fileName().toStdString() + " (" +
            std::to_string(Bytes.size()) + " bytes)");
        // The new bytes become the reference for the next check.
        Files[Path] = Bytes;
    }
    // Files that are gone are dropped, so a temporary file that comes back is seen as newly
    // written.
    std::erase_if(Files, [&Now](const auto& File) { return !Now.count(File.first); });
}

void TMonkey::CheckWrittenProject(const QString& Path) {
    QProcess Check;
    // Merged channels let the failure message show everything the check printed.
    Check.setProcessChannelMode(QProcess::MergedChannels);
    Check.start(Run.Cli, {"check", Path});
    // The check gets up to 120 seconds. A timeout, a crash or a non-zero exit code fails the run.
    if (!Check.waitForFinished(120000) || Check.exitStatus() != QProcess::NormalExit ||
        Check.exitCode() != 0)
        Fail("dravent-cli check refuses the written project " + Path.toStdString() + ":\n" +
             Check.readAll().toStdString());
    ++ProjectsChecked;
}

} // namespace dravent::monkey
