/*
 * Parses the bytes of a project file into TProjectFileData without touching the project. Run
 * splits the bytes into lines, passes each through Cp1252ToUtf8 and hands it to Line, which either
 * switches the current section or passes the line to DataLine for that section. System items are
 * built in the Scratch system and copied into Data.Systems at each item end. The sections that
 * name systems by number are kept as line records and applied in Finish, once all systems exist.
 * Any failure stops the read with Result.Ok still false.
 */
#include "fileformat/ProjectFileParser.h"

#include "fileformat/FileNumbers.h"

#include "fileformat/ProjectFileFormat.h"
#include "fileformat/SavingsModelSection.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectState.h"
#include "settings/EfficiencyCurves.h"
#include "settings/SettingsKeys.h"
#include "settings/SettingsStore.h"
#include "util/AtomicFile.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"
#include "util/UserMessages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dravent::file_parsing {

bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

std::string_view SkipBlanks(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    return Text;
}

/// A real number: optional blanks, then the plain "." rule.
bool ParseReal(std::string_view Text, double& Value) {
    // Value is changed only when the text parses.
    const std::optional<double> Number = ParsePlainNumber(SkipBlanks(Text));
    if (Number)
        Value = *Number;
    return Number.has_value();
}

/// A whole number: optional blanks, then the whole-number rule within the 32-bit signed
/// range.
bool ParseWhole(std::string_view Text, long long& Value) {
    // A number beyond the 32-bit signed range fails, and Value then stays as it was.
    const std::optional<long long> Number = ParseWholeNumber(SkipBlanks(Text));
    if (!Number || *Number < std::numeric_limits<std::int32_t>::min() ||
        *Number > std::numeric_limits<std::int32_t>::max())
        return false;
    Value = *Number;
    return true;
}

/// The number read from the leading digits of a text that starts with a digit.
bool ParseDigitLed(std::string_view Text, long long& Value) {
    // Digits are read up to the first non-digit. Once the result reaches 1000000000, further
    // digits are dropped: "12ab" gives 12, and "12345678901234" stops at 1234567890, so the value
    // cannot overflow.
    if (Text.empty() || !IsDigit(Text.front()))
        return false;
    long long Result = 0;
    for (char C : Text) {
        if (!IsDigit(C))
            break;
        if (Result < 1000000000LL)
            Result = Result * 10 + (C - '0');
    }
    Value = Result;
    return true;
}

/// A real that fits the single-precision inputs of a system.
bool FitsSingle(double Value) {
    // Anything whose magnitude exceeds FLT_MAX fails, infinity included; a NaN also fails, since
    // its comparison is false.
    return std::fabs(Value) <= static_cast<double>(FLT_MAX);
}

/// A text field's value: the raw line cut to the field's length. What is only blanks after
/// the cut is empty: blanks alone are not a value the file can carry back.
std::string FieldText(const std::string& Raw, std::size_t Length) {
    std::string Text = Utf8Cut(Raw, Length);
    // Blanks are only judged after the cut, so a line whose text lies entirely past the field's
    // length also becomes empty.
    if (TrimBlanks(Text).empty())
        Text.clear();
    return Text;
}

TFileReadResult TFileParser::Run(std::string_view Bytes) {
    // Result starts empty each run; Ok is set only after every line and Finish succeeded.
    Result = TFileReadResult{};
    std::size_t Pos = 0;
    while (Pos < Bytes.size()) {
        // Lines end at '\n', and a last line without one is still read.
        std::size_t End = Bytes.find('\n', Pos);
        std::size_t Next = End == std::string_view::npos ? Bytes.size() : End + 1;
        if (End == std::string_view::npos)
            End = Bytes.size();
        std::string_view Bare = Bytes.substr(Pos, End - Pos);
        // A '\r' directly before the '\n' is dropped, so CRLF and LF files read the same.
        if (!Bare.empty() && Bare.back() == '\r')
            Bare.remove_suffix(1);
        Pos = Next;
        // Counted before the line is handled, so a failure reports the number of the line being
        // read.
        ++LineNumber;
        // A carriage return that does not end the line cannot be written back inside a value:
        // it reads as a blank.
        std::string Text = Cp1252ToUtf8(std::string(Bare));
        std::replace(Text.begin(), Text.end(), '\r', ' ');
        if (!Line(Text))
            return Result;
    }
    if (!Finish())
        return Result;
    Result.Ok = true;
    return Result;
}

bool TFileParser::Line(const std::string& Raw) {
    // The section test uses the key form, but DataLine also gets the raw line, since text fields
    // keep their case and inner blanks.
    const std::string Key = KeyForm(Raw);
    const TFileSection S = SectionOfLine(Key);
    // A bracketed line with an unknown name is not a section: it reaches DataLine as a data line
    // of the section still current.
    if (S != TFileSection::None)
        return Section(S);
    return DataLine(Raw, Key);
}

