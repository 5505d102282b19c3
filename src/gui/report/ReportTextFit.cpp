#include "report/ReportTextFit.h"

#include "report/ReportFonts.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace dravent::gui {

namespace {

constexpr double Padding = 2.0; // kept free beside a widened number
constexpr double Tolerance = 0.01;
constexpr double NumberGap = 3.0; // kept free in a number's box

double NaturalWidth(const QString& Text, const QFont& Font) {
    return QFontMetricsF(Font).horizontalAdvance(Text);
}

int RoleSize(const TReportBox& B) {
    return B.PixelSize > 0 ? B.PixelSize : FontFaceOf(B.Role).Points;
}

/// Whether the text fits the width (a number) or the box (a wrapping text) at `Size`.
bool FitsAt(const TReportBox& B, int Size, double Width) {
    const QFont Font = ReportFont(B.Role, B.Bold, Size);
    if (IsSingleLine(B)) // a little room is kept, so that numbers in a row stay apart
        return NaturalWidth(B.Text, Font) + NumberGap <= Width + Tolerance;
    double Height = 0;
    WrapText(B.Text, Font, Width, &Height);
    return Height <= std::max(B.Rect.height(), QFontMetricsF(Font).lineSpacing()) + 0.5;
}

/// The largest size from the role's down to the floor at which the text fits `Width`; 0 when
/// none does.
int LargestFittingSize(const TReportBox& B, double Width) {
    for (int Size = FontFaceOf(B.Role).Points; Size >= FloorPixelSize(B.Role); --Size)
        if (FitsAt(B, Size, Width))
            return Size;
    return 0;
}

/// The horizontal span a text box's ink takes.
std::pair<double, double> InkSpan(const TReportBox& B) {
    if (!IsSingleLine(B) &&
        WrapLines(B.Text, ReportFont(B.Role, B.Bold, RoleSize(B)), B.Rect.width()).size() > 1)
        return {B.Rect.left(), B.Rect.right()};
    const double W =
        std::min(NaturalWidth(B.Text, ReportFont(B.Role, B.Bold, RoleSize(B))), B.Rect.width());
    if (B.Align & Qt::AlignRight)
        return {B.Rect.right() - W, B.Rect.right()};
    if (B.Align & Qt::AlignHCenter)
        return {B.Rect.center().x() - W / 2, B.Rect.center().x() + W / 2};
    return {B.Rect.left(), B.Rect.left() + W};
}

bool SharesRows(const QRectF& A, const QRectF& B) {
    return A.top() < B.bottom() - Tolerance && B.top() < A.bottom() - Tolerance;
}

/// How far the box may grow to the left and to the right without touching another text's
/// ink, a vertical rule or a frame edge (or leaving the page).
std::pair<double, double> FreeSpan(const TReportPage& Page, std::size_t Index) {
    const TReportBox& Box = Page.Boxes[Index];
    const QRectF& R = Box.Rect;
    double Low = TReportPage::Margin, High = Page.Size.width() - TReportPage::Margin;
    auto Limit = [&](double Left, double Right) {
        if (Right <= R.center().x())
            Low = std::max(Low, Right + Padding);
        else if (Left >= R.center().x())
            High = std::min(High, Left - Padding);
        else { // reaches over the box's middle: no room at all
            Low = std::max(Low, R.left());
            High = std::min(High, R.right());
        }
    };
    for (std::size_t i = 0; i < Page.Boxes.size(); ++i) {
        const TReportBox& B = Page.Boxes[i];
        if (i == Index)
            continue;
        switch (B.Kind) {
        case TReportBox::TKind::Text:
            if (!B.Text.isEmpty() && SharesRows(B.Rect, R)) {
                const auto [Left, Right] = InkSpan(B);
                Limit(Left, Right);
            }
            break;
        case TReportBox::TKind::Rule:
            if (B.Rect.width() == 0 && SharesRows(B.Rect.adjusted(0, 0, 0.01, 0), R))
                Limit(B.Rect.left(), B.Rect.left());
            break;
        case TReportBox::TKind::Frame:
            if (SharesRows(B.Rect, R) && B.Rect.contains(R.center()))
                Limit(B.Rect.left(), B.Rect.left()), Limit(B.Rect.right(), B.Rect.right());
            break;
        default:
            break;
        }
    }
    return {std::min(Low, R.left()), std::max(High, R.right())};
}

/// The box widened into the free span as its alignment lets it grow, to `Width` at most.
QRectF Widened(const TReportBox& B, double Low, double High, double Width) {
    QRectF R = B.Rect;
    if (B.Align & Qt::AlignRight)
        R.setLeft(std::max(Low, R.right() - Width));
    else if (B.Align & Qt::AlignHCenter) {
        const double Half = Width / 2;
        R.setLeft(std::max(Low, R.center().x() - Half));
        R.setRight(std::min(High, B.Rect.center().x() + Half));
        if (R.width() < Width) { // one side is blocked: use the other
            R.setLeft(std::max(Low, R.right() - Width));
            R.setRight(std::min(High, R.left() + Width));
        }
    } else
        R.setRight(std::min(High, R.left() + Width));
    return R;
}

QString Describe(const TReportBox& B) {
    const QString Where = B.Name.isEmpty() ? QStringLiteral("text") : B.Name;
    return QStringLiteral("%1 at (%2, %3) does not fit: \"%4\"")
        .arg(Where)
        .arg(B.Rect.left(), 0, 'f', 0)
        .arg(B.Rect.top(), 0, 'f', 0)
        .arg(B.Text);
}

} // namespace

