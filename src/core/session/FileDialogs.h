#pragma once

#include <optional>
#include <string>

namespace dravent {

/// What a file dialog is asked to show.
struct TFileDialogRequest {
    std::string Title;
    /// "desc (pat;pat)|pat;pat|" pairs, as `BuildFileFilter` writes them.
    std::string Filter;
    int FilterIndex = 0;
    /// Folder the dialog starts in; empty for the dialog's own choice.
    std::string Folder;
    /// File name proposed in a save dialog (without folder).
    std::string ProposedName;
};

/// Open and save file dialogs. The windows show real dialogs; tests answer them in order.
class TFileDialogs {
public:
    virtual ~TFileDialogs() = default;
    /// The chosen file (UTF-8 path), or nothing when the dialog was cancelled.
    virtual std::optional<std::string> OpenFile(const TFileDialogRequest& Request) = 0;
    virtual std::optional<std::string> SaveFile(const TFileDialogRequest& Request) = 0;
};

} // namespace dravent
