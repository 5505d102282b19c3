#pragma once

#include "project/EditText.h"

#include <QPointer>

namespace dravent::gui {

class TNumberField;

/// A numbered edit as the parameter catalogue sees it. The field reads and shows numbers by
/// the locale; the catalogue reads and writes "." as its decimal mark and no grouping.
class TLineEditText : public TEditText {
public:
    explicit TLineEditText(TNumberField* Field);
    std::string GetText() const override;
    void SetText(const std::string& Text) override;
    TNumberField* Widget() const { return Edit; }

private:
    QPointer<TNumberField> Edit;
};

} // namespace dravent::gui
