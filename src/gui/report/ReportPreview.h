#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QScrollArea;
class QSpinBox;
class QToolButton;

namespace dravent::gui {

class TReportBuilder;
class TReportPageView;

/// The report's preview window. It makes only the page on view, so a report of a thousand
/// pages opens at once; page navigation, zoom, print and export work from its tool bar.
class TReportPreview : public QDialog {
    Q_OBJECT
public:
    TReportPreview(TReportBuilder& Builder, QWidget* Parent = nullptr);

    /// Called by the "Print" button and by "Export" with the chosen format item (0..6).
    std::function<void()> PrintRequested;
    std::function<void(int FormatIndex)> ExportRequested;

    void showPage(int Index);
    int currentPage() const { return Current; }
    int pageCount() const;
    double zoom() const;
    void setZoom(double Zoom);

private:
    void FitWidth();

    TReportBuilder& Builder;
    int Current = -1;
    TReportPageView* View = nullptr;
    QScrollArea* Scroll = nullptr;
    QSpinBox* PageBox = nullptr;
    QLabel* CountLabel = nullptr;
    QComboBox* ZoomBox = nullptr;
    QComboBox* FormatBox = nullptr;
    QToolButton* FirstButton = nullptr;
    QToolButton* PreviousButton = nullptr;
    QToolButton* NextButton = nullptr;
    QToolButton* LastButton = nullptr;
};

} // namespace dravent::gui
