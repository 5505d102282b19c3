/*
 * Reads a project file into a TProjectFileData without touching the program, then applies it to
 * the open project. TFileParser splits the bytes into lines and converts each from code page 1252
 * to UTF-8. A section header goes to Section; any other line goes to DataLine, which reads it by
 * the last header seen. System item keys collect in a scratch system that is copied into the data
 * at each item end. Finish decides the file format from which of the currency, dimension and power
 * sections appeared and runs the checks that need the whole file. ParseProjectFile leaves the data
 * empty on any failure; LoadProjectFile reports failures and, in load mode, passes the data to
 * ApplyProjectFile, which removes the old systems first and then sets project, settings, curves
 * and systems in a fixed order.
 */
#include "project/ProjectFileReader.h"

#include "project/FileNumbers.h"

#include "project/EfficiencyCurves.h"
#include "project/InputNumbers.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectState.h"
#include "project/Reg.h"
#include "project/SavingsModelSection.h"
#include "project/SettingsKeys.h"
#include "project/UserMessages.h"
#include "util/AtomicFile.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

namespace dravent {

namespace {

// MaxItems bounds the system items of a file, MaxItemValues the counted keys of one item and
// MaxUnitCount the NSY value.
constexpr int MaxItems = TProjectState::MaxSystems;
constexpr int MaxItemValues = 35;
constexpr int MaxUnitCount = 250;
const char* const NotValidText =
    "The file you are trying to open does not contain valid information";

// ASCII digits only, whatever the locale.
bool IsDigit(char C) {
    return C >= '0' && C <= '9';
}

// Only spaces are skipped, and only in front; what follows is left to the number rules.
std::string_view SkipBlanks(std::string_view Text) {
    while (!Text.empty() && Text.front() == ' ')
        Text.remove_prefix(1);
    return Text;
}

/// A real number: optional blanks, then the plain "." rule.
bool ParseReal(std::string_view Text, double& Value) {
    const std::optional<double> Number = ParsePlainNumber(SkipBlanks(Text));
    if (Number)
        Value = *Number;
    return Number.has_value();
}

/// A whole number: optional blanks, then the whole-number rule within the 32-bit signed
/// range.
bool ParseWhole(std::string_view Text, long long& Value) {
    // Whole numbers outside the 32-bit signed range are refused: 2147483647 passes, 2147483648
    // fails.
    const std::optional<long long> Number = ParseWholeNumber(SkipBlanks(Text));
    if (!Number || *Number < std::numeric_limits<std::int32_t>::min() ||
        *Number > std::numeric_limits<std::int32_t>::max())
        return false;
    Value = *Number;
    return true;
}

/// The number read from the leading digits of a text that starts with a digit.
bool ParseDigitLed(std::string_view Text, long long& Value) {
    // Reads the leading digits and ignores the rest, so "2" and "2;x" both give 2, and no sign is
    // accepted. Accumulation stops once the result reaches 1000000000, so "12345678901" gives
    // 1234567890 without overflow, which every caller's maximum then rejects.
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
    // NaN fails too, since any comparison with it is false, and so do infinities.
    return std::fabs(Value) <= static_cast<double>(FLT_MAX);
}

/// A text field's value: the raw line cut to the field's length. What is only blanks after
/// the cut is empty: blanks alone are not a value the file can carry back.
std::string FieldText(const std::string& Raw, std::size_t Length) {
    std::string Text = Utf8Cut(Raw, Length);
    if (TrimBlanks(Text).empty())
        Text.clear();
    return Text;
}

/// Reads and validates one file. Every value goes into `Data` or into a scratch system of its
/// own; the program's state is never touched.
class TFileParser {
public:
    // Scratch starts reset because older files carry system values without any item header, and
    // Finish copies whatever Scratch holds for them.
    TFileParser(const TParameterCatalogue& Catalogue, TProjectFileData& Data,
                const TGridRegionTable* Regions)
        : Catalogue(Catalogue), Data(Data), GridRegion(Regions) {
        Scratch.ResetSystem();
    }

    TFileReadResult Run(std::string_view Bytes);

private:
    bool Fail(const char* Name) {
        Result.Ok = false;
        Result.ValueError = true;
        Result.Line = LineNumber;
        Result.Message = std::string(Name) + ": LINE " + std::to_string(LineNumber) + ".";
        return false;
    }
    // A whole-file error without a line; ReportFileError shows it as a warning, or as a
    // confirmation when ConfirmationIcon is set, and LoadProjectFile adds no file hint to it.
    bool FailPlain(std::string Text) {
        Result.Ok = false;
        Result.ValueError = false;
        Result.Line = 0;
        Result.Message = std::move(Text);
        return false;
    }

    bool Line(const std::string& Raw);
    bool Section(TFileSection S);
    bool DataLine(const std::string& Raw, const std::string& Key);
    bool SystemKey(const std::string& Raw, const std::string& Key);
    bool OlderApplication(const std::string& Key);
    bool OlderInfo(const std::string& Raw);
    bool OlderData(const std::string& Key);
    bool Curve(const std::string& Key, std::optional<TProjectFileData::TCurve>& Target,
               const char* Error);
    bool Finish();

    void TakeText(std::string& Field, const std::string& Raw, std::size_t Length);
    void SetMotorEfficiency(float Value);
    void SnapshotScratch();

    const TParameterCatalogue& Catalogue;
    TProjectFileData& Data;
    // Collects the keys of the current system item; reset at each item start and copied out at
    // each item end.
    TOrvEnergySystem Scratch;
    TFileReadResult Result;
    TGridRegionSectionReader GridRegion;

