#include "formulas/QtLocaleSeparators.h"

#include "util/SystemLocale.h"

namespace dravent::gui {

// Takes the locale's decimal and group separators as UTF-8 text and hands them to the same
// conversion the locale-conventions path uses.
TLocaleSeparators QtLocaleSeparators(const QLocale& Locale) {
    const QByteArray Decimal = Locale.decimalPoint().toUtf8();
    const QByteArray Thousands = Locale.groupSeparator().toUtf8();
    return SeparatorsFromLocaleConv(Decimal.constData(), Thousands.constData());
}

} // namespace dravent::gui
