#pragma once

#include "project/FileDialogs.h"

#include <QString>

namespace dravent::gui {

/// The open and save dialogs of the toolkit. A core filter "desc (*.A;*.B)|*.A;*.B|" becomes
/// a Qt name filter whose patterns match the extensions in any letter case.
class TQtFileDialogs : public TFileDialogs {
public:
    std::optional<std::string> OpenFile(const TFileDialogRequest& Request) override;
    std::optional<std::string> SaveFile(const TFileDialogRequest& Request) override;

    /// The Qt name filters of a core filter, one per "desc|patterns|" pair.
    static QStringList NameFilters(const std::string& Filter);
};

} // namespace dravent::gui
