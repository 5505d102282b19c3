#pragma once

#include "project/GridRegionTables.h"

namespace dravent::gui {

/// The grid-region tables of the desktop program: the shipped ones found like its other data
/// folders ("grid-factors"), a user's newer table in $XDG_DATA_HOME/dravent/grid-factors
/// (~/.local/share/dravent/grid-factors) taking precedence once it reads without fault.
TGridFactorFolders ProgramGridFactorFolders();

/// The tables read from those folders, with a message per table that could not be used.
TGridRegionLoad LoadProgramGridRegions();

} // namespace dravent::gui
