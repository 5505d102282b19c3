#pragma once

#include <array>
#include <string>

namespace dravent {

/// What the program's windows remember and were answered beside the open project: never part
/// of the project, never saved with it.
struct TScreenState {
    /// The recently used project files, newest first; empty slots at the end.
    std::array<std::string, 4> RecentFiles{};
    /// Set when the new-project dialog started a project; the wizard clears it once it has
    /// prepared the new project.
    bool NewProjectAccepted = false;
    /// Application type chosen for a new single-system project; -1 for a multi-system one.
    int NewApplicationType = -1;
    /// The wizard opens on its first step instead of the introduction.
    bool SkipIntroduction = false;
};

} // namespace dravent
