// Replays files through the fuzz target's checks without libFuzzer (any compiler):
//   fuzz_replay FILE_OR_FOLDER...
// Folders are searched recursively. Exit 0 when every file passes, 1 when one fails or no
// file was found, 2 for no arguments.

#include "ReaderCheck.h"

#include "util/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("usage: fuzz_replay FILE_OR_FOLDER...\n", stderr);
        return 2;
    }
    std::vector<fs::path> Files;
    for (int i = 1; i < argc; ++i) {
        const fs::path Given = argv[i];
        if (fs::is_directory(Given)) {
            for (const auto& Entry : fs::recursive_directory_iterator(Given))
                if (Entry.is_regular_file())
                    Files.push_back(Entry.path());
        } else {
            Files.push_back(Given);
        }
    }
    std::sort(Files.begin(), Files.end());
    int Failures = 0;
    for (const fs::path& File : Files) {
        std::string Bytes;
        if (!dravent::ReadWholeFile(File.string(), Bytes)) {
            std::fprintf(stderr, "FAIL %s: cannot be read\n", File.c_str());
            ++Failures;
            continue;
        }
        const std::string Failure = dravent::fuzz::CheckReaderInput(Bytes);
        if (!Failure.empty()) {
            std::fprintf(stderr, "FAIL %s: %s\n", File.c_str(), Failure.c_str());
            ++Failures;
        }
    }
    std::printf("replayed %zu files, %d failed\n", Files.size(), Failures);
    return Files.empty() || Failures > 0 ? 1 : 0;
}
