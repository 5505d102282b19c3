/*
 * Builds a table with one row per region and rate basis for which FactorPerKwh gives a factor,
 * then narrows and selects rows from a search field and a ZIP field. Each row's code cell carries
 * the region's index into the table and its basis as user data. Filter, SelectRegion and Chosen
 * read those values back instead of parsing cell text. SetZip gets the ZIP table through the
 * source callback, clears the search, selects the offered region and records the ZIP and its
 * subregion codes, so Chosen can attach the ZIP to a matching selection.
 */
#include "dialogs/GridRegionDialog.h"

#include "widgets/WidgetHelpers.h"

#include "grid/ZipGridRegion.h"
#include "util/NumberFormat.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace dravent::gui {

namespace {

// Column order of the table; these values index each row's cell array and serve as column numbers.
enum Column { CodeColumn, NameColumn, CountryColumn, BasisColumn, FactorColumn, YearColumn };

} // namespace

// The dialog keeps a reference to Table and pointers into its Regions vector, so the table must
// outlive the dialog and keep its size while it is open.
TGridRegionDialog::TGridRegionDialog(const TGridRegionTable& Table, bool Metric,
                                     const TLocaleSeparators& Separators, TZipTableSource ZipSource,
                                     QWidget* Parent)
    : QDialog(Parent), Regions(Table), ZipTable(std::move(ZipSource)) {
    setObjectName(QStringLiteral("GridRegionDialog"));
    setWindowTitle(QStringLiteral("Grid Region"));
    auto* Layout = new QVBoxLayout(this);
    auto* SearchRow = new QHBoxLayout;
    Search = new QLineEdit;
    Search->setObjectName(QStringLiteral("GridRegionSearch"));
    Search->setPlaceholderText(QStringLiteral("Code or name"));
    Search->setClearButtonEnabled(true);
    QLabel* SearchCaption = PlainLabel(QStringLiteral("&Search:"));
    SearchCaption->setBuddy(Search);
    Search->setAccessibleName(QStringLiteral("Search"));
    SearchRow->addWidget(SearchCaption);
    SearchRow->addWidget(Search, 1);
    ZipEdit = new QLineEdit;
    ZipEdit->setObjectName(QStringLiteral("GridRegionZip"));
    ZipEdit->setPlaceholderText(QStringLiteral("US ZIP code"));
    ZipEdit->setMaxLength(10);
    ZipEdit->setAccessibleName(QStringLiteral("ZIP code"));
    QLabel* ZipCaption = PlainLabel(QStringLiteral("&ZIP code:"));
    ZipCaption->setBuddy(ZipEdit);
    SearchRow->addWidget(ZipCaption);
    SearchRow->addWidget(ZipEdit);
    Layout->addLayout(SearchRow);
    ZipText = PlainLabel(QString());
    ZipText->setObjectName(QStringLiteral("GridRegionZipNote"));
    ZipText->setWordWrap(true);
    ZipText->hide();
    Layout->addWidget(ZipText);

    const QString Unit = Q(FactorUnit(Metric));
    const QStringList Heads = {QStringLiteral("Code"),
                               QStringLiteral("Name"),
                               QStringLiteral("Country"),
                               QStringLiteral("Basis"),
                               QStringLiteral("CO2 (%1)").arg(Unit),
                               QStringLiteral("Year")};
    Rows = new QTableWidget(0, static_cast<int>(Heads.size()));
    Rows->setObjectName(QStringLiteral("GridRegionList"));
    Rows->setAccessibleName(QStringLiteral("Grid regions"));
    Rows->setHorizontalHeaderLabels(Heads);
    Rows->verticalHeader()->hide();
    Rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rows->setSelectionMode(QAbstractItemView::SingleSelection);
    // Adds one row per rate a region has and skips a rate whose factor is empty in the chosen
    // unit, so a region can get zero, one or several rows.
    for (std::size_t r = 0; r < Regions.Regions.size(); ++r) {
        const TGridRegion& Region = Regions.Regions[r];
        for (const TGridRate& Rate : Region.Rates) {
            const std::optional<double> Factor = FactorPerKwh(Region, Rate.Basis, Metric);
            if (!Factor)
                continue;
            const int Row = Rows->rowCount();
            Rows->insertRow(Row);
            const QString Cells[] = {Q(Region.Code),
                                     Q(Region.Name),
                                     Q(Region.Country),
                                     Q(BasisLabel(Rate.Basis)),
                                     Q(FormatNumber(3, *Factor, Separators)),
                                     QString::number(Region.Year)};
            for (int c = 0; c < static_cast<int>(std::size(Cells)); ++c) {
                auto* Item = new QTableWidgetItem(Cells[c]);
                if (c == FactorColumn || c == YearColumn)
                    Item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                Rows->setItem(Row, c, Item);
            }
            // The region's index (UserRole) and its basis as an int (UserRole + 1) go on the code
            // cell, which keeps each row matched to its region whatever is hidden.
            Rows->item(Row, CodeColumn)->setData(Qt::UserRole, static_cast<int>(r));
            Rows->item(Row, CodeColumn)->setData(Qt::UserRole + 1, static_cast<int>(Rate.Basis));
        }
    }
    Rows->setWordWrap(false);
    Rows->resizeColumnsToContents();
    Rows->horizontalHeader()->setStretchLastSection(true);
    Layout->addWidget(Rows, 1);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("GridRegionOk"));
    // OK starts disabled because no row is selected; the selection handler below enables it once
    // Chosen has a value.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(Rows, &QTableWidget::itemSelectionChanged, this, [this, Buttons] {
        Buttons->button(QDialogButtonBox::Ok)->setEnabled(Chosen().has_value());
    });
    connect(Rows, &QTableWidget::cellDoubleClicked, this, [this] {
        if (Chosen())
            accept();
    });
    connect(Search, &QLineEdit::textChanged, this, &TGridRegionDialog::Filter);
    // Uses textEdited rather than textChanged because it fires only on user edits, so SetZip's own
    // setText does not call back in.
    connect(ZipEdit, &QLineEdit::textEdited, this, [this](const QString& Text) { SetZip(Text); });
    Layout->addWidget(Buttons);
    // Every column shows whole: the list is as wide as its columns (within the screen).
    int Width = 2 * Rows->frameWidth() + Rows->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < Rows->columnCount(); ++c)
        Width += Rows->columnWidth(c);
    const QMargins M = Layout->contentsMargins();
    setMinimumWidth(Width + M.left() + M.right());
    resize(minimumWidth(), fontMetrics().height() * 30);
}

