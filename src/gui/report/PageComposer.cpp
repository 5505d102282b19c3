/*
 * Builds one report page as a list of boxes positioned in points. Each placing call appends one
 * box to the page being built. The text call measures the wrapped height in the report font when
 * no height is given, and answers the box's bottom edge so callers can stack rows downward. The
 * static helpers give a role's face and line height for layout arithmetic. Take fits the texts to
 * their boxes and moves the page out, so a composer is meant to serve a single page and should not
 * be used after Take.
 */
#include "report/PageComposer.h"

#include "report/ReportTextFit.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace dravent::gui {

// Point size and weight for each role. Text ORs this weight into every box, so Heading, Title and
// Section text is always bold whatever the caller passes.
TFontFace FontFaceOf(TFontRole Role) {
    switch (Role) {
    case TFontRole::Heading:
        return {20, true};
    case TFontRole::Title:
        return {16, true};
    case TFontRole::Section:
        return {10, true};
    case TFontRole::Label:
        return {9, false};
    case TFontRole::Value:
        return {9, false};
    case TFontRole::Note:
        return {8, false};
    case TFontRole::Footer:
        return {8, false};
    }
    // Reached only for a role value outside the listed cases; answers a default-constructed face.
    return {};
}

// Measured in the regular face even for bold roles; the builders use it as the pitch of
// fixed-height rows.
double TPageComposer::LineHeight(TFontRole Role) {
    return QFontMetricsF(ReportFont(Role, false)).lineSpacing();
}

double TPageComposer::TextHeight(const QString& Text, TFontRole Role, double TextWidth, bool Bold) {
    const QFont Font = ReportFont(Role, Bold);
    const QFontMetricsF M(Font);
    const double One = M.lineSpacing();
    // An empty text still takes one line, so an empty field keeps its row in a stacked layout.
    if (Text.isEmpty())
        return One;
    double Height = 0;
    // WrapText reports the wrapped height through its last argument; the result is floored at one
    // line.
    WrapText(Text, Font, TextWidth, &Height);
    return std::max(One, Height);
}

double TPageComposer::ContentBottom() const {
    // Starting from Top means an empty page answers the top margin, not zero; zero-height rules
    // count by their Y.
    double Bottom = Top;
    for (const TReportBox& B : Page.Boxes)
        Bottom = std::max(Bottom, B.Rect.bottom());
    return Bottom;
}

TReportPage TPageComposer::Take() {
    FitPageTexts(Page);
    return std::move(Page);
}

double TPageComposer::Text(double X, double Y, double W, const QString& Text, TFontRole Role,
                           Qt::Alignment Align, bool Bold, double H) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Text;
    // A positive H fixes the box height, and the text is later fitted into it instead of growing
    // it.
    if (H <= 0)
        H = TextHeight(Text, Role, W, Bold);
    B.Rect = QRectF(X, Y, W, H);
    B.Text = Text;
    B.Role = Role;
    // AlignTop is always added, so text in a box taller than itself sits at the top edge.
    B.Align = Align | Qt::AlignTop;
    B.Bold = Bold || FontFaceOf(Role).Bold;
    Page.Boxes.push_back(std::move(B));
    return Y + H;
}

void TPageComposer::Rule(double X1, double X2, double Y, double W) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Rule;
    // A horizontal rule is a zero-height rectangle from X1 to X2 at Y; the vertical one below is
    // zero-width.
    B.Rect = QRectF(X1, Y, X2 - X1, 0);
    B.LineWidth = W;
    Page.Boxes.push_back(std::move(B));
}

void TPageComposer::VerticalRule(double X, double Y1, double Y2, double W) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Rule;
    B.Rect = QRectF(X, Y1, 0, Y2 - Y1);
    B.LineWidth = W;
    Page.Boxes.push_back(std::move(B));
}

void TPageComposer::Frame(const QRectF& Rect, const QString& Name, double W) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Frame;
    B.Rect = Rect;
    B.Name = Name;
    B.LineWidth = W;
    Page.Boxes.push_back(std::move(B));
}

void TPageComposer::Picture(const QRectF& Rect, const QImage& Image, const QString& Name) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Picture;
    B.Rect = Rect;
    B.Picture = Image;
    B.Name = Name;
    Page.Boxes.push_back(std::move(B));
}

void TPageComposer::Chart(const QRectF& Rect, std::shared_ptr<const TChartData> Chart,
                          const QString& Name, TChartViewChoices Choices) {
    TReportBox B;
    B.Kind = TReportBox::TKind::Chart;
    B.Rect = Rect;
    B.Chart = std::move(Chart);
    B.ChartChoices = Choices;
    B.Name = Name;
    Page.Boxes.push_back(std::move(B));
}

} // namespace dravent::gui