void TFileParser::SnapshotScratch() {
    // A separate copy is stored, so Scratch can be reset for the next item without changing a
    // system already kept.
    auto Copy = std::make_unique<TEnergySystem>();
    Copy->Assign(&Scratch);
    Data.Systems.push_back(std::move(Copy));
}

bool TFileParser::Section(TFileSection S) {
    Current = S;
    // A title section without a line is an empty title: the file's own, not one left over
    // from the project open before.
    if (S == TFileSection::CarbonFootprintTitle && !Data.CarbonFootprintTitle)
        Data.CarbonFootprintTitle = std::string();
    if (S == TFileSection::SystemItemStart) {
        // Each item start clears Scratch and the count of values taken for the item.
        ItemOpen = true;
        ItemValues = 0;
        Scratch.ResetSystem();
    } else if (S == TFileSection::SystemItemEnd) {
        ItemOpen = false;
        // ItemCount is raised before the test, so the item that would pass MaxItems fails instead
        // of being stored.
        ++ItemCount;
        if (ItemCount > MaxItems)
            return Fail("TOO MANY SYSTEMS ERROR");
        if (ItemValues > MaxItemValues)
            return Fail("ITEM INFORMATION ERROR");
        SnapshotScratch();
    } else if (S == TFileSection::GridRegion) {
        GridRegion.Open(LineNumber);
    } else if (S == TFileSection::GridRegionZip) {
        std::string Error;
        // OpenZip fills Error when it refuses the section; the || runs Fail only then, and the
        // read stops with Fail's answer.
        return GridRegion.OpenZip(LineNumber, Error) || Fail(Error.c_str());
    }
    return true;
}

void TFileParser::TakeText(std::string& Field, const std::string& Raw, std::size_t Length) {
    // A blank line leaves the field as it was, so a section holding only blank lines does not
    // clear a value already read.
    if (!TrimBlanks(Raw).empty())
        Field = FieldText(Raw, Length);
}

void TFileParser::SetMotorEfficiency(float Value) {
    Scratch.SetMotorEfficiency(Value);
    // The drive efficiency follows the motor efficiency only while it is still 0.
    if (Scratch.GetDriveEfficiency() == 0)
        Scratch.SetDriveEfficiency(Value);
}

bool TFileParser::Curve(const std::string& Key, std::optional<TProjectFileData::TCurve>& Target,
                        const char* Error) {
    if (Key.empty())
        return true;
    // Expects ten comma-separated numbers. An empty piece, an eleventh piece, or any character
    // other than '-', '.' and digits fails, so a blank after a comma fails too. A piece made of
    // allowed characters that still does not parse, such as "1-2", becomes 0.
    TProjectFileData::TCurve Values{};
    std::size_t Count = 0;
    std::size_t Start = 0;
    while (true) {
        const std::size_t Comma = Key.find(',', Start);
        const std::string_view Piece = std::string_view(Key).substr(
            Start, Comma == std::string::npos ? std::string::npos : Comma - Start);
        if (Piece.empty() || Count == Values.size() ||
            Piece.find_first_not_of("-.0123456789") != std::string_view::npos)
            return Fail(Error);
        double Value = 0;
        if (!ParseReal(Piece, Value) || !FitsSingle(Value))
            Value = 0;
        Values[Count++] = Value;
        if (Comma == std::string::npos)
            break;
        Start = Comma + 1;
    }
    // Fewer than ten pieces fail as well; Target is set only when all ten were read.
    if (Count != Values.size())
        return Fail(Error);
    Target = Values;
    return true;
}

