/*
 * Tests the spreadsheet features of the main window: the File menu entries, importing systems from
 * CSV or XLSX through a preview dialog, exporting the systems and results table, and the Copy
 * Table buttons of wizard steps 3 and 4. Input files are built and written files read back with
 * the table functions themselves, so each check compares against SystemTableOf or the cash-flow
 * table of the same state. The preview dialog's Run hook replaces its modal run so that a test can
 * inspect and click it. Any wizard that an import or copy brings up is closed by a posted timer.
 */
#include "dialogs/ImportPreviewDialog.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "spreadsheet/CashFlowSheet.h"
#include "spreadsheet/SystemTable.h"
#include "tables/CsvTable.h"
#include "tables/TableFiles.h"
#include "wizard/ProjectWizard.h"
#include "wizard/SystemsTree.h"
#include "wizard/WizardUndo.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include <fstream>

using namespace dravent;
using namespace dravent::test;

namespace {

/// Closes the wizard as soon as it is shown, after `Also` ran on it.
void CloseWizardWhenShown(gui::TMainWindow& Form,
                          std::function<void(gui::TProjectWizard&)> Also = {}) {
    // Also runs only when the wizard is actually shown. A timer that fires after an action that
    // never showed the wizard therefore does nothing but reject.
    QTimer::singleShot(0, &Form, [&Form, Also] {
        gui::TProjectWizard* Wizard = Form.WizardWindow();
        if (Also && Wizard->isVisible())
            Also(*Wizard);
        Wizard->reject();
    });
}

/// A fixture with the real wizard and the central-plant example open.
struct OpenExample : MainWindowFixture {
    // Opens the example through the real wizard and closes it at once, leaving a project with
    // systems active.
    OpenExample() : MainWindowFixture(false, true) {
        CloseWizardWhenShown(*Form);
        Form->OpenProjectFile(QString::fromStdString(CopyExample("p.ODVProj")));
    }
    QPushButton* Ok(gui::TImportPreviewDialog& D) {
        return D.Buttons()->button(QDialogButtonBox::Ok);
    }
};

// Returns the first header starting with Prefix. With no match it records a failure and returns
// column 0, so the test carries on.
std::size_t ColumnOf(const TTable& T, const std::string& Prefix) {
    for (std::size_t i = 0; i < T.Header.size(); ++i)
        if (T.Header[i].starts_with(Prefix))
            return i;
    ADD_FAILURE() << "no column " << Prefix;
    return 0;
}

// The temporary stream is flushed and closed at the end of the statement.
void WriteFile(const std::string& Path, const std::string& Bytes) {
    std::ofstream(Path, std::ios::binary) << Bytes;
}

/// What the user sees of a cell in a written file, whatever kind the reader made of it.
std::string Shown(const TTableCell& Cell, bool DecimalComma) {
    if (Cell.Kind == TTableCell::TKind::Boolean)
        return Cell.Number != 0 ? "Yes" : "No";
    std::string Text = CsvTable::UnprotectedText(Cell.Text);
    if (DecimalComma && Cell.Kind != TTableCell::TKind::Number)
        std::replace(Text.begin(), Text.end(), ',', '.');
    return Text;
}

/// The file holds the table: same header, rows and cells (numbers compared as numbers).
void ExpectSameTable(const TTable& File, const TTable& Expected, bool DecimalComma) {
    EXPECT_EQ(File.Header, Expected.Header);
    ASSERT_EQ(File.Rows.size(), Expected.Rows.size());
    // Cells past a row's end compare as default cells, so short rows in either table are padded.
    for (std::size_t r = 0; r < File.Rows.size(); ++r)
        for (std::size_t c = 0; c < Expected.Header.size(); ++c) {
            const TTableCell Want =
                c < Expected.Rows[r].size() ? Expected.Rows[r][c] : TTableCell{};
            const TTableCell Got = c < File.Rows[r].size() ? File.Rows[r][c] : TTableCell{};
            // A workbook keeps 15 significant digits of a number.
            if (Want.Kind == TTableCell::TKind::Number && Got.Kind == TTableCell::TKind::Number) {
                // The tolerance is relative for large values and absolute below 1: 1500 allows
                // 1.5e-9, and 0.25 allows 1e-12.
                EXPECT_NEAR(Got.Number, Want.Number, 1e-12 * std::max(1.0, std::abs(Want.Number)))
                    << Expected.Header[c] << " row " << r;
            } else {
                EXPECT_EQ(Shown(Got, DecimalComma), Want.Text)
                    << Expected.Header[c] << " row " << r;
            }
        }
}

} // namespace

