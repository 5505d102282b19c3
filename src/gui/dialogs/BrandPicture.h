#pragma once

#include <QPixmap>
#include <QSize>

namespace dravent::gui {

/// The program's picture for the splash screen and the About dialog, drawn at the screen's
/// pixel ratio: the name on a blue gradient with a stylised fan.
QPixmap BrandPicture(const QSize& Size, qreal PixelRatio);

} // namespace dravent::gui
