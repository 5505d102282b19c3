#pragma once

#include "GridRegionOption.h"
#include "StderrMessages.h"

#include "project/ProgramSession.h"
#include "project/ReadOnlySettingsBackend.h"
#include "project/SettingsBackend.h"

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
    TGridRegionLoad GridRegions = LoadGridRegions(CliGridFactorFolders());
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

} // namespace dravent::cli
