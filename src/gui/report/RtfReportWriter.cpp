/*
 * Writes the report as RTF text in three steps that must run in order: Begin opens the document
 * and its font and colour tables, Page is called once per report page, with First true only for
 * the first, and End closes the group Begin opened. Each text, picture or chart becomes an
 * absolutely positioned frame paragraph. Rules and frames are gathered as drawing shapes and
 * written together in one anchor paragraph after the page's frames. The Colours table is shared by
 * Begin, which writes the RTF colour table in the same order, and ColourIndex, which looks colours
 * up in it.
 */
#include "report/RtfReportWriter.h"

#include "charts/ChartPainter.h"

#include <QBuffer>
#include <QPainter>

#include <cmath>

namespace dravent::gui {

namespace {

// Charts are rendered at this resolution against the 72 units per inch of the page, so a 144 by 72
// rectangle becomes a 300 by 150 pixel image.
constexpr double PictureDpi = 150.0;

const QColor Colours[] = {QColor(0, 0, 0),   QColor(0, 70, 160), QColor(0, 0, 200),
                          QColor(200, 0, 0), QColor(70, 70, 70), QColor(40, 40, 40)};

// The RTF colour table starts with an empty entry at index 0, so the colour at i is \cf i+1; for
// example QColor(200, 0, 0) gives 4. A colour not in the table falls back to 1, the first listed
// colour.
int ColourIndex(const QColor& C) {
    for (int i = 0; i < static_cast<int>(std::size(Colours)); ++i)
        if (Colours[i] == C)
            return i + 1;
    return 1;
}

int Twips(double Points) {
    return static_cast<int>(std::lround(Points * 20.0));
}

QByteArray Num(int V) {
    return QByteArray::number(V);
}

// Places the frame relative to the page, not the margins; width and height are at least 1 twip, so
// a box narrower than half a twip still gets a frame.
QByteArray FramePosition(const QRectF& R) {
    return "\\pard\\plain\\pvpg\\phpg\\posx" + Num(Twips(R.left())) + "\\posy" +
           Num(Twips(R.top())) + "\\absw" + Num(std::max(1, Twips(R.width()))) + "\\absh" +
           Num(std::max(1, Twips(R.height()))) + "\\nowrap";
}

// Answers an empty array when the image is null or cannot be encoded, so the caller writes the
// frame paragraph with no picture in it.
QByteArray PngPicture(const QImage& Image, const QRectF& Rect) {
    QByteArray Png;
    QBuffer Buffer(&Png);
    Buffer.open(QIODevice::WriteOnly);
    if (Image.isNull() || !Image.save(&Buffer, "PNG"))
        return {};
    // The goal size keeps the image's aspect ratio inside the box: a 300 by 150 image in a 100 by
    // 100 box gets 100 by 50, that is 2000 by 1000 twips.
    const QSizeF Goal = QSizeF(Image.size()).scaled(Rect.size(), Qt::KeepAspectRatio);
    QByteArray Out = "{\\pict\\pngblip\\picw" + Num(Image.width()) + "\\pich" +
                     Num(Image.height()) + "\\picwgoal" + Num(Twips(Goal.width())) + "\\pichgoal" +
                     Num(Twips(Goal.height())) + "\n";
    const QByteArray Hex = Png.toHex();
    // The PNG bytes go out as hexadecimal, 128 digits (64 bytes) to a line.
    for (qsizetype i = 0; i < Hex.size(); i += 128)
        Out += Hex.mid(i, 128) + '\n';
    Out += '}';
    return Out;
}

// `Type` is written as the shape's shapeType, and the line width goes from points to EMUs, 12700
// to a point.
QByteArray Shape(const QRectF& R, int Type, double LineWidth) {
    return "{\\shp{\\*\\shpinst\\shpleft" + Num(Twips(R.left())) + "\\shptop" +
           Num(Twips(R.top())) + "\\shpright" + Num(Twips(R.right())) + "\\shpbottom" +
           Num(Twips(R.bottom())) +
           "\\shpfhdr0\\shpbxpage\\shpbxignore\\shpbypage\\shpbyignore\\shpwr3\\shpwrk0"
           "\\shpfblwtxt1\\shpz0{\\sp{\\sn shapeType}{\\sv " +
           Num(Type) + "}}{\\sp{\\sn fFilled}{\\sv 0}}{\\sp{\\sn lineWidth}{\\sv " +
           Num(static_cast<int>(std::lround(LineWidth * 12700))) + "}}}}";
}

} // namespace

QByteArray TRtfReportWriter::Escape(const QString& Text) {
    QByteArray Out;
    Out.reserve(Text.size());
    for (const QChar C : Text) {
        const char16_t U = C.unicode();
        if (U == '\\' || U == '{' || U == '}') {
            Out += '\\';
            Out += static_cast<char>(U);
        } else if (U == '\n') {
            Out += "\\line ";
        } else if (U == '\t') {
            Out += "\\tab ";
        } else if (U < 0x20) {
            // other control characters are dropped
        } else if (U < 0x80) {
            Out += static_cast<char>(U);
        } else {
            // Unicode escape with a "?" for readers without Unicode; RTF wants a signed 16 bit.
            Out += "\\u" + Num(static_cast<int>(static_cast<int16_t>(U))) + '?';
        }
    }
    return Out;
}

QByteArray TRtfReportWriter::Begin(const QString& Title) {
    QByteArray S = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n"
                   "{\\fonttbl{\\f0\\fswiss\\fcharset0 Liberation Sans;}}\n{\\colortbl;";
    for (const QColor& C : Colours)
        S += "\\red" + Num(C.red()) + "\\green" + Num(C.green()) + "\\blue" + Num(C.blue()) + ';';
    S += "}\n{\\info{\\title " + Escape(Title) + "}}\n";
    S += "\\paperw12240\\paperh15840\\margl567\\margr567\\margt567\\margb567"
         "\\sectd\\pgwsxn12240\\pghsxn15840\\marglsxn567\\margrsxn567\\margtsxn567"
         "\\margbsxn567\n";
    return S;
}

QByteArray TRtfReportWriter::Page(const TReportPage& Page, bool First) {
    QByteArray S;
    QByteArray Shapes;
    for (const TReportBox& B : Page.Boxes) {
        if (B.Name == QLatin1String("FRAME1"))
            continue; // word processors get the energy savings block without its frame
        switch (B.Kind) {
        case TReportBox::TKind::Text: {
            const TFontFace Face = FontFaceOf(B.Role);
            S += FramePosition(B.Rect);
            S += (B.Align & Qt::AlignRight)     ? "\\qr"
                 : (B.Align & Qt::AlignHCenter) ? "\\qc"
                                                : "\\ql";
            // \fs counts half points, and the size is the role's own, not a PixelSize set on the
            // box.
            S += "\\f0\\fs" + Num(Face.Points * 2);
            if (B.Bold || Face.Bold)
                S += "\\b";
            if (B.Underline)
                S += "\\ul";
            S += "\\cf" + Num(ColourIndex(B.Colour)) + ' ' + Escape(B.Text) + "\\par\n";
            break;
        }
        case TReportBox::TKind::Rule:
            Shapes += Shape(B.Rect, 20, B.LineWidth) + '\n';
            break;
        case TReportBox::TKind::Frame:
            Shapes += Shape(B.Rect, 1, B.LineWidth) + '\n';
            break;
        case TReportBox::TKind::Picture:
            S += FramePosition(B.Rect) + ' ' + PngPicture(B.Picture, B.Rect) + "\\par\n";
            break;
        case TReportBox::TKind::Chart: {
            if (!B.Chart)
                break;
            // A 144 by 72 box at 150 dpi gives 300 by 150 pixels. The image is filled white first
            // because an RGB32 image starts uninitialised.
            const QSize Pixels = (B.Rect.size() * (PictureDpi / 72.0)).toSize();
            QImage Image(Pixels, QImage::Format_RGB32);
            Image.fill(Qt::white);
            {
                QPainter Painter(&Image);
                TChartPainter(*B.Chart, B.ChartChoices)
                    .Paint(Painter, QRectF(QPointF(0, 0), QSizeF(Pixels)));
            }
            S += FramePosition(B.Rect) + ' ' + PngPicture(Image, B.Rect) + "\\par\n";
            break;
        }
        }
    }
    // The page's anchor paragraph holds the drawing shapes and starts the page.
    S += "\\pard\\plain";
    if (!First)
        S += "\\pagebb";
    // \fs2 keeps the anchor paragraph one point high, so it takes almost no room on the page.
    S += "\\fs2 " + Shapes + "\\par\n";
    return S;
}

QByteArray TRtfReportWriter::End() {
    return "}\n";
}

} // namespace dravent::gui
