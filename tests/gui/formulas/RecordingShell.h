#pragma once

#include "ShellServices.h"

#include <string>
#include <vector>

namespace dravent::test {

/// Records what a window asks of the main window.
struct RecordingShell : gui::TShellServices {
    std::vector<std::string> Calls; // "save", "save-as", "calc", "help: TOPIC", "setup: PAGE"

    void SaveProject() override { Calls.push_back("save"); }
    void SaveProjectAs() override { Calls.push_back("save-as"); }
    void OpenCalculator() override { Calls.push_back("calc"); }
    void GetHelp(const std::string& Topic) override { Calls.push_back("help: " + Topic); }
    void ShowProgramSetup(const std::string& Page) override { Calls.push_back("setup: " + Page); }
};

} // namespace dravent::test
