/*
 * Small factories and setters for Qt widgets: they give widgets object names, plain-text captions
 * and accessible names, and lay out rows of buttons, radio buttons and form captions. The setters
 * touch a widget only when its value differs and block its signals meanwhile, so a value the
 * program shows never reaches edit handlers. ShowProgramText and OnUserTextChange work together
 * through a dynamic property on the line edit: the first raises it around setText, and the handler
 * made by the second skips any change made while it is raised.
 */
#include "widgets/WidgetHelpers.h"

#include "editor/EditorControls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVariant>

namespace dravent::gui {

// The view's length is passed explicitly, so the text needs no terminating null.
QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Every '&' is removed, then one trailing colon, trimming around it: "&City, State: " becomes
// "City, State".
QString SpokenName(QString Caption) {
    Caption.remove(QLatin1Char('&'));
    Caption = Caption.trimmed();
    if (Caption.endsWith(QLatin1Char(':')))
        Caption.chop(1);
    return Caption.trimmed();
}

QLabel* PlainLabel(const QString& Text, QWidget* Parent) {
    auto* Label = new QLabel(Text, Parent);
    // Plain text keeps a caption containing '<' from being taken as rich text.
    Label->setTextFormat(Qt::PlainText);
    return Label;
}

QLabel* WrappedLabel(const QString& Name, const QString& Caption, QWidget* Parent, bool Bold) {
    QLabel* Label = PlainLabel(Caption, Parent);
    Label->setObjectName(Name);
    Label->setWordWrap(true);
    if (Bold) {
        QFont Font = Label->font();
        Font.setBold(true);
        Label->setFont(Font);
    }
    return Label;
}

QPushButton* MakeButton(const char* Name, const QString& Caption) {
    auto* Button = new QPushButton(Caption);
    Button->setObjectName(QLatin1String(Name));
    Button->setAutoDefault(false);
    return Button;
}

QCheckBox* MakeCheck(const char* Name, const QString& Caption) {
    auto* Check = new QCheckBox(Caption);
    Check->setObjectName(QLatin1String(Name));
    return Check;
}

QRadioButton* MakeRadio(const char* Name, const QString& Caption) {
    auto* Radio = new QRadioButton(Caption);
    Radio->setObjectName(QLatin1String(Name));
    return Radio;
}

// Buttons must hold at least one button, since the first is checked without a check for an empty
// list.
QButtonGroup* ExclusiveGroup(QObject* Parent, std::initializer_list<QRadioButton*> Buttons) {
    auto* Group = new QButtonGroup(Parent);
    for (QRadioButton* Button : Buttons)
        Group->addButton(Button);
    (*Buttons.begin())->setChecked(true);
    return Group;
}

QHBoxLayout* RadioRow(QObject* GroupParent, std::initializer_list<QRadioButton*> Buttons) {
    // The group is not returned; it lives on as a child of GroupParent.
    ExclusiveGroup(GroupParent, Buttons);
    auto* Row = new QHBoxLayout;
    for (QRadioButton* Button : Buttons)
        Row->addWidget(Button);
    Row->addStretch(1);
    return Row;
}

QHBoxLayout* ButtonRow(std::initializer_list<QWidget*> Buttons, Qt::AlignmentFlag Side) {
    auto* Row = new QHBoxLayout;
    // With AlignRight the stretch goes before the buttons and pushes them right; any other value
    // puts it after them.
    if (Side == Qt::AlignRight)
        Row->addStretch(1);
    for (QWidget* Button : Buttons)
        Row->addWidget(Button);
    if (Side != Qt::AlignRight)
        Row->addStretch(1);
    return Row;
}

QComboBox* MakeCombo(const char* Name, const QString& AccessibleName) {
    auto* Combo = new QComboBox;
    Combo->setObjectName(QLatin1String(Name));
    Combo->setAccessibleName(AccessibleName);
    Combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return Combo;
}

void AddCaptionRow(QGridLayout* Grid, int Row, const QString& Caption, QWidget* Field,
                   QWidget* After) {
    QLabel* Label = PlainLabel(Caption);
    // The buddy lets the caption's mnemonic focus the field. A spoken name set on the field
    // beforehand is kept.
    Label->setBuddy(Field);
    if (Field->accessibleName().isEmpty())
        Field->setAccessibleName(SpokenName(Caption));
    Grid->addWidget(Label, Row, 0);
    Grid->addWidget(Field, Row, 1);
    if (After != nullptr)
        Grid->addWidget(After, Row, 2);
}

QWidget* Scrolled(QWidget* Content) {
    auto* Area = new QScrollArea;
    // The area itself stays out of the tab chain, so Tab moves straight into the content.
    Area->setFocusPolicy(Qt::NoFocus);
    Area->setWidgetResizable(true);
    Area->setFrameShape(QFrame::NoFrame);
    Area->setWidget(Content);
    return Area;
}

void FillCombo(QComboBox* Combo, const std::vector<TCodedItem>& Items) {
    // Blocked so clearing and refilling report no index changes to listeners.
    const QSignalBlocker Block(Combo);
    // -1 when nothing is selected. Selected code 5 with new items coded 3, 5, 7 keeps index 1;
    // with items 3 and 7 it falls back to index 0.
    const int Code = Combo->currentIndex() >= 0 ? Combo->currentData().toInt() : -1;
    Combo->clear();
    for (const TCodedItem& Item : Items)
        Combo->addItem(Q(Item.Text), Item.Code);
    const int Index = Combo->findData(Code);
    Combo->setCurrentIndex(Index >= 0 ? Index : 0);
}

int SelectedCode(const QComboBox* Combo, int Default) {
    return Combo->currentIndex() < 0 ? Default : Combo->currentData().toInt();
}

void SelectCode(QComboBox* Combo, int Code) {
    const int Index = Combo->findData(Code);
    // A code not in the list leaves the selection unchanged.
    if (Index >= 0 && Combo->currentIndex() != Index) {
        const QSignalBlocker Block(Combo);
        Combo->setCurrentIndex(Index);
    }
}

void SelectIndex(QComboBox* Combo, int Index) {
    // An index outside the list is ignored.
    if (Index >= 0 && Index < Combo->count() && Combo->currentIndex() != Index) {
        const QSignalBlocker Block(Combo);
        Combo->setCurrentIndex(Index);
    }
}

void SetChecked(QAbstractButton* Button, bool Checked) {
    if (Button->isChecked() != Checked) {
        const QSignalBlocker Block(Button);
        Button->setChecked(Checked);
    }
}

void SetEditText(QLineEdit* Edit, std::string_view Text) {
    const QString Value = Q(Text);
    if (Edit->text() != Value) {
        const QSignalBlocker Block(Edit);
        Edit->setText(Value);
    }
}

namespace {
// Dynamic property that is true only while ShowProgramText sets the text.
constexpr const char* ShowingProgramText = "DraventShowingProgramText";
} // namespace

void ShowProgramText(QLineEdit* Edit, const QString& Text) {
    // Equal text would not emit textChanged, so the property is not touched.
    if (Edit->text() == Text)
        return;
    Edit->setProperty(ShowingProgramText, true);
    // textChanged is emitted inside setText, so a directly connected handler still sees the
    // property set.
    Edit->setText(Text);
    Edit->setProperty(ShowingProgramText, false);
}

void OnUserTextChange(QLineEdit* Edit, QObject* Receiver, std::function<void()> Changed) {
    // The connection ends when Receiver is destroyed. Edit is captured as a raw pointer.
    QObject::connect(Edit, &QLineEdit::textChanged, Receiver, [Edit, Changed = std::move(Changed)] {
        if (!Edit->property(ShowingProgramText).toBool())
            Changed();
    });
}

} // namespace dravent::gui
