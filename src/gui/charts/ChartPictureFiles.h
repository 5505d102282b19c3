#pragma once

#include "charts/ChartPainter.h"
#include "report/ChartData.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QTemporaryDir>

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

/// The private folder of this process's chart pictures (001DVT.WMF .. 007DVT.WMF, SVG inside),
/// readable by the user alone and removed when the object goes.
class TChartPictureFolder {
public:
    TChartPictureFolder();
    bool IsValid() const { return Folder.isValid(); }
    QString Path() const { return Folder.path(); }
    /// Path of picture 1..7.
    QString PicturePath(int Number) const;
    /// The six system pictures in their write order; stops at the first failure.
    bool WriteChartPictures(const TGraphSet& Graphs) const;
    /// Picture 7 from the project payback graph.
    bool WriteProjectPaybackPicture(const TGraphSet& Graphs) const;

private:
    QTemporaryDir Folder;
};

/// Writes the seven pictures of a graph set into `Folder` (created when missing).
bool WriteAllChartPictures(const TGraphSet& Graphs, const QString& Folder);

} // namespace dravent::gui