bool TFileParser::DataLine(const std::string& Raw, const std::string& Key) {
    TProjectInfo& R = Data.Info;
    // Sets Target to the index of the first text equal to the key: for the power section "HP"
    // gives false and "KW" true. A key that matches none leaves Target as it was, with no error.
    auto Choice = [&](auto& Target, std::initializer_list<const char*> Texts) {
        int Index = 0;
        for (const char* T : Texts) {
            if (Key == T) {
                using TValue = typename std::decay_t<decltype(Target)>::value_type;
                Target = static_cast<TValue>(Index);
                return;
            }
            ++Index;
        }
    };
    // Blank lines are skipped; a value that does not parse, is above 3 or lies beyond single range
    // fails the read.
    auto Factor = [&](std::optional<double>& Target) {
        if (Key.empty())
            return true;
        double Value = 0;
        if (!ParseReal(Key, Value) || Value > 3 || !FitsSingle(Value))
            return Fail("CFP RATIO ERROR");
        Target = Value;
        return true;
    };
    switch (Current) {
    case TFileSection::Address:
        TakeText(R.Customer.Address, Raw, 45);
        break;
    case TFileSection::Application:
        return OlderApplication(Key);
    case TFileSection::CarbonFootprintMode:
        Choice(Data.EmissionSource, {"0", "1", "2", "3"});
        break;
    case TFileSection::CarbonFootprintTitle:
        // Every line, blank or not, replaces the title, so the section's last line wins.
        Data.CarbonFootprintTitle = Utf8Cut(Raw, 60);
        break;
    case TFileSection::Cfp01:
        return Factor(Data.CoalFactor);
    case TFileSection::Cfp02:
        return Factor(Data.GasFactor);
    case TFileSection::Cfp03:
        return Factor(Data.OilFactor);
    case TFileSection::Cfpc1:
        return Factor(Data.UserFactor);
    case TFileSection::City:
        TakeText(R.Customer.City, Raw, 45);
        break;
    case TFileSection::Company:
        TakeText(R.Customer.Company, Raw, 45);
        break;
    case TFileSection::Contact:
        TakeText(R.Customer.Contact, Raw, 45);
        break;
    case TFileSection::Country:
        TakeText(R.Customer.Country, Raw, 45);
        break;
    case TFileSection::CurrencyMode:
        Choice(Data.CurrencyMode, {"0", "1", "2", "3"});
        break;
    case TFileSection::CustomCurrency:
        // Like the title, each line replaces the currency text, cut by Utf8Cut to 5.
        Data.CustomCurrency = Utf8Cut(Raw, 5);
        break;
    case TFileSection::Custom1Efficiency:
        return Curve(Key, Data.Custom1Curve, "CUSTOM1 EFFICIENCY ERROR");
    case TFileSection::Custom1EfficiencySelected:
        Choice(Data.Custom1Selected, {"0", "1"});
        break;
    case TFileSection::Custom1Title:
        // Blank lines are skipped, so a title read earlier is kept.
        if (!TrimBlanks(Raw).empty())
            Data.Custom1Title = FieldText(Raw, 30);
        break;
    case TFileSection::Custom2Efficiency:
        return Curve(Key, Data.Custom2Curve, "CUSTOM2 EFFICIENCY ERROR");
    case TFileSection::Custom2EfficiencySelected:
        Choice(Data.Custom2Selected, {"0", "1"});
        break;
    case TFileSection::Custom2Title:
        if (!TrimBlanks(Raw).empty())
            Data.Custom2Title = FieldText(Raw, 30);
        break;
    case TFileSection::DataEnergySaver:
        return OlderData(Key);
    case TFileSection::DimensionMode:
        Choice(Data.MetricUnits, {"0", "1"});
        break;
    case TFileSection::DriveEfficiency:
        // A value that does not parse or lies beyond single range becomes 0 rather than failing
        // the read.
        if (!Key.empty()) {
            double Value = 0;
            if (!ParseReal(Key, Value) || !FitsSingle(Value))
                Value = 0;
            Data.DriveEfficiency = Value;
        }
        break;
    case TFileSection::Economics: {
        // An empty error text means the line was taken.
        const std::string Error = ReadEconomicsLine(Key, Data.Economics);
        return Error.empty() || Fail(Error.c_str());
    }
    case TFileSection::Email:
        TakeText(R.Customer.Email, Raw, 45);
        break;
    case TFileSection::FaxNum:
        TakeText(R.Customer.Fax, Raw, 25);
        break;
    case TFileSection::Info:
        return OlderInfo(Raw);
    case TFileSection::InletVaneEfficiency:
        return Curve(Key, Data.InletVaneCurve, "INLET VANE EFFICIENCY ERROR");
    case TFileSection::OutletDamperEfficiency:
        return Curve(Key, Data.OutletDamperCurve, "OUTLET DAMPER EFFICIENCY ERROR");
    case TFileSection::Power:
        Choice(Data.PowerInKw, {"HP", "KW"});
        break;
    case TFileSection::Project:
        TakeText(R.Customer.ProjectName, Raw, 45);
        break;
    case TFileSection::ProjectType:
        if (!Key.empty()) {
            long long Value = 0;
            // The key must start with a digit, so "-1" and "+1" fail, and it may not exceed 1;
            // Finish checks again that the type is 0 or 1.
            if (!IsDigit(Key.front()) || !ParseWhole(Key, Value) || Value > 1)
                return Fail("PROJECT TYPE ERROR");
            R.FileProjectType = static_cast<int>(Value);
        }
        break;
    case TFileSection::SavingsModel:
        // These sections only collect line records with their file line; the records are checked
        // against the systems in Finish.
        if (const char* Error = ReadSavingsModelLine(Key, LineNumber, Data.SavingsModel))
            return Fail(Error);
        break;
    case TFileSection::MeasuredDutyCycle:
        if (const char* Error = ReadDutySourceLine(Raw, Key, LineNumber, Data.DutySources))
            return Fail(Error);
        break;
    case TFileSection::State:
        TakeText(R.Customer.State, Raw, 2);
        break;
    case TFileSection::SystemItemStart:
        // Data lines between an item's start and end belong to that item. After the end the
        // current section is SystemItemEnd, so later data lines are ignored until the next section
        // line.
        return SystemKey(Raw, Key);
    case TFileSection::TelArea:
        TakeText(R.Customer.TelArea, Raw, 3);
        break;
    case TFileSection::TelNum:
        TakeText(R.Customer.TelNumber, Raw, 25);
        break;
    case TFileSection::ThrottlingValveEfficiency:
        return Curve(Key, Data.ThrottlingValveCurve, "THROTTLING VALVE EFFICIENCY ERROR");
    case TFileSection::Title:
        TakeText(R.Customer.Title, Raw, 25);
        break;
    case TFileSection::Zip:
        TakeText(R.Customer.Zip, Raw, 20);
        break;
    case TFileSection::GridRegion: {
        std::string Error;
        return GridRegion.Line(Key, Error) || Fail(Error.c_str());
    }
    case TFileSection::GridRegionZip: {
        std::string Error;
        return GridRegion.ZipLine(Key, Error) || Fail(Error.c_str());
    }
    case TFileSection::MotorClass:
        if (const char* Error = ReadMotorClassLine(Key, LineNumber, Data.MotorClasses))
            return Fail(Error);
        break;
    // Lines of these sections, and lines before the first section, are accepted and ignored.
    case TFileSection::None:
    case TFileSection::CarbonFootprintWeight:
    case TFileSection::FileInfo:
    case TFileSection::Incentive:
    case TFileSection::SystemItemEnd:
        break;
    }
    return true;
}

