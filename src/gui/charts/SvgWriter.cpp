/*
 * Turns QPainter drawing into an SVG document through a custom paint engine owned by TSvgWriter.
 * The engine keeps its own copy of pen, brush, font and transform from updateState, and appends
 * one element to Body for each draw call. On end() it writes the header, Body and the closing tag
 * to the writer's output device in a single write. The output device must be set before painting
 * starts, because begin fails without a writable one. Size, view box and title are read only in
 * end(). metric reports the size at 72 dpi.
 */
#include "charts/SvgWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QTextItem>
#include <QTransform>

namespace dravent::gui {

namespace {

// Six significant digits in the shortest form: 680.0 gives "680" and 1/3 gives "0.333333".
QString Number(qreal Value) {
    return QString::number(Value, 'g', 6);
}

QString Colour(const QColor& C) {
    // Only #rrggbb is written; alpha goes into separate opacity attributes in Style.
    return C.name(QColor::HexRgb);
}

// Every code unit below 0x20, tab and newline included, becomes a blank before & < > and " are
// escaped.
QString Escaped(const QString& Text) {
    QString Clean = Text;
    for (QChar& C : Clean)
        if (C.unicode() < 0x20 || C.unicode() == 0xFFFE || C.unicode() == 0xFFFF)
            C = QLatin1Char(' '); // XML cannot hold these at all
    return Clean.toHtmlEscaped();
}

/// The colour a brush paints with: its own, or a gradient's first stop.
QColor BrushColour(const QBrush& Brush) {
    // A gradient with no stops falls back to the brush's plain colour.
    if (const QGradient* Gradient = Brush.gradient(); Gradient && !Gradient->stops().isEmpty())
        return Gradient->stops().first().second;
    return Brush.color();
}

} // namespace

class TSvgPaintEngine : public QPaintEngine {
public:
    explicit TSvgPaintEngine(TSvgWriter& Writer)
        : QPaintEngine(QPaintEngine::AllFeatures), Writer(Writer) {}

    bool begin(QPaintDevice*) override {
        // Cleared so that a device painted more than once does not keep the elements of the
        // earlier run.
        Body.clear();
        return Writer.Output != nullptr && Writer.Output->isWritable();
    }

    bool end() override {
        // An invalid view box, with zero or negative width or height, is replaced by one of Size
        // at the origin.
        const QRectF Box =
            Writer.ViewBox.isValid() ? Writer.ViewBox : QRectF(QPointF(0, 0), QSizeF(Writer.Size));
        QString Head = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                       "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
                       "width=\"" +
                       QString::number(Writer.Size.width()) + "\" height=\"" +
                       QString::number(Writer.Size.height()) + "\" viewBox=\"" + Number(Box.x()) +
                       " " + Number(Box.y()) + " " + Number(Box.width()) + " " +
                       Number(Box.height()) + "\">\n";
        // Inserted without escaping, so callers must pass text already made fit for XML.
        if (!Writer.Title.isEmpty())
            Head += "<title>" + Writer.Title + "</title>\n";
        const QByteArray Bytes = (Head + Body + "</svg>\n").toUtf8();
        // Success requires every byte to be accepted by one write call.
        return Writer.Output->write(Bytes) == Bytes.size();
    }

    void updateState(const QPaintEngineState& State) override {
        // Only the parts marked dirty are copied; the others keep the values from earlier calls
        // and apply to every later draw call.
        const DirtyFlags Flags = State.state();
        if (Flags & DirtyPen)
            Pen = State.pen();
        if (Flags & DirtyBrush)
            Brush = State.brush();
        if (Flags & DirtyFont)
            Font = State.font();
        if (Flags & DirtyTransform)
            Transform = State.transform();
    }

