/*
 * Checks how numbers are written to project files. FileNumberText gives at least the requested
 * decimals and more where the float needs them to read back unchanged, with no exponent. The
 * motor-power helpers let a power typed in kilowatts be stored as horsepower text:
 * MotorPowerFileText writes the text, MotorPowerKwFromText recovers the typed kilowatts from it
 * when it can, and MotorPowerOfText joins that with the parsed horsepower. The last test runs the
 * same path through a whole save and load.
 */
#include "fileformat/FileNumbers.h"

#include "../project/ProjectFileFixture.h"
#include "engine/EnergySystem.h"
#include "settings/MemorySettingsBackend.h"
#include "util/ParseNumber.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <limits>

using namespace dravent;
using namespace dravent::test;
namespace fs = std::filesystem;

// Each case pairs a float and its minimum decimals with the exact text expected.
TEST(FileNumbers, KeepTheFormatsDecimalsAndEveryDecimalAValueHas) {
    struct Case {
        float Value;
        int Decimals;
        const char* Text;
    };
    // Negative zero loses its sign, 123456789 is written as 123456792 (the nearest float, in
    // full), and the tiny denormal and FLT_MAX are spelled out in plain digits.
    for (const Case& C : {
             Case{25.5f, 1, "25.5"}, // as files written before hold them
             Case{0.11f, 2, "0.11"},
             Case{4200, 0, "4200"},
             Case{-0.0f, 2, "0.00"},
             Case{0.1234f, 2, "0.1234"},
             Case{0.0875f, 2, "0.0875"}, // tariffs keep their four decimals
             Case{0.2345f, 2, "0.2345"},
             Case{25.55f, 1, "25.55"},
             Case{93.65f, 1, "93.65"},
             Case{4200.75f, 0, "4200.75"},
             Case{123456789.0f, 0, "123456792"},
             Case{-2.5f, 0, "-2.5"},
             Case{1e-45f, 1, "0.000000000000000000000000000000000000000000001"},
             Case{FLT_MAX, 2, "340282346638528859811704183484516925440.00"},
         })
        EXPECT_EQ(FileNumberText(C.Value, C.Decimals), C.Text) << C.Value;
    // Infinity is written as "inf".
    EXPECT_EQ(FileNumberText(std::numeric_limits<float>::infinity(), 1), "inf");

    // Every text reads back as its single, whatever the value.
    for (float V = 1e-30f; V < 1e30f; V *= 1.37f) {
        // Steps of 1.37 from 1e-30 to 1e30 try about 440 values across the whole range.
        const std::string Text = FileNumberText(V, 2);
        EXPECT_EQ(Text.find('e'), std::string::npos) << Text;
        // value_or(0) turns a failed parse into 0, which cannot equal any of these positive
        // values, so a text that doesn't parse fails too.
        EXPECT_EQ(static_cast<float>(ParsePlainNumber(Text).value_or(0)), V) << Text;
    }
}

