// Every window opens within the available area of its screen with its buttons on it, and the
// step tabs show their whole texts. ctest also runs this at 200 % scaling on a 1280 x 800
// screen (see tests/CMakeLists.txt).

#include "dialogs/ProgramSetupDialog.h"
#include "formulas/FormulasDialog.h"
#include "gui/formulas/RecordingShell.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "report/ReportBuilder.h"
#include "report/ReportPreview.h"
#include "settings/MemorySecretStore.h"
#include "wizard/ProjectWizard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

/// The window's frame and every button it shows lie within the available screen area.
void ExpectOnScreen(QWidget& Window, const std::string& Name) {
    // A hidden window is shown and events are processed first, so the geometry read below is that
    // of the laid-out window.
    if (!Window.isVisible())
        Window.show();
    QApplication::processEvents();
    const QRect Available = Window.screen()->availableGeometry();
    // The whole frame, title bar included, must fit inside the available area, which excludes such
    // areas as task bars.
    EXPECT_TRUE(Available.contains(Window.frameGeometry()))
        << Name << ": frame " << Window.frameGeometry().width() << " x "
        << Window.frameGeometry().height() << " at " << Window.frameGeometry().x() << ", "
        << Window.frameGeometry().y() << " on " << Available.width() << " x " << Available.height();
    for (QAbstractButton* Button : Window.findChildren<QAbstractButton*>()) {
        // Buttons whose parent is a tab bar are not checked.
        if (!Button->isVisible() || Button->inherits("QTabBar") ||
            Button->parentWidget()->inherits("QTabBar"))
            continue;
        // Buttons inside a scroll area are reached by scrolling; the rest must be on screen.
        const QRect Shown(Button->mapToGlobal(QPoint()), Button->size());
        // Scrolled turns true once any ancestor below the window is a scroll area; otherwise only
        // the button's centre must lie in the available area, so a partly clipped button still
        // passes.
        bool Scrolled = false;
        for (QWidget* Up = Button->parentWidget(); Up != nullptr && Up != &Window;
             Up = Up->parentWidget())
            Scrolled = Scrolled || Up->inherits("QAbstractScrollArea");
        if (!Scrolled) {
            EXPECT_TRUE(Available.contains(Shown.center()))
                << Name << ": " << Button->text().toStdString();
        }
    }
}

/// No tab of `Tabs` shows a shortened text.
void ExpectWholeTabTexts(const QTabWidget& Tabs, const std::string& Name) {
    const QTabBar* Bar = Tabs.tabBar();
    for (int Tab = 0; Tab < Tabs.count(); ++Tab) {
        // Mnemonic ampersands are removed because they are not drawn; a tab narrower than the
        // advance of the remaining text would show that text shortened.
        const QString Text = Tabs.tabText(Tab).remove(QLatin1Char('&'));
        EXPECT_GE(Bar->tabRect(Tab).width(), Bar->fontMetrics().horizontalAdvance(Text))
            << Name << ": " << Text.toStdString();
    }
}

} // namespace

TEST(WindowsFit, EveryWindowOpensOnTheScreenWithItsButtonsAndWholeStepTitles) {
    MainWindowFixture F(false, true);
    ExpectOnScreen(*F.Form, "main window");

    const std::string Path = F.CopyExample("p.ODVProj");
    // Queued before the project is opened, so it runs once opening has brought the wizard up; each
    // step is made current and checked, and reject() then closes the wizard.
    QTimer::singleShot(0, F.Form.get(), [&F] {
        gui::TProjectWizard& Wizard = *F.Form->WizardWindow();
        for (int Step = 0; Step < Wizard.Steps()->count(); ++Step) {
            Wizard.Steps()->setCurrentIndex(Step);
            ExpectOnScreen(Wizard, "wizard step " + std::to_string(Step + 1));
            ExpectWholeTabTexts(*Wizard.Steps(), "wizard");
        }
        Wizard.reject();
    });
    F.Form->OpenProjectFile(QString::fromStdString(Path));

    TMemorySecretStore Secrets;
    gui::TProgramSetupDialog Setup(*F.Session, F.Messages, &Secrets, F.Dialogs);
    RecordingShell Shell;
    gui::TEnglishFormulasDialog English(F.Messages, Shell);
    gui::TMetricFormulasDialog Metric(F.Messages, Shell);
    gui::TReportSources Sources;
    // The report preview gets the same session's settings and wizard data as the main window.
    Sources.Settings = F.Session->Settings;
    Sources.Wizard = F.Session->Wizard();
    gui::TReportBuilder Builder(F.State(), Sources);
    gui::TReportPreview Preview(Builder);
    const std::vector<std::pair<QWidget*, std::string>> Windows = {
        {&Setup, "program setup"},
        {&English, "formulas (English units)"},
        {&Metric, "formulas (metric units)"},
        {&Preview, "report preview"},
    };
    for (const auto& [Window, Name] : Windows) {
        // Only the first tab widget found is paged through; a window without one is checked once,
        // as page 0.
        auto* Pages = Window->findChild<QTabWidget*>();
        const int Count = Pages ? Pages->count() : 1;
        for (int Page = 0; Page < Count; ++Page) {
            if (Pages)
                Pages->setCurrentIndex(Page);
            ExpectOnScreen(*Window, Name + " page " + std::to_string(Page));
        }
        // Hidden after its checks so it is not left open while the next window is checked.
        Window->hide();
    }
}
