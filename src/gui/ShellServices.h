#pragma once

#include <string>

namespace dravent::gui {

/// What the main window offers the other windows: its Save and Save As flows, the calculator,
/// help topics and the program setup dialog on a given page.
class TShellServices {
public:
    virtual ~TShellServices() = default;
    virtual void SaveProject() = 0;
    virtual void SaveProjectAs() = 0;
    virtual void OpenCalculator() = 0;
    /// Shows a help topic by name ("HLP_CONTENTS", "Step_1", ...).
    virtual void GetHelp(const std::string& Topic) = 0;
    /// Shows the program setup dialog on the page of that object name ("ctsReportLayout",
    /// "ctsCarbonFootprint", ...).
    virtual void ShowProgramSetup(const std::string& PageName) = 0;
};

} // namespace dravent::gui
