/*
 * Builds a project file as text and saves it. Each entry is appended to the member buffer `Text`
 * as CRLF-ended lines, in one of four layouts chosen by an integer kind. `BuildProjectFile` writes
 * the header, project settings and efficiency lists. It then writes every system in a checked
 * order and, only when systems exist, the newer sections in that same order. At the end it
 * converts the buffer to CP1252 and clears it. `SaveProjectFile` hands those bytes to an atomic
 * file write and shows a warning if the path is empty or the write fails.
 */
#include "project/ProjectFileWriter.h"

#include "fileformat/DutySourceSection.h"
#include "project/EconomicsSection.h"
#include "project/FileNumbers.h"
#include "project/InputNumbers.h"
#include "project/ProjectFileFormat.h"
#include "project/ProjectState.h"
#include "project/SavingsModelSection.h"
#include "project/UserMessages.h"
#include "util/AtomicFile.h"
#include "util/SystemLocale.h"
#include "util/TextCodec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace dravent {

namespace {

/// A value must stay on its own line; a value on a line of its own must not read back as a
/// section line.
std::string LineSafe(std::string Value, bool OwnLine) {
    // Carriage returns and line feeds both become spaces, so "A\r\nB" turns into "A  B" and a
    // value can never start a new line.
    std::replace(Value.begin(), Value.end(), '\r', ' ');
    std::replace(Value.begin(), Value.end(), '\n', ' ');
    // Only values written on their own line are checked. If `SectionOfLine` finds a section in the
    // value's key form, every bracket becomes a parenthesis so the line cannot be read back as a
    // section.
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
    // Takes the first `Count` entries of `SystemOrder`, which must hold at least that many.
    std::vector<int> Order(State.SystemOrder.begin(), State.SystemOrder.begin() + Count);
    // Indexed by system number 1..Count, so slot 0 is unused.
    std::vector<bool> Seen(Count + 1, false);
    bool Valid = true;
    for (int Number : Order) {
        // Order has exactly Count entries, so if every number is in range and none repeats, each
        // system appears exactly once. For example, with Count 3 the order {2,2,1} fails at the
        // second 2 and becomes {1,2,3}.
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

// Every line ends in CRLF, including empty lines.
void TProjectFileWriter::WriteLine(const std::string& Line) {
    Text += Line;
    Text += "\r\n";
}

// An empty key writes nothing. Kind 0 writes "Key=Value" and kind 1 writes "Key=Value;", and both
// skip an empty value entirely. Kind 2 writes "[Key]" and then the value line. Kind 3 writes
// "[Key]", a blank line, then the value and another blank line. Kinds 2 and 3 still write the
// header when the value is empty. Any other kind writes nothing.
void TProjectFileWriter::WriteEntry(int Kind, const std::string& Key, const std::string& Value) {
    if (Key.empty())
        return;
    const std::string Safe = LineSafe(Value, Kind >= 2);
    switch (Kind) {
    case 0:
        if (!Safe.empty())
            WriteLine(Key + "=" + Safe);
        break;
    case 1:
        if (!Safe.empty())
            WriteLine(Key + "=" + Safe + ";");
        break;
    case 2:
        WriteLine("[" + Key + "]");
        if (!Safe.empty())
            WriteLine(Safe);
        break;
    case 3:
        WriteLine("[" + Key + "]");
        WriteLine("");
        if (!Safe.empty()) {
            WriteLine(Safe);
            WriteLine("");
        }
        break;
    default:
        break;
    }
}

void TProjectFileWriter::WriteWhole(int Kind, const std::string& Key, long long Value) {
    WriteEntry(Kind, Key, std::to_string(Value));
}

// The cast makes `to_string` print the number rather than depend on how the 16-bit type is
// promoted.
void TProjectFileWriter::WriteUnsigned(int Kind, const std::string& Key, std::uint16_t Value) {
    WriteEntry(Kind, Key, std::to_string(static_cast<unsigned>(Value)));
}

// `Input` selects the catalogue entry whose decimals format the value.
void TProjectFileWriter::WriteReal(int Kind, const std::string& Key, int Input, double Value) {
    WriteEntry(Kind, Key, NumberText(Input, Value));
}

std::string TProjectFileWriter::NumberText(int Input, double Value) const {
    // The reader keeps every number as a single: write the single a value reads back as,
    // with the input's decimals as the minimum (see FileNumberText). A value beyond a single
    // keeps the input's fixed text, which the reader refuses as before.
    if (!(std::fabs(Value) <= static_cast<double>(FLT_MAX)))
        return Project.Catalogue.FormatValue(Input, Value);
    // Values within single range are narrowed to float first, so the text matches what the reader
    // will hold.
    return FileNumberText(static_cast<float>(Value), Project.Catalogue.Decimals(Input));
}

void TProjectFileWriter::WriteInputList(const std::string& Key, int FirstInput) {
    std::string List;
    // Writes ten consecutive inputs as one comma-separated list; FirstInput 42 covers inputs 42
    // through 51.
    for (int n = FirstInput; n < FirstInput + 10; ++n) {
        if (n != FirstInput)
            List += ',';
        List += NumberText(n, Project.Catalogue.GetValue(n));
    }
    WriteEntry(2, Key, List);
}

void TProjectFileWriter::WriteChoice(const std::string& Key, bool Condition, const char* IfTrue,
                                     const char* IfFalse) {
    // The section value is `IfTrue` or `IfFalse` depending on the condition.
    WriteEntry(2, Key, Condition ? IfTrue : IfFalse);
}

void TProjectFileWriter::WriteSystem(const TEnergySystem& S, const TWizardValues& W) {
    std::string Peak, Flow, Duty;
    // Builds three comma lists over points 1..PointCount: peak flags as 0 or 1, flow percents and
    // duty percents. Flags of nonzero, 0, nonzero give "1,0,1".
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
    // A kind-2 entry with an empty value writes only the "[SYSTEM ITEM START]" header.
    WriteEntry(2, "SYSTEM ITEM START", "");
    WriteEntry(0, "APP", S.GetSystemName());
    WriteWhole(0, "ATP", S.GetApplicationType());
    WriteReal(0, "MHR", InputNumber::MinimumHead, S.GetMinimumHead());
    WriteWhole(0, "FLW", S.GetFlowControl());
    // The motor power text is built from both the hp and kW figures, the motor-power decimals and
    // the project's power mode.
    WriteEntry(0, "MHP",
               MotorPowerFileText(S.GetMotorPowerHp(), S.GetMotorPowerKw(),
                                  Project.Catalogue.Decimals(InputNumber::MotorPower),
                                  Project.Analysis.GetPowerInKw()));
    WriteReal(0, "MEF", InputNumber::MotorEfficiency, S.GetMotorEfficiency());
    WriteWhole(0, "MVL", S.GetVoltageClass());
    WriteReal(0, "MFL", InputNumber::MotorFla, S.GetMotorFla());
    WriteEntry(0, "UNM", W.UtilityName);
    WriteReal(0, "URT", InputNumber::EnergyRate, W.EnergyRate);
    WriteReal(0, "ART", InputNumber::AlternateRate, W.AlternateRate);
    WriteReal(0, "DCH", InputNumber::DemandCharge, W.DemandCharge);
    WriteReal(0, "DMR", InputNumber::DemandRebate, S.GetDemandRebate());
    WriteWhole(0, "CHU", W.DemandUnit);
    WriteUnsigned(0, "BYR", S.GetBypassRequired());
    WriteEntry(0, "CAT", S.GetCatalogNumber());
    WriteReal(0, "SPR", InputNumber::DrivePrice, S.GetDrivePrice());
    WriteUnsigned(0, "NSY", S.GetUnitCount());
    WriteReal(0, "INC", InputNumber::InstallCost, S.GetInstallCost());
    WriteReal(0, "URB", InputNumber::UtilityRebate, W.UtilityRebate);
    WriteEntry(0, "ASD", S.GetAutoCatalogSearch() != 0 ? "1" : "0");
    WriteEntry(0, "ASC", S.GetManualDriveData() != 0 ? "1" : "0");
    // Kind 1 ends each of these lists with a semicolon.
    WriteEntry(1, "PRS", Peak);
    WriteEntry(1, "FTC", Flow);
    WriteEntry(1, "DTC", Duty);
    // Hours, days and weeks start at 1; a system whose schedule was never entered keeps 0,
    // which is left out like an empty value so that the file reads back.
    if (S.GetHoursPerDay() != 0)
        WriteUnsigned(0, "HPD", S.GetHoursPerDay());
    if (S.GetDaysPerWeek() != 0)
        WriteUnsigned(0, "DPW", S.GetDaysPerWeek());
    if (S.GetWeeksPerYear() != 0)
        WriteUnsigned(0, "WPY", S.GetWeeksPerYear());
    // Unlike the three schedule fields above, `HSL` and `HPY` are written even when zero.
    WriteUnsigned(0, "HSL", S.GetHoursMode());
    WriteUnsigned(0, "HPY", S.GetHoursPerYear());
    // Any nonzero one-time flag writes "1".
    WriteEntry(0, "URI", W.UtilityRebateOneTime == 0 ? "0" : "1");
    WriteReal(0, "UMR", InputNumber::Incentive, S.GetIncentive());
    WriteReal(0, "DME", InputNumber::DriveMotorEfficiency, S.GetDriveEfficiency());
    WriteUnsigned(0, "UMI", S.GetIncentiveOneTime());
    WriteWhole(0, "URP", S.GetIncentiveUnit());
    // The end marker is kind 3, so it writes the header followed by a blank line.
    WriteEntry(3, "SYSTEM ITEM END", "");
}

std::string TProjectFileWriter::BuildProjectFile(const TWizardValues& W) {
    // The buffer is cleared first so a build never carries over lines from an earlier one.
    Text.clear();
    TProjectState& P = Project;
    TProjectAnalysis& A = P.Analysis;
    WriteEntry(2, "FILE INFO", "FILE TYPE  : DRAVENT FILE 2.03.00");
    // A plain line inside the `FILE INFO` section; the stored `DateText` is used when set,
    // otherwise today's short date.
    WriteLine("DATE       : " + (DateText.empty() ? TodayShortDate() : DateText));
    WriteEntry(2, "PROJECT", W.ProjectName);
    WriteChoice("POWER", A.GetPowerInKw(), "KW", "HP");
    WriteWhole(2, "CURRENCY MODE", P.CurrencyMode);
    WriteEntry(2, "CUSTOM CURRENCY", P.CustomCurrency);
    WriteChoice("DIMENSION MODE", P.MetricUnits, "1", "0");
    WriteWhole(2, "CARBON FOOTPRINT MODE", A.GetEmissionSource());
    WriteEntry(2, "CARBON FOOTPRINT TITLE", P.CarbonFootprintTitle);
    // These four entries read fixed input numbers, and each is formatted with that input's own
    // decimals.
    WriteEntry(2, "CFP01", NumberText(39, P.Catalogue.GetValue(39)));
    WriteEntry(2, "CFP02", NumberText(40, P.Catalogue.GetValue(40)));
    WriteEntry(2, "CFP03", NumberText(41, P.Catalogue.GetValue(41)));
    WriteEntry(2, "CFPC1", NumberText(38, P.Catalogue.GetValue(38)));
    WriteEntry(2, "DRIVE EFFICIENCY",
               NumberText(InputNumber::DriveEfficiency,
                          P.Catalogue.GetValue(InputNumber::DriveEfficiency)));
    // Only `ProjectType` 1 writes "1"; every other value writes "0".
    WriteChoice("PROJECT-TYPE", P.ProjectType == 1, "1", "0");
    WriteEntry(2, "CONTACT", W.Contact);
    WriteEntry(2, "COMPANY", W.Company);
    WriteEntry(2, "TITLE", W.Title);
    WriteEntry(2, "ADDRESS", W.Address);
    WriteEntry(2, "CITY", W.City);
    WriteEntry(2, "STATE", W.State);
    WriteEntry(2, "ZIP", W.Zip);
    WriteEntry(2, "COUNTRY", W.Country);
    WriteEntry(2, "TEL-AREA", W.TelArea);
    WriteEntry(2, "TELNUM", W.TelNumber);
    WriteEntry(2, "FAXNUM", W.Fax);
    WriteEntry(2, "EMAIL", W.Email);
    WriteChoice("CUSTOM1 EFFICIENCY SELECTED", P.Custom1Selected, "1", "0");
    WriteChoice("CUSTOM2 EFFICIENCY SELECTED", P.Custom2Selected, "1", "0");
    WriteEntry(2, "CUSTOM1 TITLE", P.Custom1Title);
    WriteEntry(2, "CUSTOM2 TITLE", P.Custom2Title);
    // The five lists start ten apart, so together they cover inputs 42 through 91 without overlap.
    WriteInputList("OUTLET DAMPER EFFICIENCY", 42);
    WriteInputList("INLET VANE EFFICIENCY", 52);
    WriteInputList("THROTTLING VALVE EFFICIENCY", 62);
    WriteInputList("CUSTOM1 EFFICIENCY", 72);
    WriteInputList("CUSTOM2 EFFICIENCY", 82);
    // The order is computed once and reused for the system items, the savings model and the duty
    // sources, so all of them list systems the same way.
    const std::vector<int> Order = WriteOrder(P);
    for (int Number : Order)
        WriteSystem(*A.System(Number), W);
    // New sections follow the last system item, where older readers skip them. A project
    // without systems writes none: after the curve table an older reader would take them as
    // lines of the last curve.
    if (P.GetSystemCount() > 0) {
        for (const std::string& Line :
             EconomicsSectionLines(P.Economics.Values, P.Economics.Defaults))
            WriteLine(Line);
        for (const std::string& Line : SavingsModelSectionLines(P, Order))
            WriteLine(Line);
        std::vector<const TEnergySystem*> InFileOrder;
        for (int Number : Order)
            InFileOrder.push_back(A.System(Number));
        for (const std::string& Line : DutySourceSectionLines(InFileOrder))
            WriteLine(Line);
        WriteGridRegionSection(*this, P.GridRegion);
    }
    // The text is built as UTF-8 and converted to CP1252 only here. The buffer is then emptied so
    // it does not keep the file's text.
    std::string Bytes = Utf8ToCp1252(Text);
    Text.clear();
    return Bytes;
}

bool TProjectFileWriter::SaveProjectFile(const std::string& Path, const TWizardValues& Wizard) {
    // This reason is what the warning shows for an empty path, because the short-circuit then
    // skips `WriteFileAtomically`. Otherwise the call can fill in its own reason.
    std::string Reason = "no file name";
    if (Path.empty() || !WriteFileAtomically(Path, BuildProjectFile(Wizard), &Reason)) {
        Messages.Warning(FileErrorText(Path, Reason));
        return false;
    }
    return true;
}

} // namespace dravent