TEST(SpreadsheetMenu, TheFileMenuOffersImportAndExportWithUniqueMnemonics) {
    MainWindowFixture F;
    auto* File = F.Form->menuBar()->findChild<QMenu*>("File");
    ASSERT_NE(File, nullptr);
    QStringList Keys;
    QStringList Captions;
    // Hidden actions and separators have no mnemonic to clash with.
    for (QAction* A : File->actions()) {
        if (A->isSeparator() || !A->isVisible())
            continue;
        Captions << A->text();
        const int At = A->text().indexOf('&');
        ASSERT_GE(At, 0) << A->text().toStdString();
        // The letter after the first & is the mnemonic; upper-casing it makes m and M count as a
        // clash.
        const QString Key = A->text().mid(At + 1, 1).toUpper();
        EXPECT_FALSE(Keys.contains(Key)) << A->text().toStdString();
        Keys << Key;
    }
    EXPECT_TRUE(Captions.contains("I&mport Systems..."));
    EXPECT_TRUE(Captions.contains("&Export Systems and Results..."));
}

TEST(SpreadsheetMenu, AnImportWithErrorsListsEveryErrorAndChangesNothing) {
    OpenExample F;
    const int Before = F.State().GetSystemCount();
    ASSERT_GT(Before, 0);
    // The template row twice, with a word for a number, an unknown type and an extra column.
    TTable T = TemplateTable(UnitsOf(F.State()));
    T.Header.push_back("Comments");
    T.Rows[0].push_back(TTableCell::OfText("spare"));
    T.Rows.push_back(T.Rows[0]);
    T.Rows[0][ColumnOf(T, "Motor Power")] = TTableCell::OfText("abc");
    T.Rows[1][ColumnOf(T, "Application Type")] = TTableCell::OfText("Blower");
    const std::string Path = F.PathIn("bad.csv");
    WriteFile(Path, CsvTable::Write(T, false));

    // Yes answers the window's question, which is asked because a project is open.
    F.Messages.Answers = {TConfirmAnswer::Yes};
    F.Dialogs.Answers = {Path};
    bool Shown = false;
    // Run stands in for the modal dialog: it inspects and clicks D and returns D's result as the
    // window's answer.
    F.Form->ImportPreview().Run = [&](gui::TImportPreviewDialog& D) {
        Shown = true;
        EXPECT_FALSE(F.Ok(D)->isEnabled());
        EXPECT_EQ(D.RowsTable()->rowCount(), 2);
        EXPECT_TRUE(D.ErrorsTable()->isVisibleTo(&D));
        EXPECT_TRUE(D.IgnoredColumns()->text().contains("Comments"));
        EXPECT_TRUE(D.Summary()->text().contains("3 errors")) << D.Summary()->text().toStdString();
        const QTableWidget* E = D.ErrorsTable();
        // The unknown type also leaves its flow control without a list to be checked against.
        EXPECT_EQ(E->rowCount(), 3);
        // Error table columns: 0 is the file row, 1 the column, 2 the value read and 3 the rule
        // broken. Cell returns an empty string for a missing item.
        auto Cell = [E](int R, int C) { return E->item(R, C) ? E->item(R, C)->text() : QString(); };
        for (int R = 0; R < E->rowCount(); ++R) {
            EXPECT_FALSE(Cell(R, 3).isEmpty()) << "a rule for error " << R;
        }
        // The bad cell is marked in the rows read, its rule as tip.
        const QTableWidgetItem* Bad =
            D.RowsTable()->item(0, static_cast<int>(ColumnOf(T, "Motor")));
        EXPECT_TRUE(Bad != nullptr && Bad->toolTip() == Cell(0, 3));
        EXPECT_EQ(D.RowsTable()->item(1, 0)->toolTip(), "");
        // File rows count the header as row 1, so table row 0 is file row 2.
        EXPECT_EQ(Cell(0, 0), "2");
        EXPECT_TRUE(Cell(0, 1).startsWith("Motor Power"));
        EXPECT_EQ(Cell(0, 2), "abc");
        EXPECT_EQ(Cell(1, 0), "3");
        EXPECT_TRUE(Cell(1, 1).startsWith("Application Type"));
        EXPECT_EQ(Cell(1, 2), "Blower");
        EXPECT_TRUE(Cell(1, 3).startsWith("must be one of Fan, Pump")) << Cell(1, 3).toStdString();
        EXPECT_EQ(Cell(2, 0), "3");
        EXPECT_EQ(Cell(2, 1), "Flow Control");
        F.Ok(D)->click(); // disabled: nothing happens
        return D.result();
    };
    bool WizardShown = false;
    CloseWizardWhenShown(*F.Form, [&](gui::TProjectWizard&) { WizardShown = true; });
    F.Form->ImportSystems();
    // Lets the posted wizard timer fire. No wizard appeared, so Also is skipped and WizardShown
    // stays false.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Shown);
    EXPECT_FALSE(WizardShown);
    EXPECT_EQ(F.State().GetSystemCount(), Before);
    EXPECT_FALSE(F.State().ProjectModified);
}

