/*
 * Holds the helpers shared by reading and writing project files. These are the text of a file
 * error, the trimming and upper-casing of lines into key form, and the lookup of a bracketed
 * key-form line in the table of section names. Because lines are compared in key form, "[power]"
 * and " [POWER] " open the same section.
 */
#include "fileformat/ProjectFileFormat.h"

#include <array>
#include <utility>

namespace dravent {

std::string FileErrorText(const std::string& Path, const std::string& Reason) {
    // The reason follows the path on a second line, after a colon.
    return "FILE ERROR !\n" + Path + ": " + Reason;
}

namespace {

using Entry = std::pair<std::string_view, TFileSection>;

// Names are matched exactly against the key form, so each must be written in upper case. The table
// is searched from the start, so the order of its entries does not matter.
constexpr Entry Sections[] = {
    {"ADDRESS", TFileSection::Address},
    {"APPLICATION", TFileSection::Application},
    {"CARBON FOOTPRINT MODE", TFileSection::CarbonFootprintMode},
    {"CARBON FOOTPRINT TITLE", TFileSection::CarbonFootprintTitle},
    {"CARBON FOOTPRINT WEIGHT", TFileSection::CarbonFootprintWeight},
    {"CFP01", TFileSection::Cfp01},
    {"CFP02", TFileSection::Cfp02},
    {"CFP03", TFileSection::Cfp03},
    {"CFPC1", TFileSection::Cfpc1},
    {"CITY", TFileSection::City},
    {"COMPANY", TFileSection::Company},
    {"CONTACT", TFileSection::Contact},
    {"COUNTRY", TFileSection::Country},
    {"CURRENCY MODE", TFileSection::CurrencyMode},
    {"CUSTOM CURRENCY", TFileSection::CustomCurrency},
    {"CUSTOM1 EFFICIENCY", TFileSection::Custom1Efficiency},
    {"CUSTOM1 EFFICIENCY SELECTED", TFileSection::Custom1EfficiencySelected},
    {"CUSTOM1 TITLE", TFileSection::Custom1Title},
    {"CUSTOM2 EFFICIENCY", TFileSection::Custom2Efficiency},
    {"CUSTOM2 EFFICIENCY SELECTED", TFileSection::Custom2EfficiencySelected},
    {"CUSTOM2 TITLE", TFileSection::Custom2Title},
    {"DATA ENERGY SAVER", TFileSection::DataEnergySaver},
    {"DIMENSION MODE", TFileSection::DimensionMode},
    {"DRIVE EFFICIENCY", TFileSection::DriveEfficiency},
    {"ECONOMICS", TFileSection::Economics},
    {"EMAIL", TFileSection::Email},
    {"FAXNUM", TFileSection::FaxNum},
    {"FILE INFO", TFileSection::FileInfo},
    {"GRID REGION", TFileSection::GridRegion},
    {"GRID REGION ZIP", TFileSection::GridRegionZip},
    {"INCENTIVE", TFileSection::Incentive},
    {"INFO", TFileSection::Info},
    {"MEASURED DUTY CYCLE", TFileSection::MeasuredDutyCycle},
    {"INLET VANE EFFICIENCY", TFileSection::InletVaneEfficiency},
    {"MOTOR CLASS", TFileSection::MotorClass},
    {"OUTLET DAMPER EFFICIENCY", TFileSection::OutletDamperEfficiency},
    {"POWER", TFileSection::Power},
    {"PROJECT", TFileSection::Project},
    {"PROJECT-TYPE", TFileSection::ProjectType},
    {"SAVINGS MODEL", TFileSection::SavingsModel},
    {"STATE", TFileSection::State},
    {"SYSTEM ITEM START", TFileSection::SystemItemStart},
    {"SYSTEM ITEM END", TFileSection::SystemItemEnd},
    {"TEL-AREA", TFileSection::TelArea},
    {"TELNUM", TFileSection::TelNum},
    {"THROTTLING VALVE EFFICIENCY", TFileSection::ThrottlingValveEfficiency},
    {"TITLE", TFileSection::Title},
    {"ZIP", TFileSection::Zip},
};

} // namespace

std::string_view TrimBlanks(std::string_view Line) {
    // Only the space character counts as blank; a tab stays part of the text. A line of only
    // blanks gives an empty view.
    const auto First = Line.find_first_not_of(' ');
    if (First == std::string_view::npos)
        return {};
    const auto Last = Line.find_last_not_of(' ');
    // Last is never npos here, since a non-blank character was found above.
    return Line.substr(First, Last - First + 1);
}

std::string KeyForm(std::string_view Line) {
    std::string Key(TrimBlanks(Line));
    for (char& C : Key)
        if (C >= 'a' && C <= 'z')
            C = static_cast<char>(C - 'a' + 'A');
    return Key;
}

TFileSection SectionOfLine(std::string_view Key) {
    // At least three characters are needed, so "[]" has no name and is a data line.
    if (Key.size() < 3 || Key.front() != '[' || Key.back() != ']')
        return TFileSection::None;
    // The name inside the brackets is not trimmed, so "[ POWER ]" matches nothing and is not a
    // section.
    const std::string_view Name = Key.substr(1, Key.size() - 2);
    for (const auto& [Text, Section] : Sections)
        if (Text == Name)
            return Section;
    // A bracketed line with an unknown name answers None, like any data line.
    return TFileSection::None;
}

} // namespace dravent
