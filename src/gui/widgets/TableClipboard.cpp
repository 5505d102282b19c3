/*
 * Turns a table into clipboard data, written by CsvTable both as tab-separated text and as an HTML
 * table, and puts that data on the application clipboard.
 */
#include "widgets/TableClipboard.h"

#include "tables/CsvTable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace dravent::gui {

QMimeData* TableMimeData(const TTable& Table) {
    auto* Data = new QMimeData;
    Data->setText(QString::fromStdString(CsvTable::WriteTabSeparated(Table)));
    Data->setHtml(QString::fromStdString(CsvTable::WriteHtmlTable(Table)));
    return Data;
}

void CopyTableToClipboard(const TTable& Table) {
    // The clipboard takes ownership of the new QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(TableMimeData(Table));
}

} // namespace dravent::gui