TEST(SpreadsheetMenu, AnImportAddsTheSystemsAfterTheOpenProjectsOnlyOnOk) {
    OpenExample F;
    const int Before = F.State().GetSystemCount();
    const std::string Path = F.PathIn("plant.csv");
    // The state's own table, also used at the end to check the imported names.
    const TTable Written = SystemTableOf(F.State(), true);
    // Times that do not add up, as project files allow: imported, with a word in the preview.
    TTable Table = Written;
    // Setting row 0's Time 1 to 0 breaks the sum of the times. It becomes a warning naming row 2
    // and the system, not an error.
    Table.Rows[0][ColumnOf(Table, "Time 1")] = TTableCell::OfText("0");
    std::string Reason;
    ASSERT_TRUE(WriteTableFile(Path, TTableFormat::Csv, {Table}, false, Reason)) << Reason;

    // Cancel in the preview: nothing changes.
    F.Messages.Answers = {TConfirmAnswer::Yes};
    F.Dialogs.Answers = {Path};
    F.Form->ImportPreview().Run = [&](gui::TImportPreviewDialog& D) {
        EXPECT_TRUE(F.Ok(D)->isEnabled());
        const auto* Warnings = D.findChild<QLabel*>("lblImportWarnings");
        EXPECT_TRUE(Warnings != nullptr && Warnings->text().contains(QString::fromStdString(
                                               "Row 2 (" + Written.Rows[0][0].Text + "), Time 1")));
        EXPECT_FALSE(D.ErrorsTable()->isVisibleTo(&D));
        EXPECT_EQ(D.RowsTable()->rowCount(), Before);
        // Cancel sets the result to rejected, which Run returns.
        D.Buttons()->button(QDialogButtonBox::Cancel)->click();
        return D.result();
    };
    F.Form->ImportSystems();
    EXPECT_EQ(F.State().GetSystemCount(), Before);
    EXPECT_FALSE(F.State().ProjectModified);

    // OK: the systems follow the project's, the project is modified and the tree lists them.
    F.Messages.Answers = {TConfirmAnswer::Yes};
    F.Dialogs.Answers = {Path};
    F.Form->ImportPreview().Run = [&](gui::TImportPreviewDialog& D) {
        EXPECT_TRUE(D.Summary()->text().contains("after the systems of the open project"));
        F.Ok(D)->click();
        return D.result();
    };
    std::size_t InTree = 0;
    CloseWizardWhenShown(*F.Form, [&](gui::TProjectWizard& W) {
        InTree = W.SystemsTree()->SystemsInDisplayOrder().size();
        // The import is one step to undo, and to redo.
        ASSERT_TRUE(W.UndoHistory().UndoButton()->isEnabled());
        // One undo removes every imported system and restores the unmodified flag.
        W.UndoHistory().Undo();
        EXPECT_EQ(F.State().GetSystemCount(), Before);
        EXPECT_FALSE(F.State().ProjectModified);
        EXPECT_FALSE(W.UndoHistory().UndoButton()->isEnabled());
        EXPECT_TRUE(W.UndoHistory().RedoButton()->isEnabled());
        W.UndoHistory().Redo();
        // Redo brings all of them back.
        EXPECT_EQ(F.State().GetSystemCount(), 2 * Before);
    });
    F.Form->ImportSystems();
    EXPECT_EQ(F.State().GetSystemCount(), 2 * Before);
    EXPECT_EQ(InTree, static_cast<std::size_t>(2 * Before));
    EXPECT_TRUE(F.State().ProjectModified);
    // The import leaves the file name unchanged, so the caption is unchanged too.
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent: p.ODVProj");
    // System indices are 1-based: imported system i sits at Before + i and is named as row i-1 of
    // the file.
    for (int i = 1; i <= Before; ++i)
        EXPECT_EQ(F.State().Analysis.System(Before + i)->GetSystemName(),
                  Written.Rows[static_cast<std::size_t>(i - 1)][0].Text);
}

