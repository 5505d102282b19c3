/*
 * Makes a named, word-wrapped label that always shows its caption as plain text, in bold when
 * asked.
 */
#include "dialogs/PlainLabel.h"

namespace dravent::gui {

QLabel* PlainLabel(const QString& Name, const QString& Caption, QWidget* Parent, bool Bold) {
    auto* L = new QLabel(Caption, Parent);
    L->setObjectName(Name);
    L->setTextFormat(Qt::PlainText);
    L->setWordWrap(true);
    if (Bold) {
        QFont F = L->font();
        F.setBold(true);
        L->setFont(F);
    }
    return L;
}

} // namespace dravent::gui
