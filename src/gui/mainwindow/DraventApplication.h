#pragma once

#include <QApplication>

#include <functional>
#include <string>

namespace dravent::gui {

/// The application object. An error that escapes an event handler is shown with
/// "Exception Error: " and the program goes on: the user keeps the open project and can
/// save it.
class TDraventApplication : public QApplication {
    Q_OBJECT
public:
    TDraventApplication(int& Argc, char** Argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    /// Shows the error text (tests replace it).
    std::function<void(const std::string&)> ShowError;
};

} // namespace dravent::gui
