#pragma once

#include "Commands.h"

#include <string>

namespace dravent::cli {

/// The options of a command that writes one file: --format NAME, --out PATH and --force.
struct TOutputOptions {
    std::string Format;
    std::string Out;
    bool Force = false;

    /// Takes `Args[i]` (and its value, moving `i` past it) when it is one of these options.
    bool Read(const TArguments& Args, std::size_t& i);
    /// False, after saying so on standard error, when `Out` exists and --force was not given.
    bool MayWrite() const;
};

} // namespace dravent::cli
