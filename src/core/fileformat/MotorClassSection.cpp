/*
 * Reads, checks, applies and writes the motor class section. Each data line is parsed into a
 * record that keeps its 1-based system number and the file line it came from. The records are
 * given to the systems only in ApplyMotorClasses, after the whole file was read and the systems
 * exist. Writing numbers each system by its position in the write order, so the numbers match the
 * file order a reader counts.
 */
#include "fileformat/MotorClassSection.h"

#include "fileformat/ProjectFileFormat.h"
#include "project/ProjectState.h"
#include "util/ParseNumber.h"

namespace dravent {

namespace {

/// The comma-separated parts of a text, without their blanks.
std::vector<std::string_view> Parts(std::string_view Text) {
    std::vector<std::string_view> Found;
    std::size_t Start = 0;
    while (true) {
        // When no comma is left, substr with npos takes the rest of the text; "A, ,B" gives three
        // parts, the middle one empty.
        const std::size_t Comma = Text.find(',', Start);
        Found.push_back(TrimBlanks(
            Text.substr(Start, Comma == std::string_view::npos ? Comma : Comma - Start)));
        if (Comma == std::string_view::npos)
            return Found;
        Start = Comma + 1;
    }
}

} // namespace

const char* ReadMotorClassLine(std::string_view Key, int Line, TMotorClassData& Data) {
    if (Key.empty())
        return nullptr;
    if (!Key.starts_with("SYS="))
        return MotorClassError;
    // The text after "SYS=" must split into exactly four parts: "2,IE3,4,50" gives system 2, class
    // IE3, 4 poles, 50 Hz.
    const std::vector<std::string_view> P = Parts(Key.substr(4));
    if (P.size() != 4)
        return MotorClassError;
    const std::optional<long long> System = ParseWholeNumber(P[0]);
    const std::optional<TMotorClass> Class = MotorClassOfName(P[1]);
    const std::optional<long long> Poles = ParseWholeNumber(P[2]);
    const std::optional<long long> Hz = ParseWholeNumber(P[3]);
    // The system number is only bounded by MaxSystems here; whether the file really has that many
    // systems is checked later in ApplyMotorClasses.
    if (!System || *System < 1 || *System > TProjectState::MaxSystems || !Class || !Poles ||
        !ValidMotorPoles(*Poles) || !Hz || !ValidMotorHz(*Hz))
        return MotorClassError;
    Data.Lines.push_back(
        {static_cast<int>(*System),
         {*Class, static_cast<std::uint8_t>(*Poles), static_cast<std::uint8_t>(*Hz)},
         Line});
    return nullptr;
}

int ApplyMotorClasses(const TMotorClassData& Data,
                      const std::vector<std::unique_ptr<TEnergySystem>>& Systems) {
    // Indexed by the 1-based system number, so slot 0 stays unused.
    std::vector<bool> Named(Systems.size() + 1, false);
    // The first pass checks every record before any class is set, so a bad or repeated system
    // leaves every system unchanged and answers its file line.
    for (const auto& L : Data.Lines) {
        if (L.System > static_cast<int>(Systems.size()) || Named[L.System])
            return L.Line;
        Named[L.System] = true;
    }
    for (const auto& L : Data.Lines)
        Systems[L.System - 1]->SetMotorClass(L.Choice);
    return 0;
}

std::vector<std::string> MotorClassSectionLines(TProjectState& State,
                                                const std::vector<int>& WriteOrder) {
    std::vector<std::string> Lines;
    // The written number is the position in WriteOrder plus one, not the system number itself;
    // systems without a class or not found are skipped but still count.
    for (std::size_t i = 0; i < WriteOrder.size(); ++i) {
        const TEnergySystem* S = State.Analysis.System(WriteOrder[i]);
        if (S == nullptr || !S->GetMotorClass().Chosen())
            continue;
        const TMotorClassChoice C = S->GetMotorClass();
        // The header goes in only before the first class line, so a project whose systems have no
        // class gives no lines at all.
        if (Lines.empty())
            Lines.push_back("[" + std::string(MotorClassSectionName) + "]");
        Lines.push_back("SYS=" + std::to_string(i + 1) + "," +
                        std::string(MotorClassName(C.Class)) + "," + std::to_string(C.Poles) + "," +
                        std::to_string(C.Hz));
    }
    return Lines;
}

} // namespace dravent
