#pragma once

#include "session/FileDialogs.h"

#include <QString>

class QFileDialog;

namespace dravent::gui {

/// The open and save dialogs of the toolkit. A core filter "desc (*.A;*.B)|*.A;*.B|" becomes
/// a Qt name filter "desc (*.A *.B)"; the dialog matches it in any letter case.
class TQtFileDialogs : public TFileDialogs {
public:
    std::optional<std::string> OpenFile(const TFileDialogRequest& Request) override;
    std::optional<std::string> SaveFile(const TFileDialogRequest& Request) override;

    /// The Qt name filters of a core filter, one per "desc|patterns|" pair.
    static QStringList NameFilters(const std::string& Filter);
    /// Sets a dialog up for a request: an existing start folder (never a proposed file name
    /// made of a missing folder), the filters matched in any letter case, the proposed name.
    static void Configure(QFileDialog& Dialog, const TFileDialogRequest& Request);
};

} // namespace dravent::gui
