#pragma once

#include "report/ReportDocument.h"

namespace dravent::gui {

/// Places boxes on one report page: texts measured in the report font, rules, frames,
/// pictures and charts. All positions are in points.
class TPageComposer {
public:
    static constexpr double Left = TReportPage::Margin;
    static constexpr double Right = TReportPage::LetterWidth - TReportPage::Margin;
    static constexpr double Top = TReportPage::Margin;
    static constexpr double Bottom = TReportPage::LetterHeight - TReportPage::Margin;
    static constexpr double Width = Right - Left;

    /// Height of `Text` word-wrapped to `TextWidth` in the role's font (at least one line).
    static double TextHeight(const QString& Text, TFontRole Role, double TextWidth,
                             bool Bold = false);
    /// Height of one line in the role's font.
    static double LineHeight(TFontRole Role);

    /// A text box; answers its bottom edge. The height is measured unless given.
    double Text(double X, double Y, double W, const QString& Text, TFontRole Role,
                Qt::Alignment Align = Qt::AlignLeft, bool Bold = false, double H = 0);
    TReportBox& Last() { return Page.Boxes.back(); }
    void Rule(double X1, double X2, double Y, double Width = 0.75);
    void VerticalRule(double X, double Y1, double Y2, double Width = 0.75);
    void Frame(const QRectF& Rect, const QString& Name = {}, double Width = 0.75);
    void Picture(const QRectF& Rect, const QImage& Image, const QString& Name);
    void Chart(const QRectF& Rect, std::shared_ptr<const TChartData> Chart, const QString& Name,
               TChartViewChoices Choices = {});

    /// The lowest bottom edge of anything placed so far.
    double ContentBottom() const;
    /// Adds a line to the page's overflow reports.
    void ReportOverflow(const QString& Text) { Page.Overflows.push_back(Text); }

    /// The page, its texts fitted to their boxes (see FitPageTexts).
    TReportPage Take();

private:
    TReportPage Page;
};

} // namespace dravent::gui
