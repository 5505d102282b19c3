#pragma once

#include "GridRegionOption.h"
#include "StderrMessages.h"

#include "session/ProgramSession.h"
#include "settings/ReadOnlySettingsBackend.h"
#include "settings/SettingsBackend.h"

#include <memory>

namespace dravent::cli {

/// The settings and messages of a command-line run; a base so that they exist before the
/// session that uses them.
struct TCliServices {
    TCliServices();
    std::unique_ptr<TSettingsBackend> Stored;
    TReadOnlySettingsBackend Backend{*Stored};
    TStderrMessages Messages;
    /// The grid region tables; a project's region is checked against them once both read.
    TGridRegionLoad GridRegions = LoadGridRegions(ProgramGridFactorFolders());
};

/// The program state of one command.
///
/// The command-line program reads the user's stored settings, as the desktop program does at
/// start-up, but never writes them: the store sits behind a read-only wrapper, so whatever a
/// project load would store there is dropped. Built without the Qt parts it uses an empty
/// in-memory store, where every setting has its default.
class TCliSession : private TCliServices, public TProgramSession {
public:
    TCliSession() : TProgramSession(Backend, Messages) {
        if (GridRegions.Complete)
            Reader.GridRegions = &GridRegions.Table;
    }
    using TCliServices::GridRegions;
};

/// Keeps the messages of a run instead of showing them (the last one says why a file was
/// refused); questions get "No".
class TCollectedMessages : public TUserMessages {
public:
    std::string Last;
    void Info(const std::string& Text) override { Last = Text; }
    void Warning(const std::string& Text) override { Last = Text; }
    void Error(const std::string& Text) override { Last = Text; }
    void ConfirmOk(const std::string& Text) override { Last = Text; }
    bool Confirm(const std::string& Text) override {
        Last = Text;
        return false;
    }
    TConfirmAnswer ConfirmYesNoCancel(const std::string& Text) override {
        Last = Text;
        return TConfirmAnswer::No;
    }
    void Beep() override {}
};

struct TQuietCliServices {
    TQuietCliServices();
    std::unique_ptr<TSettingsBackend> Stored;
    TReadOnlySettingsBackend Backend{*Stored};
    TCollectedMessages Messages;
};

/// A command's program state whose messages are kept for the command to show its own way.
class TQuietCliSession : private TQuietCliServices, public TProgramSession {
public:
    TQuietCliSession() : TProgramSession(Backend, Messages) {}
    const std::string& LastMessage() const { return Messages.Last; }
};

} // namespace dravent::cli
