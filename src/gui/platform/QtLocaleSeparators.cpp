/*
 * Turns a Qt locale's decimal point and group separator into single ASCII characters for the core,
 * or falls back to the default separators when either is longer or beyond ASCII.
 */
#include "platform/QtLocaleSeparators.h"

#include <QLocale>

namespace dravent::gui {

TLocaleSeparators SeparatorsOfLocale(const QLocale& Locale) {
    const QString Decimal = Locale.decimalPoint();
    QString Group = Locale.groupSeparator();
    // A one-character space of any kind, such as a no-break space, becomes a plain blank.
    if (Group.size() == 1 && Group[0].isSpace())
        Group = QStringLiteral(" ");
    if (Decimal.size() != 1 || Group.size() != 1 || Decimal[0].unicode() > 0x7F ||
        Group[0].unicode() > 0x7F)
        return TLocaleSeparators{};
    return TLocaleSeparators::FromLocale(static_cast<char>(Decimal[0].unicode()),
                                         static_cast<char>(Group[0].unicode()));
}

} // namespace dravent::gui
