/*
 * Tests the small dialogs around the main window. It checks that their controls carry
 * screen-reader names, and that the new-project dialog returns a single-system choice, a
 * multi-system choice or nothing. It also checks that a link opens its address only when one is
 * set, and that the first-run update question defaults to no and names the related menu item. Most
 * tests build on MainWindowFixture for the main form, its state and its launcher.
 */
#include "dialogs/AboutBox.h"
#include "dialogs/AutoUpdateSelection.h"
#include "dialogs/Link.h"
#include "dialogs/NewProjectDialog.h"
#include "dialogs/ProjectSummaryDialog.h"
#include "gui/Accessibility.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "report/ProjectSummary.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

TEST(SmallDialogs, EveryControlIsNamedForScreenReaders) {
    MainWindowFixture F;
    gui::TNewProjectDialog AppSel(*F.Form);
    gui::TAboutBox About("https://example.org", F.Launcher);
    gui::TAutoUpdateSelection Updates;
    gui::TProjectSummaryDialog Info(TProjectSummary::Of(F.State(), {}), *F.Form);
    for (QWidget* W :
         std::initializer_list<QWidget*>{&AppSel, &About, &Updates, &Info, F.Form.get()})
        EXPECT_EQ(UnnamedControls(W), std::vector<std::string>()) << W->objectName().toStdString();
}

TEST(SmallDialogs, ProjectTypeDialogStartsEitherKindOrNothing) {
    MainWindowFixture F;
    gui::TNewProjectDialog D(*F.Form);
    D.findChild<QComboBox*>("SystemSelect")->setCurrentIndex(2);
    // Index 2 of the system list gives a single-system project, type 0, of application 2.
    EXPECT_TRUE(D.SetUpSingleSystemProject());
    EXPECT_EQ(D.ProjectType, 0);
    EXPECT_EQ(D.NewApplicationType, 2);
    D.findChild<QComboBox*>("SystemSelect")->setCurrentIndex(-1);
    // With no item chosen, the single-system setup fails.
    EXPECT_FALSE(D.SetUpSingleSystemProject());
    D.SetUpMultiSystemProject();
    // The multi-system setup gives type 1 with application -1.
    EXPECT_EQ(D.ProjectType, 1);
    EXPECT_EQ(D.NewApplicationType, -1);

    // Cancel (as Escape does) starts nothing; the list shows "Fan" whenever the dialog opens.
    QTimer::singleShot(0, &D, [&] {
        EXPECT_EQ(D.findChild<QComboBox*>("SystemSelect")->currentText(), "Fan");
        D.findChild<QPushButton*>("ESCCANCEL")->click();
    });
    int Type = -7, Application = -7;
    EXPECT_FALSE(D.AskProjectType(Type, Application));
    // A cancelled ask leaves Type at its -7.
    EXPECT_EQ(Type, -7);
    // BitBtn1 accepts the list as it opens, giving type 0 and application 0.
    QTimer::singleShot(0, &D, [&] { D.findChild<QPushButton*>("BitBtn1")->click(); });
    EXPECT_TRUE(D.AskProjectType(Type, Application));
    EXPECT_EQ(Type, 0);
    EXPECT_EQ(Application, 0);
}

TEST(SmallDialogs, LinkOpensItsAddressOrActsAsALabel) {
    FakeLauncher Launcher;
    gui::TLink WithUrl("Site");
    WithUrl.SetURL("https://example.org/x", &Launcher);
    int Clicks = 0;
    QObject::connect(&WithUrl, &gui::TLink::clicked, [&] { ++Clicks; });
    WithUrl.Click();
    gui::TLink Plain("Use Proxy Server");
    QObject::connect(&Plain, &gui::TLink::clicked, [&] { ++Clicks; });
    Plain.Click();
    EXPECT_EQ(Launcher.Opened, QList<QUrl>{QUrl("https://example.org/x")});
    // Only the link with an address was opened through the launcher, and only one clicked signal
    // was counted.
    EXPECT_EQ(Clicks, 1);
}

TEST(SmallDialogs, FirstRunQuestionDefaultsToNo) {
    gui::TAutoUpdateSelection D;
    // No answer is chosen at first, so the result is no until R1 is checked.
    EXPECT_FALSE(D.AutoUpdateChosen());
    D.findChild<QRadioButton*>("R1")->setChecked(true);
    EXPECT_TRUE(D.AutoUpdateChosen());
}

TEST(SmallDialogs, FirstRunTextNamesTheMenuItemAndWhyItIsDisabled) {
    MainWindowFixture F; // no update address is set
    auto* Item = F.Form->findChild<QAction*>("dxBarButton3");
    ASSERT_NE(Item, nullptr);
    // The '&' accelerator mark is removed so the text can be matched inside the dialog's labels.
    const QString MenuText = Item->text().remove('&');
    gui::TAutoUpdateSelection D;
    EXPECT_TRUE(D.findChild<QLabel*>("Label3")->text().contains('"' + MenuText + '"'));
    auto* Note = D.findChild<QLabel*>("NoUpdateAddressNote");
    D.SetUpdateAddressSet(false);
    // The note shows only while no update address is set.
    EXPECT_TRUE(Note->isVisibleTo(&D));
    EXPECT_TRUE(Note->text().contains('"' + MenuText + "\" is disabled"));
    D.SetUpdateAddressSet(true);
    EXPECT_FALSE(Note->isVisibleTo(&D));
}
