#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace dravent {

/// Finds the folders of the program's own data ("help" for the help pages, "examples") both
/// where the program is installed and where it was built:
///   1. $DRAVENT_DATA_DIR/NAME, when the variable is set;
///   2. ANCESTOR/share/dravent/NAME for the program's folder's parent and the two above it, so
///      PREFIX/bin/dravent finds PREFIX/share/dravent/NAME, and BUILD/src/gui/dravent finds the
///      folders the build stages under BUILD/share/dravent;
///   3. DIR/dravent/NAME for $XDG_DATA_HOME (~/.local/share) and each of $XDG_DATA_DIRS
///      (/usr/local/share:/usr/share), in that order.
class TDataPaths {
public:
    /// Reads an environment variable; nullptr when it is not set.
    using TGetenv = std::function<const char*(const char*)>;

    explicit TDataPaths(std::filesystem::path ProgramFolder, TGetenv Getenv = &std::getenv);

    /// For the running program (its folder from /proc/self/exe).
    static TDataPaths ForThisProgram();

    /// The places searched for a data folder, first match wins.
    std::vector<std::filesystem::path> Candidates(std::string_view Name) const;

    /// The first candidate that is a folder.
    std::optional<std::filesystem::path> Find(std::string_view Name) const;

    /// The folder of the help pages.
    std::optional<std::filesystem::path> HelpFolder() const { return Find("help"); }

    /// A help page by its file name ("index.html"); nothing for a name with a folder part, for
    /// "." and "..", and for a page that does not exist.
    std::optional<std::filesystem::path> HelpPage(std::string_view FileName) const;

private:
    std::filesystem::path ProgramFolder;
    TGetenv Getenv;
};

} // namespace dravent
