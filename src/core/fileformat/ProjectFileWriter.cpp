/*
 * Builds a project file's text in memory and saves it only after it reads back. `BuildProjectFile`
 * writes the header, choices, carbon-footprint factors, customer fields and the five efficiency
 * curves. It then writes one system item per system in `WriteOrder`, and after them the newer
 * sections. Every value goes through `WriteEntry`, which picks a line shape and uses `LineSafe` to
 * keep the value on one line; `WriteLine` appends it with CRLF to the `Text` member. The UTF-8
 * text is converted to CP-1252. `SaveProjectFile` parses those bytes with the reader's
 * `ParseProjectFile` and writes the file atomically only when that parse succeeds.
 */
#include "fileformat/ProjectFileWriter.h"

#include "fileformat/DutySourceSection.h"
#include "fileformat/EconomicsSection.h"
#include "fileformat/FileNumbers.h"
#include "fileformat/GridRegionSection.h"
#include "fileformat/MotorClassSection.h"
#include "fileformat/ProjectFileFormat.h"
#include "fileformat/ProjectFileReader.h"
#include "fileformat/SavingsModelSection.h"
#include "project/InputNumbers.h"
#include "project/ProjectState.h"
#include "util/AtomicFile.h"
#include "util/SystemLocale.h"
#include "util/TextCodec.h"
#include "util/UserMessages.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace dravent {

namespace {

/// A value must stay on its own line; a value on a line of its own must not read back as a
/// section line.
std::string LineSafe(std::string Value, bool OwnLine) {
    std::replace(Value.begin(), Value.end(), '\r', ' ');
    std::replace(Value.begin(), Value.end(), '\n', ' ');
    // Example: a project named "[PROJECT]" on its own line would be read back as a section header.
    // Once its brackets become parentheses it stays a plain value.
    if (OwnLine && SectionOfLine(KeyForm(Value)) != TFileSection::None) {
        std::replace(Value.begin(), Value.end(), '[', '(');
        std::replace(Value.begin(), Value.end(), ']', ')');
    }
    return Value;
}

/// The systems in `SystemOrder`; the plain order 1..count when the order does not name every
/// system exactly once (nothing may be left out or written twice).
std::vector<int> WriteOrder(const TProjectState& State) {
    const int Count = State.GetSystemCount();
    // The first Count entries of the stored order are copied.
    std::vector<int> Order(State.SystemOrder.begin(), State.SystemOrder.begin() + Count);
    // Seen is sized Count + 1 so that system numbers 1 to Count index it directly.
    std::vector<bool> Seen(Count + 1, false);
    bool Valid = true;
    for (int Number : Order) {
        // Example: with 3 systems, the order {2, 2, 1} repeats 2, so the plain order {1, 2, 3} is
        // written instead.
        if (Number < 1 || Number > Count || Seen[Number]) {
            Valid = false;
            break;
        }
        Seen[Number] = true;
    }
    if (!Valid)
        for (int k = 0; k < Count; ++k)
            Order[k] = k + 1;
    return Order;
}

} // namespace

void TProjectFileWriter::WriteLine(const std::string& Line) {
    Text += Line;
    Text += "\r\n";
}

void TProjectFileWriter::WriteEntry(TEntryShape Shape, const std::string& Key,
                                    const std::string& Value) {
    // An empty key writes nothing at all, not even a section header.
    if (Key.empty())
        return;
    const bool OwnLine = Shape == TEntryShape::Section || Shape == TEntryShape::SpacedSection;
    const std::string Safe = LineSafe(Value, OwnLine);
    switch (Shape) {
    // The key=value shapes leave out an empty value together with its key, so the key is absent
    // from the file.
    case TEntryShape::KeyValue:
        if (!Safe.empty())
            WriteLine(Key + "=" + Safe);
        break;
    case TEntryShape::KeyValueList:
        if (!Safe.empty())
            WriteLine(Key + "=" + Safe + ";");
        break;
    // A section header is always written; only its value line depends on the value being
    // non-empty.
    case TEntryShape::Section:
        WriteLine("[" + Key + "]");
        if (!Safe.empty())
            WriteLine(Safe);
        break;
    // Like Section, but with a blank line after the header and after the value.
    case TEntryShape::SpacedSection:
        WriteLine("[" + Key + "]");
        WriteLine("");
        if (!Safe.empty()) {
            WriteLine(Safe);
            WriteLine("");
        }
        break;
    }
}

void TProjectFileWriter::WriteWhole(TEntryShape Shape, const std::string& Key, long long Value) {
    WriteEntry(Shape, Key, std::to_string(Value));
}

