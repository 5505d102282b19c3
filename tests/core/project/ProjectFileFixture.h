#pragma once

#include "session/ProgramSession.h"
#include "settings/MemorySettingsBackend.h"
#include "util/UserMessages.h"

#include <memory>
#include <string>
#include <vector>

namespace dravent::test {

/// Keeps every message shown, tagged with its kind.
class TRecordedMessages : public TUserMessages {
public:
    std::vector<std::string> Shown;
    void Info(const std::string& Text) override { Shown.push_back("info: " + Text); }
    void Warning(const std::string& Text) override { Shown.push_back("warning: " + Text); }
    void Error(const std::string& Text) override { Shown.push_back("error: " + Text); }
    void ConfirmOk(const std::string& Text) override { Shown.push_back("confirm-ok: " + Text); }
    bool Confirm(const std::string& Text) override {
        Shown.push_back("confirm: " + Text);
        return false;
    }
    TConfirmAnswer ConfirmYesNoCancel(const std::string& Text) override {
        Shown.push_back("confirm: " + Text);
        return TConfirmAnswer::No;
    }
    void Beep() override {}
};

/// The recorded messages of a test program run; a base so that they exist before the session.
struct TRecordedMessagesHolder {
    TRecordedMessages Messages;
};

/// One program run: project state, settings started from `Backend` as at program start,
/// recorded messages, reader and writer.
struct TProgram : TRecordedMessagesHolder, TProgramSession {
    explicit TProgram(TSettingsBackend& Backend) : TProgramSession(Backend, Messages) {}

    bool Load(const std::string& Path) { return Open(Path); }
    /// The file the writer makes of the loaded project, as the wizard would show it.
    std::string Written() {
        Writer.DateText = "05/14/2024";
        return Writer.BuildProjectFile();
    }
};

inline std::string DataFile(const std::string& Name) {
    return std::string(DRAVENT_TEST_DATA) + "/project/" + Name;
}

/// A fan system with everything set: name, catalogue number, motor, rates, hours in days and
/// weeks, alternate-rate points, a yearly incentive.
void FillFan(TEnergySystem& S, const std::string& Name);

/// The two example projects of `examples/`, built as a user would enter them (with the
/// customer and utility in the project information).
/// Single-system: one fan with an outlet damper, power in HP.
void BuildFanExample(TProjectState& State);
/// Multi-system: fans, pumps with throttling valves and a cooling tower; power in kW,
/// alternate rates, a yearly incentive and a yearly utility rebate.
void BuildPlantExample(TProjectState& State);

inline constexpr char ExampleDate[] = "05/14/2024";

} // namespace dravent::test
