#include "wizard/LineEditText.h"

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
    const QString Value = QString::fromStdString(Shown);
    if (Edit->text() != Value)
        Edit->setText(Value);
}

} // namespace dravent::gui
