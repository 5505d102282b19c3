#pragma once

#include "session/FileDialogs.h"
#include "util/UserMessages.h"

#include <QString>

#include <functional>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace dravent::monkey {

/// Writes one line to the monkey's event log.
using TLogLine = std::function<void(const std::string&)>;

/// Answers every message box at random (seeded) and logs it.
class TMonkeyMessages : public TUserMessages {
public:
    TMonkeyMessages(std::mt19937& Random, TLogLine Log) : Random(Random), Log(std::move(Log)) {}

    /// Called before each answer: the files are checked where the flow stands (a single click
    /// may save one project and open another).
    std::function<void()> Checkpoint = [] {};

    void Info(const std::string& T) override { Show("info", T); }
    void Warning(const std::string& T) override { Show("warning", T); }
    void Error(const std::string& T) override { Show("error", T); }
    void ConfirmOk(const std::string& T) override { Show("confirm-ok", T); }
    bool Confirm(const std::string& T) override { return YesNo("confirm", T); }
    bool ConfirmWarning(const std::string& T) override { return YesNo("warning-question", T); }
    TConfirmAnswer ConfirmYesNoCancel(const std::string& T) override {
        Checkpoint();
        const TConfirmAnswer A = static_cast<TConfirmAnswer>(Random() % 3);
        Log("  question: " + T + " -> " +
            (A == TConfirmAnswer::Yes  ? "Yes"
             : A == TConfirmAnswer::No ? "No"
                                       : "Cancel"));
        return A;
    }
    void Beep() override {}

private:
    void Show(const char* Kind, const std::string& T) {
        Checkpoint();
        Log(std::string("  ") + Kind + ": " + T);
    }
    bool YesNo(const char* Kind, const std::string& T) {
        Checkpoint();
        const bool Yes = Random() % 2 == 0;
        Log(std::string("  ") + Kind + ": " + T + (Yes ? " -> Yes" : " -> No"));
        return Yes;
    }

    std::mt19937& Random;
    TLogLine Log;
};

/// Answers file dialogs at random with files in the monkey's work folder: the example copies,
/// a damaged project, files saved before, new names for saves (with the extension the
/// dialog's filter asks for), a missing file, or Cancel.
class TMonkeyFileDialogs : public TFileDialogs {
public:
    TMonkeyFileDialogs(std::mt19937& Random, TLogLine Log, QString WorkFolder)
        : Random(Random), Log(std::move(Log)), Work(std::move(WorkFolder)) {}

    std::optional<std::string> OpenFile(const TFileDialogRequest& R) override;
    std::optional<std::string> SaveFile(const TFileDialogRequest& R) override;

    /// Called before each answer (see TMonkeyMessages::Checkpoint).
    std::function<void()> Checkpoint = [] {};
    /// Every path a save dialog answered: files the program may write over.
    std::set<QString> SaveTargets;
    QString LastSaveTarget;

private:
    /// The first pattern of the filter's first pair ("*.pdf" -> ".pdf"); empty for "*.*".
    static QString FirstExtension(const std::string& Filter);
    std::optional<std::string> Answer(const char* Kind, const TFileDialogRequest& R,
                                      std::optional<std::string> Path);

    std::mt19937& Random;
    TLogLine Log;
    QString Work;
    int Saves = 0;
};

} // namespace dravent::monkey