void TProjectFileWriter::WriteUnsigned(TEntryShape Shape, const std::string& Key,
                                       std::uint16_t Value) {
    WriteEntry(Shape, Key, std::to_string(static_cast<unsigned>(Value)));
}

void TProjectFileWriter::WriteReal(TEntryShape Shape, const std::string& Key, int Input,
                                   double Value) {
    WriteEntry(Shape, Key, NumberText(Input, Value));
}

// The check is negated so that NaN, whose comparisons are all false, also takes the catalogue's
// fixed text, as do infinities and values above FLT_MAX.
std::string TProjectFileWriter::NumberText(int Input, double Value) const {
    // The reader keeps every number as a single: write the single a value reads back as,
    // with the input's decimals as the minimum (see FileNumberText). A value beyond a single
    // keeps the input's fixed text, which the reader refuses as before.
    if (!(std::fabs(Value) <= static_cast<double>(FLT_MAX)))
        return Project.Catalogue.FormatValue(Input, Value);
    return FileNumberText(static_cast<float>(Value), Project.Catalogue.Decimals(Input));
}

// The ten consecutive inputs from FirstInput are written as one comma-separated value under a
// section header. For example, 42 writes inputs 42 to 51.
void TProjectFileWriter::WriteInputList(const std::string& Key, int FirstInput) {
    std::string List;
    for (int n = FirstInput; n < FirstInput + 10; ++n) {
        if (n != FirstInput)
            List += ',';
        List += NumberText(n, Project.Catalogue.GetValue(n));
    }
    WriteEntry(TEntryShape::Section, Key, List);
}

void TProjectFileWriter::WriteChoice(const std::string& Key, bool Condition, const char* IfTrue,
                                     const char* IfFalse) {
    WriteEntry(TEntryShape::Section, Key, Condition ? IfTrue : IfFalse);
}

void TProjectFileWriter::WriteSystem(const TEnergySystem& S) {
    // Every system item repeats the project's utility values.
    const TUtilityInfo& U = Project.Info.Utility;
    std::string Peak, Flow, Duty;
    // Builds one comma-separated entry per point for the three lists. An alternate-rate point
    // becomes 1 and any other point 0.
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        if (p > 1) {
            Peak += ',';
            Flow += ',';
            Duty += ',';
        }
        Peak += S.GetAlternateRatePoint(p) != 0 ? '1' : '0';
        Flow.append(std::to_string(S.GetFlowPercent(p)));
        Duty.append(std::to_string(S.GetDutyPercent(p)));
    }
    // With an empty value, only the header line of the start marker is written.
    WriteEntry(TEntryShape::Section, "SYSTEM ITEM START", "");
    WriteEntry(TEntryShape::KeyValue, "APP", S.GetSystemName());
    WriteWhole(TEntryShape::KeyValue, "ATP", S.GetApplicationType());
    WriteReal(TEntryShape::KeyValue, "MHR", InputNumber::MinimumHead, S.GetMinimumHead());
    WriteWhole(TEntryShape::KeyValue, "FLW", S.GetFlowControl());
    // MotorPowerFileText makes the motor power text from both the hp and the kW value, the motor
    // power input's decimals and the project's power unit.
    WriteEntry(TEntryShape::KeyValue, "MHP",
               MotorPowerFileText(S.GetMotorPowerHp(), S.GetMotorPowerKw(),
                                  Project.Catalogue.Decimals(InputNumber::MotorPower),
                                  Project.Analysis.GetPowerInKw()));
    WriteReal(TEntryShape::KeyValue, "MEF", InputNumber::MotorEfficiency, S.GetMotorEfficiency());
    WriteWhole(TEntryShape::KeyValue, "MVL", S.GetVoltageClass());
    WriteReal(TEntryShape::KeyValue, "MFL", InputNumber::MotorFla, S.GetMotorFla());
    WriteEntry(TEntryShape::KeyValue, "UNM", U.UtilityName);
    WriteReal(TEntryShape::KeyValue, "URT", InputNumber::EnergyRate, U.EnergyRate);
    WriteReal(TEntryShape::KeyValue, "ART", InputNumber::AlternateRate, U.AlternateRate);
    WriteReal(TEntryShape::KeyValue, "DCH", InputNumber::DemandCharge, U.DemandCharge);
    WriteReal(TEntryShape::KeyValue, "DMR", InputNumber::DemandRebate, S.GetDemandRebate());
    WriteWhole(TEntryShape::KeyValue, "CHU", U.DemandUnit);
    WriteUnsigned(TEntryShape::KeyValue, "BYR", S.GetBypassRequired());
    WriteEntry(TEntryShape::KeyValue, "CAT", S.GetCatalogNumber());
    WriteReal(TEntryShape::KeyValue, "SPR", InputNumber::DrivePrice, S.GetDrivePrice());
    WriteUnsigned(TEntryShape::KeyValue, "NSY", S.GetUnitCount());
    WriteReal(TEntryShape::KeyValue, "INC", InputNumber::InstallCost, S.GetInstallCost());
    WriteReal(TEntryShape::KeyValue, "URB", InputNumber::UtilityRebate, U.UtilityRebate);
    WriteEntry(TEntryShape::KeyValue, "ASD", S.GetAutoCatalogSearch() != 0 ? "1" : "0");
    WriteEntry(TEntryShape::KeyValue, "ASC", S.GetManualDriveData() != 0 ? "1" : "0");
    // The list shape ends each of these lines with ";".
    WriteEntry(TEntryShape::KeyValueList, "PRS", Peak);
    WriteEntry(TEntryShape::KeyValueList, "FTC", Flow);
    WriteEntry(TEntryShape::KeyValueList, "DTC", Duty);
    // Hours, days and weeks start at 1; a system whose schedule was never entered keeps 0,
    // which is left out like an empty value so that the file reads back.
    if (S.GetHoursPerDay() != 0)
        WriteUnsigned(TEntryShape::KeyValue, "HPD", S.GetHoursPerDay());
    if (S.GetDaysPerWeek() != 0)
        WriteUnsigned(TEntryShape::KeyValue, "DPW", S.GetDaysPerWeek());
    if (S.GetWeeksPerYear() != 0)
        WriteUnsigned(TEntryShape::KeyValue, "WPY", S.GetWeeksPerYear());
    // HSL and HPY are written even when 0, unlike the three schedule values above.
    WriteUnsigned(TEntryShape::KeyValue, "HSL", S.GetHoursMode());
    WriteUnsigned(TEntryShape::KeyValue, "HPY", S.GetHoursPerYear());
    WriteEntry(TEntryShape::KeyValue, "URI", U.UtilityRebateOneTime == 0 ? "0" : "1");
    WriteReal(TEntryShape::KeyValue, "UMR", InputNumber::Incentive, S.GetIncentive());
    WriteReal(TEntryShape::KeyValue, "DME", InputNumber::DriveMotorEfficiency,
              S.GetDriveEfficiency());
    WriteUnsigned(TEntryShape::KeyValue, "UMI", S.GetIncentiveOneTime());
    WriteWhole(TEntryShape::KeyValue, "URP", S.GetIncentiveUnit());
    // The end marker is followed by a blank line, which separates system items.
    WriteEntry(TEntryShape::SpacedSection, "SYSTEM ITEM END", "");
}

