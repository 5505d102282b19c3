/*
 * Builds the preview dialog: a tool bar for page navigation, zoom, print, export and close, above
 * a scroll area holding one TReportPageView. showPage is the single path to a page. It clamps the
 * index, asks the builder for a page only when the index changes, and keeps the page box and
 * navigation buttons in step. Print and Export only call the hooks the owner set, and Export
 * passes the format box's index. The zoom box's first item fits the page width, while the others
 * set a fixed factor.
 */
#include "report/ReportPreview.h"

#include "report/ReportBuilder.h"
#include "report/ReportPageView.h"
#include "widgets/ScreenFit.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// The zoom box lists these after its "Page width" item, so item 3 is 1.0.
const double Zooms[] = {0.5, 0.75, 1.0, 1.25, 1.5, 2.0};

QToolButton* NavButton(const QString& Text, const QString& Name, QWidget* Parent) {
    auto* B = new QToolButton(Parent);
    B->setText(Text);
    B->setObjectName(Name);
    // The accessible name drops the mnemonic marker, so "P&revious" is read as "Previous".
    B->setAccessibleName(QString(Text).remove(QLatin1Char('&')));
    B->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return B;
}

} // namespace

TReportPreview::TReportPreview(TReportBuilder& Builder, QWidget* Parent)
    : QDialog(Parent), Builder(Builder) {
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Energy Savings Report - Preview"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);

    auto* Bar = new QHBoxLayout;
    FirstButton = NavButton(tr("&First"), QStringLiteral("FirstPageButton"), this);
    PreviousButton = NavButton(tr("P&revious"), QStringLiteral("PreviousPageButton"), this);
    NextButton = NavButton(tr("&Next"), QStringLiteral("NextPageButton"), this);
    LastButton = NavButton(tr("&Last"), QStringLiteral("LastPageButton"), this);
    auto* PageLabel = new QLabel(tr("P&age:"), this);
    PageBox = new QSpinBox(this);
    PageBox->setObjectName(QStringLiteral("PageBox"));
    // The range starts at 1 and its top is at least 1, so it stays valid when the report has no
    // pages.
    PageBox->setRange(1, std::max(1, pageCount()));
    // Without keyboard tracking, typing "12" moves once to page 12 instead of first jumping to
    // page 1.
    PageBox->setKeyboardTracking(false);
    PageLabel->setBuddy(PageBox);
    CountLabel = new QLabel(tr("of %1").arg(pageCount()), this);
    CountLabel->setTextFormat(Qt::PlainText);
    auto* ZoomLabel = new QLabel(tr("&Zoom:"), this);
    ZoomBox = new QComboBox(this);
    ZoomBox->setObjectName(QStringLiteral("ZoomBox"));
    ZoomBox->addItem(tr("Page width"), 0.0);
    for (double Z : Zooms)
        ZoomBox->addItem(QStringLiteral("%1 %").arg(qRound(Z * 100)), Z);
    ZoomLabel->setBuddy(ZoomBox);
    auto* PrintButton = new QPushButton(tr("&Print..."), this);
    PrintButton->setObjectName(QStringLiteral("PrintButton"));
    auto* FormatLabel = new QLabel(tr("E&xport as:"), this);
    FormatBox = new QComboBox(this);
    FormatBox->setObjectName(QStringLiteral("ExportFormatBox"));
    // These items follow TReportFormat's order, so the box's index is the format index passed to
    // ExportRequested.
    FormatBox->addItems({tr("PDF File (Adobe Acrobat Reader)"), tr("RTF (MS-Word)"),
                         tr("HTML File (Web Browser)"), tr("GIF (Graphics Program)"),
                         tr("BMP (Graphics Program)"), tr("JPG (Graphics Program)"),
                         tr("TIF (Graphics Program)")});
    FormatLabel->setBuddy(FormatBox);
    auto* ExportButton = new QPushButton(tr("&Export..."), this);
    ExportButton->setObjectName(QStringLiteral("ExportButton"));
    auto* CloseButton = new QPushButton(tr("&Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));

    for (QWidget* W :
         std::initializer_list<QWidget*>{FirstButton, PreviousButton, PageLabel, PageBox,
                                         CountLabel, NextButton, LastButton, ZoomLabel, ZoomBox})
        Bar->addWidget(W);
    Bar->addStretch(1);
    for (QWidget* W : std::initializer_list<QWidget*>{PrintButton, FormatLabel, FormatBox,
                                                      ExportButton, CloseButton})
        Bar->addWidget(W);

    View = new TReportPageView;
    Scroll = new QScrollArea(this);
    Scroll->setObjectName(QStringLiteral("PageArea"));
    Scroll->setAccessibleName(tr("Report pages"));
    Scroll->setWidget(View);
    Scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Scroll->setBackgroundRole(QPalette::Dark);

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Bar);
    Layout->addWidget(Scroll, 1);

    connect(FirstButton, &QToolButton::clicked, this, [this] { showPage(0); });
    connect(PreviousButton, &QToolButton::clicked, this, [this] { showPage(Current - 1); });
    connect(NextButton, &QToolButton::clicked, this, [this] { showPage(Current + 1); });
    connect(LastButton, &QToolButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(PageBox, &QSpinBox::valueChanged, this, [this](int Page) { showPage(Page - 1); });
    // Item data 0 means Page width and is fitted to the viewport; any other value is the zoom
    // itself.
    connect(ZoomBox, &QComboBox::currentIndexChanged, this, [this](int) {
        const double Z = ZoomBox->currentData().toDouble();
        if (Z > 0)
            View->setZoom(Z);
        else
            FitWidth();
    });
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (PrintRequested)
            PrintRequested();
    });
    connect(ExportButton, &QPushButton::clicked, this, [this] {
        if (ExportRequested)
            ExportRequested(FormatBox->currentIndex());
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    auto* PageDown = new QShortcut(QKeySequence(Qt::Key_PageDown), this);
    connect(PageDown, &QShortcut::activated, this, [this] { showPage(Current + 1); });
    auto* PageUp = new QShortcut(QKeySequence(Qt::Key_PageUp), this);
    connect(PageUp, &QShortcut::activated, this, [this] { showPage(Current - 1); });

    // Sizing in line heights keeps the window in proportion to the font: 60 by 48 lines.
    const int Em = fontMetrics().height();
    resize(Em * 60, Em * 48);
    FitToScreen(this);           // Export and Close stay on the screen at any scaling
    ZoomBox->setCurrentIndex(3); // 100 %
    View->setZoom(1.0);
    showPage(0);
}

int TReportPreview::pageCount() const {
    return Builder.PageCount();
}

double TReportPreview::zoom() const {
    return View->zoom();
}

void TReportPreview::setZoom(double Zoom) {
    View->setZoom(Zoom);
}

void TReportPreview::FitWidth() {
    // Eight pixels of the viewport are left free: a viewport 8 pixels wider than the page's width
    // at 100 % gives zoom 1.0, and the zoom never goes below 0.1.
    const double Available = Scroll->viewport()->width() - 8;
    View->setZoom(std::max(0.1, Available / (TReportPage::LetterWidth * 96.0 / 72.0)));
}

void TReportPreview::showPage(int Index) {
    if (pageCount() == 0)
        return;
    // Clamping means Next on the last page and Previous on the first leave the page as it is.
    Index = std::clamp(Index, 0, pageCount() - 1);
    // Current starts at -1, so the first call builds its page; later calls build only on a change,
    // and a new page starts scrolled to the top.
    if (Index != Current) {
        Current = Index;
        View->setPage(Builder.BuildPage(Index));
        Scroll->verticalScrollBar()->setValue(0);
    }
    // Blocks valueChanged while the box is set, so updating it does not call showPage again.
    const QSignalBlocker Block(PageBox);
    PageBox->setValue(Index + 1);
    FirstButton->setEnabled(Index > 0);
    PreviousButton->setEnabled(Index > 0);
    NextButton->setEnabled(Index + 1 < pageCount());
    LastButton->setEnabled(Index + 1 < pageCount());
}

} // namespace dravent::gui
