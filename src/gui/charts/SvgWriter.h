#pragma once

#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QString>

#include <memory>

class QIODevice;

namespace dravent::gui {

class TSvgPaintEngine;

/// A paint device that writes what is painted on it as an SVG 1.1 document: paths, polygons
/// and lines with their pen and fill, texts as <text> in their font, pictures as embedded PNG
/// images. It serves the chart picture files where Qt's SVG module is not built (Windows).
/// Gradients are written as their first colour; clipping is not kept.
class TSvgWriter : public QPaintDevice {
public:
    TSvgWriter();
    ~TSvgWriter() override;

    void setOutputDevice(QIODevice* Device) { Output = Device; }
    void setSize(QSize Value) { Size = Value; }
    void setViewBox(const QRectF& Box) { ViewBox = Box; }
    /// The document's title, written as it is given (already escaped for XML).
    void setTitle(const QString& Text) { Title = Text; }

    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric Metric) const override;

private:
    friend class TSvgPaintEngine;
    QIODevice* Output = nullptr;
    QSize Size;
    QRectF ViewBox;
    QString Title;
    std::unique_ptr<TSvgPaintEngine> Engine;
};

} // namespace dravent::gui