void TGridRegionDialog::Filter(const QString& Text) {
    if (Search->text() != Text)
        Search->setText(Text); // comes back here through textChanged
    // Collects the matched regions as pointers, so each row's region can be tested by address;
    // both basis rows of a region are hidden or shown together.
    std::set<const TGridRegion*> Found;
    for (const TGridRegion* Region : Regions.Search(Text.trimmed().toStdString()))
        Found.insert(Region);
    for (int Row = 0; Row < Rows->rowCount(); ++Row) {
        const int Index = Rows->item(Row, CodeColumn)->data(Qt::UserRole).toInt();
        Rows->setRowHidden(Row, !Found.contains(&Regions.Regions[static_cast<std::size_t>(Index)]));
    }
}

// Matches the code case-insensitively and the basis exactly, skipping hidden rows. The first match
// is selected, which replaces any earlier selection in single-selection mode.
bool TGridRegionDialog::SelectRegion(const QString& Code, TGridBasis Basis) {
    for (int Row = 0; Row < Rows->rowCount(); ++Row) {
        const QTableWidgetItem* Item = Rows->item(Row, CodeColumn);
        if (!Rows->isRowHidden(Row) && Item->text().compare(Code, Qt::CaseInsensitive) == 0 &&
            Item->data(Qt::UserRole + 1).toInt() == static_cast<int>(Basis)) {
            Rows->selectRow(Row);
            return true;
        }
    }
    return false;
}

// Also called directly: the text is copied into the field only when it differs, and that copy does
// not emit textEdited.
bool TGridRegionDialog::SetZip(const QString& Text) {
    if (ZipEdit->text() != Text)
        ZipEdit->setText(Text);
    // Drops the earlier ZIP result first, so after a failed lookup Chosen attaches no ZIP.
    Zip.clear();
    ZipSubregions.clear();
    const std::string Typed = Text.toStdString();
    // The source is called only when ZipOfText finds a ZIP code in the text and a source exists;
    // the source itself may still return null.
    const TZipRegionTable* Zips = ZipOfText(Typed).empty() || !ZipTable ? nullptr : ZipTable();
    if (Zips == nullptr) {
        ZipText->clear();
        ZipText->setVisible(!ZipOfText(Typed).empty()); // typed, but no table to look in
        if (!ZipOfText(Typed).empty())
            ZipText->setText(QStringLiteral("The ZIP code table could not be read."));
        return false;
    }
    const TZipRegionOffer Offer = OfferZipRegion(*Zips, Regions, Typed);
    ZipText->setText(Q(Offer.Text));
    ZipText->setVisible(!Offer.Text.empty());
    if (Offer.Region == nullptr)
        return false;
    Zip = Offer.Zip;
    ZipSubregions = Offer.OtherCodes;
    // The offered region goes first, followed by the other codes the ZIP spans; Chosen attaches
    // the ZIP when the selected row's code is any of them.
    ZipSubregions.insert(ZipSubregions.begin(), Offer.Region->Code);
    // The basis stays when the ZIP code's region offers it.
    const std::optional<TChoice> Before = Chosen();
    // Keeps the selected basis when the offered region has a rate for it; otherwise the region's
    // default basis is used.
    const TGridBasis Basis =
        Before && Offer.Region->Rate(Before->Basis) ? Before->Basis : Offer.Region->DefaultBasis();
    // Clears the search (Filter also empties the field) so that the region's row is not hidden and
    // SelectRegion can find it.
    Filter(QString());
    SelectRegion(Q(Offer.Region->Code), Basis);
    return true;
}

QString TGridRegionDialog::ZipNote() const {
    return ZipText->text();
}

// selectedItems holds every cell of the selected row, so only the first item's row is used; the
// region and basis come from that row's code cell.
std::optional<TGridRegionDialog::TChoice> TGridRegionDialog::Chosen() const {
    const QList<QTableWidgetItem*> Selected = Rows->selectedItems();
    if (Selected.isEmpty())
        return std::nullopt;
    const QTableWidgetItem* Item = Rows->item(Selected.front()->row(), CodeColumn);
    TChoice C;
    C.Region = &Regions.Regions[static_cast<std::size_t>(Item->data(Qt::UserRole).toInt())];
    C.Basis = static_cast<TGridBasis>(Item->data(Qt::UserRole + 1).toInt());
    if (std::find(ZipSubregions.begin(), ZipSubregions.end(), C.Region->Code) !=
        ZipSubregions.end())
        C.Zip = Zip;
    return C;
}

} // namespace dravent::gui
