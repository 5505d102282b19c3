/*
 * Tests the check applied to typed economics values and how those values are written into
 * TEconomicsInputs and shown back as text. The first test runs a table of field, typed text and
 * expected outcome through CheckEconomicsField. The second writes every field with
 * SetEconomicsField and reads each back with EconomicsFieldText.
 */
#include "editor/EconomicsInputCheck.h"

#include <gtest/gtest.h>

using namespace dravent;

TEST(EconomicsInputCheck, TakesValuesInRangeAndReplacesOthersWithTheNearestAccepted) {
    using F = TEconomicsField;
    // Each case gives a field and typed text, whether it is accepted, the value that results and a
    // part of the message expected. Rejected text yields the nearest accepted value: "0" becomes
    // 1, "41" becomes 40 and "12.4" becomes the whole number 12.
    const struct {
        F Field;
        const char* Text;
        bool Ok;
        double Value;
        const char* MessagePart;
    } Cases[] = {
        {F::StudyPeriod, " 20 ", true, 20, ""},
        {F::StudyPeriod, "0", false, 1,
         "0 is out of range. Study period is a whole number of "
         "years from 1 to 40. 1 is used."},
        {F::StudyPeriod, "41", false, 40, "from 1 to 40"},
        {F::StudyPeriod, "12.4", false, 12, "12.4 is not a whole number"},
        {F::IncentiveYears, "0", true, 0, ""},
        {F::DiscountRate, "4.5", true, 4.5, ""},
        {F::DiscountRate, "20.01", false, 20, "a percentage from 0 to 20"},
        {F::Escalation, "-5", true, -5, ""},
        {F::Escalation, "-6", false, -5, "from -5 to 15"},
        {F::Maintenance, "-150.5", true, -150.5, ""},
        {F::Maintenance, "2e9", false, 1.0e9, "out of range"},
        {F::DiscountRate, "abc", false, 3, "\"abc\" is not a number. Discount rate (real) is"},
        {F::DiscountRate, "4,5", false, 3, "is not a number"},
    };
    // "2e9" is read as a number and clamped to 1.0e9. "4,5" is no number, so the comma is not
    // taken as a decimal mark.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Text);
        // The third argument is the value used for text that is no number, which is why "abc" and
        // "4,5" expect 3.
        const TEconomicsFieldCheck Check = CheckEconomicsField(C.Field, C.Text, 3);
        EXPECT_EQ(Check.Ok, C.Ok);
        EXPECT_DOUBLE_EQ(Check.Value, C.Value);
        // An empty MessagePart is found at position 0 of any message, so accepted cases pass here.
        // The next check requires that their message is empty.
        EXPECT_NE(Check.Message.find(C.MessagePart), std::string::npos) << Check.Message;
        EXPECT_EQ(Check.Message.empty(), C.Ok);
    }
}

// SetEconomicsField writes each field into its own member, and EconomicsFieldText prints it
// without trailing zeros, so -150 shows as "-150" and 4.25 as "4.25".
TEST(EconomicsInputCheck, FieldsReadAndWriteTheirOwnInputAndShowShortNumbers) {
    TEconomicsInputs In;
    SetEconomicsField(In, TEconomicsField::StudyPeriod, 20);
    SetEconomicsField(In, TEconomicsField::DiscountRate, 4.25);
    SetEconomicsField(In, TEconomicsField::Escalation, -1);
    SetEconomicsField(In, TEconomicsField::IncentiveYears, 7);
    SetEconomicsField(In, TEconomicsField::Maintenance, -150);
    SetEconomicsField(In, TEconomicsField::Inflation, 2.5);
    // The aggregate lists the members in the order StudyPeriod, DiscountRate, Escalation,
    // IncentiveYears, Maintenance, Inflation, the order the values were set above.
    EXPECT_EQ(In, (TEconomicsInputs{20, 4.25, -1, 7, -150, 2.5}));
    const char* Expected[] = {"20", "4.25", "-1", "7", "-150", "2.5"};
    // Expected is indexed by position, so EconomicsFields must hold the six fields in that same
    // order.
    for (std::size_t i = 0; i < EconomicsFields.size(); ++i)
        EXPECT_EQ(EconomicsFieldText(In, EconomicsFields[i]), Expected[i]);
    // A default-constructed TEconomicsInputs shows a zero escalation as "0".
    EXPECT_EQ(EconomicsFieldText(TEconomicsInputs{}, TEconomicsField::Escalation), "0");
}
