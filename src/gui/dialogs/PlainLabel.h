#pragma once

#include <QLabel>

namespace dravent::gui {

/// A label that shows its caption as plain text, wrapped; `Bold` for headings.
QLabel* PlainLabel(const QString& Name, const QString& Caption, QWidget* Parent, bool Bold = false);

} // namespace dravent::gui
