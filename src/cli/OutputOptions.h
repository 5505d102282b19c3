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
    /// Whether `Out` may be written: false, after saying so on standard error, when a file is
    /// there and --force was not given, or when something else is there (a link, a pipe, a
    /// device, a folder, a read-only file), which is never replaced.
    bool MayWrite() const;
    /// The same for another file the command writes.
    bool MayWrite(const std::string& Path) const;
};

} // namespace dravent::cli
