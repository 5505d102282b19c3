/*
 * A widget that scales the brand picture over its whole area on every repaint, at the screen's
 * pixel ratio.
 */
#include "mainwindow/Background.h"

#include "dialogs/BrandPicture.h"

#include <QPainter>

namespace dravent::gui {

TBackground::TBackground(QWidget* Parent) : QWidget(Parent) {
    setObjectName("Image2");
    // Keeps the picture from shrinking below 320 by 200.
    setMinimumSize(320, 200);
}

void TBackground::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.drawPixmap(rect(), BrandPicture(size(), devicePixelRatioF()));
}

} // namespace dravent::gui
