#pragma once

class QWidget;

namespace dravent::gui {

/// Keeps a window within the available area of its screen (at most nine tenths of it, so its
/// frame and buttons stay reachable at any scaling) and centres it there when it had to
/// shrink, or moves it in where it stands partly off the area. A window whose controls need
/// more room than that gets its content in a scroll area. Call after the window took its
/// wanted size (and place).
void FitToScreen(QWidget* Window);

} // namespace dravent::gui
