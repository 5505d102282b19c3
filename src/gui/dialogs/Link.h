#pragma once

#include <QColor>
#include <QLabel>

namespace dravent::gui {

class TLauncher;

/// A hyperlink label: underlined and blue, the hover colour and a hand cursor under the
/// pointer, reachable with Tab and activated with Enter or Space. With a `URL` a click opens
/// it with the desktop's handler; without one it only emits `clicked`.
class TLink : public QLabel {
    Q_OBJECT
public:
    explicit TLink(const QString& Caption, QWidget* Parent = nullptr);

    void SetURL(const QString& Url, TLauncher* Launcher) {
        URL = Url;
        Opener = Launcher;
    }
    const QString& GetURL() const { return URL; }
    QColor HoverColor = QColor(Qt::red);

    /// What a click does.
    void Click();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    QString URL;
    TLauncher* Opener = nullptr;
    QPalette SavedPalette;
};

} // namespace dravent::gui
