/*
 * Status-bar label that, when built clickable, emits clicked on a left-button release or on
 * Return, Enter or Space; SetText updates text, accessible name, colour and weight together.
 */
#include "mainwindow/StatusPanel.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace dravent::gui {

TStatusPanel::TStatusPanel(const QString& Name, bool Clickable, QWidget* Parent)
    : QLabel(Parent), Clickable(Clickable) {
    setObjectName(Name);
    // Plain text, so characters in the shown text are never read as rich-text markup.
    setTextFormat(Qt::PlainText);
    setContentsMargins(6, 0, 6, 0);
    if (Clickable) {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::StrongFocus);
    }
}

void TStatusPanel::SetText(const QString& Text, const QColor& Colour, bool Bold) {
    setText(Text);
    // The accessible name follows the text, so assistive tools read the current status.
    setAccessibleName(Text);
    QPalette P = palette();
    P.setColor(QPalette::WindowText, Colour);
    setPalette(P);
    QFont F = font();
    F.setBold(Bold);
    setFont(F);
}

void TStatusPanel::mouseReleaseEvent(QMouseEvent* Event) {
    if (Clickable && Event->button() == Qt::LeftButton)
        emit clicked();
    QLabel::mouseReleaseEvent(Event);
}

void TStatusPanel::keyPressEvent(QKeyEvent* Event) {
    if (Clickable && (Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter ||
                      Event->key() == Qt::Key_Space)) {
        emit clicked();
        // The activation key is consumed here and does not reach QLabel.
        return;
    }
    QLabel::keyPressEvent(Event);
}

} // namespace dravent::gui
