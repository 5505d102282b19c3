#include "settings/ProgramSettings.h"

namespace dravent {

// Digits are read until the first non-digit or until the value passes MaxProxyPort. Examples:
// "8080x" gives 8080 unclamped, "70000" stops at 70000 and gives 65535 clamped, "" gives 0 and
// then 1 clamped.
int TProgramSettings::ProxyPortFromText(const std::string& Text, bool* Clamped) {
    long long Port = 0;
    for (char C : Text) {
        if (C < '0' || C > '9')
            break;
        Port = Port * 10 + (C - '0');
        if (Port > MaxProxyPort)
            break; // also keeps long digit runs from overflowing
    }
    int Result = static_cast<int>(Port);
    if (Port > MaxProxyPort)
        Result = MaxProxyPort;
    else if (Port < MinProxyPort)
        Result = MinProxyPort;
    if (Clamped != nullptr)
        *Clamped = Result != Port;
    return Result;
}

} // namespace dravent
