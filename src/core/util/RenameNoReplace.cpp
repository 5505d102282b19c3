#include "util/RenameNoReplace.h"

#include <cerrno>
#include <cstdio>

#if defined(_WIN32)
#include <filesystem>
#include <string>
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace dravent {

#if defined(_WIN32)

int RenameNoReplace(const char* From, const char* To) {
    const auto Wide = [](const char* Utf8) {
        const std::string Text(Utf8);
        return std::filesystem::path(std::u8string(Text.begin(), Text.end())).wstring();
    };
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the target exists.
    if (MoveFileExW(Wide(From).c_str(), Wide(To).c_str(), 0))
        return 0;
    errno = GetLastError() == ERROR_ALREADY_EXISTS || GetLastError() == ERROR_FILE_EXISTS ? EEXIST
                                                                                          : EIO;
    return -1;
}

#else

int RenameNoReplace(const char* From, const char* To) {
#if defined(__linux__) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, From, AT_FDCWD, To, RENAME_NOREPLACE) == 0)
        return 0;
    // Other errors than "not supported here" are the answer.
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return -1;
#endif
    // A hard link is never made over an existing name; the old name then goes.
    if (::link(From, To) != 0)
        return -1;
    ::unlink(From);
    return 0;
}

#endif

} // namespace dravent
