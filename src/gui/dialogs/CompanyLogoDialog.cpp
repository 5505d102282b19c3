/*
 * Lets the user pick a picture file as the company logo. LogoFile holds the current path. Each
 * show triggered by the program records it in PathAtShow and previews the file. Select File takes
 * a new path only when its picture can be read. Ok marks the choice accepted only if a readable
 * picture is shown. Cancel, Escape or closing the window all go through rejected, which puts
 * LogoFile back to PathAtShow.
 */
#include "dialogs/CompanyLogoDialog.h"

#include "widgets/PictureFile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace dravent::gui {

namespace {

// Largest logo the report shows, in device-independent pixels.
constexpr int LogoWidth = 250;
// Matches the "250 x 100" stated to the user in Label1.
constexpr int LogoHeight = 100;

} // namespace

// Description and pattern pairs, each item ended by "|", passed unchanged to the file dialog
// service.
const char* const TCompanyLogoDialog::PictureFilter =
    "All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.emf;*.wmf|"
    "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
    "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf|";

TCompanyLogoDialog::TCompanyLogoDialog(TUserMessages& M, TFileDialogs& F, QWidget* Parent)
    : QDialog(Parent), Messages(M), FileDialogs(F) {
    setObjectName(QStringLiteral("CLg"));
    setWindowTitle(QStringLiteral("Company Logo"));

    LG1 = new QLabel(this);
    LG1->setObjectName(QStringLiteral("LG1"));
    LG1->setAlignment(Qt::AlignCenter);
    LG1->setFrameShape(QFrame::StyledPanel);
    // Keeps the frame at full logo size even while no picture is shown.
    LG1->setMinimumSize(LogoWidth, LogoHeight);
    LG1->setAccessibleName(QStringLiteral("Company logo"));

    auto* Label1 = new QLabel(QStringLiteral("Maximum size 250 x 100 pixels"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);

    auto* Select = new QPushButton(QStringLiteral("&Select File"), this);
    Select->setObjectName(QStringLiteral("SpeedButton3"));
    Select->setToolTip(QStringLiteral("Select graphics file"));
    auto* Ok = new QPushButton(QStringLiteral("&Ok"), this);
    Ok->setObjectName(QStringLiteral("SpeedButton1"));
    Ok->setToolTip(QStringLiteral("Accept"));
    Ok->setDefault(true);
    auto* Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    Cancel->setObjectName(QStringLiteral("SpeedButton2"));
    Cancel->setToolTip(QStringLiteral("Press here to cancel"));

    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(Select);
    Buttons->addStretch();
    Buttons->addWidget(Ok);
    Buttons->addWidget(Cancel);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(LG1, 0, Qt::AlignCenter);
    Layout->addWidget(Label1);
    Layout->addLayout(Buttons);

    connect(Select, &QPushButton::clicked, this, &TCompanyLogoDialog::SelectFile);
    connect(Ok, &QPushButton::clicked, this, &TCompanyLogoDialog::AcceptLogo);
    connect(Cancel, &QPushButton::clicked, this, &TCompanyLogoDialog::CancelLogo);
    // Escape and closing the window cancel as "&Cancel" does.
    connect(this, &QDialog::rejected, this, [this] { LogoFile = PathAtShow; });
}

void TCompanyLogoDialog::showEvent(QShowEvent* Event) {
    QDialog::showEvent(Event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; these
    // must not reset a choice in progress.
    if (!Event->spontaneous())
        FormShow();
}

void TCompanyLogoDialog::FormShow() {
    Picked = false;
    Accepted = false;
    PathAtShow = LogoFile;
    ClearPicture();
    // A missing file leaves an empty preview with Picked false and no warning; an unreadable
    // existing file warns through ShowPicture.
    if (!LogoFile.empty() && QFileInfo::exists(QString::fromStdString(LogoFile)))
        Picked = ShowPicture(LogoFile);
}

void TCompanyLogoDialog::ClearPicture() {
    LG1->setPixmap(QPixmap());
}

bool TCompanyLogoDialog::ShowPicture(const std::string& Path) {
    const QImage Image = ReadPictureFile(Path);
    // On a failed read the preview is cleared and the user is warned.
    if (Image.isNull()) {
        ClearPicture();
        Messages.Warning("The company logo could not be read from \"" + Path + "\".");
        return false;
    }
    // Fits within 250 x 100 keeping the proportions, scaling up as well as down: 500 x 400 becomes
    // 125 x 100 and 100 x 40 becomes 250 x 100.
    LG1->setPixmap(QPixmap::fromImage(Image).scaled(LogoWidth, LogoHeight, Qt::KeepAspectRatio,
                                                    Qt::SmoothTransformation));
    return true;
}

void TCompanyLogoDialog::SelectFile() {
    TFileDialogRequest Request;
    Request.Title = "Select graphics file";
    Request.Filter = PictureFilter;
    if (!LogoFile.empty())
        Request.Folder = QFileInfo(QString::fromStdString(LogoFile)).absolutePath().toStdString();
    const std::optional<std::string> Chosen = FileDialogs.OpenFile(Request);
    // A cancelled file dialog changes nothing.
    if (!Chosen)
        return;
    if (ShowPicture(*Chosen)) {
        LogoFile = *Chosen;
        Picked = true;
    } else {
        // An unreadable choice keeps the earlier LogoFile, but Picked false makes Ok leave
        // Accepted false.
        Picked = false;
    }
}

void TCompanyLogoDialog::AcceptLogo() {
    Accepted = Picked;
    accept();
}

void TCompanyLogoDialog::CancelLogo() {
    // reject() emits rejected, whose handler restores the path held when the dialog was shown.
    reject();
}

} // namespace dravent::gui
