#pragma once

#include "report/ReportDocument.h"

#include <QWidget>

namespace dravent::gui {

/// One report page drawn at a zoom factor (1.0: a point of the page is a pixel at 96 dpi).
class TReportPageView : public QWidget {
    Q_OBJECT
public:
    explicit TReportPageView(QWidget* Parent = nullptr);

    void setPage(TReportPage Page);
    void setZoom(double Zoom);
    double zoom() const { return Zoom; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    TReportPage Page;
    double Zoom = 1.0;
};

} // namespace dravent::gui
