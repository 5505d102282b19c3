/*
 * Loads the grid-region tables from the folders the core names for the program.
 */
#include "platform/GridRegionFolders.h"

namespace dravent::gui {

TGridRegionLoad LoadProgramGridRegions() {
    return LoadGridRegions(ProgramGridFactorFolders());
}

} // namespace dravent::gui
