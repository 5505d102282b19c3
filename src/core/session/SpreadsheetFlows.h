#pragma once

#include "session/FileDialogs.h"
#include "session/ProgramSession.h"
#include "session/ProjectLifecycle.h"
#include "session/WizardPort.h"
#include "spreadsheet/SystemTable.h"
#include "util/UserMessages.h"

#include <string>

namespace dravent {

/// Shows what an import would do before anything changes (the windows show a dialog; tests
/// answer it).
class TImportPreviewPrompt {
public:
    virtual ~TImportPreviewPrompt() = default;
    /// `Table`: the rows as read from `Path`. True when the user chose to import; never true
    /// for a preview with errors.
    virtual bool ConfirmImport(const TImportPreview& Preview, const TTable& Table,
                               const std::string& Path, bool IntoOpenProject) = 0;
};

/// The File menu's spreadsheet flows: systems imported from a CSV or Excel table (into a new
/// project, or after the open project's systems), and the open project's systems with their
/// results exported to a CSV file or a workbook. Like the project lifecycle, they reach the
/// windows only through interfaces, and a flow that does not finish changes nothing.
class TSpreadsheetFlows {
public:
    TSpreadsheetFlows(TProgramSession& Session, TUserMessages& Messages, TFileDialogs& Dialogs,
                      TWizardPort& Wizard, TProjectLifecycle& Lifecycle,
                      TImportPreviewPrompt& Preview);

    /// Asks where the systems go when a project is open, lets the user pick the table, shows
    /// the preview and imports on OK; then shows the project in the wizard. True when systems
    /// were imported.
    bool ImportSystems();
    /// Writes the systems table (and, in a workbook, the project and results sheets) to the
    /// file the user picks: a workbook for ".xlsx", CSV otherwise (`DecimalComma`: ";" and
    /// "," as the user's locale writes numbers). True when the file was written.
    bool ExportSystemsAndResults(bool DecimalComma);

    /// Folder the dialogs start in when the project has no file yet.
    std::string DocumentsFolder;

private:
    std::string StartFolder() const;
    void StartImportedProject();

    TProgramSession& Session;
    TUserMessages& Messages;
    TFileDialogs& Dialogs;
    TWizardPort& Wizard;
    TProjectLifecycle& Lifecycle;
    TImportPreviewPrompt& Preview;
};

/// The filter of the import dialog: both kinds of table, then each kind alone.
std::string ImportTableFilter();
/// The filter of the export dialog: a workbook or a CSV file.
std::string ExportTableFilter();

} // namespace dravent
