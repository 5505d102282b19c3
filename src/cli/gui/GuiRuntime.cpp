/*
 * Starts a Qt application without a display for drawing, then loads the report fonts into it.
 */
#include "GuiRuntime.h"

#include "report/ReportFonts.h"

#include <cstdlib>

namespace dravent::cli {

TGuiRuntime::TGuiRuntime() {
    // A platform the caller has set is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App = std::make_unique<QGuiApplication>(Argc, Argv);
    gui::LoadReportFonts();
}

TGuiRuntime::~TGuiRuntime() = default;

} // namespace dravent::cli
