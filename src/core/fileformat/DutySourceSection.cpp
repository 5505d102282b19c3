/*
 * Reads, checks and writes the measured duty cycle section of a project file. ReadDutySourceLine
 * turns each data line into a growing list of groups, where a SYSTEM line opens a group and the
 * other names fill the newest one. ApplyDutySources then checks every group before it hands any
 * source to its system. DutySourceSectionLines writes the groups back in the same order, numbering
 * systems by their 1-based place so that a saved file reads back to the same systems.
 */
#include "fileformat/DutySourceSection.h"

#include "fileformat/ProjectFileFormat.h"
#include "util/ParseNumber.h"
#include "util/TextCodec.h"

namespace dravent {

namespace {

/// Longest text a line of the section keeps.
constexpr std::size_t MaxText = 255;

// Matches the exact lower-case words only, so "Speed" or "FLOW" fails ApplyDutySources.
bool IsQuantity(const std::string& Text) {
    return Text == "flow" || Text == "speed" || Text == "power";
}

} // namespace

const char* ReadDutySourceLine(const std::string& Raw, std::string_view Key, int Line,
                               TDutySourceLines& Data) {
    // A blank line has an empty key form and is accepted without touching `Data`.
    if (Key.empty())
        return nullptr;
    const std::size_t Equals = Key.find('=');
    if (Equals == std::string_view::npos)
        return DutySourceError;
    // Names are matched in key form, while the value below comes from `Raw`, so file names and
    // column titles keep their text as written.
    const std::string_view Name = Key.substr(0, Equals);
    const std::string_view Trimmed = TrimBlanks(Raw);
    // The value is everything after the first '=' of the trimmed line, cut by Utf8Cut to MaxText.
    const std::string Value = Utf8Cut(std::string(Trimmed.substr(Trimmed.find('=') + 1)), MaxText);
    if (Name == "SYSTEM") {
        const std::optional<long long> System = ParseWholeNumber(Key.substr(Equals + 1));
        // The range check runs on the wide parse before the cast to int, so "SYSTEM=0" or
        // "SYSTEM=99999" is rejected rather than wrapped.
        if (!System || *System < 1 || *System > 10000)
            return DutySourceError;
        Data.Entries.push_back({static_cast<int>(*System), Line, {}});
        return nullptr;
    }
    // Any name other than SYSTEM needs an open group; a FILE line before the first SYSTEM is an
    // error.
    if (Data.Entries.empty())
        return DutySourceError;
    TDutyCycleSource& S = Data.Entries.back().Source;
    // A name given twice in one group is not rejected: the later line overwrites the earlier
    // value.
    if (Name == "FILE")
        S.FileName = Value;
    else if (Name == "FIRST")
        S.First = Value;
    else if (Name == "LAST")
        S.Last = Value;
    else if (Name == "QUANTITY")
        S.Quantity = Value;
    else if (Name == "COLUMN")
        S.Column = Value;
    else if (Name == "SAMPLES") {
        const std::optional<long long> Samples = ParseWholeNumber(Key.substr(Equals + 1));
        // Any whole number is kept here; the minimum of 10 is checked in ApplyDutySources.
        if (!Samples)
            return DutySourceError;
        S.Samples = *Samples;
    } else
        return DutySourceError;
    return nullptr;
}

int ApplyDutySources(const TDutySourceLines& Data,
                     const std::vector<std::unique_ptr<TEnergySystem>>& Systems) {
    // Sized one past the system count so the 1-based SYSTEM number indexes it directly; slot 0
    // stays unused since ReadDutySourceLine never yields a System below 1.
    std::vector<bool> Named(Systems.size() + 1, false);
    for (const auto& E : Data.Entries) {
        // For example, with 3 systems, a group "SYSTEM=4" fails, and a second "SYSTEM=2" group
        // fails on the Named flag set by the first. The answer is the line of that group's SYSTEM
        // line.
        if (E.System > static_cast<int>(Systems.size()) || Named[E.System] ||
            E.Source.FileName.empty() || E.Source.Samples < 10 || !IsQuantity(E.Source.Quantity))
            return E.Line;
        Named[E.System] = true;
    }
    // Sources are applied only after every group has passed, so a bad group leaves all systems
    // unchanged.
    for (const auto& E : Data.Entries)
        Systems[E.System - 1]->SetDutySource(E.Source);
    return 0;
}

std::vector<std::string> DutySourceSectionLines(const std::vector<const TEnergySystem*>& Systems) {
    std::vector<std::string> Lines;
    for (std::size_t Place = 1; Place <= Systems.size(); ++Place) {
        const TEnergySystem* S = Systems[Place - 1];
        // A null or sourceless system writes nothing, but its place still counts, so the next
        // system keeps its file number.
        if (S == nullptr || S->GetDutySource().Empty())
            continue;
        const TDutyCycleSource& D = S->GetDutySource();
        // The bracketed name goes in only before the first group, so no section at all is written
        // when no system has a source.
        if (Lines.empty())
            Lines.push_back("[" + std::string(DutySourceSectionName) + "]");
        Lines.push_back("SYSTEM=" + std::to_string(Place));
        Lines.push_back("FILE=" + D.FileName);
        Lines.push_back("FIRST=" + D.First);
        Lines.push_back("LAST=" + D.Last);
        Lines.push_back("SAMPLES=" + std::to_string(D.Samples));
        Lines.push_back("QUANTITY=" + D.Quantity);
        Lines.push_back("COLUMN=" + D.Column);
    }
    return Lines;
}

} // namespace dravent
