#pragma once

#include <string>

namespace dravent {

/// Replaces the file at `Path` (UTF-8) with `Bytes`, all or nothing: the bytes go to a new
/// file in the same folder, which takes the place of the old one only once everything was
/// written, flushed and closed. On failure the old file is left as it was, the temporary file
/// is removed and false is returned.
bool WriteFileAtomically(const std::string& Path, const std::string& Bytes);

/// Reads a whole file (UTF-8 path); false when it cannot be opened or read.
bool ReadWholeFile(const std::string& Path, std::string& Bytes);

} // namespace dravent
