#pragma once

// The system's side of the recovery files, one version per system: the folder and the files
// belong to this user alone, are never reached through a link, and a file is replaced in one
// step. Paths are UTF-8.

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace dravent {

/// Makes `Folder` (and the folders above it) when it is missing, private from the start, and
/// checks it: why it is not fit to hold recovery files, empty when it is.
std::string MakeRecoveryFolder(const std::string& Folder);

/// Why `Folder` is not fit to hold recovery files (they hold the user's unsaved work); empty
/// when it is: a folder, not a link, of this user into which nobody else may write.
std::string RecoveryFolderProblem(const std::string& Folder);

/// Replaces the file `File` in `Folder` with `Bytes`: written to a private file made under a
/// fresh name, never through a link, then renamed to `File`. Anything at that name but this
/// user's private file is refused and left as it is. False, and with `Reason` why, otherwise.
bool WriteRecoveryFile(const std::string& Folder, const std::string& File, const std::string& Bytes,
                       std::string* Reason);

/// Whether `File` is this user's private regular file (and so may be removed as this
/// program's own).
bool IsOwnRecoveryFile(const std::string& File);

/// Reads at most `MaxBytes` of a regular file of this user, never through a link and never
/// waiting on a pipe; `Size` is the whole file's. With `Prefix` a longer file is read in part,
/// else it is refused.
bool ReadPrivateFile(const std::string& Path, std::size_t MaxBytes, bool Prefix, std::string& Bytes,
                     std::uintmax_t& Size, std::string& Reason);

/// `Time` in the local time zone; false when the system cannot tell.
bool LocalTimeOf(std::time_t Time, std::tm& Local);

} // namespace dravent
