#pragma once

#include <QDialog>

namespace dravent {
struct TProjectSummary;
}

namespace dravent::gui {

class TShellServices;

/// A summary of the open project: its identification, energy, carbon footprint and payback.
class TProjectSummaryDialog : public QDialog {
    Q_OBJECT
public:
    TProjectSummaryDialog(const TProjectSummary& Summary, TShellServices& Shell,
                          QWidget* Parent = nullptr);

    /// Prints the window's picture on a printer the user chooses.
    void PrintClick();
};

} // namespace dravent::gui
