#include "OutputOptions.h"

#include <cstdio>
#include <filesystem>

namespace dravent::cli {

bool TOutputOptions::Read(const TArguments& Args, std::size_t& i) {
    const std::string& A = Args[i];
    if (A == "--format" && i + 1 < Args.size())
        Format = Args[++i];
    else if (A == "--out" && i + 1 < Args.size())
        Out = Args[++i];
    else if (A == "--force")
        Force = true;
    else
        return false;
    return true;
}

bool TOutputOptions::MayWrite() const {
    std::error_code Code;
    if (Force || Out.empty() || !std::filesystem::exists(Out, Code))
        return true;
    std::fprintf(stderr, "%s exists; use --force to replace it.\n", Out.c_str());
    return false;
}

} // namespace dravent::cli
