/*
 * Checks services the main window gets from outside: help pages looked up under its base folder
 * and opened through the launcher, the calculator started through the launcher, and the
 * application's handling of exceptions thrown in event handlers. The fixture's fake launcher
 * records opened URLs and started commands instead of running them.
 */
#include "gui/mainwindow/MainWindowFixture.h"
#include "mainwindow/DraventApplication.h"
#include "platform/HelpPages.h"

#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace dravent;
using namespace dravent::test;

TEST(ShellServices, HelpOpensTheTopicPageOrSaysWhatIsMissing) {
    MainWindowFixture F;
    F.Form->GetHelp("Step_1"); // the fixture's folder has no help pages yet
    ASSERT_EQ(F.Messages.Shown.size(), 1u);
    EXPECT_EQ(F.Messages.Shown[0].rfind("warning: The help page \"Step_1\" was not found", 0), 0u);

    QDir(F.Dir.path()).mkdir("help");
    QFile Page(F.Dir.filePath("help/Step_1.html"));
    ASSERT_TRUE(Page.open(QIODevice::WriteOnly));
    Page.write("<html></html>");
    Page.close();
    // A second window is built over G's fakes but given F's folder, which now holds a help page.
    MainWindowFixture G;
    gui::TMainWindow Form({*G.Session, G.Messages, G.Dialogs, G.Launcher, nullptr, G.Wizard.get(),
                           &G.Type, F.Dir.path()});
    Form.GetHelp("Step_1");
    // So only one URL is opened, and G shows a single message.
    Form.GetHelp("../Step_1"); // never outside the help folder
    ASSERT_EQ(G.Launcher.Opened.size(), 1);
    EXPECT_EQ(G.Launcher.Opened[0], QUrl::fromLocalFile(F.Dir.filePath("help/Step_1.html")));
    EXPECT_EQ(G.Messages.Shown.size(), 1u);
}

TEST(ShellServices, EveryTopicTheProgramAsksForHasAPage) {
    const gui::THelpPages Pages(QStringLiteral(DRAVENT_SOURCE "/"));
    for (const char* Topic : {"HLP_CONTENTS", "Project_Information", "NEW_PROJECT", "FORMULAS",
                              "Step_1", "Step_2", "Step_3", "Step_4", "Step_5", "contents"})
        EXPECT_FALSE(Pages.PageOf(Topic).isEmpty()) << Topic;
}

TEST(ShellServices, CalculatorStartsTheFirstOneInstalledOrIsDisabled) {
    MainWindowFixture F;
    // With no calculator installed, the toolbar action is disabled.
    EXPECT_FALSE(F.Form->findChild<QAction*>("BtnCalc")->isEnabled());
    F.Launcher.Installed = {"xcalc", "galculator"};
    F.Form->OpenCalculator();
    ASSERT_EQ(F.Launcher.Started.size(), 1);
    // Both are listed as installed, yet the second one starts: the choice follows the window's own
    // order, not the order of Installed.
    EXPECT_EQ(F.Launcher.Started[0], QStringList{"/usr/bin/galculator"});
}

TEST(ShellServices, AnErrorInAnEventHandlerIsShownAndTheProgramGoesOn) {
    // The test program runs under TDraventApplication, whose ShowError hook is replaced here to
    // capture the text.
    auto* App = qobject_cast<gui::TDraventApplication*>(QCoreApplication::instance());
    ASSERT_NE(App, nullptr);
    std::string Shown;
    App->ShowError = [&](const std::string& Text) { Shown = Text; };
    QTimer Boom;
    // An exception thrown from a slot reaches the application, which shows it prefixed with
    // Exception Error: and keeps the event loop running.
    QObject::connect(&Boom, &QTimer::timeout, [] { throw std::runtime_error("disk on fire"); });
    Boom.setSingleShot(true);
    Boom.start(0);
    WaitUntil([&] { return !Shown.empty(); }, 2000);
    EXPECT_EQ(Shown, "Exception Error: disk on fire");
}