    // The section of the last header; each data line up to the next header is read by it, so lines
    // after an item end are ignored.
    TFileSection Current = TFileSection::None;
    bool ItemOpen = false;
    // One-based number of the line being read; Fail reports it, and Finish may set it to the line
    // of a late error.
    int LineNumber = 0;
    // Counted keys of the current item, compared with MaxItemValues at the item end; ASD, ASC and
    // unknown keys are not counted.
    int ItemValues = 0;
    int ItemCount = 0;
    // Lines read in INFO sections; never reset, so a second INFO section goes on where the first
    // stopped.
    int InfoLines = 0;
    // Older data lines: duty and the five curves, collected point by point.
    double Collected[6][10] = {};
};

// Lines end at "\n", one "\r" before it is dropped, and a last line without "\n" is still read;
// empty input reads no line and goes straight to Finish.
TFileReadResult TFileParser::Run(std::string_view Bytes) {
    Result = TFileReadResult{};
    std::size_t Pos = 0;
    while (Pos < Bytes.size()) {
        std::size_t End = Bytes.find('\n', Pos);
        std::size_t Next = End == std::string_view::npos ? Bytes.size() : End + 1;
        if (End == std::string_view::npos)
            End = Bytes.size();
        std::string_view Bare = Bytes.substr(Pos, End - Pos);
        if (!Bare.empty() && Bare.back() == '\r')
            Bare.remove_suffix(1);
        Pos = Next;
        ++LineNumber;
        // A carriage return that does not end the line cannot be written back inside a value:
        // it reads as a blank.
        std::string Text = Cp1252ToUtf8(std::string(Bare));
        std::replace(Text.begin(), Text.end(), '\r', ' ');
        // The first line that fails ends the read with the result Fail or FailPlain left.
        if (!Line(Text))
            return Result;
    }
    if (!Finish())
        return Result;
    // Ok is set only after every line and Finish passed.
    Result.Ok = true;
    return Result;
}

bool TFileParser::Line(const std::string& Raw) {
    // Headers are recognised on the key form; data lines get both the raw text, for fields that
    // keep their spelling, and the key form.
    const std::string Key = KeyForm(Raw);
    const TFileSection S = SectionOfLine(Key);
    if (S != TFileSection::None)
        return Section(S);
    return DataLine(Raw, Key);
}

// The copy goes into Data so that Scratch can be reset and reused for the next item.
void TFileParser::SnapshotScratch() {
    auto Copy = std::make_unique<TOrvEnergySystem>();
    bool Ok = false;
    Copy->Assign(Ok, &Scratch);
    Data.Systems.push_back(std::move(Copy));
}

// An item end counts the item first, so the end of item MaxItems+1 fails, then checks the item's
// value count, and only then copies Scratch into the systems. The grid region reader is given the
// header's line for its messages.
bool TFileParser::Section(TFileSection S) {
    Current = S;
    if (S == TFileSection::SystemItemStart) {
        ItemOpen = true;
        ItemValues = 0;
        Scratch.ResetSystem();
    } else if (S == TFileSection::SystemItemEnd) {
        ItemOpen = false;
        ++ItemCount;
        if (ItemCount > MaxItems)
            return Fail("TOO MANY SYSTEMS ERROR");
        if (ItemValues > MaxItemValues)
            return Fail("ITEM INFORMATION ERROR");
        SnapshotScratch();
    } else if (S == TFileSection::GridRegion) {
        GridRegion.Open(LineNumber);
    }
    return true;
}

// A blank line leaves the field as it is, so only a line with text replaces an earlier value; of
// several text lines the last one wins.
void TFileParser::TakeText(std::string& Field, const std::string& Raw, std::size_t Length) {
    if (!TrimBlanks(Raw).empty())
        Field = FieldText(Raw, Length);
}

// The drive efficiency follows the motor efficiency only while it is still 0: a DME key read
// before MEF keeps its value, one read after replaces it.
void TFileParser::SetMotorEfficiency(float Value) {
    Scratch.SetMotorEfficiency(Value);
    if (Scratch.GetDriveEfficiency() == 0)
        Scratch.SetDriveEfficiency(Value);
}

// A curve is exactly as many comma-separated pieces as TCurve holds, each made only of digits, "-"
// and "."; an empty piece, as in "1,,2" or after a trailing comma, an extra piece or too few
// pieces fail. A piece with the right characters that still does not parse, such as "1.2.3", or is
// too large for a float reads as 0. The target changes only when the whole line passes; an empty
// line is ignored.
bool TFileParser::Curve(const std::string& Key, std::optional<TProjectFileData::TCurve>& Target,
                        const char* Error) {
    if (Key.empty())
        return true;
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
    if (Count != Values.size())
        return Fail(Error);
    Target = Values;
    return true;
}

bool TFileParser::DataLine(const std::string& Raw, const std::string& Key) {
    TProjectRecord& R = Data.Record;
    // Sets the target to the position of the matching text, so "KW" makes PowerInKw true and "2"
    // makes CurrencyMode 2; a line that matches none leaves the target as it was, without an
    // error.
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
    // An empty line keeps the factor unset; otherwise the value must parse, be at most 3 and fit a
    // float, or the read fails.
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
        TakeText(R.Address, Raw, 45);
        break;
    case TFileSection::Application:
        return OlderApplication(Key);
    case TFileSection::CarbonFootprintMode:
        Choice(Data.EmissionSource, {"0", "1", "2", "3"});
        break;
    case TFileSection::CarbonFootprintTitle:
        // Unlike TakeText, any line here sets the title, a blank one included, cut but not
        // trimmed; the custom currency below works the same way.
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
        TakeText(R.City, Raw, 45);
        break;
    case TFileSection::Company:
        TakeText(R.Company, Raw, 45);
        break;
    case TFileSection::Contact:
        TakeText(R.Contact, Raw, 45);
        break;
    case TFileSection::Country:
        TakeText(R.Country, Raw, 45);
        break;
    case TFileSection::CurrencyMode:
        Choice(Data.CurrencyMode, {"0", "1", "2", "3"});
        break;
    case TFileSection::CustomCurrency:
        Data.CustomCurrency = Utf8Cut(Raw, 5);
        break;
    case TFileSection::Custom1Efficiency:
        return Curve(Key, Data.Custom1Curve, "CUSTOM1 EFFICIENCY ERROR");
    case TFileSection::Custom1EfficiencySelected:
        Choice(Data.Custom1Selected, {"0", "1"});
        break;
    case TFileSection::Custom1Title:
        // Blank lines keep an earlier title; a line with text is cut to 30 and cleared if only
        // blanks remain after the cut.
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
        // A value that does not parse or fit a float becomes 0 instead of failing.
        if (!Key.empty()) {
            double Value = 0;
            if (!ParseReal(Key, Value) || !FitsSingle(Value))
                Value = 0;
            Data.DriveEfficiency = Value;
        }
        break;
    case TFileSection::Economics: {
        // An empty error text means the line was accepted.
        const std::string Error = ReadEconomicsLine(Key, Data.Economics);
        return Error.empty() || Fail(Error.c_str());
    }
    case TFileSection::Email:
        TakeText(R.Email, Raw, 45);
        break;
    case TFileSection::FaxNum:
        TakeText(R.Fax, Raw, 25);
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
        TakeText(R.Project, Raw, 45);
        break;
    case TFileSection::ProjectType:
        // The value must start with a digit and be 0 or 1: "-1" and "2" both fail.
        if (!Key.empty()) {
            long long Value = 0;
            if (!IsDigit(Key.front()) || !ParseWhole(Key, Value) || Value > 1)
                return Fail("PROJECT TYPE ERROR");
            R.FileProjectType = static_cast<int>(Value);
        }
        break;
    case TFileSection::SavingsModel:
        // A null error means the line was accepted.
        if (const char* Error = ReadSavingsModelLine(Key, LineNumber, Data.SavingsModel))
            return Fail(Error);
        break;
    case TFileSection::State:
        TakeText(R.State, Raw, 2);
        break;
    case TFileSection::SystemItemStart:
        return SystemKey(Raw, Key);
    case TFileSection::TelArea:
        TakeText(R.TelArea, Raw, 3);
        break;
    case TFileSection::TelNum:
        TakeText(R.TelNumber, Raw, 25);
        break;
    case TFileSection::ThrottlingValveEfficiency:
        return Curve(Key, Data.ThrottlingValveCurve, "THROTTLING VALVE EFFICIENCY ERROR");
    case TFileSection::Title:
        TakeText(R.Title, Raw, 25);
        break;
    case TFileSection::Zip:
        TakeText(R.Zip, Raw, 20);
        break;
    case TFileSection::GridRegion: {
        std::string Error;
        // The grid region reader keeps its own state between lines; its error text becomes a value
        // error at this line.
        return GridRegion.Line(Key, Error) || Fail(Error.c_str());
    }
    // These sections are recognised, but nothing in their lines is read here.
    case TFileSection::None:
    case TFileSection::CarbonFootprintWeight:
    case TFileSection::FileInfo:
    case TFileSection::Incentive:
    case TFileSection::SystemItemEnd:
        break;
    }
    return true;
}

// System lines are a three-letter name, "=" and the value, as in "HPD=24"; any other line inside
// an item is skipped and not counted.
bool TFileParser::SystemKey(const std::string& Raw, const std::string& Key) {
    if (Key.size() < 4 || Key[3] != '=')
        return true;
    const std::string_view Name = std::string_view(Key).substr(0, 3);
    const std::string Value = Key.substr(4);
    TOrvEnergySystem& S = Scratch;
    TProjectRecord& R = Data.Record;

    // Texts: an empty text is a value too.
    if (Name == "APP" || Name == "UNM") {
        // Names come from the raw line, trimmed, so their spelling survives; the first four
        // characters, the name and "=", are dropped. Both keys count even when the name is empty.
        const std::string Plain(TrimBlanks(Raw).substr(4));
        if (Name == "APP") {
            S.SetSystemName(Plain);
        } else {
            S.SetUtilityName(Plain);
            // Cut to the record's length; blanks the cut leaves at the end would not read back.
            std::string Name = Utf8Cut(Plain, 45);
            // Trailing blanks go; when the cut leaves only blanks, find_last_not_of gives npos and
            // npos + 1 wraps to 0, so the whole name is erased.
            Name.erase(Name.find_last_not_of(' ') + 1);
            R.UtilityName = Name;
        }
        ++ItemValues;
        return true;
    }
    // The catalog number comes from the key form and counts even when empty.
    if (Name == "CAT") {
        S.SetCatalogNumber(Value);
        ++ItemValues;
        return true;
    }
    // Every other key needs a value; an empty one is skipped and not counted.
    if (Value.empty())
        return true;

    long long Whole = 0;
    double Real = 0;
    // A real number not above the maximum of numbered input `Input`.
    auto RealUpTo = [&](int Input) {
        return ParseReal(Value, Real) && Real <= static_cast<double>(Catalogue.GetMaximum(Input)) &&
               FitsSingle(Real);
    };
    // Only the leading digits count, so "2;x" passes as 2.
    auto DigitLed = [&](long long Max) { return ParseDigitLed(Value, Whole) && Whole <= Max; };
    auto Integer = [&](long long Min, long long Max) {
        return ParseWhole(Value, Whole) && Whole >= Min && Whole <= Max;
    };
    // Ten whole numbers, each ended by "," or ";", each within Min..Max.
    std::array<long long, 10> List{};
    // Each number must be followed by "," or ";", ten in all: "1,2,9,17,24,17,13,11,6,0;" passes;
    // text after the tenth separator is not looked at, and an eleventh separator fails.
    auto ValueList = [&](long long Min, long long Max) {
        std::size_t Count = 0;
        std::string Piece;
        for (char C : Value) {
            if (C != ',' && C != ';') {
                Piece += C;
                continue;
            }
            long long Number = 0;
            if (Count == List.size() || !ParseWhole(Piece, Number) || Number < Min || Number > Max)
                return false;
            List[Count++] = Number;
            Piece.clear();
        }
        return Count == List.size();
    };

    if (Name == "ATP") {
        if (!DigitLed(2))
            return Fail("APPLICATION TYPE ERROR");
        // 0..2 are the same types OlderApplication gives FAN, PUMP and COOLING TOWER.
        S.SetApplicationType(static_cast<std::int32_t>(Whole));
    } else if (Name == "MHR") {
        if (!RealUpTo(36))
            return Fail("MIN. HEAD REQUIREMENT ERROR");
        S.SetMinimumHead(static_cast<float>(Real));
    } else if (Name == "FLW") {
        if (!DigitLed(4))
            return Fail("FLOW TYPE ERROR");
        // Flow type 4 also marks the system as across-the-line; every other type clears that mark.
        S.SetFlowControl(static_cast<std::int32_t>(Whole));
        S.SetAcrossTheLine(0);
        if (Whole == 4)
            S.SetAcrossTheLine(1);
    } else if (Name == "MHP") {
        if (!RealUpTo(8))
            return Fail("MOTOR POWER ERROR");
        // The kW figure is worked out from the text with input 8's decimals and the file's power
        // unit; if the POWER section comes after the item, the unit is still unset here and the
        // value is read as HP.
        const TMotorPowerFigures Power =
            MotorPowerOfText(Real, MotorPowerKwFromText(Value, Catalogue.Decimals(8),
                                                        Data.PowerInKw.value_or(false)));
        S.SetMotorPowerHp(Power.Hp);
        S.SetMotorPowerKw(Power.Kw);
    } else if (Name == "MEF") {
        if (!RealUpTo(10))
            return Fail("MOTOR EFFICIENCY ERROR");
        SetMotorEfficiency(static_cast<float>(Real));
    } else if (Name == "DME") {
        if (!RealUpTo(93))
            return Fail("DRIVE MOTOR EFFICIENCY ERROR");
        S.SetDriveEfficiency(static_cast<float>(Real));
    } else if (Name == "MVL") {
        if (!DigitLed(7))
            return Fail("MOTOR VOLTAGE ERROR");
        S.SetVoltageClass(static_cast<std::int32_t>(Whole));
    } else if (Name == "MFL") {
        if (!RealUpTo(9))
            return Fail("MOTOR FLA ERROR");
        S.SetMotorFla(static_cast<float>(Real));
    } else if (Name == "CHU") {
        if (!DigitLed(1))
            return Fail("REBATE/CHARGE UNIT ERROR");
        S.SetDemandUnit(static_cast<std::int32_t>(Whole));
        // Utility values go into both the system and the project record, so the record ends with
        // the values of the last item that carried them.
        R.DemandUnit = static_cast<int>(Whole);
    } else if (Name == "URT") {
        if (!RealUpTo(4))
            return Fail("UTILITY RATE ERROR");
        S.SetEnergyRate(static_cast<float>(Real));
        R.EnergyRate = static_cast<float>(Real);
    } else if (Name == "ART") {
        if (!RealUpTo(5))
            return Fail("ALTERNATIVE RATE ERROR");
        S.SetAlternateRate(static_cast<float>(Real));
        R.AlternateRate = static_cast<float>(Real);
    } else if (Name == "DCH") {
        if (!RealUpTo(6))
            return Fail("DEMAND CHARGE ERROR");
        S.SetDemandCharge(static_cast<float>(Real));
        R.DemandCharge = static_cast<float>(Real);
    } else if (Name == "DMR") {
        if (!RealUpTo(13))
            return Fail("UTILITY INCENTIVE ERROR");
        S.SetDemandRebate(static_cast<float>(Real));
        R.DemandRebate = static_cast<float>(Real);
    } else if (Name == "BYR") {
        if (!DigitLed(1))
            return Fail("BYPASS REQUEST ERROR");
        S.SetBypassRequired(static_cast<std::uint16_t>(Whole));
    } else if (Name == "ASD") {
        if (!DigitLed(1))
            return Fail("AUTO SEARCH DRIVE ERROR");
        S.SetAutoCatalogSearch(static_cast<std::uint8_t>(Whole));
        // ASD and ASC return before the count, so they never add to ItemValues.
        return true; // not counted
    } else if (Name == "ASC") {
        if (!DigitLed(1))
            return Fail("AUTO SEARCH CHANGED SELECTION ERROR");
        S.SetManualDriveData(static_cast<std::uint8_t>(Whole));
        return true; // not counted
    } else if (Name == "SPR") {
        if (!RealUpTo(12))
            return Fail("DRIVE SELL PRICE ERROR");
        S.SetDrivePrice(static_cast<float>(Real));
    } else if (Name == "NSY") {
        if (!Integer(0, MaxUnitCount))
            return Fail("NUMBER OF SYSTEMS ERROR");
        S.SetUnitCount(static_cast<std::uint16_t>(Whole));
    } else if (Name == "INC") {
        if (!RealUpTo(14))
            return Fail("INSTALLATION COST ERROR");
        S.SetInstallCost(static_cast<float>(Real));
    } else if (Name == "URB") {
        if (!RealUpTo(7))
            return Fail("UTILITY REBATE ERROR");
        // URB sets only the project record.
        R.UtilityRebate = static_cast<float>(Real);
    } else if (Name == "UMR") {
        if (!RealUpTo(92))
            return Fail("UTILITY MOTOR POWER REBATE ERROR");
        S.SetIncentive(static_cast<float>(Real));
        R.Incentive = static_cast<float>(Real);
    } else if (Name == "DTC") {
        // Each duty must be 0..100 and all ten must add up to at most 100: the catalogue's default
        // duties add up to exactly 100, while 60 and 50 on two points fail.
        long long Sum = 0;
        bool Ok = ValueList(0, 100);
        for (long long V : List)
            Sum += V;
        if (!Ok || Sum > 100)
            return Fail("DUTY CYCLE ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetDutyPercent(p, static_cast<std::uint16_t>(List[p - 1]));
    } else if (Name == "FTC") {
        if (!ValueList(0, 100))
            return Fail("FLOW RATE ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetFlowPercent(p, static_cast<std::uint16_t>(List[p - 1]));
    } else if (Name == "PRS") {
        // Any number up to 1 passes; 1 puts the point on the alternate rate, and 0 or a negative
        // number leaves it off.
        if (!ValueList(std::numeric_limits<std::int32_t>::min(), 1))
            return Fail("PEAK SELECTION ERROR");
        for (int p = 1; p <= 10; ++p)
            S.SetAlternateRatePoint(p, List[p - 1] == 1 ? 1 : 0);
    } else if (Name == "HSL") {
        if (!Integer(0, 1))
            return Fail("HOURS SELECTION ERROR");
        S.SetHoursMode(static_cast<std::uint16_t>(Whole));
    } else if (Name == "URI") {
        if (!Integer(0, 1))
            return Fail("UTILITY REBATE INTERVAL ERROR");
        R.UtilityRebateOneTime = static_cast<std::uint16_t>(Whole);
    } else if (Name == "UMI") {
        if (!Integer(0, 1))
            return Fail("UTILITY MOTOR POWER REBATE INTERVAL ERROR");
        S.SetIncentiveOneTime(static_cast<std::uint16_t>(Whole));
        R.IncentiveOneTime = static_cast<std::uint16_t>(Whole);
    } else if (Name == "URP") {
        if (!Integer(0, 1))
            return Fail("UTILITY MOTOR POWER REBATE PER ERROR");
        S.SetIncentiveUnit(static_cast<std::int32_t>(Whole));
        R.IncentiveUnit = static_cast<int>(Whole);
    } else if (Name == "HPY") {
        if (!Integer(0, 8760))
            return Fail("HOURS PER YEAR ERROR");
        S.SetHoursPerYear(static_cast<std::uint16_t>(Whole));
    } else if (Name == "HPD") {
        if (!Integer(1, 24))
            return Fail("HOURS PER DAY ERROR");
        S.SetHoursPerDay(static_cast<std::uint16_t>(Whole));
    } else if (Name == "DPW") {
        if (!Integer(1, 7))
            return Fail("DAYS PER WEEK ERROR");
        S.SetDaysPerWeek(static_cast<std::uint16_t>(Whole));
    } else if (Name == "WPY") {
        if (!Integer(1, 52))
            return Fail("WEEKS PER YEAR ERROR");
        S.SetWeeksPerYear(static_cast<std::uint16_t>(Whole));
    } else {
        // Unknown names are skipped and not counted.
        return true; // not a system key
    }
    ++ItemValues;
    return true;
}

bool TFileParser::OlderApplication(const std::string& Key) {
    // Older files name the application; an empty line is skipped, any other name fails.
    if (Key.empty())
        return true;
    int Type = -1;
    if (Key == "FAN")
        Type = 0;
    else if (Key == "PUMP")
        Type = 1;
    else if (Key == "COOLING TOWER")
        Type = 2;
    if (Type < 0)
        return Fail("APPLICATION TYPE ERROR");
    Scratch.SetApplicationType(Type);
    ++ItemValues;
    return true;
}

bool TFileParser::OlderInfo(const std::string& Raw) {
    TProjectRecord& R = Data.Record;
    // The INFO section is positional: its nth line, blank or not, sets the nth field, so a blank
    // line clears one; lines past the twelfth are ignored.
    switch (++InfoLines) {
    case 1:
        R.Contact = FieldText(Raw, 45);
        break;
    case 2:
        R.Title = FieldText(Raw, 25);
        break;
    case 3:
        R.Company = FieldText(Raw, 45);
        break;
    case 4:
        R.Address = FieldText(Raw, 45);
        break;
    case 5:
        R.Zip = FieldText(Raw, 20);
        break;
    case 6:
        R.Country = FieldText(Raw, 45);
        break;
    case 7:
        R.TelNumber = FieldText(Raw, 25);
        break;
    case 8:
        R.Fax = FieldText(Raw, 25);
        break;
    case 9:
        R.Email = FieldText(Raw, 45);
        break;
    case 10:
        R.Project = FieldText(Raw, 45);
        break;
    case 11:
        Data.Custom1Title = FieldText(Raw, 30);
        break;
    case 12:
        Data.Custom2Title = FieldText(Raw, 30);
        break;
    default:
        break;
    }
    return true;
}

// Older data lines look like "P004=A1-04=8.75": the three digits after "P" pick the parameter,
// while the two after "A1-" are checked but not used. The value runs to the first ";" or the end
// and may hold only digits, "-" and ".".
bool TFileParser::OlderData(const std::string& Key) {
    if (Key.empty())
        return true;
    // Set for any non-empty line of this section, even one that then fails.
    Data.OlderDataRead = true;
    // "P", three digits, "=", "A1-", two digits, "=", then the value.
    auto Digits = [&](std::size_t From, std::size_t Count) {
        for (std::size_t i = From; i < From + Count; ++i)
            if (!IsDigit(Key[i]))
                return false;
        return true;
    };
    if (Key.size() < 13 || Key[0] != 'P' || !Digits(1, 3) || Key[4] != '=' ||
        Key.compare(5, 3, "A1-") != 0 || !Digits(8, 2) || Key[10] != '=')
        return Fail("DATA ENERGY SAVER ERROR");
    // "P057" gives 57.
    const int Parameter = (Key[1] - '0') * 100 + (Key[2] - '0') * 10 + (Key[3] - '0');
    std::string Value;
    for (std::size_t i = 11; i < Key.size() && Key[i] != ';'; ++i) {
        const char C = Key[i];
        if (C != '-' && C != '.' && !IsDigit(C))
            return Fail("DATA ENERGY SAVER ERROR");
        Value += C;
    }
    // An empty value is skipped without counting.
    if (Value.empty())
        return true;

    TOrvEnergySystem& S = Scratch;
    TProjectRecord& R = Data.Record;
    // Whole-number values fill 16-bit fields; what does not fit one is not a usable value.
    auto Whole16 = [&](std::uint16_t& Out) {
        long long W = 0;
        if (!ParseWhole(Value, W))
            W = 0;
        if (W < 0 || W > 65535)
            return false;
        Out = static_cast<std::uint16_t>(W);
        return true;
    };
    // Read once for every real parameter; a value that does not parse or fit a float becomes 0.
    double Real = 0;
    if (!ParseReal(Value, Real) || !FitsSingle(Real))
        Real = 0;
    const auto Single = static_cast<float>(Real);
    std::uint16_t Word = 0;

    // Duty points 10..19 wait in Collected until parameter 19 arrives; then all ten go into the
    // system at once and count as one value, so a section without 19 sets no duty.
    if (Parameter >= 10 && Parameter <= 19) {
        if (!Whole16(Word))
            return Fail("DATA ENERGY SAVER ERROR");
        Collected[0][Parameter - 10] = Word;
        if (Parameter == 19) {
            for (int p = 1; p <= 10; ++p)
                S.SetDutyPercent(p, static_cast<std::uint16_t>(Collected[0][p - 1]));
            ++ItemValues;
        }
        return true;
    }
    // Parameters 21..70 are five curves of ten: group (P-21)/10+1 and zero-based point (P-21)%10,
    // so 57 is point 6 of group 4, the custom 1 curve. A curve is stored when its last point (30,
    // 40, 50, 60 or 70) arrives, and curves are not counted.
    if (Parameter >= 21 && Parameter <= 70) {
        const int Group = (Parameter - 21) / 10 + 1;
        const int Point = (Parameter - 21) % 10;
        Collected[Group][Point] = Real;
        if (Point == 9) {
            TProjectFileData::TCurve Curve{};
            for (int p = 0; p < 10; ++p)
                Curve[p] = Collected[Group][p];
            std::optional<TProjectFileData::TCurve>* Targets[] = {nullptr,
                                                                  &Data.OutletDamperCurve,
                                                                  &Data.InletVaneCurve,
                                                                  &Data.ThrottlingValveCurve,
                                                                  &Data.Custom1Curve,
                                                                  &Data.Custom2Curve};
            *Targets[Group] = Curve;
        }
        return true;
    }
    switch (Parameter) {
    case 1:
    case 2:
    case 3:
    case 73:
        if (!Whole16(Word))
            return Fail("DATA ENERGY SAVER ERROR");
        if (Parameter == 1)
            S.SetHoursPerDay(Word);
        else if (Parameter == 2)
            S.SetDaysPerWeek(Word);
        else if (Parameter == 3)
            S.SetWeeksPerYear(Word);
        else {
            S.SetIncentiveOneTime(Word);
            R.IncentiveOneTime = Word;
        }
        break;
    case 4:
        // The older rate is read as a hundredth: 8.75 becomes 0.0875.
        S.SetEnergyRate(static_cast<float>(Real * 0.01));
        R.EnergyRate = static_cast<float>(Real * 0.01);
        break;
    case 5:
        S.SetMotorPowerHp(Single);
        break;
    case 6:
        SetMotorEfficiency(Single);
        break;
    case 7:
    case 20:
        // Parameters 7 and 20 both set the file's drive efficiency and are not counted.
        Data.DriveEfficiency = Real;
        return true;
    case 8:
        S.SetIncentive(Single);
        R.Incentive = Single;
        break;
    case 9:
        S.SetDrivePrice(Single);
        break;
    case 71:
    case 72: {
        long long W = 0;
        // The custom selections take only 0 or 1; any other value leaves them unset without an
        // error.
        if (ParseWhole(Value, W) && (W == 0 || W == 1))
            (Parameter == 71 ? Data.Custom1Selected : Data.Custom2Selected) = W == 1;
        return true;
    }
    default:
        // Unknown parameters are skipped.
        return true;
    }
    ++ItemValues;
    return true;
}

bool TFileParser::Finish() {
    // An item left open fails as a plain error shown with the confirmation icon.
    if (ItemOpen) {
        FailPlain("ITEM NOT CLOSED ERROR !");
        Result.ConfirmationIcon = true;
        return false;
    }
    const bool Currency = Data.CurrencyMode.has_value();
    const bool Dimension = Data.MetricUnits.has_value();
    const bool Power = Data.PowerInKw.has_value();
    // The format follows from which of the three settings sections were read: all three is the
    // current format; currency and power without dimension is the older single-system format; none
    // of them gives currency mode 1, imperial units and HP. Any other mix fails naming what is
    // missing, e.g. "PROJECT SETTINGS ERROR: DIMENSION MODE, POWER MISSING." when only the
    // currency was read.
    if (Currency && Dimension && Power) {
        // the current format
    } else if (Currency && Power && !Dimension) {
        // The older single-system format: one system made of the older sections.
        Data.Systems.clear();
        // Systems from items are dropped; the one system is what Scratch collected from the older
        // sections.
        SnapshotScratch();
        Data.Record.FileProjectType = 0;
        Data.MetricUnits = false;
    } else if (!Currency && !Dimension && !Power) {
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
    // Only project types 0 and 1 are valid, whatever section set them.
    if (Data.Record.FileProjectType != 0 && Data.Record.FileProjectType != 1)
        return FailPlain(NotValidText);
    // A nonzero result is the line of a design head that failed, which becomes the reported line.
    if (const int Line = ApplyDesignHeads(Data.SavingsModel, Data.Systems,
                                          Catalogue.GetMaximum(InputNumber::MinimumHead))) {
        LineNumber = Line;
        return Fail(DesignHeadError);
    }
    // The grid region is checked last, once the whole file has been read.
    if (std::string Error; !GridRegion.Finish(Data.GridRegion, Error, LineNumber))
        return Fail(Error.c_str());
    return true;
}

} // namespace

// Data is cleared before the read and again after a failure, so a caller never sees a partial
// read.
TFileReadResult TProjectFileReader::ParseProjectFile(std::string_view Bytes,
                                                     const TParameterCatalogue& Catalogue,
                                                     TProjectFileData& Data,
                                                     const TGridRegionTable* Regions) {
    Data = TProjectFileData{};
    TFileParser Parser(Catalogue, Data, Regions);
    TFileReadResult Result = Parser.Run(Bytes);
    if (!Result.Ok)
        Data = TProjectFileData{};
    return Result;
}

std::string ValueErrorFileLine(const std::string& Path, std::string_view Bytes, int Line) {
    // A file cut off in the middle fails on whatever value the cut left behind; what tells it
    // apart is where the file ends: inside a system item that is never closed, or on a value
    // that is not at the last line of a file whose last line is cut.
    const std::size_t ItemStart = Bytes.rfind("[SYSTEM ITEM START]");
    // Only the last item start counts: the item is open when no end follows it.
    const bool ItemOpen = ItemStart != std::string_view::npos &&
                          Bytes.find("[SYSTEM ITEM END]", ItemStart) == std::string_view::npos;
    const bool LastLineCut = !Bytes.empty() && Bytes.back() != '\n';
    const auto Lines =
        static_cast<int>(std::count(Bytes.begin(), Bytes.end(), '\n')) + (LastLineCut ? 1 : 0);
    // The text always starts with the path and adds at most one hint.
    std::string Text = "File: " + Path + ".";
    if (ItemOpen)
        Text += " The file ends inside a system item: it looks incomplete or damaged.";
    else if (LastLineCut && Line >= Lines)
        Text += " The file ends in the middle of a line: it looks incomplete or damaged.";
    return Text;
}

void TProjectFileReader::ReportFileError(const TFileReadResult& Result) {
    // Value errors are shown as errors; plain errors as a confirmation when ConfirmationIcon is
    // set and as warnings otherwise.
    if (Result.ValueError)
        Messages.Error(Result.Message);
    else if (Result.ConfirmationIcon)
        Messages.ConfirmOk(Result.Message);
    else
        Messages.Warning(Result.Message);
}

// Last keeps the outcome for callers. A read failure gets its message from FileErrorText and no
// file hint; any mode other than LoadMode only checks the file and returns after a successful
// read.
bool TProjectFileReader::LoadProjectFile(const std::string& Path, int Mode) {
    Last = TFileReadResult{};
    std::string Bytes;
    std::string Reason;
    if (!ReadRegularFile(Path, MaxFileBytes, Bytes, &Reason)) {
        Last.Message = FileErrorText(Path, Reason);
        ReportFileError(Last);
        return false;
    }
    TProjectFileData Data;
    Last = ParseProjectFile(Bytes, Project.Catalogue, Data, GridRegions);
    if (!Last.Ok) {
        if (Last.ValueError)
            Last.Message += "\n" + ValueErrorFileLine(Path, Bytes, Last.Line);
        ReportFileError(Last);
        return false;
    }
    if (Mode != LoadMode)
        return true;
    // The old systems are already gone when applying fails, hence ProjectLost.
    if (!ApplyProjectFile(Data)) {
        Last.Ok = false;
        Last.Message = "SYSTEM ANALYSIS ERROR !";
        Last.ProjectLost = true;
        ReportFileError(Last);
        return false;
    }
    return true;
}

// Each curve the file carried is copied into its ten catalogue inputs, or the drive efficiency
// into input 11, then stored from the catalogue and applied. Curves the file lacked keep the
// catalogue's values and are neither stored nor applied. The first inputs 42, 52, 62, 72 and 82
// are the blocks the catalogue treats as curve points.
void TProjectFileReader::ApplyCurves(const TProjectFileData& D) {
    TEfficiencyCurves Curves(Project, Settings);
    TParameterCatalogue& C = Project.Catalogue;
    struct Pending {
        const std::optional<TProjectFileData::TCurve>* Curve;
        const std::optional<double>* Single;
        int Kind;
        int FirstInput;
    };
    // In this order: custom 1, custom 2, outlet damper, drive, throttling valve, inlet vane.
    const Pending Order[] = {
        {&D.Custom1Curve, nullptr, SettingKind::Custom1, 72},
        {&D.Custom2Curve, nullptr, SettingKind::Custom2, 82},
        {&D.OutletDamperCurve, nullptr, SettingKind::OutletDamper, 42},
        {nullptr, &D.DriveEfficiency, SettingKind::Drive, 11},
        {&D.ThrottlingValveCurve, nullptr, SettingKind::ThrottlingValve, 62},
        {&D.InletVaneCurve, nullptr, SettingKind::InletVane, 52},
    };
    for (const Pending& P : Order) {
        if (P.Curve != nullptr) {
            if (!P.Curve->has_value())
                continue;
            for (int p = 0; p < 10; ++p)
                C.SetValue(P.FirstInput + p, static_cast<float>((**P.Curve)[p]));
        } else {
            if (!P.Single->has_value())
                continue;
            C.SetValue(P.FirstInput, static_cast<float>(**P.Single));
        }
        Curves.StoreEfficiencyCurve(P.Kind, CurveStoreFrom::Catalogue);
        // The project is analysed with the curves it carries.
        Curves.ApplyEfficiencyCurve(P.Kind, CurveSource::Catalogue);
    }
}

// Works in a fixed order: old systems removed, then units and currency, record, economics and
// savings model, carbon footprint, settings, factors, grid region, custom selections, curves,
// rebates and finally the systems. Values the file lacked keep the project's current ones.
bool TProjectFileReader::ApplyProjectFile(const TProjectFileData& D) {
    TProjectState& P = Project;
    TOrvEnergyProjectAnalysis& A = P.Analysis;
    TParameterCatalogue& C = P.Catalogue;
    // The old systems leave first, so that the changes below recompute nothing.
    A.SetSystemCount(0);

    if (D.CurrencyMode)
        P.CurrencyMode = *D.CurrencyMode;
    if (D.CustomCurrency)
        P.CustomCurrency = *D.CustomCurrency;
    if (D.MetricUnits)
        P.MetricUnits = *D.MetricUnits;
    if (D.PowerInKw)
        A.SetPowerInKw(*D.PowerInKw);
    P.ProjectRecord = D.Record;
    P.Economics.Values = EconomicsFromFile(D.Economics, P.Economics.Defaults);
    A.SetSavingsModel(D.SavingsModel.Model);

    if (D.EmissionSource)
        A.SetEmissionSource(*D.EmissionSource);
    if (D.CarbonFootprintTitle)
        P.CarbonFootprintTitle = *D.CarbonFootprintTitle;
    // A currency mode that SetCurrencyMode refuses falls back to mode 0.
    if (!P.SetCurrencyMode(P.CurrencyMode))
        P.SetCurrencyMode(0);
    if (D.Custom1Title)
        P.Custom1Title = *D.Custom1Title;
    if (D.Custom2Title)
        P.Custom2Title = *D.Custom2Title;

    TReg& R = Settings;
    // The file's units and currency also become the program's settings.
    R.WriteBool(SettingsSection::Program, ProgramKey::PowerInKw, A.GetPowerInKw());
    R.WriteBool(SettingsSection::Program, ProgramKey::MetricUnits, P.MetricUnits);
    R.WriteInteger(SettingsSection::Program, ProgramKey::CurrencyMode, P.CurrencyMode);
    R.WriteString(SettingsSection::Program, ProgramKey::CustomCurrency, P.CustomCurrency);
    if (D.EmissionSource)
        R.WriteInteger(SettingsSection::CarbonFootprint, CarbonFootprintKey::EmissionSource,
                       *D.EmissionSource);
    if (D.CarbonFootprintTitle)
        R.WriteString(SettingsSection::CarbonFootprint, CarbonFootprintKey::Title,
                      *D.CarbonFootprintTitle);
    struct Factor {
        const std::optional<double>& Value;
        void (TOrvEnergyProjectAnalysis::*Set)(double);
        int Input;
        const char* Key;
    };
    // Each factor the file carried goes into the analysis, its catalogue input and the settings,
    // formatted with that input's decimals: a coal factor of 0.705 with scale 1000 is written with
    // three decimals.
    const Factor Factors[] = {
        {D.CoalFactor, &TOrvEnergyProjectAnalysis::SetCoalFactor, 39,
         CarbonFootprintKey::CoalFactor},
        {D.GasFactor, &TOrvEnergyProjectAnalysis::SetGasFactor, 40, CarbonFootprintKey::GasFactor},
        {D.OilFactor, &TOrvEnergyProjectAnalysis::SetOilFactor, 41, CarbonFootprintKey::OilFactor},
        {D.UserFactor, &TOrvEnergyProjectAnalysis::SetUserFactor, 38,
         CarbonFootprintKey::UserFactor},
    };
    for (const Factor& F : Factors) {
        if (!F.Value)
            continue;
        (A.*F.Set)(*F.Value);
        C.SetValue(F.Input, static_cast<float>(*F.Value));
        R.WriteString(SettingsSection::CarbonFootprint, F.Key, C.FormatValue(F.Input, *F.Value));
    }
    // The last argument tells whether the file carried any carbon-footprint section.
    ApplyGridRegionFromFile(P, R, D.GridRegion,
                            D.EmissionSource || D.CarbonFootprintTitle || D.UserFactor);
    if (D.Custom1Selected) {
        P.Custom1Selected = *D.Custom1Selected;
        R.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom1Selected, P.Custom1Selected);
    }
    if (D.Custom2Selected) {
        P.Custom2Selected = *D.Custom2Selected;
        R.WriteBool(SettingsSection::Efficiency, EfficiencyKey::Custom2Selected, P.Custom2Selected);
    }
    ApplyCurves(D);

    // The project's utility rebate, as the wizard hands it to the analysis.
    A.SetProjectRebate(D.Record.UtilityRebate);
    // Any nonzero interval counts as one-time.
    A.SetProjectRebateOneTime(D.Record.UtilityRebateOneTime != 0 ? 1 : 0);

    int Count = static_cast<int>(D.Systems.size());
    // A single-system project keeps only its first system.
    if (D.Record.FileProjectType == 0 && Count > 1)
        Count = 1; // a single-system project has one system
    bool Ok = true;
    // Each system goes through ScratchSystem into analysis slot i; the loop stops at the first
    // Assign that fails.
    for (int i = 1; i <= Count && Ok; ++i) {
        P.ScratchSystem.ResetSystem();
        P.ScratchSystem.Assign(Ok, D.Systems[i - 1].get());
        if (Ok)
            A.System(i)->Assign(Ok, &P.ScratchSystem);
    }
    // The count becomes the number of systems only when every copy succeeded, and 0 otherwise.
    A.SetSystemCount(Ok ? Count : 0);
    P.SetNaturalSystemOrder();
    // FillSystem runs per system once count and order are set, and stops at the first failure.
    for (int i = 1; i <= A.GetSystemCount() && Ok; ++i)
        A.FillSystem(Ok, i);
    // Any failure leaves the project with no systems.
    if (!Ok) {
        A.SetSystemCount(0);
        P.SetNaturalSystemOrder();
    }
    return Ok;
}

} // namespace dravent
