/*
 * Records each message and question as one "kind: text" string in Shown, and answers each question
 * with the next queued TConfirmAnswer. A test can queue the answers beforehand and check
 * afterwards what the user would have seen.
 */
#pragma once

#include "util/UserMessages.h"

#include <deque>
#include <string>
#include <vector>

namespace dravent::test {

/// Records every message and answers questions from a queue in order; an unexpected question
/// (queue empty) is answered Cancel / No and recorded as such.
struct ScriptedMessages : TUserMessages {
    std::vector<std::string> Shown; // "kind: text"
    std::deque<TConfirmAnswer> Answers;
    int Beeps = 0;

    void Info(const std::string& T) override { Shown.push_back("info: " + T); }
    void Warning(const std::string& T) override { Shown.push_back("warning: " + T); }
    void Error(const std::string& T) override { Shown.push_back("error: " + T); }
    void ConfirmOk(const std::string& T) override { Shown.push_back("confirm-ok: " + T); }
    bool Confirm(const std::string& T) override {
        Shown.push_back("confirm: " + T);
        // Only Yes gives true; No and Cancel, including the Cancel an empty queue gives, both give
        // false.
        return Next() == TConfirmAnswer::Yes;
    }
    bool ConfirmWarning(const std::string& T) override {
        Shown.push_back("warning-question: " + T);
        return Next() == TConfirmAnswer::Yes;
    }
    TConfirmAnswer ConfirmYesNoCancel(const std::string& T) override {
        Shown.push_back("question: " + T);
        return Next();
    }
    // Beeps are only counted; nothing goes into Shown.
    void Beep() override { ++Beeps; }

    // Entries match whole, kind prefix included, as in Saw("error: ...").
    bool Saw(const std::string& Entry) const {
        for (const auto& S : Shown)
            if (S == Entry)
                return true;
        return false;
    }

private:
    TConfirmAnswer Next() {
        if (Answers.empty())
            return TConfirmAnswer::Cancel;
        TConfirmAnswer A = Answers.front();
        Answers.pop_front();
        return A;
    }
};

} // namespace dravent::test
