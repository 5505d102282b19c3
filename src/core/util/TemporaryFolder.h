#pragma once

#include <string>

namespace dravent {

/// A folder of this program's own under the system's temporary folder, which nobody else can
/// have made, guessed into or entered ("<Prefix>-<process id>-<random>", 0700 on POSIX; on
/// Windows with an access list of this user alone). It is removed with everything in it at the
/// end.
class TPrivateTemporaryFolder {
public:
    explicit TPrivateTemporaryFolder(const std::string& Prefix);
    ~TPrivateTemporaryFolder();
    TPrivateTemporaryFolder(const TPrivateTemporaryFolder&) = delete;
    TPrivateTemporaryFolder& operator=(const TPrivateTemporaryFolder&) = delete;

    /// False when the folder could not be made; `Reason` says why ("cannot make a private
    /// temporary folder in /tmp: No space left on device").
    bool Made() const { return !FolderPath.empty(); }
    const std::string& Reason() const { return Why; }
    /// The folder (UTF-8).
    const std::string& Path() const { return FolderPath; }
    /// The folder as a C library opens files by name: `Path()` on POSIX; on Windows in the
    /// ANSI code page (the short form of a name the code page cannot hold).
    const std::string& LibraryPath() const { return NarrowPath; }

private:
    std::string FolderPath;
    std::string NarrowPath;
    std::string Why;
};

} // namespace dravent
