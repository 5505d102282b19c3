/*
 * Drives the company logo dialog through its buttons, found by object name, with scripted file
 * answers and messages, using pictures and non-pictures written into a temporary folder. Tests
 * check what the logo label shows, which warnings appear and which file the dialog ends with after
 * OK or cancel.
 */
#include "dialogs/CompanyLogoDialog.h"

#include "gui/ScriptedFileDialogs.h"
#include "gui/ScriptedMessages.h"

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;

namespace {

struct CompanyLogoDialogTest : ::testing::Test {
    QTemporaryDir Dir;
    test::ScriptedMessages Messages;
    test::ScriptedFileDialogs Files;
    // Members are built in declaration order, so the dialog's references to Messages and Files are
    // bound to members that already exist.
    TCompanyLogoDialog Dialog{Messages, Files};

    // A 60 by 30 red image saved in the format its extension names.
    std::string Picture(const char* Name) {
        const QString Path = Dir.path() + "/" + Name;
        QImage Image(60, 30, QImage::Format_RGB32);
        Image.fill(Qt::red);
        EXPECT_TRUE(Image.save(Path));
        return Path.toStdString();
    }
    std::string Broken(const char* Name) {
        const QString Path = Dir.path() + "/" + Name;
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("not a picture");
        return Path.toStdString();
    }
    // The dialog shows a logo when label LG1 holds a pixmap.
    bool Shows() const { return !Dialog.findChild<QLabel*>("LG1")->pixmap().isNull(); }
    void Click(const char* Name) { Dialog.findChild<QPushButton*>(Name)->click(); }
};

} // namespace

TEST_F(CompanyLogoDialogTest, MissingFileShowsNothingAndOkAcceptsNothing) {
    // A file that does not exist gives no warning, unlike a file that cannot be read.
    Dialog.SetLogoFileName((Dir.path() + "/gone.bmp").toStdString());
    Dialog.show();
    EXPECT_FALSE(Dialog.LogoPicked());
    EXPECT_FALSE(Shows());
    Click("SpeedButton1");
    EXPECT_FALSE(Dialog.LogoAccepted());
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(CompanyLogoDialogTest, UnreadablePictureWarnsAndLeavesLogoEmpty) {
    const std::string Bad = Broken("bad.jpg");
    Dialog.SetLogoFileName(Bad);
    Dialog.show();
    EXPECT_FALSE(Dialog.LogoPicked());
    EXPECT_FALSE(Shows());
    ASSERT_EQ(Messages.Shown.size(), 1u);
    // rfind at position 0 checks that the first entry starts with "warning: ".
    EXPECT_EQ(Messages.Shown[0].rfind("warning: ", 0), 0u);

    // Choosing an unreadable file keeps the current logo file and shows nothing.
    Dialog.SetLogoFileName("");
    Dialog.show();
    // The queued answer is taken by the next file dialog, which SpeedButton3 opens.
    Files.Answers.push_back(Broken("bad.bmp"));
    Click("SpeedButton3");
    EXPECT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Dialog.LogoFileName(), "");
    Click("SpeedButton1");
    EXPECT_FALSE(Dialog.LogoAccepted());
}

TEST_F(CompanyLogoDialogTest, SelectedPictureIsAcceptedOrCancelled) {
    const std::string Old = Picture("old.bmp");
    const std::string New = Picture("new.jpg");
    Dialog.SetLogoFileName(Old);
    Dialog.show();
    EXPECT_TRUE(Dialog.LogoPicked());
    EXPECT_TRUE(Shows());
    Files.Answers.push_back(New);
    Click("SpeedButton3");
    EXPECT_EQ(Files.Requests.at(0).Filter, TCompanyLogoDialog::PictureFilter);
    EXPECT_EQ(Dialog.LogoFileName(), New);
    Click("SpeedButton2"); // cancel: back to the file it was shown with
    EXPECT_EQ(Dialog.LogoFileName(), Old);
    EXPECT_FALSE(Dialog.LogoAccepted());

    // Shown again after cancel, the dialog takes a new pick and OK keeps it.
    Dialog.show();
    Files.Answers.push_back(New);
    Click("SpeedButton3");
    Click("SpeedButton1");
    EXPECT_TRUE(Dialog.LogoAccepted());
    EXPECT_EQ(Dialog.LogoFileName(), New);
    EXPECT_EQ(Dialog.windowTitle(), "Company Logo");
}
