#pragma once

namespace dravent {

/// Renames `From` to `To` (UTF-8 paths in one folder or file system) only when nothing has
/// the name `To`: the check and the rename are one step, so a file that appears meanwhile is
/// never replaced. 0, or -1 with errno set (EEXIST when `To` exists).
int RenameNoReplace(const char* From, const char* To);

} // namespace dravent