    void drawPath(const QPainterPath& Path) override {
        // Coordinates are written untransformed; the current transform goes into a transform
        // attribute from Matrix().
        QString Data;
        for (int I = 0; I < Path.elementCount(); ++I) {
            const QPainterPath::Element E = Path.elementAt(I);
            switch (E.type) {
            case QPainterPath::MoveToElement:
                Data += "M" + Number(E.x) + "," + Number(E.y) + " ";
                break;
            case QPainterPath::LineToElement:
                Data += "L" + Number(E.x) + "," + Number(E.y) + " ";
                break;
            case QPainterPath::CurveToElement: {
                // A curve element is followed by two data elements, the second control point and
                // the end point. I += 2 skips them: a curve at element 1 uses elements 2 and 3,
                // and the loop continues at 4.
                const QPainterPath::Element C2 = Path.elementAt(I + 1);
                const QPainterPath::Element End = Path.elementAt(I + 2);
                Data += "C" + Number(E.x) + "," + Number(E.y) + " " + Number(C2.x) + "," +
                        Number(C2.y) + " " + Number(End.x) + "," + Number(End.y) + " ";
                I += 2;
                break;
            }
            // Data elements are reached here only when they do not follow a curve, and they are
            // then dropped.
            default:
                break;
            }
        }
        Body += "<path d=\"" + Data.trimmed() + "\"" +
                Style(true, Path.fillRule() == Qt::WindingFill) + Matrix() + "/>\n";
    }

    void drawPolygon(const QPointF* Points, int Count, PolygonDrawMode Mode) override {
        QString List;
        for (int I = 0; I < Count; ++I)
            List += Number(Points[I].x()) + "," + Number(Points[I].y()) + " ";
        // A polyline gets no fill, because Style is called with Filled false; a polygon's fill
        // rule comes from the draw mode.
        const bool Polyline = Mode == PolylineMode;
        Body += QString(Polyline ? "<polyline" : "<polygon") + " points=\"" + List.trimmed() +
                "\"" + Style(!Polyline, Mode == WindingMode) + Matrix() + "/>\n";
    }

    void drawTextItem(const QPointF& At, const QTextItem& Item) override {
        const QFont F = Item.font();
        // Uses the pixel size when one is set, otherwise the point size, which is one unit at this
        // device's 72 dpi. Text takes its colour from the pen, as QPainter draws text with the
        // pen.
        QString Attributes = " x=\"" + Number(At.x()) + "\" y=\"" + Number(At.y()) +
                             "\" font-family=\"" + Escaped(F.family()) + "\" font-size=\"" +
                             Number(F.pixelSize() > 0 ? F.pixelSize() : F.pointSizeF()) +
                             "\" fill=\"" + Colour(Pen.color()) + "\"";
        // DemiBold or heavier is written as plain bold, since SVG gets only this one bold step
        // here.
        if (F.weight() >= QFont::DemiBold)
            Attributes += " font-weight=\"bold\"";
        if (F.italic())
            Attributes += " font-style=\"italic\"";
        // xml:space keeps runs of spaces in the text from being collapsed.
        Body += "<text" + Attributes + Matrix() + " xml:space=\"preserve\">" +
                Escaped(Item.text()) + "</text>\n";
    }

    void drawPixmap(const QRectF& Target, const QPixmap& Pixmap, const QRectF& Source) override {
        // Pixmaps go through the image path so both are embedded the same way.
        drawImage(Target, Pixmap.toImage(), Source, Qt::AutoColor);
    }

    void drawImage(const QRectF& Target, const QImage& Image, const QRectF& Source,
                   Qt::ImageConversionFlags) override {
        QByteArray Png;
        QBuffer Buffer(&Png);
        Buffer.open(QIODevice::WriteOnly);
        // Only the Source part is kept, rounded to whole pixels, and it is PNG-encoded into memory
        // for the base64 data link.
        Image.copy(Source.toRect()).save(&Buffer, "PNG");
        Body += "<image x=\"" + Number(Target.x()) + "\" y=\"" + Number(Target.y()) +
                "\" width=\"" + Number(Target.width()) + "\" height=\"" + Number(Target.height()) +
                "\" preserveAspectRatio=\"none\"" + Matrix() +
                " xlink:href=\"data:image/png;base64," + QString::fromLatin1(Png.toBase64()) +
                "\"/>\n";
    }

