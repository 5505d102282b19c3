/*
 * Quotes text as a JSON string; bytes 0x80 and above are copied as they are, so UTF-8 sequences
 * pass through whole.
 */
#include "JsonText.h"

#include <cstdio>

namespace dravent::cli {

std::string JsonString(const std::string& Value) {
    std::string Text = "\"";
    for (const char C : Value) {
        const auto B = static_cast<unsigned char>(C);
        if (C == '"' || C == '\\') {
            Text += '\\';
            Text += C;
        } else if (B < 0x20) {
            char Buffer[8];
            std::snprintf(Buffer, sizeof Buffer, "\\u%04x", B);
            Text += Buffer;
        } else {
            Text += C;
        }
    }
    return Text + '"';
}

} // namespace dravent::cli
