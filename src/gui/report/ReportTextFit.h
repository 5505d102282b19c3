#pragma once

#include "report/ReportDocument.h"

#include <QFont>
#include <QStringList>

#include <vector>

namespace dravent::gui {

// How report texts fit their boxes. A number (a right-aligned or centred text) never wraps:
// it shrinks its font down to a floor, then takes the free space beside it, and only then is
// drawn whole in red and reported. Other texts wrap inside their box (at word boundaries, a
// word wider than the box anywhere) or shrink; a box whose text still does not fit is
// reported on the page.

/// The report font of a text role; `PixelSize` above 0 replaces the role's size.
QFont ReportFont(TFontRole Role, bool Bold, int PixelSize = 0);

/// The smallest size a text of the role shrinks to.
int FloorPixelSize(TFontRole Role);

/// Whether a text box holds one line that never wraps.
bool IsSingleLine(const TReportBox& Box);

/// One line of a wrapped text and its top edge from the text's top.
struct TWrappedLine {
    QString Text;
    double Top = 0;
};

/// The lines `Text` wraps to at `Width` in `Font`: a line feed ends a line, lines break at
/// word boundaries, and a word wider than the width breaks anywhere. `Height` receives the
/// height the lines take.
std::vector<TWrappedLine> WrapText(const QString& Text, const QFont& Font, double Width,
                                   double* Height = nullptr);

/// The texts of WrapText's lines.
QStringList WrapLines(const QString& Text, const QFont& Font, double Width);

/// Fits every text box of the page as described above; each box that still does not fit is
/// added to `Page.Overflows`.
void FitPageTexts(TReportPage& Page);

} // namespace dravent::gui
