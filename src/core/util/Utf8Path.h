#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dravent {

/// The program keeps file names as UTF-8 text. On Windows a std::filesystem::path made from a
/// char string reads it in the ANSI code page, so names such as "Kühlturm Süd.ODVProj" go
/// through char8_t here (and reach the wide-character file functions intact). Elsewhere the
/// bytes are the name.
inline std::filesystem::path PathFromUtf8(std::string_view Utf8) {
    return std::filesystem::path(std::u8string(Utf8.begin(), Utf8.end()));
}

/// A path as UTF-8 text.
inline std::string Utf8FromPath(const std::filesystem::path& Path) {
    const std::u8string Text = Path.u8string();
    return std::string(Text.begin(), Text.end());
}

} // namespace dravent
