/*
 * Joins the non-empty extensions into one pattern list and builds a dialog filter of a label and
 * that list, each part ended by '|'. The open and save project filters are built this way.
 */
#include "util/FileFilter.h"

namespace dravent {

std::string BuildFileFilter(const std::string& Description,
                            const std::vector<std::string>& Extensions) {
    std::string Patterns;
    for (const std::string& Extension : Extensions) {
        if (Extension.empty())
            continue;
        if (!Patterns.empty())
            Patterns += ';';
        Patterns += "*." + Extension;
    }
    // Without a usable extension the result is an empty filter, not a label with empty brackets.
    if (Patterns.empty())
        return {};
    std::string Filter = Description;
    if (!Filter.empty())
        Filter += ' ';
    return Filter + "(" + Patterns + ")|" + Patterns + "|";
}

std::string OpenProjectFilter() {
    return BuildFileFilter("Energy Files", {"ODVProj", "ODV"});
}

std::string SaveProjectFilter() {
    return BuildFileFilter("Dravent Files", {"ODVProj"});
}

} // namespace dravent