TEST(SpreadsheetMenu, AnImportIntoANewProjectTakesTheTablesSystemsAndUtility) {
    OpenExample F;
    const int Count = F.State().GetSystemCount();
    const double EnergyRate = F.State().Info.Utility.EnergyRate;
    const std::string Path = F.PathIn("plant.xlsx");
    std::string Reason;
    ASSERT_TRUE(
        WriteTableFile(Path, TTableFormat::Xlsx, {SystemTableOf(F.State(), true)}, false, Reason))
        << Reason;
    // With the project closed, the import must start a new one.
    F.Form->CloseProject();
    ASSERT_FALSE(F.State().ProjectActive);

    // No project open: no question where the systems go.
    F.Dialogs.Answers = {Path};
    F.Form->ImportPreview().Run = [&](gui::TImportPreviewDialog& D) {
        EXPECT_TRUE(D.Summary()->text().contains("starts a new project"));
        F.Ok(D)->click();
        return D.result();
    };
    std::size_t InTree = 0;
    CloseWizardWhenShown(*F.Form, [&](gui::TProjectWizard& W) {
        InTree = W.SystemsTree()->SystemsInDisplayOrder().size();
    });
    F.Form->ImportSystems();
    EXPECT_TRUE(F.Messages.Shown.empty()) << F.Messages.Shown.front();
    EXPECT_TRUE(F.State().ProjectActive);
    EXPECT_TRUE(F.State().ProjectModified);
    // Type 1 is the multi-system type, as the status panel names it.
    EXPECT_EQ(F.State().ProjectType, 1);
    EXPECT_EQ(F.State().GetSystemCount(), Count);
    EXPECT_EQ(InTree, static_cast<std::size_t>(Count));
    // The utility's energy rate also comes from the table.
    EXPECT_NEAR(F.State().Info.Utility.EnergyRate, EnergyRate, 1e-6);
    // A project started by import has no file yet, so the caption carries no name.
    EXPECT_EQ(F.Form->windowTitle(), "Orventa Dravent");
    EXPECT_EQ(F.Panel("StatusPanel2"), "Project Type: Multi System Project");
}

