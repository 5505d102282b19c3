#pragma once

#include <QVBoxLayout>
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
    /// The layout of a page that is one panel of a step: the page takes `Name` and its
    /// widgets reach its edges.
    QVBoxLayout* PanelLayout(const char* Name) {
        setObjectName(QLatin1String(Name));
        auto* Layout = new QVBoxLayout(this);
        Layout->setContentsMargins(0, 0, 0, 0);
        return Layout;
    }

    TWizardContext& Context;
};

} // namespace dravent::gui
