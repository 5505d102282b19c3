#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace dravent::gui {

/// The private folder of the report PDFs handed to the mail program. Each mail gets a fresh
/// folder of its own, so a PDF of an earlier mail is never attached again. The mail program
/// reads the file after it was handed over, so the files stay until the program starts again;
/// the folders of earlier runs are removed then. Folders are made readable by the user only.
class TMailAttachments {
public:
    /// Folders younger than this are left alone at start-up: another running copy of the
    /// program may just have handed them to a mail program.
    static constexpr std::chrono::minutes KeepRecent{10};

    /// Over `Root`; by default the "dravent/mail" folder of the user's cache folder
    /// ($XDG_CACHE_HOME, ~/.cache).
    explicit TMailAttachments(std::filesystem::path Root = DefaultRoot());

    static std::filesystem::path DefaultRoot();
    const std::filesystem::path& Root() const { return FRoot; }

    /// Removes what earlier runs left (older than KeepRecent). Never throws.
    void RemoveOld() const;

    /// A path for the next PDF in a new private folder: FOLDER/NAME.pdf, where NAME is
    /// `ReportName` without characters that cannot be in a file name ("Energy Project" when
    /// nothing is left). Nothing when the folder cannot be made private.
    std::optional<std::filesystem::path> NewPdfPath(const std::string& ReportName) const;

private:
    bool MakePrivateFolder(const std::filesystem::path& Folder) const;

    std::filesystem::path FRoot;
};

} // namespace dravent::gui
