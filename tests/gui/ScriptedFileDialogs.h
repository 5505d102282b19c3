#pragma once

#include "session/FileDialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace dravent::test {

/// Answers file dialogs from a queue in order (nothing = cancelled) and records the requests.
struct ScriptedFileDialogs : TFileDialogs {
    std::deque<std::optional<std::string>> Answers;
    std::vector<TFileDialogRequest> Requests;

    std::optional<std::string> OpenFile(const TFileDialogRequest& R) override { return Next(R); }
    std::optional<std::string> SaveFile(const TFileDialogRequest& R) override { return Next(R); }

private:
    std::optional<std::string> Next(const TFileDialogRequest& R) {
        Requests.push_back(R);
        if (Answers.empty())
            return std::nullopt;
        auto A = Answers.front();
        Answers.pop_front();
        return A;
    }
};

} // namespace dravent::test
