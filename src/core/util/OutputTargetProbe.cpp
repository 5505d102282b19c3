// What is at an output's path, looked at without following a link (POSIX).
#include "util/OutputTarget.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace dravent {

namespace {

const char* KindOf(mode_t Mode) {
    if (S_ISDIR(Mode))
        return "a folder";
    if (S_ISFIFO(Mode))
        return "a pipe";
    if (S_ISCHR(Mode))
        return "a character device";
    if (S_ISBLK(Mode))
        return "a block device";
    if (S_ISSOCK(Mode))
        return "a socket";
    return "not a regular file";
}

} // namespace

TOutputTarget ProbeOutputTarget(const std::string& Path, std::string* What) {
    struct stat Info {};
    const auto Say = [&](std::string Text, TOutputTarget Kind) {
        if (What != nullptr)
            *What = std::move(Text);
        return Kind;
    };
    if (::lstat(Path.c_str(), &Info) != 0)
        return errno == ENOENT && !Path.empty() && Path.back() != '/'
                   ? TOutputTarget::Free
                   : Say(std::generic_category().message(errno), TOutputTarget::Unreachable);
    if (S_ISLNK(Info.st_mode))
        return Say("a symbolic link", TOutputTarget::Link);
    if (!S_ISREG(Info.st_mode))
        return Say(KindOf(Info.st_mode), TOutputTarget::NotRegularFile);
    // Nobody may write it, or this user may not (the administrator may write any file, but a
    // file marked read-only for all is kept all the same).
    if ((Info.st_mode & 0222) == 0 || ::access(Path.c_str(), W_OK) != 0)
        return Say("read-only", TOutputTarget::ReadOnlyFile);
    return TOutputTarget::File;
}

} // namespace dravent
