#pragma once

// Builders of the controls the program setup pages share.

#include <QString>

#include <string>

class QCheckBox;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QRadioButton;
class QValidator;
class QWidget;

namespace dravent::gui::setup {

/// Texts that reach the project file must not hold "=", "[" or "]".
QValidator* FileTextValidator(QObject* Parent);

/// Caption of a flow point of a curve ("50%").
QString FlowText(int Point);

/// A plain-text label; `Buddy` takes the focus of its mnemonic.
QLabel* NewLabel(const QString& Text, QWidget* Parent, QWidget* Buddy = nullptr);
QCheckBox* NewCheck(const char* Name, const QString& Text, QWidget* Parent);
QRadioButton* NewRadio(const char* Name, const QString& Text, QWidget* Parent);
/// A button that Enter does not press unless it has the focus.
QPushButton* NewButton(const char* Name, const QString& Text, QWidget* Parent);

/// Shows a stored text whole, even where it is longer than what may be typed (a project file
/// or an older version may have stored it), so "&Ok" does not cut it.
void ShowWhole(QLineEdit* Edit, const QString& Text);

/// A Qt string as a core text (UTF-8).
std::string S(const QString& Text);

} // namespace dravent::gui::setup
