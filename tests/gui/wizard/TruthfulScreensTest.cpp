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
    for (const QChar C : Text) {
        const int Key = C == u','   ? int(Qt::Key_Comma)
                        : C == u'.' ? int(Qt::Key_Period)
                                    : C.unicode();
        QKeyEvent Press(QEvent::KeyPress, Key, Qt::NoModifier, QString(C));
        QApplication::sendEvent(Field, &Press);
    }
}

TEST_F(WizardTest, ANewProjectShowsNothingOfTheProjectClosedBefore) {
    Open(Example("single-fan.ODVProj"));
    Form.ShowSystemResults(1, 3);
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
    EXPECT_EQ(Form.NumberEdit(InputNumber::MotorPower)->text().toStdString(),
              C.FormatValue(InputNumber::MotorPower, C.GetDefault(InputNumber::MotorPower)));
    EXPECT_NE(Form.NumberEdit(InputNumber::MotorPower)->text(), OldPower);
    EXPECT_EQ(Form.findChild<QLabel*>("Present_Kw")->text(), "N/A");
    // The graphs hold nothing, and every results and graph page says why.
    for (const char* Chart : {"PowerChart1", "PaybackChart1", "PaybackChart2"})
        EXPECT_EQ(Form.findChild<QWidget*>(Chart)->accessibleName(), "") << Chart;
    const QList<QLabel*> Notes = Form.findChildren<QLabel*>("NoSystemNote");
    ASSERT_GE(Notes.size(), 3);
    for (QLabel* Note : Notes) {
        EXPECT_EQ(Note->text(), gui::NoSystemText);
        EXPECT_FALSE(Note->isHidden());
    }
}

TEST_F(WizardTest, TheDutyCycleTotalFollowsEveryKeystroke) {
    Open(Example("single-fan.ODVProj"));
    QLineEdit* Time = Form.NumberEdit(InputNumber::FirstDuty);
    auto* Total = Form.findChild<QLabel*>("TotalDutyCycle");
    const QString Before = Time->text();
    for (const auto& [Text, Shown, Red] :
         {std::tuple{QString::number(Before.toInt() + 4), "104%", true},
          std::tuple{Before, "100%", false}, std::tuple{QString("0"), "", true}}) {
        Time->setText(Text); // no focus change
        if (*Shown != '\0') {
            EXPECT_EQ(Total->text(), Shown);
        }
        EXPECT_EQ(Total->styleSheet().contains("255, 0, 0"), Red) << Text.toStdString();
    }
}

TEST_F(WizardTest, AClampIsSaidBesideTheFieldAndInTheStatusLine) {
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

TEST_F(WizardTest, EitherSeparatorKeyTypesTheDecimalMark) {
    New(0);
    QLineEdit* Rate = Form.NumberEdit(InputNumber::EnergyRate);
    Rate->clear();
    Rate->setFocus();
    TypeKeys(Rate, "0,15");
    EXPECT_EQ(Rate->text(), "0.15");
    Rate->clear();
    TypeKeys(Rate, "0.25");
    EXPECT_EQ(Rate->text(), "0.25");
}

TEST_F(WizardTest, TheEditorSaysWhichDriveEfficiencyTheCalculationUses) {
    New(0);
    QLineEdit* Efficiency = Form.NumberEdit(InputNumber::DriveMotorEfficiency);
    auto* Note = Form.findChild<QLabel*>("DriveEfficiencyNote");
    ASSERT_NE(Note, nullptr);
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
