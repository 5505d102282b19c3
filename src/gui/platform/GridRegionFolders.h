#pragma once

#include "grid/GridRegionTables.h"

namespace dravent::gui {

/// The grid-region tables of the desktop program, read from the program's folders
/// (ProgramGridFactorFolders of the core), with a message per table that could not be used.
TGridRegionLoad LoadProgramGridRegions();

} // namespace dravent::gui
