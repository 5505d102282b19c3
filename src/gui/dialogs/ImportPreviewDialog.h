#pragma once

#include "session/SpreadsheetFlows.h"

#include <QDialog>

#include <functional>

class QDialogButtonBox;
class QLabel;
class QTableWidget;

namespace dravent::gui {

/// What an import would do, shown before anything changes: the rows read from the file, the
/// columns ignored and every error with its row, column, value and rule. "OK" imports; it
/// stays disabled while the table has errors.
class TImportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    /// At most this many rows of the file are listed (a file of more rows is an error anyway).
    static constexpr int MaxRowsShown = 1000;

    TImportPreviewDialog(const TImportPreview& Preview, const TTable& Table, const QString& Path,
                         bool IntoOpenProject, QWidget* Parent = nullptr);

    QTableWidget* RowsTable() const { return Rows; }
    QTableWidget* ErrorsTable() const { return Errors; }
    QLabel* Summary() const { return SummaryLabel; }
    QLabel* IgnoredColumns() const { return Ignored; }
    QDialogButtonBox* Buttons() const { return ButtonBox; }

private:
    void FillRows(const TTable& Table);
    void FillErrors(const TImportPreview& Preview);
    /// The cells of the rows table that an error names are marked, with the rule as tip.
    void MarkErrorCells(const TImportPreview& Preview);

    QLabel* SummaryLabel = nullptr;
    QLabel* Ignored = nullptr;
    QTableWidget* Rows = nullptr;
    QTableWidget* Errors = nullptr;
    QDialogButtonBox* ButtonBox = nullptr;
};

/// The preview as the import flow asks for it: the dialog, run modally. `Run` replaces the
/// modal run (tests look at the dialog and press its buttons).
class TImportPreviewWindow : public TImportPreviewPrompt {
public:
    explicit TImportPreviewWindow(QWidget* Parent) : Parent(Parent) {}
    bool ConfirmImport(const TImportPreview& Preview, const TTable& Table, const std::string& Path,
                       bool IntoOpenProject) override;

    std::function<int(TImportPreviewDialog&)> Run;

private:
    QWidget* Parent;
};

} // namespace dravent::gui
