#include "wizard/ProjectWizard.h"

#include "wizard/WizardButtonPanel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace dravent::gui {

void TProjectWizard::keyPressEvent(QKeyEvent* Event) {
    const bool Enter = Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers Modifiers = Event->modifiers() & ~Qt::KeypadModifier;
    if (!Enter || Modifiers != Qt::NoModifier) {
        QDialog::keyPressEvent(Event);
        return;
    }
    QWidget* Focused = QApplication::focusWidget();
    // Lists and trees use Enter themselves; a focused button is pressed as Space presses it.
    if (qobject_cast<QAbstractItemView*>(Focused) || qobject_cast<QPlainTextEdit*>(Focused)) {
        Event->ignore();
        return;
    }
    if (auto* Button = qobject_cast<QPushButton*>(Focused); Button && isAncestorOf(Button)) {
        Button->click();
        return;
    }
    QPushButton* Default = Buttons->DefaultButton();
    if (Default == nullptr || !Default->isVisible() || !Default->isEnabled()) {
        Event->ignore();
        return;
    }
    // The edit gives its value up when the focus leaves it, as on a click of the button.
    if (Focused != nullptr && isAncestorOf(Focused))
        Default->setFocus(Qt::OtherFocusReason);
    Default->click();
}

void TProjectWizard::FocusFirstField() {
    QWidget* Step = StepTabs->currentWidget();
    if (Step == nullptr || !StepTabs->isVisible())
        return;
    // Keys on the tab bar walk the steps; they keep the focus there.
    if (QWidget* Focused = QApplication::focusWidget(); Focused == StepTabs->tabBar())
        return;
    for (QWidget* W = Step->nextInFocusChain(); W != nullptr && W != Step;
         W = W->nextInFocusChain()) {
        if (Step->isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus) && W->isVisible() &&
            W->isEnabled()) {
            W->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

} // namespace dravent::gui
