/*
 * Passes text between the core and a setup line edit; once the edit is deleted, reads give empty
 * text and writes do nothing.
 */
#include "dialogs/SetupEditText.h"

#include <QLineEdit>

namespace dravent::gui {

TSetupEditText::TSetupEditText(QLineEdit* E) : Edit(E) {}

std::string TSetupEditText::GetText() const {
    return Edit ? Edit->text().toStdString() : std::string();
}

void TSetupEditText::SetText(const std::string& Text) {
    if (Edit)
        Edit->setText(QString::fromStdString(Text));
}

} // namespace dravent::gui
