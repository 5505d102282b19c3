/*
 * Lays out the import preview: a summary, a table of the file's rows, the ignored columns,
 * optional warnings, an error table and OK/Cancel. FillRows runs before MarkErrorCells, which
 * finds cells by matching the rows table's header texts against each error's row number and column
 * name. ConfirmImport shows the dialog modally or through the Run hook. It reports true only when
 * the dialog was accepted, Preview.Ok() holds and at least one system was read.
 */
#include "dialogs/ImportPreviewDialog.h"

#include "widgets/WidgetHelpers.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// Adds "s" unless the count is exactly 1: Counted(0, "row") gives "0 rows" and Counted(1, "error")
// gives "1 error".
QString Counted(int Count, const QString& Word) {
    return QStringLiteral("%1 %2%3").arg(Count).arg(Word).arg(Count == 1 ? "" : "s");
}

// Booleans show TRUE for any non-zero Number, unreadable cells stay blank, and every other kind
// shows its Text.
QString CellText(const TTableCell& Cell) {
    switch (Cell.Kind) {
    case TTableCell::TKind::Boolean:
        return Cell.Number != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case TTableCell::TKind::Unreadable:
        return QString(); // the error list says why
    default:
        return Q(Cell.Text);
    }
}

// Both tables share these settings: read-only, whole-row selection, no wrapping and rows sized to
// their content.
QTableWidget* MakeTable(const char* Name, const QString& AccessibleName) {
    auto* Table = new QTableWidget;
    Table->setObjectName(QLatin1String(Name));
    Table->setAccessibleName(AccessibleName);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setWordWrap(false);
    Table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return Table;
}

} // namespace

