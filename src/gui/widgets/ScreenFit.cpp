#include "widgets/ScreenFit.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <algorithm>

namespace dravent::gui {

namespace {

constexpr const char* ScrolledToFit = "DraventScrolledToFit";

/// Moves the window's content into a scroll area, so a window whose controls need more room
/// than the screen has (large scaling on a small screen) can still shrink to it; its buttons
/// are then reached by scrolling.
void ScrollContent(QWidget* Window) {
    QLayout* Content = Window->layout();
    if (Content == nullptr || Window->property(ScrolledToFit).toBool())
        return;
    Window->setProperty(ScrolledToFit, true);
    auto* Inner = new QWidget;
    Inner->setLayout(Content); // takes the layout, and its widgets, from the window
    auto* Area = new QScrollArea;
    Area->setObjectName(QStringLiteral("ScreenFitScrollArea"));
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidgetResizable(true);
    Area->setWidget(Inner);
    auto* Outer = new QVBoxLayout(Window);
    Outer->setContentsMargins(0, 0, 0, 0);
    Outer->addWidget(Area);
    Outer->activate(); // the window's minimum size now follows the scroll area
}

} // namespace

void FitToScreen(QWidget* Window) {
    QScreen* Screen = Window->screen() ? Window->screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr)
        return;
    const QRect Available = Screen->availableGeometry();
    const QSize Most = Available.size() * 9 / 10;
    const QSize Needed = Window->minimumSizeHint();
    if (Needed.width() > Most.width() || Needed.height() > Most.height())
        ScrollContent(Window);
    const QSize Wanted = Window->size();
    const QSize Fitted = Wanted.boundedTo(Most).expandedTo(Window->minimumSize().boundedTo(Most));
    if (Fitted != Wanted) {
        Window->resize(Fitted);
        QRect Frame(QPoint(), Fitted);
        Frame.moveCenter(Available.center());
        Window->move(Frame.topLeft());
        return;
    }
    // A window of a size that fits can still stand partly off the area (a place restored from
    // a larger screen, or centred over a larger parent): move it in.
    const QRect Frame = Window->frameGeometry();
    if (Available.contains(Frame))
        return;
    QPoint Corner = Frame.topLeft();
    Corner.setX(std::clamp(Corner.x(), Available.left(),
                           std::max(Available.left(), Available.right() - Frame.width())));
    Corner.setY(std::clamp(Corner.y(), Available.top(),
                           std::max(Available.top(), Available.bottom() - Frame.height())));
    Window->move(Corner);
}

} // namespace dravent::gui
