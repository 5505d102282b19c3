// Fuzzes the project file reader with the checks of ReaderCheck.h; a failed check aborts.

#include "ReaderCheck.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Failure = dravent::fuzz::CheckReaderInput(
        std::string_view(reinterpret_cast<const char*>(Data), Size));
    if (!Failure.empty()) {
        std::fprintf(stderr, "%s\n", Failure.c_str());
        std::abort();
    }
    return 0;
}
