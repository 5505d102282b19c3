/*
 * Builds the sensitivity dialog for one subject. The constructor turns the TSensitivity figures
 * into ready-formatted text lines and copies them into a read-only table with one row per line and
 * six columns. It then sizes the table to show all its rows, and fills the space below with a
 * tornado chart built from the same figures and a Close button. Table() hands out the table built
 * here.
 */
#include "wizard/SensitivityDialog.h"

#include "widgets/WidgetHelpers.h"
#include "wizard/ChartView.h"

#include "report/EconomicsCharts.h"
#include "report/EconomicsReportLines.h"
#include "report/EconomicsTexts.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dravent::gui {

TSensitivityDialog::TSensitivityDialog(const TSensitivity& Sensitivity, const std::string& Subject,
                                       const std::string& CurrencySymbol,
                                       const TLocaleSeparators& Separators, QWidget* Parent)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("SensitivityDialog"));
    // The title is the sensitivity title text, then ": ", then the subject passed in, such as a
    // system's name or the project.
    setWindowTitle(QLatin1String(EconomicsText::SensitivityTitle) + QStringLiteral(": ") +
                   Q(Subject));
    auto* Layout = new QVBoxLayout(this);
    // The lines come already formatted with the currency symbol and the locale separators, so the
    // table below only copies their strings.
    const std::vector<TSensitivityLine> Lines =
        SensitivityLines(Sensitivity, CurrencySymbol, Separators);
    const QStringList Heads = {QStringLiteral("Input"),         QStringLiteral("Change"),
                               QStringLiteral("NPV lower"),     QStringLiteral("NPV higher"),
                               QStringLiteral("Payback lower"), QStringLiteral("Payback higher")};
    Rows = new QTableWidget(static_cast<int>(Lines.size()), static_cast<int>(Heads.size()));
    Rows->setObjectName(QStringLiteral("SensitivityTable"));
    Rows->setAccessibleName(QLatin1String(EconomicsText::SensitivityTitle));
    Rows->setHorizontalHeaderLabels(Heads);
    Rows->verticalHeader()->hide();
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (int r = 0; r < static_cast<int>(Lines.size()); ++r) {
        const TSensitivityLine& L = Lines[static_cast<std::size_t>(r)];
        // The order of these six fields must match Heads, because column c shows Cells[c] under
        // Heads[c]. The inner loop's bound of 6 is the size of Heads.
        const std::string* Cells[] = {&L.Input,   &L.Change,     &L.NpvLow,
                                      &L.NpvHigh, &L.PaybackLow, &L.PaybackHigh};
        for (int c = 0; c < 6; ++c) {
            auto* Item = new QTableWidgetItem(Q(*Cells[c]));
            // Columns 2 to 5 (the NPV and payback values) are right-aligned as numbers; Input and
            // Change stay left-aligned.
            if (c >= 2)
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Rows->setItem(r, c, Item);
        }
    }
    // Columns are fitted to their contents first, so the stretched last column only takes the
    // width that is left over.
    Rows->resizeColumnsToContents();
    Rows->horizontalHeader()->setStretchLastSection(true);
    // The table shows every row without scrolling.
    int Height = Rows->horizontalHeader()->sizeHint().height() + 2 * Rows->frameWidth();
    // For example, with a 24-pixel header, a 1-pixel frame and 8 rows of 30 pixels, Height is 24 +
    // 2 + 240 = 266.
    for (int r = 0; r < Rows->rowCount(); ++r)
        Height += Rows->rowHeight(r);
    // With a fixed height the table neither scrolls nor grows, and the chart, added with stretch
    // 1, takes any extra height of the dialog.
    Rows->setFixedHeight(Height);
    Layout->addWidget(Rows);
    QWidget* Chart = CreateChartView(this);
    Chart->setObjectName(QStringLiteral("SensitivityChart"));
    // The chart is at least 18 text lines high, so it scales with the dialog's font.
    Chart->setMinimumHeight(fontMetrics().height() * 18);
    SetChartViewData(Chart, SensitivityTornadoChart(Sensitivity, Subject, CurrencySymbol));
    Layout->addWidget(Chart, 1);
    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // The Close button's rejected signal closes the dialog through reject.
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(Buttons);
    // The starting size is given in font units (110 average characters by 36 lines), so it follows
    // the font size.
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 36);
}

} // namespace dravent::gui
