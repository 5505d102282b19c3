#pragma once

#include "report/ReportDocument.h"

class QPainter;

namespace dravent::gui {

/// Draws report pages with QPainter on any paint device: the PDF writer, the printer, the
/// preview and pictures. Text stays text and charts stay vector drawings wherever the device
/// keeps them.
class TReportPainter {
public:
    /// Draws `Page` scaled into `Target` (device coordinates of the painter).
    static void PaintPage(QPainter& Painter, const TReportPage& Page, const QRectF& Target);
};

} // namespace dravent::gui
