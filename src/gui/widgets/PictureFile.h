#pragma once

#include <QImage>

#include <string>

namespace dravent::gui {

/// The picture in a file the user named (UTF-8 path), turned as its data says; a null image
/// when it cannot be read. Only a regular file of at most 64 MiB is opened: a pipe or device
/// never makes the program wait.
QImage ReadPictureFile(const std::string& Path);

} // namespace dravent::gui
