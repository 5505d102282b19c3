#include "widgets/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace dravent::gui {

void FitToScreen(QWidget* Window) {
    QScreen* Screen = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr)
        return;
    const QRect Available = Screen->availableGeometry();
    const QSize Most = Available.size() * 9 / 10;
    const QSize Wanted = Window->size();
    const QSize Fitted = Wanted.boundedTo(Most).expandedTo(Window->minimumSize().boundedTo(Most));
    if (Fitted == Wanted)
        return;
    Window->resize(Fitted);
    QRect Frame(QPoint(), Fitted);
    Frame.moveCenter(Available.center());
    Window->move(Frame.topLeft());
}

} // namespace dravent::gui
