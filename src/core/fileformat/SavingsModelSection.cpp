/*
 * Reads and writes the "[SAVINGS MODEL]" section in two steps. ReadSavingsModelLine checks each
 * line on its own and collects design heads, with their line numbers, in TSavingsModelData.
 * ApplyDesignHeads runs once the systems exist, checks the heads against them and sets either all
 * of them or none. SavingsModelSectionLines builds the lines and numbers systems by their place in
 * the write order, so reading the file back maps each DHD line to the same system.
 */
#include "fileformat/SavingsModelSection.h"

#include "engine/FlowControlMethods.h"
#include "engine/PartLoadEfficiency.h"
#include "project/InputNumbers.h"
#include "project/ProjectState.h"
#include "util/ParseNumber.h"

#include <cfloat>

namespace dravent {

namespace {

bool IsPump(const TEnergySystem& System) {
    // The application type is taken one above its value before it is compared with the pump curve
    // application.
    return System.GetApplicationType() + 1 == CurveApplication::Pump;
}

/// The text after "KEY=" when the line starts with it.
bool ValueOf(std::string_view Key, std::string_view Name, std::string_view& Value) {
    // The key must be longer than the name and have '=' right after it, so neither "MODELX=1" nor
    // a bare "MODEL" matches MODEL.
    if (Key.size() <= Name.size() || Key.substr(0, Name.size()) != Name || Key[Name.size()] != '=')
        return false;
    Value = Key.substr(Name.size() + 1);
    return true;
}

} // namespace

const char* ReadSavingsModelLine(std::string_view Key, int Line, TSavingsModelData& Data) {
    // A blank line counts as read.
    if (Key.empty())
        return nullptr;
    std::string_view Value;
    if (ValueOf(Key, "MODEL", Value)) {
        const std::optional<long long> Model = ParseWholeNumber(Value);
        if (!Model || (*Model != SavingsModel::Classic && *Model != SavingsModel::Detailed))
            return SavingsModelError;
        Data.Model = static_cast<std::uint8_t>(*Model);
        return nullptr;
    }
    if (ValueOf(Key, "DHD", Value)) {
        const std::size_t Comma = Value.find(',');
        if (Comma == std::string_view::npos)
            return DesignHeadError;
        const std::optional<long long> System = ParseWholeNumber(Value.substr(0, Comma));
        const std::optional<double> Head = ParsePlainNumber(Value.substr(Comma + 1));
        // !(*Head >= 0.0) also rejects NaN, and the FLT_MAX bound keeps the head finite when
        // ApplyDesignHeads narrows it to float. The system number is only checked against the
        // project limit here; whether the file has that system is checked later.
        if (!System || *System < 1 || *System > TProjectState::MaxSystems || !Head ||
            !(*Head >= 0.0) || *Head > FLT_MAX)
            return DesignHeadError;
        Data.DesignHeads.push_back({static_cast<int>(*System), *Head, Line});
        return nullptr;
    }
    // Any key other than MODEL and DHD is an error of the section.
    return SavingsModelError;
}

int ApplyDesignHeads(const TSavingsModelData& Data,
                     const std::vector<std::unique_ptr<TEnergySystem>>& Systems,
                     double MaximumHead) {
    // Indexed by the 1-based system number, so it has one slot more than there are systems. It
    // marks numbers already used, so a second DHD line for the same system fails at its own line.
    std::vector<bool> Named(Systems.size() + 1, false);
    for (const auto& D : Data.DesignHeads) {
        if (D.System > static_cast<int>(Systems.size()) || Named[D.System])
            return D.Line;
        Named[D.System] = true;
        const TEnergySystem& S = *Systems[D.System - 1];
        const auto Head = static_cast<float>(D.Head);
        // A head of 0 skips the pump and range rules. Each check uses the float the system will
        // hold, except the maximum, which is compared as a double.
        if (Head > 0.0f && (!IsPump(S) || D.Head > MaximumHead || Head < S.GetMinimumHead()))
            return D.Line;
    }
    // Heads are set only after every line has passed, so a failing file leaves the heads of all
    // systems as they were.
    for (const auto& D : Data.DesignHeads)
        Systems[D.System - 1]->SetDesignHead(static_cast<float>(D.Head));
    return 0;
}

std::vector<std::string> SavingsModelSectionLines(TProjectState& State,
                                                  const std::vector<int>& WriteOrder) {
    std::vector<std::string> Heads;
    // Place is the 1-based position in WriteOrder, not the system number. With WriteOrder {3, 1}
    // and system 1 a pump with head 60, the line is "DHD=2,...", formatted like the minimum head
    // input. A null system still takes a place.
    for (std::size_t Place = 1; Place <= WriteOrder.size(); ++Place) {
        const TEnergySystem* S = State.Analysis.System(WriteOrder[Place - 1]);
        if (S != nullptr && IsPump(*S) && S->GetDesignHead() > 0.0f)
            Heads.push_back(
                "DHD=" + std::to_string(Place) + "," +
                State.Catalogue.FormatValue(InputNumber::MinimumHead, S->GetDesignHead()));
    }
    const std::uint8_t Model = State.Analysis.GetSavingsModel();
    // Returning no lines leaves a project with default values without the section.
    if (Model == SavingsModel::Classic && Heads.empty())
        return {};
    std::vector<std::string> Lines;
    Lines.push_back("[" + std::string(SavingsModelSectionName) + "]");
    Lines.push_back("MODEL=" + std::to_string(Model));
    Lines.insert(Lines.end(), Heads.begin(), Heads.end());
    return Lines;
}

} // namespace dravent
