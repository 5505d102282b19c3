/*
 * Loads a duty cycle from a logged-data file and follows it through saving, undo, redo and a later
 * hand edit. The fixture writes a twelve-sample semicolon log into a private folder. Its Saved()
 * builds the project file with a fixed date, so two saves can be compared text for text. The test
 * replaces the log chooser and accepts the import dialog from a zero-delay timer, because clicking
 * the button opens the dialog modally. It then checks the fields, the source label, the measured
 * section in the file, a single undo step and the dropping of the source once a duty is typed.
 */
#include "gui/wizard/WizardFixture.h"
#include "wizard/DutyCycleBox.h"

#include "project/InputNumbers.h"
#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace dravent;
using namespace dravent::test;

namespace {

class WizardDutyLogTest : public WizardTest {
protected:
    std::string Saved() {
        Form.BuildSystemOrder();
        // With a fixed date, two saves made at different times compare equal.
        Session.Writer.DateText = "05/14/2024";
        return Session.Writer.BuildProjectFile();
    }
    void Trigger(const char* Name) { Form.findChild<QAction*>(Name)->trigger(); }
    /// The duty-cycle series the core tests work out by hand, as a semicolon export.
    std::string WriteLog() {
        // There are quarter-hour samples up to 02:15, then a gap to 04:00. The timestamps are day
        // first, and the source label shows them back in year-month-day form.
        const char* Times[] = {"00:00", "00:15", "00:30", "00:45", "01:00", "01:15",
                               "01:30", "01:45", "02:00", "02:15", "04:00", "04:15"};
        const char* Values[] = {"100", "95", "94", "3", "0",  "55",
                                "2",   "85", "10", "4", "72", "40"};
        std::string Text = "Zeitstempel;Pumpe P-1 Drehzahl [%]\r\n";
        for (int i = 0; i < 12; ++i)
            Text += std::string("01.03.2026 ") + Times[i] + ":00;" + Values[i] + "\r\n";
        const std::string Path = (Folder / "pumpe.csv").string();
        // A failed write is reported, but the path is still returned, and the import that follows
        // fails visibly.
        EXPECT_TRUE(WriteFileAtomically(Path, Text, nullptr));
        return Path;
    }
    TPrivateFolder Folder;
};

TEST_F(WizardDutyLogTest, ALoggedDutyCycleIsOneUndoStepAndTypingADutyDropsItsSource) {
    Open(Example("single-fan.ODVProj"));
    Form.Steps()->setCurrentIndex(2); // the system editor
    const std::string Before = Saved();
    auto* Box = Form.findChild<gui::TDutyCycleBox*>();
    ASSERT_NE(Box, nullptr);
    const std::string Log = WriteLog();
    // The chooser returns the log's path at once, so no file dialog opens.
    Box->ChooseLog = [Log] { return std::optional<std::string>(Log); };
    bool Offered = false;
    // The timer fires inside the modal dialog's event loop. It records whether OK was enabled
    // before clicking it; if no dialog is found, Offered stays false and the check after the click
    // fails.
    QTimer::singleShot(0, [&] {
        auto* Dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(Dialog, nullptr);
        QPushButton* Ok = Dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        Offered = Ok->isEnabled();
        Ok->click();
    });
    Form.findChild<QPushButton*>("FromLoggedDataButton")->click();
    ASSERT_TRUE(Offered);

    EXPECT_EQ(Form.NumberEdit(InputNumber::FirstDuty)->text(), "25");
    EXPECT_EQ(Form.NumberEdit(InputNumber::FirstDuty + 3)->text(), "13");
    EXPECT_EQ(Form.NumberEdit(InputNumber::HoursPerYear)->text(), "5840");
    auto* Source = Form.findChild<QLabel*>("DutySourceLabel");
    EXPECT_TRUE(Source->isVisible());
    EXPECT_EQ(Source->text(), "Duty cycle from logged data: pumpe.csv, 2026-03-01 00:00:00 to "
                              "2026-03-01 04:15:00, 12 samples");
    const std::string Measured = Saved();
    EXPECT_NE(Measured.find("[MEASURED DUTY CYCLE]\r\nSYSTEM=1\r\nFILE=pumpe.csv\r\n"),
              std::string::npos);

    // One undo must bring back exactly the file saved before the import, so the whole import is a
    // single undo step.
    Trigger("UndoButtonAction");
    EXPECT_EQ(Saved(), Before);
    EXPECT_FALSE(Source->isVisible());
    Trigger("RedoButtonAction");
    EXPECT_EQ(Saved(), Measured);
    EXPECT_TRUE(Source->isVisible());

    // Typing another duty makes the duty cycle the user's own: the source goes, and the
    // status line says so.
    auto TypeDuty = [&](int Point, const QString& Text) {
        // Points are counted from 1, so point 1 is FirstDuty itself.
        QLineEdit* Field = Form.NumberEdit(InputNumber::FirstDuty + Point - 1);
        Form.EnterNumberEdit(InputNumber::FirstDuty + Point - 1);
        Field->setText(Text);
        emit Field->textEdited(Text);
        Form.ExitNumberEdit(InputNumber::FirstDuty + Point - 1);
    };
    TypeDuty(1, "24");
    EXPECT_FALSE(Source->isVisible());
    const QString Told = "The duty cycle was changed by hand: it no longer comes from the "
                         "logged data of pumpe.csv.";
    EXPECT_EQ(Form.findChild<QLabel*>("InputMessage")->text(), Told);
    // The second edit leaves the status line empty, because the source was already dropped by the
    // first.
    TypeDuty(2, "26");
    EXPECT_TRUE(Form.findChild<QLabel*>("InputMessage")->text().isEmpty());
    Form.Steps()->setCurrentIndex(0); // the step change stores the system
    EXPECT_EQ(Saved().find("MEASURED DUTY CYCLE"), std::string::npos);
    // The stored duties now begin 24,26 in place of the logged 25.
    EXPECT_NE(Saved().find("DTC=24,26,0,13,13,0,12,0,0,12;"), std::string::npos);
}

} // namespace
