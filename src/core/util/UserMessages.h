#pragma once

#include <string>

namespace dravent {

/// Answers of a confirmation with three buttons.
enum class TConfirmAnswer { Yes, No, Cancel };

/// Modal messages to the user. The windows show message boxes; tests record and answer them.
class TUserMessages {
public:
    virtual ~TUserMessages() = default;
    virtual void Info(const std::string& Text) = 0;
    virtual void Warning(const std::string& Text) = 0;
    virtual void Error(const std::string& Text) = 0;
    /// A statement shown with the confirmation icon and only an OK button.
    virtual void ConfirmOk(const std::string& Text) = 0;
    /// Yes/No question; true for Yes.
    virtual bool Confirm(const std::string& Text) = 0;
    /// Yes/No question shown with the warning icon (replacing a file); true for Yes.
    virtual bool ConfirmWarning(const std::string& Text) { return Confirm(Text); }
    /// Yes/No/Cancel question.
    virtual TConfirmAnswer ConfirmYesNoCancel(const std::string& Text) = 0;
    /// The system's default beep (range clamping).
    virtual void Beep() = 0;
};

/// Drops every message and answers No; for headless use where nobody can be asked.
class TSilentMessages : public TUserMessages {
public:
    void Info(const std::string&) override {}
    void Warning(const std::string&) override {}
    void Error(const std::string&) override {}
    void ConfirmOk(const std::string&) override {}
    bool Confirm(const std::string&) override { return false; }
    TConfirmAnswer ConfirmYesNoCancel(const std::string&) override { return TConfirmAnswer::No; }
    void Beep() override {}
};

} // namespace dravent
