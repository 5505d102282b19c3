#pragma once

#include <string>

namespace dravent {

/// What is at the path a new output file is to take.
enum class TOutputTarget {
    /// Nothing: the file can be made.
    Free,
    /// A regular file the user may write: replaced only when asked to.
    File,
    /// A symbolic link, dangling or not (on Windows any reparse point: a link or a junction):
    /// never followed and never replaced.
    Link,
    /// A folder, pipe, device or socket: never replaced.
    NotRegularFile,
    /// A regular file without write permission for the user: never replaced.
    ReadOnlyFile,
    /// The path cannot be looked at (a folder on the way is missing or closed).
    Unreachable,
};

/// Looks at `Path` (UTF-8) without following a link there. `What` gets a short description
/// for the cases that are refused ("a pipe", "a character device", "No such file or folder").
TOutputTarget ProbeOutputTarget(const std::string& Path, std::string* What = nullptr);

/// Whether an output file may be put at `Path`: a free path, or an existing regular file when
/// `Replace` is given. Otherwise false with `Reason`, a sentence about the path that names it
/// ("out.pdf exists; use --force to replace it.", "out.pdf is a symbolic link; it is neither
/// followed nor replaced.").
bool MayPutOutputAt(const std::string& Path, bool Replace, std::string& Reason);

} // namespace dravent
