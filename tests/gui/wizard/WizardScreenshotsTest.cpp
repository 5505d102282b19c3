/*
 * Writes PNG pictures of the wizard for a person to inspect, and skips itself unless
 * DRAVENT_SCREENSHOTS names a folder. For each example it pictures each of the five steps and
 * seven system-graph tabs. For the multi-system example it adds the system view, the editor, the
 * calculation and the project graph. It then pictures economics panels of the central-plant
 * example and a sensitivity dialog built from the evaluated project economics, and ends with the
 * introduction of a new multi-system project. Each picture is taken after processEvents, so
 * pending layout and painting are done before the grab.
 */
#include "WizardFixture.h"

#include "wizard/SensitivityDialog.h"

#include "engine/ProjectEconomics.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTabWidget>

#include <cstdlib>

using namespace dravent;
using namespace dravent::test;

// Pictures of every wizard step of both examples and of every graph page, for a person to
// look at; written only when DRAVENT_SCREENSHOTS names a folder (scripts/screenshots.sh).
TEST_F(WizardTest, Screenshots) {
    const char* Folder = std::getenv("DRAVENT_SCREENSHOTS");
    if (Folder == nullptr || *Folder == '\0')
        GTEST_SKIP() << "DRAVENT_SCREENSHOTS is not set";
    QDir Out(QString::fromLocal8Bit(Folder));
    // mkpath(".") creates the folder and any missing parents, and the test stops if it cannot.
    ASSERT_TRUE(Out.mkpath(QStringLiteral(".")));
    auto Shot = [&](const QString& Name) {
        QApplication::processEvents();
        EXPECT_TRUE(Form.grab().save(Out.filePath(QStringLiteral("wizard-") + Name + ".png")));
    };
    for (const char* Example : {"single-fan", "central-plant"}) {
        const QString Prefix = QString::fromLatin1(Example);
        // The loop variable Example hides the helper function, so the helper is named with its
        // full namespace.
        Open(::dravent::test::Example(std::string(Example) + ".ODVProj"));
        for (int Step = 1; Step <= 5; ++Step) {
            Shot(Prefix + QStringLiteral("-step%1").arg(Step));
            Form.GoToNextStep();
        }
        // Only ProjectType 1, the multi-system layout, has a systems tree; system 2 is selected in
        // it.
        if (State().ProjectType == 1) {
            Form.Steps()->setCurrentIndex(2);
            Form.SelectSystem(2);
            Shot(Prefix + QStringLiteral("-step3-system"));
            Form.EditSelectedSystem(true);
            Shot(Prefix + QStringLiteral("-step3-editor"));
            Form.CancelSystemEdit();
            Form.ShowSystemCalculation();
            Shot(Prefix + QStringLiteral("-step4-calculation"));
            Form.ShowProjectGraph();
            Shot(Prefix + QStringLiteral("-graph-project"));
            Form.CloseGraphs();
        }
        // Tabs 0 to 6 are saved as graph1 to graph7.
        for (int Tab = 0; Tab < 7; ++Tab) {
            Form.ShowSystemGraph(Tab);
            Shot(Prefix + QStringLiteral("-graph%1").arg(Tab + 1));
        }
        Form.CloseGraphs();
    }
    // The economics: Step 2's inputs, Step 4's groups (shown whole, as a reader scrolls to
    // them), the project's cash flow graph and the sensitivity view.
    Open(::dravent::test::Example("central-plant.ODVProj"));
    State().Analysis.SetSavingsModel(1);
    Form.GoToNextStep();
    Shot(QStringLiteral("economics-step2"));
    // Part grabs one named widget whole instead of the window, so a panel below the visible area
    // still appears in full. A missing widget fails with its name.
    const auto Part = [&](const char* Widget, const QString& Name) {
        QApplication::processEvents();
        QWidget* W = Form.findChild<QWidget*>(QLatin1String(Widget));
        ASSERT_NE(W, nullptr) << Widget;
        EXPECT_TRUE(W->grab().save(Out.filePath(QStringLiteral("wizard-") + Name + ".png")));
    };
    Part("pnlStp2_Economics", QStringLiteral("economics-step2-group"));
    Form.GoToNextStep();
    Form.GoToNextStep();
    Part("pnlStp4_Over_Econ", QStringLiteral("economics-step4-project"));
    Form.SelectSystem(2);
    Form.ShowSystemCalculation();
    Part("pnlStp4_SystCalc_Econ", QStringLiteral("economics-step4-system"));
    Form.ShowProjectGraph();
    // The second tab of the project graph control is shown before the picture.
    Form.findChild<QTabWidget*>("GraphControl2")->setCurrentIndex(1);
    Shot(QStringLiteral("economics-graph-project"));
    Form.CloseGraphs();
    {
        gui::TSensitivityDialog Sensitivity(
            EvaluateProjectEconomics(State().Analysis, State().Economics.Values, true)
                .ProjectSensitivity,
            "Project: Central Plant", "$", TLocaleSeparators{}, &Form);
        Sensitivity.show();
        QApplication::processEvents();
        EXPECT_TRUE(Sensitivity.grab().save(Out.filePath("wizard-economics-sensitivity.png")));
    }

    // New turns the introduction setting off, so it is switched back on and SkipIntroduction
    // cleared, and the form is shown again to picture the introduction.
    New(-1);
    Session.Settings.ShowIntroduction = true;
    Screen().SkipIntroduction = false;
    Show();
    Shot(QStringLiteral("introduction"));
}
