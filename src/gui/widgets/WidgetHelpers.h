#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QHBoxLayout;
class QObject;
class QRadioButton;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dravent {
struct TCodedItem;
} // namespace dravent

namespace dravent::gui {

/// A core text (UTF-8) as a Qt string.
QString Q(std::string_view Text);

/// The caption without its mnemonic marker and trailing colon, as a screen reader says it.
QString SpokenName(QString Caption);

/// A label that shows `Text` as plain text on one line.
QLabel* PlainLabel(const QString& Text, QWidget* Parent = nullptr);

/// A named label that shows `Caption` as plain text, wrapped; `Bold` for headings.
QLabel* WrappedLabel(const QString& Name, const QString& Caption, QWidget* Parent,
                     bool Bold = false);

/// A button that Enter does not press unless it has the focus.
QPushButton* MakeButton(const char* Name, const QString& Caption);

QCheckBox* MakeCheck(const char* Name, const QString& Caption);
QRadioButton* MakeRadio(const char* Name, const QString& Caption);

/// Radio buttons that exclude each other, the first one checked.
QButtonGroup* ExclusiveGroup(QObject* Parent, std::initializer_list<QRadioButton*> Buttons);

/// Radio buttons that exclude each other (the first one checked) side by side.
QHBoxLayout* RadioRow(QObject* GroupParent, std::initializer_list<QRadioButton*> Buttons);

/// A row of buttons on the left (`Side` Qt::AlignRight: on the right) of the space.
QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Buttons,
                       Qt::AlignmentFlag Side = Qt::AlignLeft);

/// A drop-down list as wide as its longest item.
QComboBox* MakeCombo(const char* Name, const QString& AccessibleName);

/// A row of a form: the caption (the field's buddy and spoken name), the field and an
/// optional widget after it (a unit, say).
void AddCaptionRow(QGridLayout* Grid, int Row, const QString& Caption, QWidget* Field,
                   QWidget* After = nullptr);

/// `Content` in a frameless scroll area that grows with it.
QWidget* Scrolled(QWidget* Content);

/// Fills a list with coded items and keeps the selected code where it is still offered.
void FillCombo(QComboBox* Combo, const std::vector<TCodedItem>& Items);

/// The code of the selected item, or `Default` when none is selected.
int SelectedCode(const QComboBox* Combo, int Default);

// Setters that change a widget only when the value differs, with its signals blocked, so
// showing a value never reads as an edit.
void SelectCode(QComboBox* Combo, int Code);
void SelectIndex(QComboBox* Combo, int Index);
void SetChecked(QAbstractButton* Button, bool Checked);
void SetEditText(QLineEdit* Edit, std::string_view Text);

/// Shows `Text` in `Edit` as the program's own value: listeners of textChanged hear it, a
/// handler given to OnUserTextChange does not.
void ShowProgramText(QLineEdit* Edit, const QString& Text);

/// Runs `Changed` on every change of the text that the user made, however it came (typing,
/// paste, drop, an assistive tool setting the text), and not on a value the program shows
/// (ShowProgramText, or a setter above with the signals blocked).
void OnUserTextChange(QLineEdit* Edit, QObject* Receiver, std::function<void()> Changed);

} // namespace dravent::gui
