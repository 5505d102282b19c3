/*
 * Opens each window and dialog built over one main-window fixture and checks, page by page, that
 * no two shown controls claim the same Alt key. The example project is opened before the report
 * builder is made, so the report preview has a project to show.
 */
#include "dialogs/AboutBox.h"
#include "dialogs/AutoUpdateSelection.h"
#include "dialogs/CompanyLogoDialog.h"
#include "dialogs/NewProjectDialog.h"
#include "dialogs/ProgramSetupDialog.h"
#include "dialogs/ProjectInfo.h"
#include "dialogs/ProxyForm.h"
#include "formulas/FormulasDialog.h"
#include "gui/Mnemonics.h"
#include "gui/formulas/RecordingShell.h"
#include "gui/mainwindow/MainWindowFixture.h"
#include "report/ProjectSummary.h"
#include "report/ReportBuilder.h"
#include "report/ReportPreview.h"
#include "settings/MemorySecretStore.h"

#include <QTabWidget>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::test;

namespace {

/// Every page of a paged window: its Alt keys are unique among what is shown with the page.
void ExpectUniqueOnEveryPage(QWidget& Window, const std::string& Name) {
    // Showing is needed because DuplicateMnemonics counts only controls visible to the window.
    Window.show();
    auto* Pages = Window.findChild<QTabWidget*>();
    // Only the first tab widget found is paged through; a window without one is checked once.
    const int Count = Pages ? Pages->count() : 1;
    for (int Page = 0; Page < Count; ++Page) {
        if (Pages)
            Pages->setCurrentIndex(Page);
        EXPECT_EQ(DuplicateMnemonics(&Window), std::vector<std::string>())
            << Name << " page " << Page;
    }
    Window.hide();
}

} // namespace

TEST(DialogKeys, NoTwoShownControlsShareAnAltKey) {
    MainWindowFixture F;
    TMemorySecretStore Secrets;
    // The proxy and logo dialogs checked below are reached through this setup dialog.
    gui::TProgramSetupDialog Setup(*F.Session, F.Messages, &Secrets, F.Dialogs);
    RecordingShell Shell;
    gui::TEnglishFormulasDialog English(F.Messages, Shell);
    gui::TMetricFormulasDialog Metric(F.Messages, Shell);
    gui::TNewProjectDialog NewProject(*F.Form);
    gui::TAboutBox About("https://example.org", F.Launcher);
    gui::TAutoUpdateSelection Updates;
    // The project information dialog gets a summary of the state as it stands before the example
    // is opened.
    gui::TProjectInfo Info(TProjectSummary::Of(F.State(), F.Wizard->Values(), {}), *F.Form);
    ASSERT_TRUE(F.Session->Open(DRAVENT_EXAMPLES "/central-plant.ODVProj"));
    gui::TReportSources Sources;
    // Settings and wizard are taken from the session after the example is opened.
    Sources.Settings = F.Session->Settings;
    Sources.Wizard = F.Session->Wizard();
    gui::TReportBuilder Builder(F.State(), Sources);
    gui::TReportPreview Preview(Builder);
    const std::vector<std::pair<QWidget*, std::string>> Windows = {
        {F.Form.get(), "main window"},          {&Setup, "program setup"},
        {&Setup.ProxyForm(), "proxy"},          {&Setup.LogoDialog(), "company logo"},
        {&English, "formulas (English units)"}, {&Metric, "formulas (metric units)"},
        {&NewProject, "new project"},           {&About, "about"},
        {&Updates, "automatic updates"},        {&Info, "project information"},
        {&Preview, "report preview"},
    };
    for (const auto& [Window, Name] : Windows)
        ExpectUniqueOnEveryPage(*Window, Name);
}
