// What the wizard shows belongs to the project that is open, and every change it makes to a
// value is said in words.

#include "gui/wizard/WizardFixture.h"

#include "project/InputNumbers.h"
#include "wizard/NoSystemNote.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>

namespace dravent::test {
namespace {

/// Types `Text` key by key into `Field`, as the keyboard would.
void TypeKeys(QLineEdit* Field, const QString& Text) {
    // Comma and period are sent with their own key codes and every other character with its
    // Unicode value; each event also carries the character as its text, so the field sees the same
    // key press a keyboard would give.
    for (const QChar C : Text) {
        const int Key = C == u','   ? int(Qt::Key_Comma)
                        : C == u'.' ? int(Qt::Key_Period)
                                    : C.unicode();
        // sendEvent delivers the press at once, so the field has taken or refused each character
        // before the next one is sent.
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Field, &Press);
    }
}

// The results page is filled first, so the later N/A and empty chart name checks prove that the
// new project reset what the old one showed.
TEST_F(WizardTest, ANewProjectShowsNothingOfTheProjectClosedBefore) {
    Open(Example("single-fan.ODVProj"));
    Form.ShowSystemResults(1, 3);
    // These preconditions make sure the old project shows a figure, a named chart and a system
    // name; without them, the checks after the new project would pass even if nothing had been
    // reset.
    ASSERT_FALSE(Form.findChild<QLabel*>("Present_Kw")->text().startsWith("N/A"));
    ASSERT_NE(Form.findChild<QWidget*>("PowerChart1")->accessibleName(), "");
    const QString OldPower = Form.NumberEdit(InputNumber::MotorPower)->text();
    const QString OldName = Edit("SystemIndentification")->text();
    ASSERT_FALSE(OldName.isEmpty());
    Form.hide();

    // New Project (multi) with no system, as the lifecycle starts it.
    Form.StartEditorFromDefaults(true);
    New(-1);
    const TParameterCatalogue& C = State().Catalogue;
    EXPECT_EQ(Edit("SystemIndentification")->text(), "");
    // The motor power must be the catalogue default, formatted as the catalogue formats it; the
    // next check also needs the example's value to differ from that default.
    EXPECT_EQ(Form.NumberEdit(InputNumber::MotorPower)->text().toStdString(),
              C.FormatValue(InputNumber::MotorPower, C.GetDefault(InputNumber::MotorPower)));
    EXPECT_NE(Form.NumberEdit(InputNumber::MotorPower)->text(), OldPower);
    EXPECT_EQ(Form.findChild<QLabel*>("Present_Kw")->text(), "N/A");
    // The graphs hold nothing, and every results and graph page says why.
    for (const char* Chart : {"PowerChart1", "PaybackChart1", "PaybackChart2"})
        EXPECT_EQ(Form.findChild<QWidget*>(Chart)->accessibleName(), "") << Chart;
    // The form was hidden above, so isVisible would be false for every note; isHidden checks only
    // that the note itself is not hidden.
    const QList<QLabel*> Notes = Form.findChildren<QLabel*>("NoSystemNote");
    ASSERT_GE(Notes.size(), 3);
    for (QLabel* Note : Notes) {
        EXPECT_EQ(Note->text(), gui::NoSystemText);
        EXPECT_FALSE(Note->isHidden());
    }
}

// The expected percentages assume the example's duties sum to 100: adding 4 to the first duty
// gives 104% and red, restoring it gives 100% and not red, and "0" must turn red.
TEST_F(WizardTest, TheDutyCycleTotalFollowsEveryKeystroke) {
    Open(Example("single-fan.ODVProj"));
    QLineEdit* Time = Form.NumberEdit(InputNumber::FirstDuty);
    auto* Total = Form.findChild<QLabel*>("TotalDutyCycle");
    const QString Before = Time->text();
    for (const auto& [Text, Shown, Red] :
         {std::tuple{QString::number(Before.toInt() + 4), "104%", true},
          std::tuple{Before, "100%", false}, std::tuple{QString("0"), "", true}}) {
        Time->setText(Text); // no focus change
        // An empty expected text means only the colour is checked for that case.
        if (*Shown != '\0') {
            EXPECT_EQ(Total->text(), Shown);
        }
        // The red colour is found as its RGB triple in the label's style sheet.
        EXPECT_EQ(Total->styleSheet().contains("255, 0, 0"), Red) << Text.toStdString();
    }
}

TEST_F(WizardTest, AClampIsSaidBesideTheFieldAndInTheStatusLine) {
    // The energy rate's maximum is 10.00, so typing 15 is clamped. The same sentence must appear
    // in the status line, in its accessible description and in the field's own description.
    New(0);
    auto* Status = Form.findChild<QLabel*>("InputMessage");
    ASSERT_NE(Status, nullptr);
    Type(InputNumber::EnergyRate, "15");
    const QString Said = "Cost per kWh: 15 is above the maximum 10.00, set to 10.00";
    EXPECT_EQ(Status->text(), Said);
    EXPECT_FALSE(Status->isHidden());
    EXPECT_EQ(Status->accessibleDescription(), Said);
    EXPECT_EQ(Form.NumberEdit(InputNumber::EnergyRate)->accessibleDescription(), Said);
    // A value taken as typed clears what was said.
    Type(InputNumber::EnergyRate, "0.15");
    EXPECT_TRUE(Status->isHidden());
    EXPECT_EQ(Form.NumberEdit(InputNumber::EnergyRate)->accessibleDescription(), "");
}

// The state field holds at most two characters, so the third key is refused and the status line
// names the text that was kept.
TEST_F(WizardTest, AKeyATextFieldRefusesIsSaidInWords) {
    New(0);
    auto* Status = Form.findChild<QLabel*>("InputMessage");
    ASSERT_NE(Status, nullptr);
    QLineEdit* State = Form.findChild<QLineEdit*>("StateFor");
    ASSERT_NE(State, nullptr);
    State->clear();
    State->setFocus();
    TypeKeys(State, "NRW");
    EXPECT_EQ(State->text(), "NR");
    EXPECT_EQ(Status->text(), "State: at most 2 characters fit, \"NR\" is kept");
    EXPECT_FALSE(Status->isHidden());
}

TEST_F(WizardTest, AKeyTypesItsOwnMarkAndTheStatusLineSaysWhichReadingWasKept) {
    New(0);
    auto* Status = Form.findChild<QLabel*>("InputMessage");
    ASSERT_NE(Status, nullptr);
    QLineEdit* Rate = Form.NumberEdit(InputNumber::EnergyRate);
    Rate->clear();
    Rate->setFocus();
    // Typed key by key, the comma stays in the field as it is. Only the Type helper's commit reads
    // "0,15" as 0.15 and says so.
    TypeKeys(Rate, "0,15");
    EXPECT_EQ(Rate->text(), "0,15"); // no key stands for another
    Type(InputNumber::EnergyRate, "0,15");
    EXPECT_EQ(Rate->text(), "0.15");
    EXPECT_EQ(Status->text(),
              "Cost per kWh: \"0,15\" is read as 0.15 (\",\" taken as the decimal mark)");
    Type(InputNumber::EnergyRate, "0.25");
    EXPECT_TRUE(Status->isHidden());
    // Powers of ten are no way to type a number: the key is refused and said to be.
    Rate->clear();
    Rate->setFocus();
    // The key for "e" is refused, so "1e9" becomes "19", and the status line names powers of ten
    // as the reason.
    TypeKeys(Rate, "1e9");
    EXPECT_EQ(Rate->text(), "19");
    EXPECT_TRUE(Status->text().contains("powers of ten")) << Status->text().toStdString();
}

TEST_F(WizardTest, InAGermanLocaleEveryFieldReadsAndShowsTheDecimalComma) {
    // The decimal mark is a comma and the group mark is a period. The same period is read
    // differently by field: "2.500" as a price is 2500, while "93.5" as an efficiency becomes
    // 93,5. Each reading comes with a sentence; "1.234,5" is read silently as 1234,5.
    Form.UseSeparators(TLocaleSeparators{',', '.'});
    New(1);
    auto* Status = Form.findChild<QLabel*>("InputMessage");
    ASSERT_NE(Status, nullptr);
    const struct {
        int Number;
        const char* Typed;
        const char* Shown;
        const char* Said; // a part of the status line; "" when it says nothing
    } Cases[] = {
        {InputNumber::DrivePrice, "2.500", "2500",
         "\"2.500\" is read as 2500 (\".\" groups thousands here), not as 2,5"},
        {InputNumber::MotorEfficiency, "93,5", "93,5", ""},
        {InputNumber::MotorEfficiency, "93.5", "93,5", "\"93.5\" is read as 93,5"},
        {InputNumber::MotorFla, "1.234,5", "1234,5", ""},
        {InputNumber::MotorEfficiency, "120", "100,0", "120 is above the maximum 100,0"},
    };
    for (const auto& Case : Cases) {
        // Each failure is labelled with the text that was typed for it.
        SCOPED_TRACE(Case.Typed);
        Type(Case.Number, QString::fromUtf8(Case.Typed));
        EXPECT_EQ(Form.NumberEdit(Case.Number)->text(), Case.Shown);
        if (*Case.Said == '\0') {
            EXPECT_TRUE(Status->isHidden()) << Status->text().toStdString();
        } else {
            EXPECT_TRUE(Status->text().contains(QString::fromUtf8(Case.Said)))
                << Status->text().toStdString();
        }
    }
    // The economics fields take the comma as well.
    QLineEdit* Discount = Edit("EconDiscountRate");
    // The economics edits commit on editingFinished, so the signal is emitted by hand after
    // setText.
    Discount->setText("3,5");
    emit Discount->editingFinished();
    EXPECT_DOUBLE_EQ(State().Economics.Values.DiscountRatePercent, 3.5);
    EXPECT_EQ(Discount->text(), "3,5");
    // GoogleTest streams the message only when the check fails, so front() is called only when
    // Shown is not empty.
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front();
}

TEST_F(WizardTest, TheEditorSaysWhichDriveEfficiencyTheCalculationUses) {
    New(0);
    QLineEdit* Efficiency = Form.NumberEdit(InputNumber::DriveMotorEfficiency);
    auto* Note = Form.findChild<QLabel*>("DriveEfficiencyNote");
    ASSERT_NE(Note, nullptr);
    // A drive efficiency of 0.0 means the project default is used. The note and the field's
    // description both say so, and any other value hides the note.
    Efficiency->setText("0.0");
    EXPECT_EQ(Note->text(), "Project default used: 97 %");
    EXPECT_FALSE(Note->isHidden());
    EXPECT_EQ(Efficiency->accessibleDescription(), Note->text());
    Efficiency->setText("96.5");
    EXPECT_TRUE(Note->isHidden());
}

TEST_F(WizardTest, ACustomerFieldKeepsPastedTextAsTheFileCanHoldIt) {
    New(0);
    QLineEdit* Contact = Edit("ContactFor");
    // The pasted line break becomes a single space and the brackets are dropped. That one cleaned
    // text is what the field shows, what the project stores and what becomes the first line of the
    // memo block.
    Contact->setText("Mira\r\nKestrel [north]");
    const QString Kept = "Mira Kestrel north";
    EXPECT_EQ(Contact->text(), Kept);
    EXPECT_EQ(State().Info.Customer.Contact, Kept.toStdString());
    const QString Block = Form.findChild<QPlainTextEdit*>("PrepForMemo")->toPlainText();
    EXPECT_EQ(Block.split('\n').first(), Kept);

    QLineEdit* Utility = Edit("UtilityName");
    Utility->setText("City\nPower");
    EXPECT_EQ(State().Info.Utility.UtilityName, "City Power");
    EXPECT_EQ(Utility->text(), "City Power");
}

} // namespace
} // namespace dravent::test
