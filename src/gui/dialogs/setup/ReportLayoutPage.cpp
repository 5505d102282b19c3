/*
 * Builds the report layout page: two plain-text memos for the company address and the preparer, a
 * logo file name edit and buttons to choose or clear the logo. The memos are capped at MemoLength
 * characters by trimming in their textChanged handler. The View button only emits LogoChoiceAsked;
 * the owner then passes a TCompanyLogoDialog to ChooseLogo, which seeds it with the current name
 * and shows the result only when it is accepted. The logo edit's tooltip mirrors its text so a
 * long path can be read whole.
 */
#include "dialogs/setup/ReportLayoutPage.h"

#include "dialogs/CompanyLogoDialog.h"
#include "dialogs/setup/SetupWidgets.h"
#include "widgets/WidgetHelpers.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dravent::gui {

using namespace setup;

namespace {

constexpr int MemoLength = 240;

/// A memo of at most `MemoLength` characters; Tab moves on rather than typing a tab.
QPlainTextEdit* NewMemo(const char* Name, QWidget* Parent) {
    auto* Memo = new QPlainTextEdit(Parent);
    Memo->setObjectName(QString::fromLatin1(Name));
    Memo->setTabChangesFocus(true);
    // setPlainText emits textChanged again, but the text is then at most MemoLength long, so the
    // second call returns at once. Example: pasting 10 characters at the end of a 235-character
    // memo gives 245; the cursor at 245 is clamped to 240 and the text is cut to 240.
    QObject::connect(Memo, &QPlainTextEdit::textChanged, Memo, [Memo] {
        const QString Text = Memo->toPlainText();
        if (Text.size() <= MemoLength)
            return;
        QTextCursor Cursor = Memo->textCursor();
        // The position is taken before setPlainText replaces the document and restored afterwards,
        // clamped so it cannot pass the cut end.
        const int Position = std::min(Cursor.position(), MemoLength);
        Memo->setPlainText(Text.left(MemoLength));
        Cursor = Memo->textCursor();
        Cursor.setPosition(Position);
        Memo->setTextCursor(Cursor);
    });
    return Memo;
}

} // namespace

TReportLayoutPage::TReportLayoutPage(TSetupContext& C) : TSetupPage(C, "ctsReportLayout") {
    CompanyInfo = NewMemo("CompanyInfo", this);
    PrBy = NewMemo("PrBy", this);
    LogoFileN = new QLineEdit(this);
    LogoFileN->setObjectName(QStringLiteral("LogoFileN"));
    auto* View = NewButton("VIEVLogo", QStringLiteral("&View / Select Company Logo"), this);
    auto* Clear = NewButton("ClearButton", QStringLiteral("Cl&ear"), this);
    connect(View, &QPushButton::clicked, this, &TReportLayoutPage::LogoChoiceAsked);
    connect(Clear, &QPushButton::clicked, this, &TReportLayoutPage::ClearLogo);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(NewLabel(QStringLiteral("Company &Address Information:"), this, CompanyInfo));
    Layout->addWidget(CompanyInfo);
    Layout->addWidget(NewLabel(QStringLiteral("&Prepared By:"), this, PrBy));
    Layout->addWidget(PrBy);
    Layout->addWidget(NewLabel(QStringLiteral("Company &logo file:"), this, LogoFileN));
    Layout->addWidget(LogoFileN);
    auto* Buttons = new QHBoxLayout;
    Buttons->addWidget(View);
    Buttons->addWidget(Clear);
    Buttons->addStretch();
    Layout->addLayout(Buttons);
}

QString TReportLayoutPage::Title() const {
    return QStringLiteral("Report Layout");
}

void TReportLayoutPage::Show(const TSetupChoices& C) {
    LogoFileN->setText(Q(C.LogoFileName));
    LogoFileN->setToolTip(Q(C.LogoFileName));
    PrBy->setPlainText(Q(C.PreparedBy));
    CompanyInfo->setPlainText(Q(C.CompanyInfo));
}

void TReportLayoutPage::Store(TSetupChoices& C) const {
    C.LogoFileName = S(LogoFileN->text());
    C.PreparedBy = S(PrBy->toPlainText());
    C.CompanyInfo = S(CompanyInfo->toPlainText());
}

void TReportLayoutPage::ChooseLogo(TCompanyLogoDialog& Logo) {
    Logo.SetLogoFileName(S(LogoFileN->text()));
    // Modal: the choice is read only after the dialog closes.
    Logo.exec();
    // A rejected dialog leaves the shown name untouched.
    if (!Logo.LogoAccepted())
        return;
    LogoFileN->setText(Q(Logo.LogoFileName()));
    LogoFileN->setToolTip(Q(Logo.LogoFileName()));
}

void TReportLayoutPage::ClearLogo() {
    // The tooltip is cleared with the text so it does not keep showing the old path.
    LogoFileN->clear();
    LogoFileN->setToolTip(QString());
}

} // namespace dravent::gui
