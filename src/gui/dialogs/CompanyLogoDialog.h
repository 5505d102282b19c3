#pragma once

#include "session/FileDialogs.h"
#include "util/UserMessages.h"

#include <QDialog>

#include <string>

class QLabel;
class QPushButton;

namespace dravent::gui {

/// The company-logo dialog of the program setup: shows the logo file `LogoFileName`, lets the
/// user pick another picture and accept or cancel. A picture that cannot be read is reported
/// with a warning and leaves the logo empty.
class TCompanyLogoDialog : public QDialog {
    Q_OBJECT
public:
    TCompanyLogoDialog(TUserMessages& Messages, TFileDialogs& FileDialogs,
                       QWidget* Parent = nullptr);

    /// The logo file the dialog works on; set it before showing the dialog.
    void SetLogoFileName(const std::string& Path) { LogoFile = Path; }
    const std::string& LogoFileName() const { return LogoFile; }
    /// A picture is shown.
    bool LogoPicked() const { return Picked; }
    /// The dialog was closed with "&Ok" while a picture was shown.
    bool LogoAccepted() const { return Accepted; }

    /// "&Select File": asks for a picture and shows it.
    void SelectFile();
    /// "&Ok".
    void AcceptLogo();
    /// "&Cancel": the logo file returns to the one the dialog was shown with.
    void CancelLogo();

    /// Filter of the picture dialog.
    static const char* const PictureFilter;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    void FormShow();
    /// Shows the picture of a file; false (warning shown, picture empty) when it cannot be read.
    bool ShowPicture(const std::string& Path);
    void ClearPicture();

    TUserMessages& Messages;
    TFileDialogs& FileDialogs;
    QLabel* LG1 = nullptr;
    std::string LogoFile;
    std::string PathAtShow;
    bool Picked = false;
    bool Accepted = false;
};

} // namespace dravent::gui
