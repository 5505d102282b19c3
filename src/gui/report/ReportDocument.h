#pragma once

#include "charts/ChartPainter.h"
#include "report/ChartData.h"

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <vector>

namespace dravent::gui {

/// Text styles of the report. Every size is a whole number of points in Liberation Sans.
enum class TFontRole { Heading, Title, Section, Label, Value, Note, Footer };

struct TFontFace {
    int Points = 9;
    bool Bold = false;
};

TFontFace FontFaceOf(TFontRole Role);

/// One thing placed on a page. Positions and sizes are in points from the page's top left.
struct TReportBox {
    enum class TKind { Text, Rule, Frame, Picture, Chart };
    TKind Kind = TKind::Text;
    QRectF Rect;
    QString Name; // the template's object name where it has one ("FRAME1")

    // Text: a right-aligned or centred text is one line that never wraps (a number); any other
    // wraps inside the rectangle (see ReportTextFit.h).
    QString Text;
    TFontRole Role = TFontRole::Value;
    int PixelSize = 0;     // above 0: the size the text shrank to so as to fit
    bool Overflow = false; // the text does not fit even at the smallest size and is drawn whole
    Qt::Alignment Align = Qt::AlignLeft | Qt::AlignTop;
    bool Bold = false;
    bool Underline = false;
    QColor Colour = Qt::black;

    // Rule and frame.
    double LineWidth = 0.75;

    // Picture (scaled into the rectangle keeping its proportions) and chart.
    QImage Picture;
    std::shared_ptr<const TChartData> Chart;
    TChartViewChoices ChartChoices; // "Show values" and "X-axis Max" as chosen on screen
};

/// A page of the report: plain data, drawn by every output the same way.
struct TReportPage {
    static constexpr double LetterWidth = 612.0; // US Letter in points
    static constexpr double LetterHeight = 792.0;
    static constexpr double Margin = 10.0 * 72.0 / 25.4; // 10 mm

    QSizeF Size{LetterWidth, LetterHeight};
    std::vector<TReportBox> Boxes;
    /// One line for each text box whose content does not fit it (empty on a sound page).
    std::vector<QString> Overflows;
};

} // namespace dravent::gui
