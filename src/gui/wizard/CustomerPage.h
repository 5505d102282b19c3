#pragma once

#include "wizard/WizardPage.h"

#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace dravent {
struct TProjectRecord;
struct TWizardValues;
} // namespace dravent

namespace dravent::gui {

/// Step 1: the project name and the customer's address, with the address block as the
/// report shows it.
class TCustomerPage : public TWizardPage {
    Q_OBJECT
public:
    explicit TCustomerPage(TWizardContext& Context, QWidget* Parent = nullptr);

    void SetTitle(const QString& Title);
    /// Empties every field (a change marks the project modified).
    void Clear();
    void ShowProjectRecord(const TProjectRecord& Record);
    void StoreValues(TWizardValues& Values) const;
    /// The address block as the report shows it.
    void ShowAddressBlock();
    void FocusProjectName();

signals:
    /// The user changed the project name.
    void ProjectNameEdited(const QString& Name);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void TakeProjectName();

    QLabel* Title = nullptr;
    QLineEdit* ProjectName = nullptr;
    QLineEdit* ContactFor = nullptr;
    QLineEdit* TitleFor = nullptr;
    QLineEdit* CompanyFor = nullptr;
    QLineEdit* AddressFor = nullptr;
    QLineEdit* CityFor = nullptr;
    QLineEdit* StateFor = nullptr;
    QLineEdit* ZipFor = nullptr;
    QLineEdit* CountryFor = nullptr;
    QLineEdit* AreaCodeFor = nullptr;
    QLineEdit* TelFor = nullptr;
    QLineEdit* FaxFor = nullptr;
    QLineEdit* EmailFor = nullptr;
    QPlainTextEdit* AddressBlock = nullptr;
    std::vector<QLineEdit*> CustomerEdits;
};

} // namespace dravent::gui
