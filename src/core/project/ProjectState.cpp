#include "project/ProjectState.h"

#include "util/TextCodec.h"

namespace dravent {

void TProjectRecord::CutTexts() {
    Address = Utf8Cut(Address, 45);
    City = Utf8Cut(City, 45);
    Company = Utf8Cut(Company, 45);
    Contact = Utf8Cut(Contact, 45);
    Country = Utf8Cut(Country, 45);
    Email = Utf8Cut(Email, 45);
    Fax = Utf8Cut(Fax, 25);
    Project = Utf8Cut(Project, 45);
    State = Utf8Cut(State, 2);
    TelArea = Utf8Cut(TelArea, 3);
    TelNumber = Utf8Cut(TelNumber, 25);
    Title = Utf8Cut(Title, 25);
    UtilityName = Utf8Cut(UtilityName, 45);
    Zip = Utf8Cut(Zip, 20);
}

TProjectState::TProjectState() {
    ScratchSystem.SetPowerUnitSource(&Analysis);
    ScratchSystem.ResetSystem();
}

void TProjectState::SetNaturalSystemOrder() {
    SystemOrder.fill(0);
    for (int i = 1; i <= GetSystemCount(); ++i)
        SystemOrder[i - 1] = i;
}

void TProjectState::ResetProjectRecord() {
    ProjectRecord = TProjectRecord{};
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

} // namespace dravent
