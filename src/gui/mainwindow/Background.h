#pragma once

#include <QWidget>

namespace dravent::gui {

/// The main window's background picture, drawn to fit whenever the window changes size.
class TBackground : public QWidget {
    Q_OBJECT
public:
    explicit TBackground(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
};

} // namespace dravent::gui
