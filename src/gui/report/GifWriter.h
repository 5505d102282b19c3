#pragma once

#include <QImage>
#include <QString>

namespace dravent::gui {

/// Writes a picture as a GIF file (reduced to 256 colours); Qt has no GIF writer.
bool WriteGifFile(const QImage& Image, const QString& Path);

} // namespace dravent::gui
