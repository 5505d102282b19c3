/*
 * Gives the setup pages small shared builders: a validator barring characters the project file
 * cannot hold, the flow caption of a curve point, labels, check boxes, radios and buttons that
 * carry object names, ShowWhole for stored texts longer than the typing limit, and S, which turns
 * a Qt string into a UTF-8 std::string.
 */
#include "dialogs/setup/SetupWidgets.h"

#include "engine/FlowControlMethods.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace dravent::gui::setup {

QValidator* FileTextValidator(QObject* Parent) {
    // The pattern accepts any run of characters other than "=", "[" and "]", so empty text is
    // valid.
    return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^=\\[\\]]*")),
                                           Parent);
}

QString FlowText(int Point) {
    return QStringLiteral("%1%").arg(PointFlowLabel(Point));
}

QLabel* NewLabel(const QString& Text, QWidget* Parent, QWidget* Buddy) {
    auto* Label = new QLabel(Text, Parent);
    Label->setTextFormat(Qt::PlainText);
    if (Buddy != nullptr)
        Label->setBuddy(Buddy);
    return Label;
}

QCheckBox* NewCheck(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Box = new QCheckBox(Text, Parent);
    Box->setObjectName(QString::fromLatin1(Name));
    return Box;
}

QRadioButton* NewRadio(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Button = new QRadioButton(Text, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    return Button;
}

QPushButton* NewButton(const char* Name, const QString& Text, QWidget* Parent) {
    auto* Button = new QPushButton(Text, Parent);
    Button->setObjectName(QString::fromLatin1(Name));
    // Without auto-default, Enter in a field does not press this button.
    Button->setAutoDefault(false);
    return Button;
}

void ShowWhole(QLineEdit* Edit, const QString& Text) {
    // The first call records the edit's own limit in TypedLength; later calls reuse it, so a limit
    // raised for one long text shrinks back. Example: limit 25 and a 30-character text raise it to
    // 30; a later 10-character text sets it back to max(25, 10) = 25.
    const int Typed = Edit->property("TypedLength").isValid()
                          ? Edit->property("TypedLength").toInt()
                          : Edit->maxLength();
    Edit->setProperty("TypedLength", Typed);
    // Raised before setText, since QLineEdit cuts the text to its maximum length.
    Edit->setMaxLength(std::max(Typed, static_cast<int>(Text.size())));
    Edit->setText(Text);
}

std::string S(const QString& Text) {
    return Text.toStdString();
}

} // namespace dravent::gui::setup
