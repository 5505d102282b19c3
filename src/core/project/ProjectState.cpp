/*
 * Implements the project-wide state: bookkeeping over the analysis's numbered system slots
 * (1-based), the save order of systems, currency selection and change notices. Deleting and
 * copying move slot contents with Assign and then adjust the count through the analysis, so the
 * used slots run from 1 to the count without gaps. Each of the three Note methods sets
 * ProjectModified and sends one notice to the listeners of Changes.
 */
#include "project/ProjectState.h"

#include "util/TextCodec.h"

#include <map>

namespace dravent {

// The scratch system takes its power unit from this state's analysis, and that link is made before
// ResetSystem runs.
TProjectState::TProjectState() {
    ScratchSystem.SetPowerUnitSource(&Analysis);
    ScratchSystem.ResetSystem();
}

void TProjectState::SetNaturalSystemOrder() {
    SystemOrder.fill(0);
    for (int i = 1; i <= GetSystemCount(); ++i)
        SystemOrder[i - 1] = i;
}

void TProjectState::SetSaveSystemOrder(const std::vector<int>& TreeOrder) {
    const int Count = GetSystemCount();
    const auto TypeOf = [this](int System) {
        return Analysis.System(System)->GetApplicationType();
    };
    // The systems of each application type in tree order, then any the tree did not list.
    std::map<int, std::vector<int>> ByType;
    std::vector<bool> Listed(static_cast<std::size_t>(Count) + 1, false);
    // Numbers outside 1..Count and repeats are skipped, so each system lands in exactly one type's
    // list.
    for (int System : TreeOrder)
        if (System >= 1 && System <= Count && !Listed[static_cast<std::size_t>(System)]) {
            Listed[static_cast<std::size_t>(System)] = true;
            ByType[TypeOf(System)].push_back(System);
        }
    for (int System = 1; System <= Count; ++System)
        if (!Listed[static_cast<std::size_t>(System)])
            ByType[TypeOf(System)].push_back(System);
    std::map<int, std::size_t> Next;
    SystemOrder.fill(0);
    // Each place takes the next unused system of its own number's type. Example: systems 1 and 3
    // are type A and 2 is type B, tree order 3, 1, 2: A lists 3, 1 and B lists 2, so the order
    // becomes 3, 2, 1.
    for (int Place = 1; Place <= Count; ++Place) {
        const int Type = TypeOf(Place);
        SystemOrder[static_cast<std::size_t>(Place - 1)] = ByType[Type][Next[Type]++];
    }
}

bool TProjectState::DeleteSystem(int Number) {
    const int Count = GetSystemCount();
    if (Number < 1 || Number > Count)
        return false;
    // Copying each later system one slot down overwrites Number first; the old last slot is left
    // as it was, and lowering the count puts it outside the project.
    for (int k = Number + 1; k <= Count; ++k)
        Analysis.System(k - 1)->Assign(Analysis.System(k));
    SetSystemCount(Count - 1);
    return true;
}

int TProjectState::CopySystem(int Number) {
    const int Count = GetSystemCount();
    if (Number < 1 || Number > Count || Count >= MaxSystems)
        return 0;
    SetSystemCount(Count + 1);
    // Number is at most Count, so the source is never the new slot itself.
    Analysis.System(Count + 1)->Assign(Analysis.System(Number));
    return Count + 1;
}

std::pair<int, double> TProjectState::ApplicationTypeTotals(int ApplicationType) {
    std::pair<int, double> Totals{0, 0.0};
    for (int n = 1; n <= GetSystemCount(); ++n) {
        const TSystemAnalysis* S = Analysis.System(n);
        if (S != nullptr && S->GetApplicationType() == ApplicationType) {
            ++Totals.first;
            Totals.second += S->GetMotorPower();
        }
    }
    return Totals;
}

std::string TProjectState::SymbolOfCurrency(int Mode) const {
    switch (Mode) {
    case 0:
        return "\xE2\x82\xAC"; // €
    case 1:
        return "$";
    case 2:
        return "\xC2\xA3"; // £
    case 3:
        return CustomCurrency;
    default:
        return {};
    }
}

bool TProjectState::SetCurrencyMode(int Mode) {
    if (Mode < 0 || Mode > 3)
        return false;
    CurrencyMode = Mode;
    CurrencySymbol = SymbolOfCurrency(Mode);
    return true;
}

void TProjectState::NoteChange(TProjectChange What) {
    ProjectModified = true;
    Changes.Notify(What);
}

void TProjectState::NoteUnmodified() {
    ProjectModified = false;
    Changes.Notify(TProjectChange::Unmodified);
}

void TProjectState::NoteRestored(bool Modified) {
    ProjectModified = Modified;
    Changes.Notify(TProjectChange::History);
}

} // namespace dravent
