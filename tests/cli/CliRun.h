#pragma once

#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dravent::test {

/// The test process's own folder for the program's output, the settings folder it sees and
/// the files a test makes; removed when the process ends.
inline const TPrivateFolder& CliFolder() {
    static const TPrivateFolder Folder;
    return Folder;
}

/// The user's settings folder the program sees: a private one, never the real one.
inline std::filesystem::path ConfigHome() {
    return CliFolder() / "config";
}

struct TCliRun {
    int Exit = -1;
    std::string Out, Err;
};

/// Runs dravent-cli with `Arguments` (shell words) and `Environment` ("NAME=value ...").
inline TCliRun RunCli(const std::string& Arguments, const std::string& Environment = "") {
    const std::filesystem::path Out = CliFolder() / "out", Err = CliFolder() / "err";
    const std::string Command = Environment + " XDG_CONFIG_HOME='" + ConfigHome().string() + "' '" +
                                DRAVENT_CLI + "' " + Arguments + " >'" + Out.string() + "' 2>'" +
                                Err.string() + "'";
    const int Status = std::system(Command.c_str());
    TCliRun R;
    R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    ReadWholeFile(Out.string(), R.Out);
    ReadWholeFile(Err.string(), R.Err);
    return R;
}

} // namespace dravent::test
