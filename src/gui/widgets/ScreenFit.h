#pragma once

class QWidget;

namespace dravent::gui {

/// Keeps a window within the available area of its screen (at most nine tenths of it, so its
/// frame and buttons stay reachable at any scaling) and centres it there when it had to
/// shrink. Call after the window took its wanted size.
void FitToScreen(QWidget* Window);

} // namespace dravent::gui
