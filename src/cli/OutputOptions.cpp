/*
 * Takes the shared output options one argument at a time, and checks through MayPutOutputAt
 * whether the output path may be written, printing the refusal on standard error.
 */
#include "OutputOptions.h"

#include "util/OutputTarget.h"

#include <cstdio>

namespace dravent::cli {

bool TOutputOptions::Read(const TArguments& Args, std::size_t& i) {
    const std::string& A = Args[i];
    // --format or --out in last place, with no value, is not taken, so the caller treats it as an
    // unknown argument.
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
    // An empty Out is not checked and passes.
    return Out.empty() || MayWrite(Out);
}

bool TOutputOptions::MayWrite(const std::string& Path) const {
    std::string Reason;
    if (MayPutOutputAt(Path, Force, Reason))
        return true;
    std::fprintf(stderr, "%s\n", Reason.c_str());
    return false;
}

} // namespace dravent::cli
