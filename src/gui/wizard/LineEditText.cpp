#include "wizard/LineEditText.h"

#include "widgets/WidgetHelpers.h"

#include <QLineEdit>

#include <algorithm>

namespace dravent::gui {

TLineEditText::TLineEditText(QLineEdit* EditBox, char DecimalMark)
    : Edit(EditBox), Decimal(DecimalMark) {}

std::string TLineEditText::GetText() const {
    if (Edit == nullptr)
        return {};
    std::string Text = Edit->text().toStdString();
    std::replace(Text.begin(), Text.end(), Decimal, '.');
    return Text;
}

void TLineEditText::SetText(const std::string& Text) {
    if (Edit == nullptr)
        return;
    std::string Shown = Text;
    std::replace(Shown.begin(), Shown.end(), '.', Decimal);
    // The program shows its own value here (a project opened, a value rounded on leaving the
    // field): that is no edit of the user's.
    ShowProgramText(Edit, QString::fromStdString(Shown));
}

} // namespace dravent::gui
