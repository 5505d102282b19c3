/*
 * Checks that a change made through the widgets on step two is stored once for each system in the
 * written project file, and that each system's calculation then uses it. Each case reopens the
 * example, so changes do not build up from one case to the next. It then applies one change
 * through the widgets and builds the file. Every "KEY=" value found in the file must match, and
 * there must be as many of them as there are systems. Cases with an accessor also select and
 * calculate each system and read the value back from its analysis.
 */
#include "gui/wizard/WizardFixture.h"

#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "util/ParseNumber.h"

#include <QComboBox>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <sstream>

using namespace dravent;
using namespace dravent::test;

namespace {

/// The values of every "KEY=..." line of a project file.
std::vector<std::string> ValuesOf(const std::string& File, const std::string& Key) {
    std::vector<std::string> Values;
    // getline splits on '\n' only, so the '\r' of each CRLF line is removed before matching.
    std::istringstream Lines(File);
    for (std::string Line; std::getline(Lines, Line);) {
        if (!Line.empty() && Line.back() == '\r')
            Line.pop_back();
        // The "=" right after the key keeps a longer key that merely starts the same way from
        // matching.
        if (Line.starts_with(Key + "="))
            Values.push_back(Line.substr(Key.size() + 1));
    }
    return Values;
}

double Number(const std::string& Text) {
    // An unreadable value fails the test and gives -1, so the comparison that follows fails too
    // instead of throwing.
    const std::optional<double> Value = ParsePlainNumber(Text);
    EXPECT_TRUE(Value.has_value()) << Text;
    return Value.value_or(-1);
}

} // namespace

// Each Step 2 value the user changes is the project's at once: a save writes it into every
// system item, and every system calculated afterwards computes with it.
TEST_F(WizardTest, EachStepTwoValueReachesTheFileAndEverySystem) {
    struct TCase {
        const char* What;
        std::function<void()> Change;
        const char* Key;
        double Expected;
        // When this is empty, the value is checked only in the file.
        std::function<double(const TSystemAnalysis&)> OfSystem;
    };
    // setText does not emit textEdited, which Qt sends only for user edits, so the signal is
    // emitted by hand between entering and leaving the field.
    const auto TypeRate = [this](int Number, const char* Text) {
        Form.EnterNumberEdit(Number);
        Form.NumberEdit(Number)->setText(QString::fromLatin1(Text));
        emit Form.NumberEdit(Number)->textEdited(QString::fromLatin1(Text));
        Form.ExitNumberEdit(Number);
    };
    const std::vector<TCase> Cases = {
        {"energy rate", [&] { TypeRate(InputNumber::EnergyRate, "0.25"); }, "URT", 0.25,
         [](const TSystemAnalysis& S) { return S.GetEnergyRate(); }},
        {"energy rate with four decimals", [&] { TypeRate(InputNumber::EnergyRate, "0.0875"); },
         "URT", 0.0875, [](const TSystemAnalysis& S) { return S.GetEnergyRate(); }},
        {"alternate rate", [&] { TypeRate(InputNumber::AlternateRate, "0.18"); }, "ART", 0.18,
         [](const TSystemAnalysis& S) { return S.GetAlternateRate(); }},
        {"demand charge", [&] { TypeRate(InputNumber::DemandCharge, "12.5"); }, "DCH", 12.5,
         [](const TSystemAnalysis& S) { return S.GetDemandCharge(); }},
        {"utility rebate", [&] { TypeRate(InputNumber::UtilityRebate, "900"); }, "URB", 900, {}},
        {"demand unit",
         [this] {
             auto* Unit = Form.findChild<QComboBox*>("KvaKw");
             // setCurrentIndex does not emit activated, which Qt sends only for user choices, so
             // the signal is emitted by hand.
             Unit->setCurrentIndex(1);
             emit Unit->activated(1);
         },
         "CHU", 1, [](const TSystemAnalysis& S) { return S.GetDemandUnit(); }},
        {"yearly rebate",
         [this] { Form.findChild<QRadioButton*>("Incentive02")->click(); },
         "URI",
         0,
         {}},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.What);
        Open(Example("central-plant.ODVProj"));
        Form.GoToNextStep();
        C.Change();
        Form.BuildSystemOrder();
        const std::string File = Session.Writer.BuildProjectFile();
        const std::vector<std::string> Written = ValuesOf(File, C.Key);
        // One value must be written for each system item. Fewer would mean some system did not
        // receive the change.
        ASSERT_EQ(static_cast<int>(Written.size()), State().GetSystemCount());
        for (const std::string& Text : Written)
            EXPECT_DOUBLE_EQ(Number(Text), C.Expected) << C.Key << "=" << Text;
        if (!C.OfSystem)
            continue;
        for (int n = 1; n <= State().GetSystemCount(); ++n) {
            Form.SelectSystem(n);
            Form.ShowSystemCalculation();
            // The trace names the system whose calculated value differs.
            EXPECT_NEAR(C.OfSystem(*State().Analysis.System(n)), C.Expected, 1e-6)
                << "system " << n;
        }
    }

    // The utility's name too, as the file can hold it.
    Open(Example("central-plant.ODVProj"));
    Form.GoToNextStep();
    // Selecting all before inserting replaces the whole name, as typing over it would.
    Edit("UtilityName")->selectAll();
    Edit("UtilityName")->insert("Tarn Energy");
    Form.BuildSystemOrder();
    const std::vector<std::string> Names = ValuesOf(Session.Writer.BuildProjectFile(), "UNM");
    ASSERT_EQ(static_cast<int>(Names.size()), State().GetSystemCount());
    for (const std::string& Name : Names)
        EXPECT_EQ(Name, "Tarn Energy");
}
