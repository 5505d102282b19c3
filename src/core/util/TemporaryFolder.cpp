/*
 * Makes a folder for this process under the temporary folder and removes it at the end. The
 * constructor sets either both paths or the reason, and Made tests the path.
 */
#include "util/TemporaryFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace dravent {

TPrivateTemporaryFolder::TPrivateTemporaryFolder(const std::string& Prefix) {
    std::error_code Error;
    std::filesystem::path Base = std::filesystem::temp_directory_path(Error);
    if (Error)
        Base = "/tmp";
    std::string Folder = (Base / (Prefix + "-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp rewrites the six Xs in place into a name nothing had and makes the folder with mode
    // 0700; on failure FolderPath stays empty.
    if (::mkdtemp(Folder.data()) == nullptr) {
        Why = "cannot make a private temporary folder in " + Base.string() + ": " +
              std::strerror(errno);
        return;
    }
    FolderPath = Folder;
    NarrowPath = Folder;
}

TPrivateTemporaryFolder::~TPrivateTemporaryFolder() {
    std::error_code Error;
    if (Made())
        std::filesystem::remove_all(FolderPath, Error);
}

} // namespace dravent