std::string TProjectFileWriter::BuildProjectFile() {
    // Text is cleared at the start and again after the conversion, so it only ever holds the file
    // being built.
    Text.clear();
    TProjectState& P = Project;
    TProjectAnalysis& A = P.Analysis;
    const TCustomerInfo& C = P.Info.Customer;
    WriteEntry(TEntryShape::Section, "FILE INFO", "FILE TYPE  : DRAVENT FILE 2.03.00");
    // An explicit DateText is used when set, otherwise today's short date. The line is written raw
    // under FILE INFO.
    WriteLine("DATE       : " + (DateText.empty() ? TodayShortDate() : DateText));
    WriteEntry(TEntryShape::Section, "PROJECT", C.ProjectName);
    WriteChoice("POWER", A.GetPowerInKw(), "KW", "HP");
    WriteWhole(TEntryShape::Section, "CURRENCY MODE", P.CurrencyMode);
    WriteEntry(TEntryShape::Section, "CUSTOM CURRENCY", P.CustomCurrency);
    WriteChoice("DIMENSION MODE", P.MetricUnits, "1", "0");
    WriteWhole(TEntryShape::Section, "CARBON FOOTPRINT MODE", A.GetEmissionSource());
    WriteEntry(TEntryShape::Section, "CARBON FOOTPRINT TITLE", P.CarbonFootprintTitle);
    // The four factors come from catalogue inputs 39, 40, 41 and 38. ApplyProjectFile sets these
    // same inputs from the coal, gas, oil and user factors.
    WriteEntry(TEntryShape::Section, "CFP01", NumberText(39, P.Catalogue.GetValue(39)));
    WriteEntry(TEntryShape::Section, "CFP02", NumberText(40, P.Catalogue.GetValue(40)));
    WriteEntry(TEntryShape::Section, "CFP03", NumberText(41, P.Catalogue.GetValue(41)));
    WriteEntry(TEntryShape::Section, "CFPC1", NumberText(38, P.Catalogue.GetValue(38)));
    WriteEntry(TEntryShape::Section, "DRIVE EFFICIENCY",
               NumberText(InputNumber::DriveEfficiency,
                          P.Catalogue.GetValue(InputNumber::DriveEfficiency)));
    // Only project type 1 writes "1"; any other type writes "0".
    WriteChoice("PROJECT-TYPE", P.ProjectType == 1, "1", "0");
    WriteEntry(TEntryShape::Section, "CONTACT", C.Contact);
    WriteEntry(TEntryShape::Section, "COMPANY", C.Company);
    WriteEntry(TEntryShape::Section, "TITLE", C.Title);
    WriteEntry(TEntryShape::Section, "ADDRESS", C.Address);
    WriteEntry(TEntryShape::Section, "CITY", C.City);
    WriteEntry(TEntryShape::Section, "STATE", C.State);
    WriteEntry(TEntryShape::Section, "ZIP", C.Zip);
    WriteEntry(TEntryShape::Section, "COUNTRY", C.Country);
    WriteEntry(TEntryShape::Section, "TEL-AREA", C.TelArea);
    WriteEntry(TEntryShape::Section, "TELNUM", C.TelNumber);
    WriteEntry(TEntryShape::Section, "FAXNUM", C.Fax);
    WriteEntry(TEntryShape::Section, "EMAIL", C.Email);
    WriteChoice("CUSTOM1 EFFICIENCY SELECTED", P.Custom1Selected, "1", "0");
    WriteChoice("CUSTOM2 EFFICIENCY SELECTED", P.Custom2Selected, "1", "0");
    WriteEntry(TEntryShape::Section, "CUSTOM1 TITLE", P.Custom1Title);
    WriteEntry(TEntryShape::Section, "CUSTOM2 TITLE", P.Custom2Title);
    WriteInputList("OUTLET DAMPER EFFICIENCY", 42);
    WriteInputList("INLET VANE EFFICIENCY", 52);
    WriteInputList("THROTTLING VALVE EFFICIENCY", 62);
    WriteInputList("CUSTOM1 EFFICIENCY", 72);
    WriteInputList("CUSTOM2 EFFICIENCY", 82);
    // The order is computed once, so the system items and the per-system newer sections all list
    // systems in the same sequence.
    const std::vector<int> Order = WriteOrder(P);
    for (int Number : Order)
        WriteSystem(*A.System(Number));
    // New sections follow the last system item, where older readers skip them. A project
    // without systems writes none: after the curve table an older reader would take them as
    // lines of the last curve.
    if (P.GetSystemCount() > 0) {
        // First, so that readers that know the sections below but not this one skip it as
        // lines of the last system item.
        for (const std::string& Line : MotorClassSectionLines(P, Order))
            WriteLine(Line);
        for (const std::string& Line :
             EconomicsSectionLines(P.Economics.Values, P.Economics.Defaults))
            WriteLine(Line);
        for (const std::string& Line : SavingsModelSectionLines(P, Order))
            WriteLine(Line);
        // The systems as pointers, in the order their items were written.
        std::vector<const TEnergySystem*> InFileOrder;
        for (int Number : Order)
            InFileOrder.push_back(A.System(Number));
        for (const std::string& Line : DutySourceSectionLines(InFileOrder))
            WriteLine(Line);
        WriteGridRegionSection(*this, P.GridRegion);
    }
    // The CP-1252 bytes are returned and also checked by SaveProjectFile.
    std::string Bytes = Utf8ToCp1252(Text);
    Text.clear();
    return Bytes;
}

bool TProjectFileWriter::SaveProjectFile(const std::string& Path) {
    std::string Reason = "no file name";
    // An empty path builds and checks nothing, and the "no file name" reason is reported below.
    const std::string Bytes = Path.empty() ? std::string() : BuildProjectFile();
    // A file the reader would refuse never replaces the one on disk: the text is read back as
    // an opened file is, before anything is written.
    TProjectFileData Check;
    TFileReadResult Read;
    Read.Ok = true;
    if (!Path.empty())
        Read = TProjectFileReader::ParseProjectFile(Bytes, Project.Catalogue, Check);
    if (!Read.Ok) {
        Messages.Warning(FileErrorText(Path, "not saved, the file would not open again (" +
                                                 Read.Message +
                                                 "); the file on disk is unchanged"));
        return false;
    }
    // WriteFileAtomically fills Reason when it fails; an empty path keeps the "no file name"
    // reason.
    if (Path.empty() || !WriteFileAtomically(Path, Bytes, &Reason)) {
        Messages.Warning(FileErrorText(Path, Reason));
        return false;
    }
    return true;
}

} // namespace dravent