TEST(SpreadsheetMenu, ExportWritesTheProjectsTableInBothFormatsAndTheLocalesNumbers) {
    struct TCase {
        QLocale::Language Language;
        QString File;
        TTableFormat Format;
        bool DecimalComma;
    } Cases[] = {
        {QLocale::English, "out.csv", TTableFormat::Csv, false},
        {QLocale::German, "out.csv", TTableFormat::Csv, true},
        {QLocale::English, "out.xlsx", TTableFormat::Xlsx, false},
        {QLocale::German, "OUT.XLSX", TTableFormat::Xlsx, false},
    };
    // Default-constructed, it holds the default locale now in force, to be restored after each
    // case.
    const QLocale Before;
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.File.toStdString() + (C.Language == QLocale::German ? " de" : " en"));
        // The locale is set only while the fixture is built, so the window takes its number format
        // from it. It is then restored so that later code and tests run under the old default.
        QLocale::setDefault(QLocale(C.Language));
        OpenExample F;
        QLocale::setDefault(Before);
        const std::string Path = F.PathIn(C.File);
        F.Dialogs.Answers = {Path};
        F.Form->ExportSystemsAndResults();
        ASSERT_EQ(F.Dialogs.Requests.size(), 1u);
        EXPECT_EQ(F.Dialogs.Requests[0].Title, "Export Systems and Results");
        EXPECT_TRUE(F.Messages.Saw("info: " + std::to_string(F.State().GetSystemCount()) +
                                   " systems and their results were exported to " + Path + "."));
        EXPECT_FALSE(F.State().ProjectModified);
        const QByteArray Bytes = FileBytes(Path);
        // XLSX files are zip archives, whose bytes start with PK. The German XLSX row shows that
        // the locale does not change an XLSX file and that an upper-case extension still selects
        // XLSX.
        EXPECT_EQ(Bytes.startsWith("PK"), C.Format == TTableFormat::Xlsx);
        if (C.Format == TTableFormat::Csv) {
            // A German CSV uses ; as separator, since the comma is its decimal sign.
            EXPECT_EQ(Bytes.contains("System Name;"), C.DecimalComma);
        }
        TTable Back;
        bool DecimalComma = false;
        // ReadTableFile reports whether it found decimal commas.
        ASSERT_TRUE(ReadTableFile(Path, Back, DecimalComma).Ok);
        EXPECT_EQ(DecimalComma, C.DecimalComma);
        ExpectSameTable(Back, SystemTableOf(F.State(), true), C.DecimalComma);

        // An existing file is replaced only after a Yes.
        F.Dialogs.Answers = {Path};
        F.Messages.Answers = {TConfirmAnswer::No};
        // Overwritten with marker text so that a refused replace is visible.
        WriteFile(Path, "keep");
        F.Form->ExportSystemsAndResults();
        EXPECT_TRUE(F.Messages.Saw("warning-question: " + Path +
                                   " already exists!\rDo you want to replace it"));
        EXPECT_EQ(FileBytes(Path), "keep");
        F.Dialogs.Answers = {Path};
        F.Messages.Answers = {TConfirmAnswer::Yes};
        F.Form->ExportSystemsAndResults();
        // A Yes replaces the marker with the same bytes as the first export.
        EXPECT_EQ(FileBytes(Path), Bytes);
    }
}

TEST(SpreadsheetMenu, ExportTellsWhyNothingWasWritten) {
    MainWindowFixture F;
    // With no project there is an info message and no file dialog.
    F.Form->ExportSystemsAndResults();
    EXPECT_TRUE(F.Dialogs.Requests.empty());
    ASSERT_EQ(F.Messages.Shown.size(), 1u);
    EXPECT_TRUE(F.Messages.Shown[0].starts_with("info: There is currently no project active."));

    OpenExample G;
    // A folder that does not exist makes the write fail; the error names the path and appends the
    // reason.
    const std::string Path = G.PathIn("missing-folder/out.csv");
    G.Dialogs.Answers = {Path};
    G.Form->ExportSystemsAndResults();
    ASSERT_FALSE(G.Messages.Shown.empty());
    EXPECT_TRUE(G.Messages.Shown.back().starts_with(
        "error: The systems and results could not be exported to " + Path + ": "))
        << G.Messages.Shown.back();
}

