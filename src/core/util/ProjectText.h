#pragma once

#include <string>

namespace dravent {

/// Whether a character has a Windows-1252 byte (the project file's and the settings' code
/// page).
bool IsCp1252Char(char32_t C);

/// Whether a character may be typed into a text the project file keeps: a Windows-1252
/// character that is neither a control character nor one of "=", "[" and "]", which the
/// file uses as its syntax.
bool IsProjectTextChar(char32_t C);

/// Whether a character may be typed into a zip code: letters, digits, a blank and "-"
/// (postcodes outside the US carry letters and blanks).
bool IsZipChar(char32_t C);

/// Whether every character of a UTF-8 text passes `IsProjectTextChar` (`IsZipChar` with
/// `Zip`); false for text that is no valid UTF-8.
bool IsProjectText(const std::string& Utf8, bool Zip = false);
/// The text as the project file can keep it, for a value being stored however it arrived
/// (typed, pasted, dropped, set by an accessibility tool): each line break or tab (a CR LF
/// pair counts once) becomes one blank, every other character the file cannot hold is left
/// out. What the field shows, the report prints and the file holds is then the same.
std::string ToProjectText(const std::string& Utf8);

} // namespace dravent
