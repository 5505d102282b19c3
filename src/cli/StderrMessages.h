#pragma once

#include "util/UserMessages.h"

#include <cstdio>

namespace dravent::cli {

/// Shows every message as one line on standard error; nobody can answer, so questions get
/// "No".
class TStderrMessages : public TUserMessages {
public:
    void Info(const std::string& Text) override { Line(Text); }
    void Warning(const std::string& Text) override { Line(Text); }
    void Error(const std::string& Text) override { Line(Text); }
    void ConfirmOk(const std::string& Text) override { Line(Text); }
    bool Confirm(const std::string& Text) override {
        Line(Text);
        return false;
    }
    TConfirmAnswer ConfirmYesNoCancel(const std::string& Text) override {
        Line(Text);
        return TConfirmAnswer::No;
    }
    void Beep() override {}

private:
    static void Line(const std::string& Text) { std::fprintf(stderr, "%s\n", Text.c_str()); }
};

} // namespace dravent::cli
