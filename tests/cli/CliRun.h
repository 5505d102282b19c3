/*
 * Runs the built dravent-cli as a child process for the tests and gives back its exit code,
 * standard output and standard error. The output and error go through the files "out" and "err" in
 * the process's private folder. On Windows, `RunCli` splits the arguments into shell words itself,
 * quotes each for the Windows command line and passes a wide environment block; elsewhere it hands
 * one command line to the shell through `std::system`. Each run overwrites the same two files, so
 * runs must follow one another and must not overlap.
 */
#pragma once

#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#ifdef _WIN32
#include "util/Utf8Path.h"
#include <windows.h>

#include <vector>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

namespace dravent::test {

/// The test process's own folder for the program's output, the settings folder it sees and
/// the files a test makes; removed when the process ends.
inline const TPrivateFolder& CliFolder() {
    // Made on first use; a function-local static is initialised only once, even when several
    // threads reach it at the same time.
    static const TPrivateFolder Folder;
    return Folder;
}

/// The user's settings folder the program sees: a private one, never the real one.
inline std::filesystem::path ConfigHome() {
    return CliFolder() / "config";
}

struct TCliRun {
    // Stays -1 when the program could not be started or did not end with an exit code of its own.
    int Exit = -1;
    std::string Out, Err;
};

#ifdef _WIN32
/// Shell words as a POSIX shell splits them: blanks separate, '...' and "..." quote, a
/// backslash outside quotes keeps the next character.
inline std::vector<std::string> ShellWords(const std::string& Text) {
    std::vector<std::string> Words;
    std::string Word;
    bool InWord = false;
    for (std::size_t I = 0; I < Text.size(); ++I) {
        const char C = Text[I];
        if (C == ' ' || C == '\t') {
            if (InWord)
                Words.push_back(std::move(Word));
            Word.clear();
            InWord = false;
        } else if (C == '\'') {
            const std::size_t End = Text.find('\'', I + 1);
            Word += Text.substr(I + 1, End - I - 1);
            // `I` is left on the closing quote and the loop's `++I` steps past it; without a
            // closing quote, `I` jumps to the end.
            I = End == std::string::npos ? Text.size() : End;
            InWord = true;
        } else if (C == '"') {
            for (++I; I < Text.size() && Text[I] != '"'; ++I)
                Word += Text[I] == '\\' && I + 1 < Text.size() ? Text[++I] : Text[I];
            InWord = true;
        } else {
            Word += C == '\\' && I + 1 < Text.size() ? Text[++I] : C;
            InWord = true;
        }
    }
    if (InWord)
        Words.push_back(std::move(Word));
    return Words;
}

/// One argument of a Windows command line, quoted as CommandLineToArgvW reads it back.
inline std::wstring WindowsArgument(const std::wstring& Argument) {
    std::wstring Quoted = L"\"";
    std::size_t Backslashes = 0;
    for (const wchar_t C : Argument) {
        if (C == L'\\') {
            ++Backslashes;
            continue;
        }
        Quoted.append(C == L'"' ? Backslashes * 2 + 1 : Backslashes, L'\\');
        Backslashes = 0;
        Quoted += C;
    }
    Quoted.append(Backslashes * 2, L'\\');
    return Quoted + L"\"";
}

/// Runs dravent-cli with `Arguments` (shell words) and `Environment` ("NAME=value ...").
inline TCliRun RunCli(const std::string& Arguments, const std::string& Environment = "") {
    const std::filesystem::path Out = CliFolder() / "out", Err = CliFolder() / "err";
    const std::wstring Program = PathFromUtf8(DRAVENT_CLI).wstring();
    std::wstring CommandLine = WindowsArgument(Program);
    for (const std::string& Word : ShellWords(Arguments))
        CommandLine += L" " + WindowsArgument(PathFromUtf8(Word).wstring());
    // This process's environment with the test's additions.
    std::wstring Block;
    // The child gets a copy of this process's variables, each ending in a null character, followed
    // by the test's words. The extra null ends the block, and `CREATE_UNICODE_ENVIRONMENT` marks
    // it as wide text.
    if (wchar_t* Current = GetEnvironmentStringsW()) {
        for (const wchar_t* Entry = Current; *Entry != L'\0'; Entry += wcslen(Entry) + 1)
            Block.append(Entry).push_back(L'\0');
        FreeEnvironmentStringsW(Current);
    }
    for (const std::string& Word : ShellWords(Environment))
        Block.append(PathFromUtf8(Word).wstring()).push_back(L'\0');
    Block.push_back(L'\0');
    // The handles are inheritable and `CreateProcessW` is told to inherit them, which is what lets
    // the child write into the two files.
    SECURITY_ATTRIBUTES Inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    auto Create = [&](const std::filesystem::path& File) {
        // `CREATE_ALWAYS` empties the output of an earlier run. A file that cannot be made fails
        // the test, and its invalid handle is still passed on.
        const HANDLE Handle = CreateFileW(File.c_str(), GENERIC_WRITE,
                                          FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          &Inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (Handle == INVALID_HANDLE_VALUE)
            ADD_FAILURE() << "cannot make " << File << ": error " << GetLastError();
        return Handle;
    };
    const HANDLE OutFile = Create(Out), ErrFile = Create(Err);
    STARTUPINFOW Startup{};
    Startup.cb = sizeof Startup;
    Startup.dwFlags = STARTF_USESTDHANDLES;
    Startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    Startup.hStdOutput = OutFile;
    Startup.hStdError = ErrFile;
    PROCESS_INFORMATION Process{};
    TCliRun R;
    // If the program cannot be started, `Exit` stays -1 and both texts read as the empty files
    // just made.
    if (CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, TRUE,
                       CREATE_UNICODE_ENVIRONMENT, Block.data(), nullptr, &Startup, &Process)) {
        WaitForSingleObject(Process.hProcess, INFINITE);
        DWORD Code = 0;
        if (GetExitCodeProcess(Process.hProcess, &Code))
            R.Exit = static_cast<int>(Code);
        CloseHandle(Process.hThread);
        CloseHandle(Process.hProcess);
    }
    CloseHandle(OutFile);
    CloseHandle(ErrFile);
    ReadWholeFile(Utf8FromPath(Out), R.Out);
    ReadWholeFile(Utf8FromPath(Err), R.Err);
    return R;
}
#else
/// Runs dravent-cli with `Arguments` (shell words) and `Environment` ("NAME=value ...").
inline TCliRun RunCli(const std::string& Arguments, const std::string& Environment = "") {
    const std::filesystem::path Out = CliFolder() / "out", Err = CliFolder() / "err";
    // The environment words come first as shell assignments, and XDG_CONFIG_HOME points the
    // program's user settings into the private folder. `Arguments` are left unquoted so the shell
    // splits them, as `ShellWords` does on Windows.
    const std::string Command = Environment + " XDG_CONFIG_HOME='" + ConfigHome().string() + "' '" +
                                DRAVENT_CLI + "' " + Arguments + " >'" + Out.string() + "' 2>'" +
                                Err.string() + "'";
    const int Status = std::system(Command.c_str());
    TCliRun R;
    // A program ended by a signal gives -1.
    R.Exit = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    ReadWholeFile(Out.string(), R.Out);
    ReadWholeFile(Err.string(), R.Err);
    return R;
}

#endif

} // namespace dravent::test
