#pragma once

#include <QLabel>

namespace dravent::gui {

/// A status-bar panel that shows plain text and, when clickable, acts like a button (hand
/// cursor, Tab stop, Enter or Space).
class TStatusPanel : public QLabel {
    Q_OBJECT
public:
    TStatusPanel(const QString& Name, bool Clickable, QWidget* Parent = nullptr);

    void SetText(const QString& Text, const QColor& Colour, bool Bold = false);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    bool Clickable;
};

} // namespace dravent::gui
