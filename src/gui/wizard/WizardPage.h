#pragma once

#include <QWidget>

namespace dravent::gui {

class TWizardContext;

/// A page of the project wizard: it owns its widgets and binds them to the core through the
/// shared context.
class TWizardPage : public QWidget {
    Q_OBJECT
public:
    explicit TWizardPage(TWizardContext& Context, QWidget* Parent = nullptr)
        : QWidget(Parent), Context(Context) {}
    /// Shows what the page takes from the project and the settings (units, currency, lists)
    /// each time the wizard is shown.
    virtual void ShowProject() {}

protected:
    TWizardContext& Context;
};

} // namespace dravent::gui