    Type type() const override { return QPaintEngine::User; }

private:
    QString Style(bool Filled, bool Winding) const {
        QString S;
        const QColor Fill = BrushColour(Brush);
        // Fill needs Filled, a brush style other than NoBrush and a non-zero alpha; an alpha of 70
        // gives fill-opacity 0.27451.
        if (Filled && Brush.style() != Qt::NoBrush && Fill.alpha() > 0) {
            S += " fill=\"" + Colour(Fill) + "\"";
            if (Fill.alpha() < 255)
                S += " fill-opacity=\"" + Number(Fill.alphaF()) + "\"";
            S += Winding ? " fill-rule=\"nonzero\"" : " fill-rule=\"evenodd\"";
        } else {
            S += " fill=\"none\"";
        }
        // A missing or fully transparent pen ends the style here, without width, dash or cap
        // attributes.
        if (Pen.style() == Qt::NoPen || Pen.color().alpha() == 0) {
            S += " stroke=\"none\"";
            return S;
        }
        S += " stroke=\"" + Colour(Pen.color()) + "\" stroke-width=\"" +
             Number(Pen.widthF() > 0 ? Pen.widthF() : 1) + "\"";
        if (Pen.color().alpha() < 255)
            S += " stroke-opacity=\"" + Number(Pen.color().alphaF()) + "\"";
        if (Pen.style() != Qt::SolidLine) {
            QString Dashes;
            const qreal Width = Pen.widthF() > 0 ? Pen.widthF() : 1;
            for (qreal Part : Pen.dashPattern())
                Dashes += Number(Part * Width) + ",";
            // Drops the trailing comma; an empty pattern adds no attribute.
            Dashes.chop(1);
            if (!Dashes.isEmpty())
                S += " stroke-dasharray=\"" + Dashes + "\"";
        }
        // Any cap other than flat or round is written as square, and any join other than round or
        // bevel as miter.
        S += Pen.capStyle() == Qt::FlatCap    ? " stroke-linecap=\"butt\""
             : Pen.capStyle() == Qt::RoundCap ? " stroke-linecap=\"round\""
                                              : " stroke-linecap=\"square\"";
        S += Pen.joinStyle() == Qt::RoundJoin   ? " stroke-linejoin=\"round\""
             : Pen.joinStyle() == Qt::BevelJoin ? " stroke-linejoin=\"bevel\""
                                                : " stroke-linejoin=\"miter\"";
        return S;
    }

    QString Matrix() const {
        if (Transform.isIdentity())
            return {};
        // The six values follow SVG's matrix(a,b,c,d,e,f) order; an identity transform adds
        // nothing.
        return " transform=\"matrix(" + Number(Transform.m11()) + "," + Number(Transform.m12()) +
               "," + Number(Transform.m21()) + "," + Number(Transform.m22()) + "," +
               Number(Transform.dx()) + "," + Number(Transform.dy()) + ")\"";
    }

    // The writer owns this engine through a unique_ptr, so the reference stays valid for the
    // engine's whole life.
    TSvgWriter& Writer;
    QString Body;
    QPen Pen;
    QBrush Brush;
    QFont Font;
    QTransform Transform;
};

TSvgWriter::TSvgWriter() : Engine(std::make_unique<TSvgPaintEngine>(*this)) {}

TSvgWriter::~TSvgWriter() = default;

QPaintEngine* TSvgWriter::paintEngine() const {
    return Engine.get();
}

// Width and height come from Size in whole units; millimetres assume 72 units per inch, so 680
// gives 680 × 25.4 / 72 ≈ 239.9, rounded to 240.
int TSvgWriter::metric(PaintDeviceMetric Metric) const {
    switch (Metric) {
    case PdmWidth:
        return Size.width();
    case PdmHeight:
        return Size.height();
    case PdmWidthMM:
        return qRound(Size.width() * 25.4 / 72);
    case PdmHeightMM:
        return qRound(Size.height() * 25.4 / 72);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 72; // one point is one unit, as in the SVG files of Qt's generator
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        // Converted to int because metric can only return whole numbers.
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
        return 0;
    }
}

} // namespace dravent::gui
