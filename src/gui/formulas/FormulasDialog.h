#pragma once

#include "formulas/FormulasCalculator.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace dravent {
class TUserMessages;
}

namespace dravent::gui {

class TNumberField;
class TShellServices;

/// The formula calculator window of one unit system: five pages of small calculations, each
/// bound to the core calculator, which keeps the typed values for the run of the program.
/// Edits are named after their input fields ("F1", "FANEFF1", ...), result labels after their
/// calculations ("FANHP", ...), the choices "PRESSURE1", "PRESSURE2" and "SELAC". The window
/// only forwards the user's actions and shows the calculator's texts.
class TFormulasDialog : public QDialog {
    Q_OBJECT
public:
    TFormulasDialog(TFormulaUnits Units, TUserMessages& Messages, TShellServices& Shell,
                    QWidget* Parent);

    const TFormulasCalculator& Calculator() const { return Calc; }

    // Event handlers, also called by tests.
    void FormShow();
    void FieldExit(TFormulaField Field);
    void CalculateClick(TFormulaResult Result);
    void PRESSURE1Change(int Index);
    void PRESSURE2Change(int Index);
    void SELACClick(int Index);
    void NextPageClick();
    void GoBackClick();
    void HelpClick();

protected:
    void showEvent(QShowEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void BuildPages();
    void Apply(const TFormulaOutcome& Outcome);
    void Refresh();

    TFormulasCalculator Calc;
    TUserMessages& Messages;
    TShellServices& Shell;
    QTabWidget* Pages = nullptr;
    std::array<TNumberField*, FormulaFieldCount> Edits{};
    std::array<QLabel*, FormulaResultCount> Results{};
    QComboBox* Pressure1 = nullptr;
    QComboBox* Pressure2 = nullptr;
    QButtonGroup* AcChoices = nullptr;
    QLabel* MessageLine = nullptr; // what the last range rule did, in words
    bool Busy = false;             // showing texts or a message: focus changes are not field exits
};

/// "Useful Formulas (English Units)".
class TEnglishFormulasDialog : public TFormulasDialog {
    Q_OBJECT
public:
    TEnglishFormulasDialog(TUserMessages& Messages, TShellServices& Shell,
                           QWidget* Parent = nullptr)
        : TFormulasDialog(TFormulaUnits::English, Messages, Shell, Parent) {}
};

/// "Useful Formulas (Metric Units)".
class TMetricFormulasDialog : public TFormulasDialog {
    Q_OBJECT
public:
    TMetricFormulasDialog(TUserMessages& Messages, TShellServices& Shell, QWidget* Parent = nullptr)
        : TFormulasDialog(TFormulaUnits::Metric, Messages, Shell, Parent) {}
};

} // namespace dravent::gui
