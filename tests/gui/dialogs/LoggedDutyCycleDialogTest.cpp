/*
 * Tests the logged duty cycle dialog against a generated trend log. One test checks that the shown
 * dialog and its OK button fit the available screen area. The other checks that changing the value
 * column, the quantity and the full value bins the log again into a new duty cycle. Both build the
 * dialog from the same ten flow points with month-first dates, and both call OpenLog before
 * reading Cycle or Source.
 */
#include "dialogs/LoggedDutyCycleDialog.h"

#include "support/PrivateFolder.h"
#include "util/AtomicFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

// Ten flow points from 100 down to 10 in steps of 10. The tests read Points[2].Duty, the bin at
// 80, which the running samples fill to 100.
constexpr std::array<int, DutyPointCount> Points{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};

/// Two days of quarter hours with a speed and a power column.
std::string WriteLog(const TPrivateFolder& Folder) {
    std::string Text = "Trend export\r\nTime;Speed [%];Power [kW]\r\n";
    // 192 quarter hours make two days of 96. q / 96 picks the day, q % 96 / 4 the hour and q % 4 *
    // 15 the minute. The first 24 quarters of each day are off, so 72 of 96 run: 18 h of 24, or
    // 6570 of 8760 hours a year.
    for (int q = 0; q < 192; ++q) {
        char Line[64];
        const bool Off = q % 96 < 24;
        // Fields are separated by semicolons, and the running power "25,5" uses a decimal comma.
        // For example, q = 100 is day 2 at 01:00 and is off, because 100 % 96 = 4 < 24.
        std::snprintf(Line, sizeof Line, "%02d.03.2026 %02d:%02d;%d;%s\r\n", 1 + q / 96, q % 96 / 4,
                      q % 4 * 15, Off ? 0 : 80, Off ? "0" : "25,5");
        Text += Line;
    }
    const std::string Path = (Folder / "ahu.csv").string();
    // A failed write fails the test through EXPECT, but the path is still returned.
    EXPECT_TRUE(WriteFileAtomically(Path, Text, nullptr));
    return Path;
}

// Run by ctest at 100 % and again at 200 % on a 1280 x 800 screen.
TEST(WindowsFit, LoggedDutyCycleDialogKeepsItsButtonsOnTheScreen) {
    const TPrivateFolder Folder;
    gui::TLoggedDutyCycleDialog Dialog(Points, TDateOrder::MonthFirst, nullptr);
    ASSERT_TRUE(Dialog.OpenLog(WriteLog(Folder)));
    Dialog.show();
    // Handles the pending show events so that frameGeometry reflects the window as placed.
    QApplication::processEvents();
    const QRect Available = Dialog.screen()->availableGeometry();
    EXPECT_TRUE(Available.contains(Dialog.frameGeometry()))
        << Dialog.frameGeometry().width() << " x " << Dialog.frameGeometry().height() << " at "
        << Dialog.frameGeometry().x() << ", " << Dialog.frameGeometry().y() << " on "
        << Available.width() << " x " << Available.height();
    QPushButton* Ok = Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Only the centre of the OK button, mapped to global coordinates, has to lie on the screen.
    EXPECT_TRUE(Available.contains(QRect(Ok->mapToGlobal(QPoint()), Ok->size()).center()));
}

TEST(LoggedDutyCycleDialog, ChangingTheColumnOrQuantityBinsAgain) {
    const TPrivateFolder Folder;
    gui::TLoggedDutyCycleDialog Dialog(Points, TDateOrder::MonthFirst, nullptr);
    ASSERT_TRUE(Dialog.OpenLog(WriteLog(Folder)));
    // Two columns of numbers: the first is taken until another is chosen.
    auto* Value = Dialog.findChild<QComboBox*>("LogValueColumn");
    // The time column is not offered; only the two numeric columns are.
    ASSERT_EQ(Value->count(), 2);
    EXPECT_EQ(Value->currentText(), "Speed [%]");
    ASSERT_TRUE(Dialog.Cycle());
    EXPECT_EQ(Dialog.Cycle()->HoursPerYear, 6570); // 18 h of 24
    EXPECT_EQ(Dialog.Cycle()->Points[2].Duty, 100);

    // Power 25.5 kW of 51 kW at full flow: (1/2)^(1/3) = 79.4 % flow.
    Value->setCurrentIndex(1);
    // Index 2 of the quantity list is the one Source later reports as "power".
    Dialog.findChild<QComboBox*>("LogQuantity")->setCurrentIndex(2);
    auto* Full = Dialog.findChild<QLineEdit*>("LogFullValue");
    Full->setText("51");
    // setText does not emit textEdited, which Qt sends only for user edits, so it is emitted here
    // to make the dialog bin again.
    emit Full->textEdited("51");
    ASSERT_TRUE(Dialog.Cycle());
    EXPECT_EQ(Dialog.Cycle()->Points[2].Duty, 100);
    const TDutyCycleSource Source = Dialog.Source();
    EXPECT_EQ(Source.Column, "Power [kW]");
    EXPECT_EQ(Source.Quantity, "power");
    // All 192 rows count as samples, the off rows included.
    EXPECT_EQ(Source.Samples, 192);

    // A full value that is no number gives no duty cycle, and says why.
    Full->setText("abc");
    emit Full->textEdited("abc");
    EXPECT_FALSE(Dialog.Cycle());
    EXPECT_FALSE(Dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isEnabled());
    EXPECT_FALSE(Dialog.findChild<QLabel*>("LogError")->isHidden());
}

} // namespace
