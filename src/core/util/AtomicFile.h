#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace dravent {

#ifndef _WIN32
/// The system calls the file layer makes. The program uses the system's own; a test replaces
/// one of them to make that step fail (see `TScopedFileCalls`).
struct TFileCalls {
    int (*Open)(const char* Path, int Flags, mode_t Mode);
    ssize_t (*Write)(int Fd, const void* Data, std::size_t Size);
    ssize_t (*Read)(int Fd, void* Data, std::size_t Size);
    int (*Fchmod)(int Fd, mode_t Mode);
    int (*Fsync)(int Fd);
    int (*Close)(int Fd);
    int (*Rename)(const char* From, const char* To);
    int (*Unlink)(const char* Path);
};

/// The calls the file layer makes now.
TFileCalls& FileCalls();

/// The system's own calls.
const TFileCalls& SystemFileCalls();

/// Replaces the file layer's calls for its lifetime and puts the previous ones back after.
class TScopedFileCalls {
public:
    explicit TScopedFileCalls(const TFileCalls& Calls) : Saved(FileCalls()) { FileCalls() = Calls; }
    ~TScopedFileCalls() { FileCalls() = Saved; }
    TScopedFileCalls(const TScopedFileCalls&) = delete;
    TScopedFileCalls& operator=(const TScopedFileCalls&) = delete;

private:
    TFileCalls Saved;
};
#endif

/// Replaces the file at `Path` (UTF-8) with `Bytes`, all or nothing. The bytes go to a new
/// file created exclusively in the same folder with the old file's access rights; every
/// write, the sync to disk and the close are checked; only then does the new file take the
/// old one's place, and the folder is synced so that the new name is on disk too.
///
/// A symbolic link, a folder, a device or a pipe at `Path` is refused: a link is never
/// followed into replacing the file it points to. A new file takes the name only while it is
/// free.
///
/// Any failure answers false and, with `Reason`, says why ("cannot write: No space left on
/// device"). A failure before the new file takes the old one's place leaves the old file as
/// it was and removes the temporary file. The one failure after it, the folder's sync, still
/// answers false (the new file may not be on disk yet), though the file has been replaced.
bool WriteFileAtomically(const std::string& Path, const std::string& Bytes,
                         std::string* Reason = nullptr);

/// Reads a whole regular file (UTF-8 path) of at most `MaxBytes` bytes. Anything else (a
/// missing file, a folder, a device, a pipe, a larger file) is refused before anything is
/// read: false, and with `Reason` why ("not a regular file", "too large: 47.7 MiB, at most
/// 16 MiB"). Opening never waits for a pipe's writer.
bool ReadRegularFile(const std::string& Path, std::uintmax_t MaxBytes, std::string& Bytes,
                     std::string* Reason = nullptr);

/// Reads a whole regular file of any size (UTF-8 path); false when it cannot be read.
bool ReadWholeFile(const std::string& Path, std::string& Bytes);

} // namespace dravent
