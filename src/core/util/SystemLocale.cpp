#include "util/SystemLocale.h"

#include <clocale>
#include <cstring>
#include <string>

namespace dravent {

namespace {

bool SingleByte(const char* Text) {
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
    const std::string Previous = Current ? Current : "C";
    TLocaleSeparators Result{};
    if (std::setlocale(LC_NUMERIC, "") != nullptr) {
        const std::lconv* Conv = std::localeconv();
        Result = SeparatorsFromLocaleConv(Conv->decimal_point, Conv->thousands_sep);
    }
    std::setlocale(LC_NUMERIC, Previous.c_str());
    return Result;
}

} // namespace dravent