TImportPreviewDialog::TImportPreviewDialog(const TImportPreview& Preview, const TTable& Table,
                                           const QString& Path, bool IntoOpenProject,
                                           QWidget* Parent)
    : QDialog(Parent) {
    setObjectName(QStringLiteral("ImportPreviewDialog"));
    setWindowTitle(QStringLiteral("Import Systems"));
    auto* Layout = new QVBoxLayout(this);

    const QString FileName = QFileInfo(Path).fileName();
    // Listed errors plus the ones counted but not listed, so the summary and the error table's
    // visibility use the full count.
    const int ErrorCount = static_cast<int>(Preview.Errors.size()) + Preview.MoreErrors;
    QString Text = QStringLiteral("%1 read from %2. ")
                       .arg(Counted(Preview.RowCount, QStringLiteral("row")), FileName);
    // Any error replaces the OK wording. Otherwise the text says whether OK appends or starts a
    // new project, e.g. "3 rows read from a.csv. OK starts a new project with 3 systems."
    if (ErrorCount > 0)
        Text += QStringLiteral("The table has %1; nothing can be imported until they are "
                               "corrected in the file.")
                    .arg(Counted(ErrorCount, QStringLiteral("error")));
    else if (IntoOpenProject)
        Text +=
            QStringLiteral("OK adds %1 after the systems of the open project.")
                .arg(Counted(static_cast<int>(Preview.Systems.size()), QStringLiteral("system")));
    else
        Text +=
            QStringLiteral("OK starts a new project with %1.")
                .arg(Counted(static_cast<int>(Preview.Systems.size()), QStringLiteral("system")));
    SummaryLabel = WrappedLabel(QStringLiteral("lblImportSummary"), Text, this);
    // The text names only the file, so the tooltip carries the full path with native separators.
    SummaryLabel->setToolTip(QDir::toNativeSeparators(Path));
    Layout->addWidget(SummaryLabel);

    Rows = MakeTable("RowsTable", QStringLiteral("Rows read"));
    auto* RowsCaption =
        WrappedLabel(QStringLiteral("lblRowsRead"), QStringLiteral("&Rows read:"), this, true);
    RowsCaption->setBuddy(Rows);
    Layout->addWidget(RowsCaption);
    Layout->addWidget(Rows, 3);
    FillRows(Table);

    const QString IgnoredText =
        Preview.IgnoredColumns.empty()
            ? QStringLiteral("Ignored columns: none")
            : QStringLiteral("Ignored columns (not a system input): ") + [&] {
                  QStringList Names;
                  for (const std::string& Name : Preview.IgnoredColumns)
                      Names << Q(Name);
                  return Names.join(QStringLiteral(", "));
              }();
    Ignored = WrappedLabel(QStringLiteral("lblIgnoredColumns"), IgnoredText, this);
    Layout->addWidget(Ignored);
    // What the project file allows but the editor would not take as typed: imported as given.
    if (!Preview.Warnings.empty()) {
        QStringList Lines;
        for (const TImportError& W : Preview.Warnings)
            Lines << Q(W.Text());
        auto* Warnings = WrappedLabel(
            QStringLiteral("lblImportWarnings"),
            QStringLiteral("Imported as given:\n") + Lines.join(QLatin1Char('\n')), this);
        Warnings->setTextInteractionFlags(Qt::TextSelectableByMouse);
        Layout->addWidget(Warnings);
    }

    Errors = MakeTable("ErrorsTable", QStringLiteral("Errors"));
    auto* ErrorsCaption =
        WrappedLabel(QStringLiteral("lblErrors"), QStringLiteral("&Errors:"), this, true);
    ErrorsCaption->setBuddy(Errors);
    Layout->addWidget(ErrorsCaption);
    Layout->addWidget(Errors, 2);
    FillErrors(Preview);
    // Must follow FillRows, because it locates cells by the header labels that FillRows sets.
    MarkErrorCells(Preview);
    // The error table and its caption are hidden when the full error count, unlisted ones
    // included, is zero.
    ErrorsCaption->setVisible(ErrorCount > 0);
    Errors->setVisible(ErrorCount > 0);

    ButtonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    ButtonBox->setObjectName(QStringLiteral("ImportButtons"));
    QPushButton* Ok = ButtonBox->button(QDialogButtonBox::Ok);
    // OK is enabled only with an Ok preview and at least one system; otherwise Cancel becomes the
    // default button, so Enter cancels.
    Ok->setEnabled(Preview.Ok() && !Preview.Systems.empty());
    if (Ok->isEnabled())
        Ok->setDefault(true);
    else
        ButtonBox->button(QDialogButtonBox::Cancel)->setDefault(true);
    connect(ButtonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Layout->addWidget(ButtonBox);

    // Wide enough for several columns, never beyond the screen.
    const QFontMetrics Metrics(font());
    // For example, an average character width of 7 and a line height of 16 ask for 770 by 512;
    // each side is then capped at 90% of the screen's available area.
    QSize Wanted(Metrics.averageCharWidth() * 110, Metrics.height() * 32);
    // Uses the parent's screen when there is a parent, else the primary screen; if no screen is
    // found, the wanted size stays unbounded.
    if (const QScreen* Screen = Parent ? Parent->screen() : QGuiApplication::primaryScreen())
        Wanted = Wanted.boundedTo(Screen->availableGeometry().size() * 9 / 10);
    resize(Wanted);
}

void TImportPreviewDialog::FillRows(const TTable& Table) {
    // Lists at most MaxRowsShown rows. A row's label comes from Table.RowNumbers when that has an
    // entry, else R + 2 (index 0 is labelled 2).
    const int Shown = std::min<int>(static_cast<int>(Table.Rows.size()), MaxRowsShown);
    Rows->setColumnCount(static_cast<int>(Table.Header.size()));
    Rows->setRowCount(Shown);
    QStringList Header;
    for (const std::string& H : Table.Header)
        Header << Q(H);
    Rows->setHorizontalHeaderLabels(Header);
    QStringList RowNumbers;
    for (int R = 0; R < Shown; ++R) {
        const auto& Row = Table.Rows[static_cast<std::size_t>(R)];
        RowNumbers << QString::number(static_cast<std::size_t>(R) < Table.RowNumbers.size()
                                          ? Table.RowNumbers[static_cast<std::size_t>(R)]
                                          : R + 2);
        // A row shorter than the header leaves its last cells without items, and cells beyond the
        // header are dropped.
        for (int C = 0; C < Rows->columnCount() && C < static_cast<int>(Row.size()); ++C) {
            const TTableCell& Cell = Row[static_cast<std::size_t>(C)];
            auto* Item = new QTableWidgetItem(CellText(Cell));
            if (Cell.Kind == TTableCell::TKind::Number)
                Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Rows->setItem(R, C, Item);
        }
    }
    Rows->setVerticalHeaderLabels(RowNumbers);
    Rows->resizeColumnsToContents();
}

void TImportPreviewDialog::FillErrors(const TImportPreview& Preview) {
    Errors->setColumnCount(4);
    Errors->setHorizontalHeaderLabels({QStringLiteral("Row"), QStringLiteral("Column"),
                                       QStringLiteral("Value"), QStringLiteral("Rule")});
    Errors->verticalHeader()->setVisible(false);
    const int Listed = static_cast<int>(Preview.Errors.size());
    // One extra row holds the note about errors that are not listed.
    Errors->setRowCount(Listed + (Preview.MoreErrors > 0 ? 1 : 0));
    for (int R = 0; R < Listed; ++R) {
        const TImportError& E = Preview.Errors[static_cast<std::size_t>(R)];
        // An error with a row of 0 or less concerns the whole table and is labelled "Table".
        const QString Row = E.Row > 0 ? QString::number(E.Row) : QStringLiteral("Table");
        const QStringList Cells = {Row, Q(E.Column), Q(E.Value), Q(E.Rule)};
        for (int C = 0; C < 4; ++C) {
            Errors->setItem(R, C, new QTableWidgetItem(Cells[C]));
            // Every cell of an error row shows the error's full text as its tooltip.
            Errors->item(R, C)->setToolTip(Q(E.Text()));
        }
    }
    // The note goes in the Rule column, the one that stretches and wraps.
    if (Preview.MoreErrors > 0)
        Errors->setItem(
            Listed, 3,
            new QTableWidgetItem(QStringLiteral("... and %1 more not listed")
                                     .arg(Counted(Preview.MoreErrors, QStringLiteral("error")))));
    Errors->resizeColumnsToContents();
    Errors->horizontalHeader()->setStretchLastSection(true);
    // The whole rule shows, wrapped within its column.
    Errors->setWordWrap(true);
    Errors->resizeRowsToContents();
}

void TImportPreviewDialog::MarkErrorCells(const TImportPreview& Preview) {
    // A linear search that returns the first index whose header text equals Text, or -1.
    auto IndexOf = [](int Count, auto HeaderText, const QString& Text) {
        for (int I = 0; I < Count; ++I)
            if (HeaderText(I) == Text)
                return I;
        return -1;
    };
    for (const TImportError& E : Preview.Errors) {
        // Matches the error's row number against the vertical labels from FillRows and its column
        // name against the horizontal header. An error whose label is not found, such as a row
        // past the shown ones, is skipped.
        const int R = IndexOf(
            Rows->rowCount(), [this](int I) { return Rows->verticalHeaderItem(I)->text(); },
            QString::number(E.Row));
        const int C = IndexOf(
            Rows->columnCount(), [this](int I) { return Rows->horizontalHeaderItem(I)->text(); },
            Q(E.Column));
        if (R < 0 || C < 0)
            continue;
        QTableWidgetItem* Item = Rows->item(R, C);
        // A cell that FillRows left without an item, as in a short row, gets one so that it can
        // still be marked.
        if (!Item) {
            Item = new QTableWidgetItem;
            Rows->setItem(R, C, Item);
        }
        // Light red under dark text, readable in any colour scheme.
        Item->setBackground(QColor(255, 205, 205));
        Item->setForeground(QColor(Qt::black));
        Item->setToolTip(Q(E.Rule));
    }
}

bool TImportPreviewWindow::ConfirmImport(const TImportPreview& Preview, const TTable& Table,
                                         const std::string& Path, bool IntoOpenProject) {
    TImportPreviewDialog Dialog(Preview, Table, Q(Path), IntoOpenProject, Parent);
    const int Answer = Run ? Run(Dialog) : Dialog.exec();
    // Acceptance alone does not import: the preview must also be Ok and have systems, the same
    // test that enables OK. This also holds when Run returns Accepted.
    return Answer == QDialog::Accepted && Preview.Ok() && !Preview.Systems.empty();
}

} // namespace dravent::gui
