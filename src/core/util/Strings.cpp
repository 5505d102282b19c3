/*
 * Small ASCII text helpers: trimming blanks and tabs at both ends, and comparing without regard to
 * case.
 */
#include "util/Strings.h"

#include <cctype>

namespace dravent {

std::string Trim(const std::string& Text) {
    const auto First = Text.find_first_not_of(" \t");
    if (First == std::string::npos)
        return {};
    const auto Last = Text.find_last_not_of(" \t");
    return Text.substr(First, Last - First + 1);
}

bool EqualsIgnoreCase(std::string_view A, std::string_view B) {
    if (A.size() != B.size())
        return false;
    // Each byte is passed to tolower as unsigned char, so bytes above 0x7F stay in the range
    // tolower accepts.
    for (std::size_t i = 0; i < A.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(A[i])) !=
            std::tolower(static_cast<unsigned char>(B[i])))
            return false;
    return true;
}

} // namespace dravent
