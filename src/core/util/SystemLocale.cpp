/*
 * Reads the number separators and the short date of the user's locale. The C locale is switched to
 * the environment's numeric locale only for one localeconv call. Dates go through a C++ locale
 * imbued on a stream.
 */
#include "util/SystemLocale.h"

#include <clocale>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace dravent {

namespace {

bool SingleByte(const char* Text) {
    // Exactly one byte: null, "" and a multi-byte separator all fail.
    return Text != nullptr && Text[0] != '\0' && Text[1] == '\0';
}

} // namespace

TLocaleSeparators SeparatorsFromLocaleConv(const char* DecimalPoint, const char* ThousandsSep) {
    if (!SingleByte(DecimalPoint) || !SingleByte(ThousandsSep))
        return TLocaleSeparators{};
    return TLocaleSeparators::FromLocale(DecimalPoint[0], ThousandsSep[0]);
}

TLocaleSeparators ReadSystemLocaleSeparators() {
    const char* Current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied, because the string that setlocale returns may be overwritten by the next setlocale
    // call.
    const std::string Previous = Current ? Current : "C";
    TLocaleSeparators Result{};
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* Conv = std::localeconv();
        Result = SeparatorsFromLocaleConv(Conv->decimal_point, Conv->thousands_sep);
    }
    std::setlocale(LC_NUMERIC, Previous.c_str());
    return Result;
}

std::string ShortDateText(const std::tm& When, const std::locale& Where) {
    std::ostringstream Out;
    Out.imbue(Where);
    Out << std::put_time(&When, "%x");
    return Out.str();
}

std::string TodayShortDate() {
    std::locale User = std::locale::classic();
    try {
        User = std::locale("");
    } catch (const std::runtime_error&) {
        // the environment names a locale the system does not have
    }
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
#if defined(_WIN32)
    // Both branches fill Local, a variable of this function, rather than a shared static result;
    // on failure the date is empty.
    if (localtime_s(&Local, &Now) != 0)
        return {};
#else
    if (localtime_r(&Now, &Local) == nullptr)
        return {};
#endif
    return ShortDateText(Local, User);
}

} // namespace dravent
