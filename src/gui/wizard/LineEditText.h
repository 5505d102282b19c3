#pragma once

#include "project/EditText.h"

#include <QPointer>

class QLineEdit;

namespace dravent::gui {

/// A numbered edit as the parameter catalogue sees it. The edit shows and takes the locale's
/// decimal mark; the catalogue reads and writes "." as its decimal mark.
class TLineEditText : public TEditText {
public:
    TLineEditText(QLineEdit* Edit, char DecimalMark);
    std::string GetText() const override;
    void SetText(const std::string& Text) override;
    QLineEdit* Widget() const { return Edit; }

private:
    QPointer<QLineEdit> Edit;
    char Decimal;
};

} // namespace dravent::gui
