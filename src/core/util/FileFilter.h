#pragma once

#include <string>
#include <vector>

namespace dravent {

/// A file-dialog filter "Description (*.a;*.b)|*.a;*.b|". Empty extensions are skipped; with
/// none left the filter is empty. An empty description drops the blank before the bracket.
std::string BuildFileFilter(const std::string& Description,
                            const std::vector<std::string>& Extensions);

/// Filter of the open-project dialog: project files of the current and the older extension.
std::string OpenProjectFilter();

/// Filter of the save-project dialog: project files of the current extension.
std::string SaveProjectFilter();

} // namespace dravent
