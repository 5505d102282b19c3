#include "wizard/LineEditText.h"

#include "widgets/NumberField.h"

namespace dravent::gui {

TLineEditText::TLineEditText(TNumberField* Field) : Edit(Field) {}

std::string TLineEditText::GetText() const {
    return Edit == nullptr ? std::string() : Edit->PlainText();
}

void TLineEditText::SetText(const std::string& Text) {
    // The program shows its own value here (a project opened, a value rounded on leaving the
    // field): that is no edit of the user's.
    if (Edit != nullptr)
        Edit->ShowPlain(Text);
}

} // namespace dravent::gui
