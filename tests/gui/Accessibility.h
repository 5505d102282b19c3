#pragma once

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QWidget>

#include <string>
#include <vector>

namespace dravent::test {

/// The shown or showable controls under `Top` (buttons, edits, lists, focusable labels) that
/// a screen reader could not name, by object name; `Checked` counts the controls looked at.
inline std::vector<std::string> UnnamedControls(QWidget* Top, int* Checked = nullptr) {
    std::vector<std::string> Unnamed;
    for (QWidget* W : Top->findChildren<QWidget*>()) {
        const bool Control = qobject_cast<QAbstractButton*>(W) || qobject_cast<QLineEdit*>(W) ||
                             qobject_cast<QPlainTextEdit*>(W) || qobject_cast<QComboBox*>(W) ||
                             qobject_cast<QAbstractSpinBox*>(W) ||
                             (qobject_cast<QLabel*>(W) && W->focusPolicy() != Qt::NoFocus);
        // Hidden controls and the toolkit's own (qt_*) are not reached.
        if (W->isHidden() || W->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (!Control || W->inherits("QTabBar") || (W->parent() && W->parent()->inherits("QTabBar")))
            continue;
        // The line edit inside an editable list is named through its list.
        if (qobject_cast<QLineEdit*>(W) && qobject_cast<QComboBox*>(W->parentWidget()))
            continue;
        if (Checked)
            ++*Checked;
        QAccessibleInterface* A = QAccessible::queryAccessibleInterface(W);
        if (!A || A->text(QAccessible::Name).trimmed().isEmpty())
            Unnamed.push_back((W->objectName().isEmpty() ? QString(W->metaObject()->className())
                                                         : W->objectName())
                                  .toStdString());
    }
    return Unnamed;
}

} // namespace dravent::test
