#pragma once

#include "dialogs/setup/SetupPage.h"

class QPlainTextEdit;

namespace dravent::gui {

class TCompanyLogoDialog;

/// The setup's "Report Layout" page: the company's address and the preparer printed on the
/// report (at most 240 characters each) and the company logo file.
class TReportLayoutPage : public TSetupPage {
    Q_OBJECT
public:
    explicit TReportLayoutPage(TSetupContext& Context);

    QString Title() const override;
    void Show(const TSetupChoices& Choices) override;
    void Store(TSetupChoices& Choices) const override;

    /// Lets the user view and choose the logo in `Logo`; an accepted choice is shown.
    void ChooseLogo(TCompanyLogoDialog& Logo);
    /// "Cl&ear": no logo.
    void ClearLogo();

signals:
    /// "&View / Select Company Logo" was pressed.
    void LogoChoiceAsked();

private:
    QPlainTextEdit* CompanyInfo = nullptr;
    QPlainTextEdit* PrBy = nullptr;
    QLineEdit* LogoFileN = nullptr;
};

} // namespace dravent::gui