// A motor power typed in kW is kept as horsepower: the text gives back the very kilowatts, and
// a horsepower project keeps its horsepower.
TEST(FileNumbers, MotorPowerTypedInKilowattsReadsBackExactly) {
    const int Decimals = 1;
    // 20000 steps of 0.05 kW cover 0.05 to 1000 kW.
    for (int Step = 1; Step <= 20000; ++Step) {
        const float Kw = static_cast<float>(Step) * 0.05f;
        // The horsepower is divided in double and then rounded to float, while the kilowatts are
        // kept as typed.
        const TMotorPowerFigures Typed{static_cast<float>(static_cast<double>(Kw) / KwPerHp), Kw};
        const std::string Text = MotorPowerFileText(Typed.Hp, Typed.Kw, Decimals, true);
        // The kilowatt figure taken from the text and the parsed horsepower together must give
        // back both typed figures.
        const TMotorPowerFigures Read = MotorPowerOfText(
            ParsePlainNumber(Text).value_or(0), MotorPowerKwFromText(Text, Decimals, true));
        // ASSERT stops at the first bad step instead of reporting thousands of failures.
        ASSERT_EQ(Read, Typed) << Kw << " kW as " << Text;
    }
    // Standard ratings with two decimals.
    for (const float Kw : {0.37f, 0.55f, 0.75f, 1.1f, 2.2f}) {
        // Only the kilowatts are compared here.
        const TMotorPowerFigures Typed{static_cast<float>(static_cast<double>(Kw) / KwPerHp), Kw};
        const std::string Text = MotorPowerFileText(Typed.Hp, Typed.Kw, Decimals, true);
        EXPECT_EQ(MotorPowerOfText(ParsePlainNumber(Text).value_or(0),
                                   MotorPowerKwFromText(Text, Decimals, true))
                      .Kw,
                  Kw)
            << Text;
    }
    // This horsepower text gives no kilowatt figure, as the next lines check, so such a file is
    // read by its horsepower alone.
    EXPECT_EQ(MotorPowerFileText(40.2f, 29.9892f, Decimals, true), "40.2"); // a file of before
    // With the last argument false the text keeps both decimals of the horsepower.
    EXPECT_EQ(MotorPowerFileText(25.55f, 19.0603f, Decimals, false), "25.55");
    EXPECT_FALSE(MotorPowerKwFromText("40.2", Decimals, true));
    EXPECT_FALSE(MotorPowerKwFromText("40.21", Decimals, false));
}

// Through the program: systems given in kW save and read back with the same power and results.
TEST(FileNumbers, KilowattProjectSavesWithoutChangingAResult) {
    TMemorySettingsBackend Backend;
    TProgram Maker(Backend);
    BuildPlantExample(Maker.State);
    // BuildPlantExample sets the project to kilowatts, which the kilowatt setter below relies on.
    ASSERT_TRUE(Maker.State.Analysis.GetPowerInKw());
    // Five typed values handed out by system number, repeating after five.
    const float Typed[] = {30.0f, 1.9f, 7.5f, 355.55f, 0.37f};
    const int Count = Maker.State.GetSystemCount();
    for (int n = 1; n <= Count; ++n)
        Maker.State.Analysis.System(n)->SetMotorPowerKw(Typed[(n - 1) % 5]);
    // The date is fixed so the built text can match what the reloaded program writes.
    Maker.Writer.DateText = ExampleDate;
    const std::string Saved = Maker.Writer.BuildProjectFile();
    const fs::path Path = fs::temp_directory_path() / "dravent-kw-save.ODVProj";
    // The file goes to the temporary folder and is removed once loaded.
    ASSERT_TRUE(Maker.Writer.SaveProjectFile(Path.string()));

    TMemorySettingsBackend Other;
    TProgram User(Other);
    ASSERT_TRUE(User.Load(Path.string()));
    fs::remove(Path);
    ASSERT_EQ(User.State.GetSystemCount(), Count);
    for (int n = 1; n <= Count; ++n) { // the file holds the systems in tree order
        // After loading, system n is the one that stood at place n of the old tree order, so the
        // typed value is looked up by the old number.
        const int Number = Maker.State.SystemOrder[static_cast<std::size_t>(n - 1)];
        TSystemAnalysis* Before = Maker.State.Analysis.System(Number);
        TSystemAnalysis* After = User.State.Analysis.System(n);
        EXPECT_EQ(After->GetMotorPowerKw(), Typed[(Number - 1) % 5]) << n;
        EXPECT_EQ(After->GetMotorPowerHp(), Before->GetMotorPowerHp()) << n;
        // Equal motor power must give exactly equal results, not merely close ones.
        EXPECT_EQ(After->GetAnnualSavings(1), Before->GetAnnualSavings(1)) << n;
    }
    // The reloaded program writes the same file text.
    EXPECT_EQ(User.Written(), Saved);
}
