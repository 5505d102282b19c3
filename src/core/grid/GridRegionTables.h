#pragma once

#include "grid/GridRegions.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace dravent {

/// Where the grid region tables are looked for.
struct TGridFactorFolders {
    /// The program's data folders for "grid-factors" in search order (as the data folder search
    /// of the desktop program lists them); each table is taken from the first that holds it.
    std::vector<std::filesystem::path> Shipped;
    /// The user's own "grid-factors" folder ($XDG_DATA_HOME/dravent/grid-factors): a table
    /// there replaces the shipped one once it reads without fault.
    std::optional<std::filesystem::path> User;
};

struct TGridRegionLoad {
    TGridRegionTable Table;
    /// One text per table that could not be used, naming the file and, for a bad table, the
    /// row and column; empty when both tables were read.
    std::vector<std::string> Messages;
    /// Both tables were read (the user's or the shipped one): a code not in `Table` is unknown.
    bool Complete = true;
};

/// Reads both tables: the user's where there is a good one, else the shipped one. A bad user
/// table is reported and the shipped one used in its place; a missing or bad shipped table
/// leaves its regions out.
TGridRegionLoad LoadGridRegions(const TGridFactorFolders& Folders);

/// The folders of the running program (the desktop program and the command line alike): the
/// data folder search for "grid-factors", and the user's own folder under $XDG_DATA_HOME
/// (~/.local/share)/dravent.
TGridFactorFolders ProgramGridFactorFolders();

} // namespace dravent
