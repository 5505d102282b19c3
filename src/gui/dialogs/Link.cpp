/*
 * Styles a QLabel as a link and routes mouse releases, Enter/Return/Space and direct calls into
 * Click. Click opens the URL through the launcher when both are set and otherwise emits clicked.
 * Hovering swaps the text colour for HoverColor and restores the saved palette on leave.
 */
#include "dialogs/Link.h"

#include "platform/Launcher.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QUrl>

namespace dravent::gui {

TLink::TLink(const QString& Caption, QWidget* Parent) : QLabel(Caption, Parent) {
    setTextFormat(Qt::PlainText);
    QFont F = font();
    F.setUnderline(true);
    setFont(F);
    QPalette P = palette();
    P.setColor(QPalette::WindowText, QColor(Qt::blue));
    setPalette(P);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(Caption);
}

void TLink::Click() {
    // A URL without a launcher, or a launcher without a URL, falls back to emitting clicked.
    if (!URL.isEmpty() && Opener)
        Opener->OpenUrl(QUrl::fromUserInput(URL));
    else
        emit clicked();
}

void TLink::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a left-button release inside the label counts, so releasing after dragging off the
    // label does not click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()))
        Click();
    QLabel::mouseReleaseEvent(Event);
}

void TLink::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter ||
        Event->key() == Qt::Key_Space) {
        Click();
        return;
    }
    QLabel::keyPressEvent(Event);
}

void TLink::enterEvent(QEnterEvent* Event) {
    SavedPalette = palette();
    QPalette P = palette();
    P.setColor(QPalette::WindowText, HoverColor);
    setPalette(P);
    QLabel::enterEvent(Event);
}

void TLink::leaveEvent(QEvent* Event) {
    setPalette(SavedPalette);
    QLabel::leaveEvent(Event);
}

} // namespace dravent::gui