bool TFileParser::Finish() {
    if (ItemOpen) {
        // An item opened but never closed fails the read and asks for the confirmation icon.
        FailPlain("ITEM NOT CLOSED ERROR !");
        Result.ConfirmationIcon = true;
        return false;
    }
    // The file shape follows from which settings sections were read. All three mean the current
    // shape; currency and power without dimension mean the older single-system shape; none means
    // the defaults below. Any other mix fails naming what is missing: currency alone gives
    // "PROJECT SETTINGS ERROR: DIMENSION MODE, POWER MISSING."
    const bool Currency = Data.CurrencyMode.has_value();
    const bool Dimension = Data.MetricUnits.has_value();
    const bool Power = Data.PowerInKw.has_value();
    if (Currency && Dimension && Power) {
        // the current format
    } else if (Currency && Power && !Dimension) {
        // The older single-system format: one system made of the older sections.
        Data.Systems.clear();
        // Systems from item sections are dropped; the single system is whatever Scratch holds
        // after the older sections.
        SnapshotScratch();
        Data.Info.FileProjectType = 0;
        Data.MetricUnits = false;
    } else if (!Currency && !Dimension && !Power) {
        // Without any settings sections, the file gets currency mode 1, dimension mode 0 and power
        // in HP.
        Data.CurrencyMode = 1;
        Data.MetricUnits = false;
        Data.PowerInKw = false;
    } else {
        std::string Missing;
        for (const auto& [Present, Name] :
             {std::pair{Currency, "CURRENCY MODE"}, std::pair{Dimension, "DIMENSION MODE"},
              std::pair{Power, "POWER"}})
            if (!Present)
                Missing += (Missing.empty() ? "" : ", ") + std::string(Name);
        return FailPlain("PROJECT SETTINGS ERROR: " + Missing + " MISSING.");
    }
    // Also reached by the older shape, whose type was just set to 0.
    if (Data.Info.FileProjectType != 0 && Data.Info.FileProjectType != 1)
        return FailPlain(NotValidText);
    // Each apply step answers the file line of its first bad record, or 0. That line replaces
    // LineNumber so the error names the record instead of the file's last line.
    if (const int Line = ApplyDesignHeads(Data.SavingsModel, Data.Systems,
                                          Catalogue.GetMaximum(InputNumber::MinimumHead))) {
        LineNumber = Line;
        return Fail(DesignHeadError);
    }
    if (const int Line = ApplyDutySources(Data.DutySources, Data.Systems)) {
        LineNumber = Line;
        return Fail(DutySourceError);
    }
    // Runs after the design heads and duty sources, so an earlier failure leaves every motor class
    // unset.
    if (const int Line = ApplyMotorClasses(Data.MotorClasses, Data.Systems)) {
        LineNumber = Line;
        return Fail(MotorClassError);
    }
    // The grid region is finished last; it fills Data.GridRegion and may set the line the error
    // reports.
    if (std::string Error; !GridRegion.Finish(Data.GridRegion, Error, LineNumber))
        return Fail(Error.c_str());
    return true;
}

} // namespace dravent::file_parsing
