#pragma once

#include "util/UserMessages.h"

class QWidget;

namespace dravent::gui {

/// The user messages as modal message boxes over the active window. Texts are shown as plain
/// text, never as rich text.
class TQtMessages : public TUserMessages {
public:
    void Info(const std::string& Text) override;
    void Warning(const std::string& Text) override;
    void Error(const std::string& Text) override;
    void ConfirmOk(const std::string& Text) override;
    bool Confirm(const std::string& Text) override;
    bool ConfirmWarning(const std::string& Text) override;
    TConfirmAnswer ConfirmYesNoCancel(const std::string& Text) override;
    void Beep() override;
};

} // namespace dravent::gui
