/*
 * Checks the numbered input parameters of `TParameterCatalogue`: formatting with each input's own
 * decimals, defaults and maxima, binding edits by name through `FakeForms`, reading typed values,
 * definition error texts and rounding.
 */
#include "project/ParameterCatalogue.h"

#include "core/FakeForms.h"

#include <gtest/gtest.h>

#include <map>

using namespace dravent;
using test::FakeEdit;
using test::FakeForms;

TEST(ParameterCatalogue, FormatsWithTheInputsDecimals) {
    TParameterCatalogue C;
    struct Case {
        int N;
        double Value;
        const char* Text;
    };
    // A float `0.705f` still prints "0.705" at three decimals, and -0.001 at two decimals prints
    // "0.00" with no minus sign.
    for (const Case& K : {Case{4, 0.1, "0.10"}, Case{12, 3000, "3000"}, Case{42, 1, "1.0000"},
                          Case{39, 0.705f, "0.705"}, Case{8, 20, "20.0"}, Case{93, 95.5, "95.5"},
                          Case{6, -0.001, "0.00"}})
        EXPECT_EQ(C.FormatValue(K.N, K.Value), K.Text) << K.N;
    EXPECT_EQ(C.GetDefaultText(47), "0.1767");
    EXPECT_EQ(C.GetDefaultText(11), "97.0");
    EXPECT_EQ(C.GetMaximum(15), 100.0f);
    EXPECT_EQ(C.GetMaximum(93), 100.0f); // a percentage, so a written DME reads back
}

TEST(ParameterCatalogue, RegistrationBindsEditsByName) {
    TParameterCatalogue C;
    FakeForms Forms;
    std::string Error;
    // Input 10 is bound to the edit `A110` and input 20 to `A120`, as the checks below show.
    ASSERT_TRUE(C.RegisterAll(&Forms, Error)) << Error;
    EXPECT_EQ(Forms.Edits.size(), 93u);
    EXPECT_TRUE(Forms.Edits.count("A108"));
    EXPECT_TRUE(Forms.Edits.count("VfdE100"));
    EXPECT_TRUE(Forms.Edits.count("IvE10"));
    EXPECT_TRUE(Forms.Edits.count("CfpLbs3"));

    C.ShowCurrentValue(10);
    EXPECT_EQ(Forms.Edits["A110"].Text, "95.0");
    Forms.Edits["A110"].Text = " 88.5 ";
    // Surrounding spaces are trimmed; a comma as decimal mark is rejected and the given fallback
    // comes back instead. The integer reader does the same with 7.
    EXPECT_DOUBLE_EQ(C.ReadEditReal(10, -1), 88.5);
    Forms.Edits["A110"].Text = "88,5";
    EXPECT_DOUBLE_EQ(C.ReadEditReal(10, -1), -1);
    EXPECT_EQ(C.ReadEditInteger(10, 7), 7);
    C.ShowApplicationDefault(20, 2);
    EXPECT_EQ(Forms.Edits["A120"].Text, "24");

    // `FakeForms` then lacks that edit, so a fresh catalogue's registration fails and names input
    // 39 in its error.
    Forms.Missing = "CfpLbs1";
    TParameterCatalogue D;
    EXPECT_FALSE(D.RegisterAll(&Forms, Error));
    EXPECT_EQ(Error, "Default.DefineInput(): FindComponent() Failed; Num = 39");
}

TEST(ParameterCatalogue, RegistrationErrors) {
    TParameterCatalogue C;
    std::string Error;
    EXPECT_FALSE(C.DefineInput(8, 0, "", 8, 6000, nullptr, Error));
    EXPECT_EQ(Error, "Default.NewPrm(): Invalid Parameter; Num = 8");
    EXPECT_FALSE(C.DefineFlowInputs(4, 16, nullptr, Error));
    EXPECT_EQ(Error, "Default.DefineFlowInputs(): Invalid Parameter");
    EXPECT_FALSE(C.DefineFlowInputs(1, 17, nullptr, Error));
    EXPECT_EQ(Error, "Default.DefineFlowInputs(): Invalid FirstIndex");
    EXPECT_FALSE(C.DefineEfficiencyInputs(3, "X%d", 100, -10, nullptr, Error));
    EXPECT_EQ(Error, "Default.DefineEfficiencyInputs(): Invalid EfficiencyType");
    EXPECT_FALSE(C.DefineEfficiencyInputs(4, "", 100, -10, nullptr, Error));
    EXPECT_EQ(Error, "Default.DefineEfficiencyInputs(): Invalid Parameter");
}

TEST(ParameterCatalogue, RoundedValueUsesTiesToEven) {
    TParameterCatalogue C;
    // Halfway values round to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    C.SetValue(7, 2.5f);
    EXPECT_EQ(C.GetValueRounded(7), 2);
    C.SetValue(7, 3.5f);
    EXPECT_EQ(C.GetValueRounded(7), 4);
}
