#pragma once

#include "wizard/WizardPage.h"

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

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
    /// Shows the project information's customer (the fields edit it from then on).
    void ShowProjectInfo();
    /// The address block as the report shows it.
    void ShowAddressBlock();
    void FocusProjectName();
    /// "Grid region from ZIP": the customer's ZIP code's grid region (its predominant
    /// utility's subregion) becomes the project's CO2 factor, as the setup dialog's choice
    /// would; the note under the address says what was taken or why nothing was. False when
    /// nothing was taken.
    bool TakeZipGridRegion();

signals:
    /// The user changed the project name.
    void ProjectNameEdited(const QString& Name);

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void TakeProjectName();
    /// The button is enabled while the ZIP field holds a ZIP code.
    void ZipChanged();

    /// The fields in the order of the page.
    enum TField {
        Project,
        Contact,
        JobTitle,
        Company,
        Address,
        City,
        State,
        Zip,
        Country,
        TelArea,
        TelNumber,
        Fax,
        Email,
        FieldCount
    };
    QLineEdit* Field(TField Which) const { return Fields[Which]; }

    QLabel* Title = nullptr;
    std::array<QLineEdit*, FieldCount> Fields{};
    QPlainTextEdit* AddressBlock = nullptr;
    QPushButton* ZipRegionButton = nullptr;
    QLabel* ZipRegionNote = nullptr;
};

} // namespace dravent::gui
