#pragma once

#include "charts/ChartPainter.h"
#include "report/ChartData.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

namespace dravent {
struct TGraphSet;
}

namespace dravent::gui {

/// Size of a chart picture: the report's full-width picture, 180 x 100 mm, in SVG pixels.
inline constexpr QSizeF ChartPictureSize{680.0, 378.0};

/// `Text` as the content of an SVG (XML) element: markup characters escaped, characters XML
/// cannot hold replaced by blanks.
QString SvgElementText(const QString& Text);

/// The chart drawn as an SVG document.
QByteArray ChartSvg(const TChartData& Chart, QSizeF Size = ChartPictureSize,
                    TChartViewChoices Choices = {});

/// Writes the chart as an SVG file. The file is removed first, so a write that fails leaves no
/// picture at all rather than an older one; the new file appears whole or not at all.
bool WriteChartSvgFile(const TChartData& Chart, const QString& Path);

/// Writes the seven pictures of a graph set into `Folder` (created when missing).
bool WriteAllChartPictures(const TGraphSet& Graphs, const QString& Folder);

} // namespace dravent::gui