QFont ReportFont(TFontRole Role, bool Bold, int PixelSize) {
    const TFontFace Face = FontFaceOf(Role);
    QFont F(ReportFontFamily);
    // Pixel sizes are in the page's units (points), whatever the device draws on.
    F.setPixelSize(PixelSize > 0 ? PixelSize : Face.Points);
    F.setBold(Face.Bold || Bold);
    F.setHintingPreference(QFont::PreferNoHinting);
    return F;
}

int FloorPixelSize(TFontRole Role) {
    return std::max(5, static_cast<int>(std::lround(FontFaceOf(Role).Points * 0.65)));
}

bool IsSingleLine(const TReportBox& Box) {
    return (Box.Align & (Qt::AlignRight | Qt::AlignHCenter)) != 0 && !Box.Text.contains('\n');
}

std::vector<TWrappedLine> WrapText(const QString& Text, const QFont& Font, double Width,
                                   double* Height) {
    // Placed as QPainter::drawText places wrapped lines: each line below the one before by
    // the font's height and leading, its top on a whole unit; so a text that wraps at word
    // boundaries takes the very lines and height it always took.
    std::vector<TWrappedLine> Lines;
    const QFontMetricsF Metrics(Font);
    const double LineHeight = Metrics.height();
    double Next = 0;
    for (const QString& Paragraph : Text.split(QLatin1Char('\n'))) {
        QTextLayout Layout(Paragraph, Font);
        QTextOption Option;
        Option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        Layout.setTextOption(Option);
        Layout.beginLayout();
        for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine()) {
            Line.setLineWidth(std::max(1.0, Width));
            Lines.push_back({Paragraph.mid(Line.textStart(), Line.textLength()).trimmed(), Next});
            Next = std::ceil(Next + LineHeight + Metrics.leading());
        }
        Layout.endLayout();
    }
    if (Height != nullptr)
        *Height = Lines.empty() ? 0 : Lines.back().Top + LineHeight;
    return Lines;
}

QStringList WrapLines(const QString& Text, const QFont& Font, double Width) {
    QStringList Out;
    for (const TWrappedLine& Line : WrapText(Text, Font, Width))
        Out << Line.Text;
    return Out;
}

void FitPageTexts(TReportPage& Page) {
    std::vector<std::size_t> Unfitted;
    // First each text in its own box, shrinking where it must.
    for (std::size_t i = 0; i < Page.Boxes.size(); ++i) {
        TReportBox& B = Page.Boxes[i];
        if (B.Kind != TReportBox::TKind::Text || B.Text.isEmpty() ||
            FitsAt(B, RoleSize(B), B.Rect.width()))
            continue;
        if (const int Size = LargestFittingSize(B, B.Rect.width()); Size > 0)
            B.PixelSize = Size;
        else
            Unfitted.push_back(i);
    }
    // Numbers side by side in a row of a table share the smallest size one of them needed.
    for (TReportBox& B : Page.Boxes) {
        if (B.Kind != TReportBox::TKind::Text || !IsSingleLine(B) || B.Text.isEmpty())
            continue;
        for (const TReportBox& Other : Page.Boxes)
            if (&Other != &B && Other.Kind == TReportBox::TKind::Text && IsSingleLine(Other) &&
                Other.PixelSize > 0 && Other.Role == B.Role && Other.Bold == B.Bold &&
                std::abs(Other.Rect.top() - B.Rect.top()) < Tolerance &&
                (B.PixelSize == 0 || Other.PixelSize < B.PixelSize))
                B.PixelSize = Other.PixelSize;
    }
    // Then numbers take the free space beside them; what still does not fit is reported.
    for (const std::size_t i : Unfitted) {
        TReportBox& B = Page.Boxes[i];
        if (IsSingleLine(B)) {
            const auto [Low, High] = FreeSpan(Page, i);
            const double Needed =
                NaturalWidth(B.Text, ReportFont(B.Role, B.Bold, FloorPixelSize(B.Role))) +
                NumberGap;
            const QRectF Room = Widened(B, Low, High, Needed);
            if (Room.width() >= Needed - Tolerance) {
                B.Rect = Room;
                B.PixelSize = LargestFittingSize(B, Room.width());
                continue;
            }
            B.Rect = Room;
            B.Colour = Qt::red; // drawn whole, past its box, and marked
        }
        B.PixelSize = FloorPixelSize(B.Role);
        B.Overflow = true;
        Page.Overflows.push_back(Describe(B));
    }
}

} // namespace dravent::gui
