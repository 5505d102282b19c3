/*
 * Turns the text of a number cell from a decimal-comma table into a value, or into a reason for
 * refusing it. ReadCommaNumber splits the text at the first ",", checks any "." marks with
 * GroupedThousands and removes them with WithoutDots. It then passes a plain "."-decimal string to
 * ParsePlainNumber. A text that has no "," but whose dots could group thousands is refused as
 * ambiguous.
 */
#include "tables/CommaNumbers.h"

#include "util/ParseNumber.h"
#include "util/PlainNumber.h"

#include <algorithm>
#include <vector>

namespace dravent {

namespace {

bool AllDigits(std::string_view Text) {
    return !Text.empty() &&
           std::all_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
}

/// Whether the whole part `Whole` (a sign allowed) is digits grouped by "." in threes:
/// "1.500", "-12.345.678".
bool GroupedThousands(std::string_view Whole) {
    // A sign is dropped first, so "-12.345.678" is checked as the groups "12", "345" and "678".
    if (!Whole.empty() && (Whole.front() == '-' || Whole.front() == '+'))
        Whole.remove_prefix(1);
    std::vector<std::string_view> Groups;
    for (std::size_t Start = 0;;) {
        const std::size_t Dot = Whole.find('.', Start);
        Groups.push_back(Whole.substr(Start, Dot == std::string_view::npos ? Dot : Dot - Start));
        if (Dot == std::string_view::npos)
            break;
        Start = Dot + 1;
    }
    // A single group means the text has no ".". The first group may hold 1 to 3 digits and each
    // later group exactly 3, so "4.2" fails on "2" and "0.0875" fails on "0875".
    if (Groups.size() < 2 || !AllDigits(Groups.front()) || Groups.front().size() > 3)
        return false;
    return std::all_of(Groups.begin() + 1, Groups.end(),
                       [](std::string_view G) { return G.size() == 3 && AllDigits(G); });
}

std::string WithoutDots(std::string_view Text) {
    std::string Out;
    for (char Ch : Text)
        if (Ch != '.')
            Out.push_back(Ch);
    return Out;
}

} // namespace

TCommaNumber ReadCommaNumber(std::string_view Text) {
    TCommaNumber R;
    const std::size_t Comma = Text.find(',');
    if (Comma != std::string_view::npos) {
        // "," decides: the "." before it may only group thousands.
        const std::string_view Whole = Text.substr(0, Comma);
        if (Whole.find('.') != std::string_view::npos && !GroupedThousands(Whole)) {
            R.Why =
                "not a number: \".\" groups thousands in threes where \",\" is the decimal mark";
            return R;
        }
        // For example, "1.500,75" becomes "1500" + "." + "75". The part after "," is not checked
        // here; ParsePlainNumber alone judges it.
        std::string Plain = WithoutDots(Whole) + "." + std::string(Text.substr(Comma + 1));
        R.Value = ParsePlainNumber(Plain);
        if (!R.Value)
            R.Why = "not a number";
        return R;
    }
    // With no ",", a text such as "4.200" could be 4200 grouped or 4.2 as a decimal. It is refused
    // with both spellings named ("4,200" for the decimal), and Value stays empty.
    if (Text.find('.') != std::string_view::npos && GroupedThousands(Text)) {
        const std::optional<double> Grouped = ParsePlainNumber(WithoutDots(Text));
        std::string Decimal(Text);
        std::replace(Decimal.begin(), Decimal.end(), '.', ',');
        const std::string GroupedText = Grouped ? PlainRoundTrip(*Grouped) : WithoutDots(Text);
        R.Why = "unclear: \",\" is this file's decimal mark and \".\" groups thousands, so it "
                "would read " +
                GroupedText + "; write " + GroupedText + " for that or " + Decimal +
                " for a decimal";
        return R;
    }
    R.Value = ParsePlainNumber(Text);
    if (!R.Value)
        R.Why = "not a number";
    return R;
}

} // namespace dravent
