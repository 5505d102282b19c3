#include "StandardOutput.h"

#include "Commands.h"

#include "util/ControlCharacters.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace dravent::cli {

int WriteStandardOutput(std::string_view Text) {
    // A reader that went away is a failed write with a message, not a silent end. (Windows
    // has no such signal: the write fails.)
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::string Shown = WithoutControlCharacters(Text, "\t\n");
    errno = 0;
    const bool Written = std::fwrite(Shown.data(), 1, Shown.size(), stdout) == Shown.size() &&
                         std::fflush(stdout) == 0 && !std::ferror(stdout);
    if (Written)
        return ExitOk;
    const int Error = errno;
    std::fprintf(stderr, "dravent-cli: the output cannot be written: %s\n",
                 Error != 0 ? std::strerror(Error) : "write error");
    return ExitFailed;
}

} // namespace dravent::cli
