#include "project/ProgramSettings.h"

namespace dravent {

int TProgramSettings::ProxyPortFromText(const std::string& Text) {
    long long Port = 0;
    for (char C : Text) {
        if (C < '0' || C > '9')
            break;
        Port = Port * 10 + (C - '0');
        if (Port > MaxProxyPort)
            return MaxProxyPort; // also keeps long digit runs from overflowing
    }
    return static_cast<int>(Port);
}

} // namespace dravent
