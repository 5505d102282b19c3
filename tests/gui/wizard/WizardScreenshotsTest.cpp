#include "WizardFixture.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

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
    ASSERT_TRUE(Out.mkpath(QStringLiteral(".")));
    auto Shot = [&](const QString& Name) {
        QApplication::processEvents();
        EXPECT_TRUE(Form.grab().save(Out.filePath(QStringLiteral("wizard-") + Name + ".png")));
    };
    for (const char* Example : {"single-fan", "central-plant"}) {
        const QString Prefix = QString::fromLatin1(Example);
        Open(::dravent::test::Example(std::string(Example) + ".ODVProj"));
        for (int Step = 1; Step <= 5; ++Step) {
            Shot(Prefix + QStringLiteral("-step%1").arg(Step));
            Form.GoToNextStep();
        }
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
        for (int Tab = 0; Tab < 6; ++Tab) {
            Form.ShowSystemGraph(Tab);
            Shot(Prefix + QStringLiteral("-graph%1").arg(Tab + 1));
        }
        Form.CloseGraphs();
    }
    New(-1);
    Session.Settings.ShowIntroduction = true;
    State().SkipIntroduction = false;
    Show();
    Shot(QStringLiteral("introduction"));
}