namespace {

/// The cells of the first table of an HTML document, as a word processor reads them.
std::vector<QStringList> HtmlTableCells(const QString& Html) {
    // QTextDocument parses the HTML and turns each table into a QTextTable frame under the root
    // frame.
    QTextDocument Document;
    Document.setHtml(Html);
    std::vector<QStringList> Cells;
    for (QTextFrame* Frame : Document.rootFrame()->childFrames()) {
        auto* Table = qobject_cast<QTextTable*>(Frame);
        if (!Table)
            continue;
        for (int R = 0; R < Table->rows(); ++R) {
            QStringList Row;
            for (int C = 0; C < Table->columns(); ++C) {
                // Selecting from a cell's first to last cursor position yields its text.
                QTextCursor Cursor = Table->cellAt(R, C).firstCursorPosition();
                Cursor.setPosition(Table->cellAt(R, C).lastCursorPosition().position(),
                                   QTextCursor::KeepAnchor);
                Row << Cursor.selectedText();
            }
            Cells.push_back(Row);
        }
        // Only the first table is read.
        break;
    }
    // Empty when the HTML has no table.
    return Cells;
}

// Uses the same Yes/No rule for booleans as Shown, without the CSV unprotection.
QStringList TableRow(const std::vector<TTableCell>& Row) {
    QStringList Out;
    for (const TTableCell& Cell : Row)
        Out << QString::fromStdString(Cell.Kind == TTableCell::TKind::Boolean
                                          ? (Cell.Number != 0 ? "Yes" : "No")
                                          : Cell.Text);
    return Out;
}

} // namespace

TEST(SpreadsheetMenu, CopyTablePutsTextAndHtmlOfStepsThreeAndFourOnTheClipboard) {
    OpenExample F;
    const int Count = F.State().GetSystemCount();
    struct TCopy {
        const char* Button;
        // Builds the expected table when called, which happens inside the wizard after the copy.
        std::function<TTable()> Table;
        TTable Expected = {};
        QString Text = {}, Html = {};
    };
    std::vector<TCopy> Copies;
    CloseWizardWhenShown(*F.Form, [&](gui::TProjectWizard& W) {
        Copies.push_back(
            {"btnStp3_ProjMgmt_CopyTable", [&] { return SystemTableOf(F.State(), false); }});
        Copies.push_back(
            {"btnStp4_Over_CopyTable", [&] { return ResultsAndCashFlowTableOf(F.State()); }});
        for (TCopy& C : Copies) {
            // Buttons are looked up by object name in the wizard the window shows.
            auto* Button = W.findChild<QPushButton*>(C.Button);
            ASSERT_NE(Button, nullptr) << C.Button;
            EXPECT_EQ(Button->text(), "Cop&y Table");
            // Cleared first, so any data found afterwards came from this click.
            QGuiApplication::clipboard()->clear();
            Button->click();
            const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
            ASSERT_NE(Data, nullptr);
            EXPECT_TRUE(Data->hasText());
            EXPECT_TRUE(Data->hasHtml());
            C.Text = Data->text();
            C.Html = Data->html();
            // The rows follow the systems tree, as the copy put them in order.
            C.Expected = C.Table();
        }
    });
    // Shows the wizard for the open project; the posted timer runs the copies inside it.
    F.Form->ShowActiveProject();
    ASSERT_EQ(Copies.size(), 2u);
    for (const TCopy& C : Copies) {
        SCOPED_TRACE(C.Button);
        // The plain text has one line per row, with rows separated by CRLF and cells by tabs.
        // SkipEmptyParts drops blank lines, so only non-empty expected rows are counted.
        const QStringList Lines = C.Text.split("\r\n", Qt::SkipEmptyParts);
        // Step 4 adds a total row and, after a blank row, the yearly cash flows.
        const auto Rows =
            static_cast<int>(std::count_if(C.Expected.Rows.begin(), C.Expected.Rows.end(),
                                           [](auto& Row) { return !Row.empty(); }));
        // One line for the header plus one per non-empty row.
        ASSERT_EQ(Lines.size(), Rows + 1);
        EXPECT_GE(Rows, Count);
        QStringList Header;
        for (const std::string& H : C.Expected.Header)
            Header << QString::fromStdString(H);
        EXPECT_EQ(Lines[0].split('\t'), Header);
        EXPECT_EQ(Lines[1].split('\t'), TableRow(C.Expected.Rows[0]));
        const std::vector<QStringList> Cells = HtmlTableCells(C.Html);
        // The HTML table holds at least the header and one row per system, and only those rows are
        // compared.
        ASSERT_GE(Cells.size(), static_cast<std::size_t>(Count + 1));
        EXPECT_EQ(Cells[0], Header);
        for (int R = 0; R < Count; ++R)
            EXPECT_EQ(Cells[static_cast<std::size_t>(R + 1)],
                      TableRow(C.Expected.Rows[static_cast<std::size_t>(R)]));
    }
}
