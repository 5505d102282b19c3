/*
 * Drives TNumberField with key events sent straight to it and with pastes, using separators where
 * the comma is the decimal mark and the point groups thousands. The tests check the text the field
 * keeps, the Notice it emits, how TakeTyped clamps and reformats a value, and how a typing length
 * limits input.
 */
#include "widgets/NumberField.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace dravent;
using namespace dravent::gui;

namespace {

// Decimal mark first, grouping mark second, as the expected texts "2.5,5" and "0,500" show.
constexpr TLocaleSeparators German{',', '.'};

// sendEvent delivers the key at once, with no shown window or event loop needed.
void Press(QWidget& Field, int Key, const QString& Text,
           Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QKeyEvent Event(QEvent::KeyPress, Key, Modifiers, Text);
    QApplication::sendEvent(&Field, &Event);
}

TEST(NumberField, KeysTypeWhatTheySayButTheKeypadsDecimalKeyTypesTheLocalesMark) {
    TNumberField Field(German);
    QString Said;
    QObject::connect(&Field, &TNumberField::Notice, [&Said](const QString& W) { Said = W; });
    Press(Field, Qt::Key_2, "2");
    Press(Field, Qt::Key_Period, "."); // the main keyboard's "." groups thousands here
    Press(Field, Qt::Key_5, "5");
    // KeypadModifier makes this the keypad's decimal key, which types the locale's comma instead
    // of a point.
    Press(Field, Qt::Key_Period, ".", Qt::KeypadModifier);
    Press(Field, Qt::Key_5, "5");
    EXPECT_EQ(Field.text(), "2.5,5");
    EXPECT_TRUE(Said.isEmpty());
    // The letter is refused, the text stays as it was, and Notice names powers of ten.
    Press(Field, Qt::Key_E, "e");
    EXPECT_EQ(Field.text(), "2.5,5");
    EXPECT_TRUE(Said.contains("powers of ten")) << Said.toStdString();
    // A pasted number in powers of ten is refused whole, and said to be.
    Field.clear();
    Said.clear();
    QApplication::clipboard()->setText("1e9");
    Field.paste();
    EXPECT_EQ(Field.text(), "");
    EXPECT_TRUE(Said.contains("\"1e9\" is not a number")) << Said.toStdString();
}

TEST(NumberField, TakingATypedValueFitsItIntoTheRangeAndSaysHowInWords) {
    TNumberField Field(German);
    // Range 0 to 2 shown with three decimals, which is why 3 is shown as "2,000".
    Field.SetRange(0, 2, 3);
    const struct {
        const char* Typed;
        std::optional<double> Taken;
        const char* Shown;
        const char* Said;
    } Cases[] = {
        {"0,5", 0.5, "0,500", ""},
        {"1.5", 1.5, "1,500", "Coal: \"1.5\" is read as 1,5 (\".\" taken as the decimal mark)"},
        {"3", 2.0, "2,000", "Coal: 3 is above the maximum 2,000, set to 2,000"},
        {"-1", 0.0, "0,000", "Coal: -1 is below the minimum 0,000, set to 0,000"},
        {"x,y", 0.0, "0,000", "Coal: \"x,y\" is not a number"},
        {"  ", std::nullopt, "  ", ""},
    };
    // For each case, TakeTyped returns the value taken, or nullopt for blank text, which is left
    // as typed. The field then shows the value reformatted. The accessible description must start
    // with Said, which an empty Said always passes.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Typed);
        Field.setText(QString::fromUtf8(Case.Typed));
        EXPECT_EQ(Field.TakeTyped("Coal"), Case.Taken);
        EXPECT_EQ(Field.text(), Case.Shown);
        EXPECT_TRUE(Field.accessibleDescription().startsWith(QString::fromUtf8(Case.Said)))
            << Field.accessibleDescription().toStdString();
    }
}

TEST(NumberField, ATypingLengthStopsLengtheningNotShortening) {
    TNumberField Field(TLocaleSeparators{});
    Field.SetTypingLength(4);
    Field.setText("12345,67"); // written by the program: longer than the user may type
    // Backspace still shortens text longer than the limit of 4.
    Press(Field, Qt::Key_Backspace, "");
    EXPECT_EQ(Field.text(), "12345,6");
    // Typing into text already past the limit adds nothing.
    Press(Field, Qt::Key_1, "1");
    EXPECT_EQ(Field.text(), "12345,6");
    Field.clear();
    // From empty, the fifth key is dropped and only four digits remain.
    for (const char* Key : {"1", "2", "3", "4", "5"})
        Press(Field, Key[0], Key);
    EXPECT_EQ(Field.text(), "1234");
}

} // namespace
