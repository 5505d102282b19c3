/*
 * Paints the brand picture into a pixmap of Size times PixelRatio pixels. The pixmap is marked
 * with that ratio, so all drawing uses logical coordinates in Size. The layers are painted in
 * order: a diagonal blue gradient, a translucent disc with four white blades and a dark hub, then
 * the name and a wrapped subtitle on the left.
 */
#include "dialogs/BrandPicture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace dravent::gui {

QPixmap BrandPicture(const QSize& Size, qreal PixelRatio) {
    // At 513 x 260 and a ratio of 2 the pixmap holds 1026 x 520 device pixels.
    QPixmap Picture(Size * PixelRatio);
    Picture.setDevicePixelRatio(PixelRatio);
    QPainter P(&Picture);
    P.setRenderHint(QPainter::Antialiasing);
    const QRectF R(QPointF(0, 0), QSizeF(Size));
    QLinearGradient Sky(R.topLeft(), R.bottomRight());
    Sky.setColorAt(0, QColor(12, 52, 97));
    Sky.setColorAt(1, QColor(33, 118, 174));
    P.fillRect(R, Sky);

    // A fan of four blades around a hub, right of centre.
    const qreal Radius = R.height() * 0.28;
    const QPointF Hub(R.width() * 0.76, R.height() * 0.42);
    P.setPen(Qt::NoPen);
    P.setBrush(QColor(255, 255, 255, 70));
    P.drawEllipse(Hub, Radius * 1.12, Radius * 1.12);
    P.setBrush(QColor(255, 255, 255, 210));
    for (int Blade = 0; Blade < 4; ++Blade) {
        P.save();
        P.translate(Hub);
        // The four blades sit 90° apart, the first turned by 20°.
        P.rotate(Blade * 90.0 + 20.0);
        QPainterPath Path;
        Path.moveTo(0, 0);
        // Two cubic curves run out to (Radius, 0) and back to the hub, forming one leaf-shaped
        // blade.
        Path.cubicTo(Radius * 0.2, -Radius * 0.55, Radius * 0.9, -Radius * 0.45, Radius, 0);
        Path.cubicTo(Radius * 0.7, Radius * 0.15, Radius * 0.3, Radius * 0.12, 0, 0);
        P.drawPath(Path);
        P.restore();
    }
    P.setBrush(QColor(12, 52, 97));
    P.drawEllipse(Hub, Radius * 0.14, Radius * 0.14);

    P.setPen(Qt::white);
    QFont Title(QStringLiteral("Liberation Sans"));
    // The smaller of the two limits wins: at 513 x 260 this is min(36.4, 46.17), which rounds to
    // 36 px.
    Title.setPixelSize(qRound(std::min(R.height() * 0.14, R.width() * 0.09)));
    Title.setBold(true);
    P.setFont(Title);
    const QRectF TextArea(R.width() * 0.06, R.height() * 0.22, R.width() * 0.56, R.height() * 0.3);
    P.drawText(TextArea, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Dravent"));
    QFont Sub = Title;
    Sub.setBold(false);
    // At 513 x 260 this is min(13, 13.34), which rounds to 13 px.
    Sub.setPixelSize(qRound(std::min(R.height() * 0.05, R.width() * 0.026)));
    P.setFont(Sub);
    // The subtitle starts at the bottom edge of the title's area and wraps within 60 % of the
    // width.
    P.drawText(QRectF(TextArea.left(), TextArea.bottom(), R.width() * 0.6, R.height() * 0.2),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QStringLiteral("Energy, cost and CO2 savings of variable-frequency drives "
                              "for fans, pumps and cooling towers"));
    return Picture;
}

} // namespace dravent::gui
