#pragma once

#include "project/EditText.h"

#include <QPointer>

class QLineEdit;

namespace dravent::gui {

/// A line edit of the setup dialog as the core sees it (UTF-8 text).
class TSetupEditText : public TEditText {
public:
    explicit TSetupEditText(QLineEdit* Edit);
    std::string GetText() const override;
    void SetText(const std::string& Text) override;

private:
    QPointer<QLineEdit> Edit;
};

} // namespace dravent::gui
