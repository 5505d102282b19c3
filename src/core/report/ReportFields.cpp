/*
 * Supplies field values to a report engine that walks records: each record is one system, taken in
 * the order held in the project's SystemOrder. Each field name resolves caselessly through a fixed
 * table to a kind and an argument. FieldValue shows a record's system through ShowSystemResults
 * only when the system changes, so the fields of one record reuse the loaded result texts, and
 * StartRecords resets that memory for a new pass. Label fields return those result texts, while
 * the other kinds format the system's inputs directly. Optional callbacks run before and after a
 * system is shown and on every field request.
 */
#include "report/ReportFields.h"

#include "engine/DutyCycleSource.h"
#include "engine/FlowControlMethods.h"
#include "project/InputNumbers.h"
#include "project/ProjectState.h"
#include "report/ResultTexts.h"
#include "report/SystemTexts.h"
#include "util/PlainNumber.h"
#include "util/Strings.h"

#include <array>
#include <cctype>
#include <cmath>
#include <unordered_map>

namespace dravent {

namespace {

using R = TResultText;

enum class K {
    Label,             // the result text of the label
    Rate,              // currency symbol and a rate input (4, 5, 6)
    YearlyRebate,      // the result text with yearly incentives, else empty
    RateCode,          // "A" alternate rate, "B" base rate of a flow point
    Flow,              // flow percent input of a flow point and " %"
    TimeFlow,          // time percent input of a flow point and " %"
    TimeHours,         // operating hours at a flow point
    CatalogCaption,    // "Catalog Number:" when there is one
    Catalog,           // the catalog number
    Operation,         // the hours inputs 1..3
    OperationCaption,  // their captions 1..3
    TotalHours,        // hours per year
    TotalHoursCaption, // "Total Hours:"
    DutySource,        // where a measured duty cycle came from; empty for a typed one
    PumpHead,          // a pump's minimum (0) or design (1) head when it has a design head
};

// For example {"Field_Flow70", K::Flow, 4} reads the flow percent of flow point 4.
struct TField {
    std::string_view Name;
    K Kind;
    int Arg;
};

// clang-format off
constexpr TField FieldTable[] = {
    {"Application_Field01", K::Label, static_cast<int>(R::SystemType)},
    {"Application_Name", K::Label, static_cast<int>(R::SystemId)},
    {"Application_Name2", K::Label, static_cast<int>(R::SystemId)},
    {"Application_Name3", K::Label, static_cast<int>(R::SystemId)},
    {"Application_Name4", K::Label, static_cast<int>(R::SystemId)},
    {"Application_Name5", K::Label, static_cast<int>(R::SystemId)},
    {"Application_Name6", K::Label, static_cast<int>(R::SystemId)},
    {"System_Id01", K::Label, static_cast<int>(R::SystemId)},
    {"System_Id02", K::Label, static_cast<int>(R::SystemType)},
    {"System_Id03", K::Label, static_cast<int>(R::FlowType)},
    {"Co2Label", K::Label, static_cast<int>(R::Co2Description)},
    {"WeightLabel", K::Label, static_cast<int>(R::WeightUnits)},
    {"Field_DriveData01", K::Label, static_cast<int>(R::EquipmentCost)},
    {"Field_DriveData02", K::Label, static_cast<int>(R::InstallCost)},
    {"Field_DriveData03", K::Label, static_cast<int>(R::UtilRebate)},
    {"Field_DriveData04", K::Label, static_cast<int>(R::UnitCount)},
    {"Field_MotorData02", K::Label, static_cast<int>(R::MotorPower)},
    {"Field_MotorData03", K::Label, static_cast<int>(R::MotorFla)},
    {"Field_MotorData04", K::Label, static_cast<int>(R::MotorEfficiency)},
    {"Field_MotorData05", K::Label, static_cast<int>(R::DriveEfficiency)},
    {"Field_UtilityData01", K::Rate, 4},
    {"Field_UtilityData02", K::Rate, 5},
    {"Field_UtilityData03", K::Rate, 6},
    {"Field_UtilityData04", K::Label, static_cast<int>(R::Incentive)},
    {"Field_UtilityData05", K::Label, static_cast<int>(R::DemandRebate)},
    {"Field_EstimationSingle01", K::Label, static_cast<int>(R::EnergySaved)},
    {"Field_EstimationSingle02", K::Label, static_cast<int>(R::DemandSaved)},
    {"Field_EstimationSingle03", K::Label, static_cast<int>(R::TotSingle)},
    {"Field_EstimationTotal01", K::Label, static_cast<int>(R::TotEnergySaved)},
    {"Field_EstimationTotal02", K::Label, static_cast<int>(R::TotDemandSaved)},
    {"Field_EstimationTotal03", K::Label, static_cast<int>(R::TotMulti)},
    {"Field_Savings01", K::Label, static_cast<int>(R::OprHours)},
    {"Field_Savings02", K::Label, static_cast<int>(R::PresentKw)},
    {"Field_Savings03", K::Label, static_cast<int>(R::KwSystem)},
    {"Field_SavingsTotal", K::Label, static_cast<int>(R::KwSaved)},
    {"Field_SavingsTotal01", K::Label, static_cast<int>(R::TotOprHours)},
    {"Field_SavingsTotal02", K::Label, static_cast<int>(R::TotPresentKw)},
    {"Field_SavingsTotal03", K::Label, static_cast<int>(R::TotKwSystem)},
    {"Field_SavingsTotalTotal", K::Label, static_cast<int>(R::TotKwSaved)},
    {"Field_SimplePaybackTime", K::Label, static_cast<int>(R::Payback)},
    {"Field_Single_Cfp01", K::Label, static_cast<int>(R::PresentCo2)},
    {"Field_Single_Cfp02", K::Label, static_cast<int>(R::Co2System)},
    {"Field_Single_Cfp03", K::Label, static_cast<int>(R::Co2Saved)},
    {"Field_Total_Cfp01", K::Label, static_cast<int>(R::TotPresentCo2)},
    {"Field_Total_Cfp02", K::Label, static_cast<int>(R::TotCo2System)},
    {"Field_Total_Cfp03", K::Label, static_cast<int>(R::TotCo2Saved)},
    {"Field_TotalPaybackY101", K::Label, static_cast<int>(R::TotEquipmentCost)},
    {"Field_TotalPaybackY102", K::Label, static_cast<int>(R::TotInstallCost)},
    {"Field_TotalPaybackY103", K::Label, static_cast<int>(R::TotUtilRebate)},
    {"Field_TotalPaybackY203", K::YearlyRebate, static_cast<int>(R::TotUtilRebateYear2)},
    {"Field_TotalPaybackY303", K::YearlyRebate, static_cast<int>(R::TotUtilRebateYear3)},
    {"Field_TotalPaybackY403", K::YearlyRebate, static_cast<int>(R::TotUtilRebateYear4)},
    {"Field_TotalPaybackY503", K::YearlyRebate, static_cast<int>(R::TotUtilRebateYear5)},
    {"Field_TotalPaybackY104", K::Label, static_cast<int>(R::TotEnergySavedYear1)},
    {"Field_TotalPaybackY204", K::Label, static_cast<int>(R::TotEnergySavedYear2)},
    {"Field_TotalPaybackY304", K::Label, static_cast<int>(R::TotEnergySavedYear3)},
    {"Field_TotalPaybackY404", K::Label, static_cast<int>(R::TotEnergySavedYear4)},
    {"Field_TotalPaybackY504", K::Label, static_cast<int>(R::TotEnergySavedYear5)},
    {"Field_TotalPaybackYT01", K::Label, static_cast<int>(R::TotEquipmentCost5Years)},
    {"Field_TotalPaybackYT02", K::Label, static_cast<int>(R::TotInstallCost5Years)},
    {"Field_TotalPaybackYT03", K::Label, static_cast<int>(R::TotUtilRebate5Years)},
    {"Field_TotalPaybackYT04", K::Label, static_cast<int>(R::TotEnergySavedAfter5Years)},
    {"Field_TotalPaybackY105", K::Label, static_cast<int>(R::TotDemandSavedYear1)},
    {"Field_TotalPaybackY205", K::Label, static_cast<int>(R::TotDemandSavedYear2)},
    {"Field_TotalPaybackY305", K::Label, static_cast<int>(R::TotDemandSavedYear3)},
    {"Field_TotalPaybackY405", K::Label, static_cast<int>(R::TotDemandSavedYear4)},
    {"Field_TotalPaybackY505", K::Label, static_cast<int>(R::TotDemandSavedYear5)},
    {"Field_TotalPaybackYT05", K::Label, static_cast<int>(R::TotDemandSaved5Years)},
    {"Field_TotalPaybackTotal01", K::Label, static_cast<int>(R::NetCashFlowYear1)},
    {"Field_TotalPaybackTotal02", K::Label, static_cast<int>(R::NetCashFlowYear2)},
    {"Field_TotalPaybackTotal03", K::Label, static_cast<int>(R::NetCashFlowYear3)},
    {"Field_TotalPaybackTotal04", K::Label, static_cast<int>(R::NetCashFlowYear4)},
    {"Field_TotalPaybackTotal05", K::Label, static_cast<int>(R::NetCashFlowYear5)},
    {"Field_TotalPaybackTTotal01", K::Label, static_cast<int>(R::NetCashFlowTotal5Year)},
    {"Field_Rate100", K::RateCode, 1},
    {"Field_Rate90", K::RateCode, 2},
    {"Field_Rate80", K::RateCode, 3},
    {"Field_Rate70", K::RateCode, 4},
    {"Field_Rate60", K::RateCode, 5},
    {"Field_Rate50", K::RateCode, 6},
    {"Field_Rate40", K::RateCode, 7},
    {"Field_Rate30", K::RateCode, 8},
    {"Field_Rate20", K::RateCode, 9},
    {"Field_Rate10", K::RateCode, 10},
    {"Field_Flow100", K::Flow, 1},
    {"Field_Flow90", K::Flow, 2},
    {"Field_Flow80", K::Flow, 3},
    {"Field_Flow70", K::Flow, 4},
    {"Field_Flow60", K::Flow, 5},
    {"Field_Flow50", K::Flow, 6},
    {"Field_Flow40", K::Flow, 7},
    {"Field_Flow30", K::Flow, 8},
    {"Field_Flow20", K::Flow, 9},
    {"Field_Flow10", K::Flow, 10},
    {"Field_TimeFlow100", K::TimeFlow, 1},
    {"Field_TimeFlow90", K::TimeFlow, 2},
    {"Field_TimeFlow80", K::TimeFlow, 3},
    {"Field_TimeFlow70", K::TimeFlow, 4},
    {"Field_TimeFlow60", K::TimeFlow, 5},
    {"Field_TimeFlow50", K::TimeFlow, 6},
    {"Field_TimeFlow40", K::TimeFlow, 7},
    {"Field_TimeFlow30", K::TimeFlow, 8},
    {"Field_TimeFlow20", K::TimeFlow, 9},
    {"Field_TimeFlow10", K::TimeFlow, 10},
    {"Field_TimeHFlow100", K::TimeHours, 1},
    {"Field_TimeHFlow90", K::TimeHours, 2},
    {"Field_TimeHFlow80", K::TimeHours, 3},
    {"Field_TimeHFlow70", K::TimeHours, 4},
    {"Field_TimeHFlow60", K::TimeHours, 5},
    {"Field_TimeHFlow50", K::TimeHours, 6},
    {"Field_TimeHFlow40", K::TimeHours, 7},
    {"Field_TimeHFlow30", K::TimeHours, 8},
    {"Field_TimeHFlow20", K::TimeHours, 9},
    {"Field_TimeHFlow10", K::TimeHours, 10},
    {"Field_Catalog01Label", K::CatalogCaption, 0},
    {"Field_DutySource", K::DutySource, 0},
    {"Field_Catalog01", K::Catalog, 0},
    {"Field_Operation01", K::Operation, 1},
    {"Field_Operation02", K::Operation, 2},
    {"Field_Operation03", K::Operation, 3},
    {"Field_Opr_Label1", K::OperationCaption, 1},
    {"Field_Opr_Label2", K::OperationCaption, 2},
    {"Field_Opr_Label3", K::OperationCaption, 3},
    {"Field_TotalHours", K::TotalHours, 0},
    {"Field_TotHours_Label", K::TotalHoursCaption, 0},
    {"Field_PumpData01", K::PumpHead, 0},
    {"Field_PumpData02", K::PumpHead, 1},
};
// clang-format on

constexpr auto MakeNames() {
    // Copied at compile time in table order, so FieldNames lists the fields as the table does,
    // with their own spelling.
    std::array<std::string_view, std::size(FieldTable)> Names{};
    for (std::size_t i = 0; i < Names.size(); ++i)
        Names[i] = FieldTable[i].Name;
    return Names;
}
constexpr auto Names = MakeNames();

// Hash and equality both ignore case, so a lookup of "field_flow70" finds "Field_Flow70".
struct TCaseless {
    using is_transparent = void;
    std::size_t operator()(std::string_view S) const {
        // Each byte is lower-cased before it is mixed in, so names equal up to case hash alike, as
        // the caseless equality below requires.
        std::size_t H = 14695981039346656037ull;
        for (unsigned char C : S)
            H = (H ^ static_cast<std::size_t>(std::tolower(C))) * 1099511628211ull;
        return H;
    }
    bool operator()(std::string_view A, std::string_view B) const { return EqualsIgnoreCase(A, B); }
};

const TField* FindField(std::string_view Name) {
    // Built on the first call and kept from then on; its keys view the names inside FieldTable,
    // which has static storage. emplace keeps the first entry should two names differ only in
    // case.
    static const auto Index = [] {
        std::unordered_map<std::string_view, const TField*, TCaseless, TCaseless> Map;
        for (const TField& F : FieldTable)
            Map.emplace(F.Name, &F);
        return Map;
    }();
    const auto It = Index.find(Name);
    return It == Index.end() ? nullptr : It->second;
}

} // namespace

// State and Texts are held by reference, so both must outlive the source; Options is stored as its
// own copy.
TReportFieldSource::TReportFieldSource(TProjectState& State, TResultTexts& Texts,
                                       TResultTextOptions Options)
    : State(State), Texts(Texts), Options(std::move(Options)) {}

void TReportFieldSource::StartRecords() {
    // Forgets the loaded system, so the first field of a new pass shows its system again even when
    // it was the one shown last.
    LoadedSystem = 0;
}

int TReportFieldSource::RecordCount() const {
    // In summary mode the report has a single record; otherwise there is one per system.
    return SummaryOnly ? 1 : State.GetSystemCount();
}

bool TReportFieldSource::IsPastLastRecord(int RecNo) const {
    return RecNo >= RecordCount();
}

int TReportFieldSource::SystemOfRecord(int RecNo) const {
    // Out-of-range records and slots holding no valid system map to 0, which FieldValue answers
    // with empty text.
    if (RecNo < 0 || RecNo >= static_cast<int>(State.SystemOrder.size()))
        return 0;
    const int System = State.SystemOrder[static_cast<std::size_t>(RecNo)];
    return State.Analysis.IsValidSystemIndex(System) ? System : 0;
}

void TReportFieldSource::BuildOpenedSystemOrder(TProjectState& State) {
    // A single-system project lists only system 1; otherwise systems are grouped by application
    // type 0, then 1, then 2, keeping number order within a type. Example: types 1, 0, 1 for
    // systems 1 to 3 give the order 2, 1, 3. Slots after the last listed system stay 0.
    State.SystemOrder.fill(0);
    const int Count = State.GetSystemCount();
    if (Count < 1)
        return;
    if (State.ProjectType == 0) {
        State.SystemOrder[0] = 1;
        return;
    }
    std::size_t k = 0;
    for (int Type = 0; Type <= 2; ++Type)
        for (int i = 1; i <= Count; ++i)
            if (State.Analysis.System(i)->GetApplicationType() == Type)
                State.SystemOrder[k++] = i;
}

std::span<const std::string_view> TReportFieldSource::FieldNames() {
    return Names;
}

bool TReportFieldSource::IsKnownField(std::string_view FieldName) {
    return FindField(FieldName) != nullptr;
}

void TReportFieldSource::LoadRecordSystem(int System) {
    // Set before showing, so a system whose results fail still counts as loaded and is not shown
    // again for each field of its record.
    LoadedSystem = System;
    if (BeforeShowSystem)
        BeforeShowSystem(System);
    // A system that cannot be calculated must not print the texts of the one before it.
    if (!ShowSystemResults(Texts, State, Options, System, CalculationMethod::PresentControl))
        Texts.ClearResultTexts();
    if (AfterShowSystem)
        AfterShowSystem(System);
}

std::string TReportFieldSource::InputText(int Number, double Value) const {
    // Every input is formatted through the project's catalogue by input number, so a value prints
    // with the format set up for that input.
    return State.Catalogue.FormatValue(Number, Value);
}

std::string TReportFieldSource::FieldValue(int RecNo, std::string_view FieldName) {
    // Runs on every request, including those that end with empty text.
    if (ProcessMessages)
        ProcessMessages();
    const int System = SystemOfRecord(RecNo);
    if (System == 0)
        return {};
    // Loading only when the system changes keeps all fields of a record on one ShowSystemResults
    // call.
    if (System != LoadedSystem)
        LoadRecordSystem(System);
    // An unknown field name gives empty text, but only after the record's system has been loaded.
    const TField* Field = FindField(FieldName);
    if (Field == nullptr)
        return {};

    TSystemAnalysis& S = *State.Analysis.System(System);
    // Hours mode 1 uses the directly entered hours per year; any other mode uses hours per day,
    // days per week and weeks per year.
    const bool PerYear = S.GetHoursMode() == 1;
    const int Arg = Field->Arg;
    switch (Field->Kind) {
    case K::Label:
        return Texts.GetText(static_cast<R>(Arg));
    case K::Rate: {
        // Arg 4 reads the energy rate, 5 the alternate rate, and any other value the demand
        // charge.
        const double Rate = Arg == 4   ? S.GetEnergyRate()
                            : Arg == 5 ? S.GetAlternateRate()
                                       : S.GetDemandCharge();
        // Tariffs have up to four decimals ($ 0.0875); the demand charge keeps its two.
        return State.CurrencySymbol + " " +
               (Arg == 6 ? InputText(Arg, Rate) : PlainFewestDecimals(Rate, 2, 4));
    }
    case K::YearlyRebate:
        // The yearly rebate rows are filled only when GetIncentiveOneTime() is 0; otherwise the
        // field is empty.
        return S.GetIncentiveOneTime() == 0 ? Texts.GetText(static_cast<R>(Arg)) : std::string();
    case K::RateCode:
        return S.GetAlternateRatePoint(Arg) ? "A" : "B";
    case K::PumpHead: {
        // A design head that is 0, negative or NaN leaves both head fields empty; both heads use
        // the minimum-head input's format.
        if (!(S.GetDesignHead() > 0))
            return {};
        const double Head = Arg == 0 ? S.GetMinimumHead() : S.GetDesignHead();
        return InputText(InputNumber::MinimumHead, Head) + " " +
               TSystemTexts::GetPressureUnits(State.MetricUnits);
    }
    case K::Flow:
        // Flow point Arg maps to input FirstFlow + Arg - 1, so Arg 1 uses FirstFlow itself.
        return InputText(InputNumber::FirstFlow + Arg - 1, S.GetFlowPercent(Arg)) + " %";
    case K::TimeFlow:
        return InputText(InputNumber::FirstDuty + Arg - 1, S.GetDutyPercent(Arg)) + " %";
    case K::TimeHours: {
        // Example: 25 % duty with 8760 annual hours gives 2190; llround rounds halves away from
        // zero, so 2.5 hours prints as 3.
        const double Hours = S.GetDutyPercent(Arg) / 100.0 * S.GetAnnualHours();
        return std::to_string(std::llround(Hours));
    }
    case K::DutySource:
        return DutySourceText(S.GetDutySource());
    case K::CatalogCaption:
        // The caption is empty whenever there is no catalog number, so caption and number vanish
        // together.
        return S.GetCatalogNumber().empty() ? std::string() : "Catalog Number:";
    case K::Catalog:
        return S.GetCatalogNumber();
    case K::Operation:
        if (PerYear)
            return Arg == 1 ? InputText(InputNumber::HoursPerYear, S.GetHoursPerYear()) + " Hours"
                            : " ";
        if (Arg == 1)
            return InputText(InputNumber::HoursPerDay, S.GetHoursPerDay()) + " Hours";
        if (Arg == 2)
            return InputText(InputNumber::DaysPerWeek, S.GetDaysPerWeek()) + " Days";
        return InputText(InputNumber::WeeksPerYear, S.GetWeeksPerYear()) + " Weeks";
    case K::OperationCaption:
        if (PerYear)
            return Arg == 1 ? "Hours per Year of Operation:" : " ";
        if (Arg == 1)
            return "Hours per Day of Operation:";
        if (Arg == 2)
            return "Days per Week of Operation:";
        return "Weeks per Year of Operation:";
    case K::TotalHours:
        if (PerYear)
            return InputText(InputNumber::HoursPerYear, S.GetHoursPerYear()) + " Hrs";
        // Outside per-year mode the total comes from GetAnnualHours() through std::to_string, not
        // through the catalogue's formatting.
        return std::to_string(S.GetAnnualHours()) + " Hours/Year";
    case K::TotalHoursCaption:
        return "Total Hours:";
    }
    // Reached only when Kind holds a value outside the listed enumerators.
    return {};
}

} // namespace dravent
