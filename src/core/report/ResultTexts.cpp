/*
 * Holds the result texts that windows, report fields and charts show, and binds label names to
 * them through one constant table. TResultTexts keeps one text-and-colour entry per TResultText
 * value, plus three rows of flow-point texts (rate, percent, time). The setters write these by
 * enum value or by 1-based point number, and the getters read them back. Label names resolve
 * case-insensitively through the table to one of these entries, with the first matching name
 * winning. Several names may bind to the same result, so a window label and its report field show
 * one text.
 */
#include "report/ResultTexts.h"

#include "util/Strings.h"

#include <cctype>

namespace dravent {

namespace {

using K = TLabelBinding::TKind;

// Turns a TResultText into a Result binding whose index is the enum's own value. Lookup later uses
// that value directly as the position in Results.
constexpr TLabelBinding R(std::string_view Name, TResultText Result) {
    return TLabelBinding{Name, K::Result, static_cast<int>(Result)};
}

// clang-format off
constexpr TLabelBinding LabelTable[] = {
    R("SystemIdLabel", TResultText::SystemId),
    R("lblStp3_ProjMgmt_SystIden_Valu", TResultText::SystemId),
    R("SystemType", TResultText::SystemType),
    R("lblStp3_ProjMgmt_ApplType_Valu", TResultText::SystemType),
    R("FlowType", TResultText::FlowType),
    R("lblStp3_ProjMgmt_FlowType_Valu", TResultText::FlowType),
    R("FlowControlLabel2", TResultText::FlowControlCaption),
    R("CmLabel", TResultText::CumulativeCaption),
    R("CmLabel2", TResultText::CumulativeCaption),
    R("Co2LabelMain", TResultText::Co2Description),
    R("WeightLabelMain", TResultText::WeightUnits),
    R("PaybackLabel02", TResultText::Payback),
    R("PaybackLabel023", TResultText::ProjectPayback),
    R("lblStp3_ProjMgmt_FlowMiniHead_Valu", TResultText::MinimumHead),
    R("lblStp3_ProjMgmt_MotrPowr_Valu", TResultText::MotorPower),
    R("lblStp3_ProjMgmt_MotrVltg_Valu", TResultText::MotorVoltage),
    R("lblStp3_ProjMgmt_MotrFla_Valu", TResultText::MotorFla),
    R("lblStp3_ProjMgmt_MotrEffc_Valu", TResultText::MotorEfficiency),
    R("lblStp3_ProjMgmt_DrivMotrEffc_Valu", TResultText::DriveEfficiency),
    R("lblStp3_ProjMgmt_NumbOfSyst_Valu", TResultText::UnitCount),
    R("lblStp3_ProjMgmt_CataNumb_Valu", TResultText::CatalogNumber),
    R("lblStp3_ProjMgmt_UtilMotrPowrRebt_Valu", TResultText::Incentive),
    R("lblStp3_ProjMgmt_DmndRebt_Valu", TResultText::DemandRebate),
    {"lblStp3_ProjMgmt_UtilAltrRate1_Valu", K::FlowRate, 1},
    {"lblStp3_ProjMgmt_UtilAltrRate2_Valu", K::FlowRate, 2},
    {"lblStp3_ProjMgmt_UtilAltrRate3_Valu", K::FlowRate, 3},
    {"lblStp3_ProjMgmt_UtilAltrRate4_Valu", K::FlowRate, 4},
    {"lblStp3_ProjMgmt_UtilAltrRate5_Valu", K::FlowRate, 5},
    {"lblStp3_ProjMgmt_UtilAltrRate6_Valu", K::FlowRate, 6},
    {"lblStp3_ProjMgmt_UtilAltrRate7_Valu", K::FlowRate, 7},
    {"lblStp3_ProjMgmt_UtilAltrRate8_Valu", K::FlowRate, 8},
    {"lblStp3_ProjMgmt_UtilAltrRate9_Valu", K::FlowRate, 9},
    {"lblStp3_ProjMgmt_UtilAltrRate10_Valu", K::FlowRate, 10},
    {"lblStp3_ProjMgmt_FlowPerc1_Valu", K::FlowPercent, 1},
    {"lblStp3_ProjMgmt_FlowPerc2_Valu", K::FlowPercent, 2},
    {"lblStp3_ProjMgmt_FlowPerc3_Valu", K::FlowPercent, 3},
    {"lblStp3_ProjMgmt_FlowPerc4_Valu", K::FlowPercent, 4},
    {"lblStp3_ProjMgmt_FlowPerc5_Valu", K::FlowPercent, 5},
    {"lblStp3_ProjMgmt_FlowPerc6_Valu", K::FlowPercent, 6},
    {"lblStp3_ProjMgmt_FlowPerc7_Valu", K::FlowPercent, 7},
    {"lblStp3_ProjMgmt_FlowPerc8_Valu", K::FlowPercent, 8},
    {"lblStp3_ProjMgmt_FlowPerc9_Valu", K::FlowPercent, 9},
    {"lblStp3_ProjMgmt_FlowPerc10_Valu", K::FlowPercent, 10},
    {"lblStp3_ProjMgmt_FlowTime1_Valu", K::FlowTime, 1},
    {"lblStp3_ProjMgmt_FlowTime2_Valu", K::FlowTime, 2},
    {"lblStp3_ProjMgmt_FlowTime3_Valu", K::FlowTime, 3},
    {"lblStp3_ProjMgmt_FlowTime4_Valu", K::FlowTime, 4},
    {"lblStp3_ProjMgmt_FlowTime5_Valu", K::FlowTime, 5},
    {"lblStp3_ProjMgmt_FlowTime6_Valu", K::FlowTime, 6},
    {"lblStp3_ProjMgmt_FlowTime7_Valu", K::FlowTime, 7},
    {"lblStp3_ProjMgmt_FlowTime8_Valu", K::FlowTime, 8},
    {"lblStp3_ProjMgmt_FlowTime9_Valu", K::FlowTime, 9},
    {"lblStp3_ProjMgmt_FlowTime10_Valu", K::FlowTime, 10},
    R("lblStp3_ProjMgmt_HorsPerDayOrYear", TResultText::HoursCaption),
    R("lblStp3_ProjMgmt_HorsPerDayOrYear_Valu", TResultText::HoursValue),
    R("lblStp3_ProjMgmt_DaysPerWeek_Valu", TResultText::DaysPerWeek),
    R("lblStp3_ProjMgmt_WeekPerYear_Valu", TResultText::WeeksPerYear),
    R("Opr_Hours", TResultText::OprHours),
    R("Tot_Opr_Hours", TResultText::TotOprHours),
    R("Present_Kw", TResultText::PresentKw),
    R("Tot_Present_Kw", TResultText::TotPresentKw),
    R("Kw_System", TResultText::KwSystem),
    R("Tot_Kw_System", TResultText::TotKwSystem),
    R("Kw_Saved", TResultText::KwSaved),
    R("Tot_Kw_Saved", TResultText::TotKwSaved),
    R("Tot_Present_Kw3", TResultText::ProjectPresentKw),
    R("Tot_Kw_System3", TResultText::ProjectKwSystem),
    R("Tot_Kw_Saved3", TResultText::ProjectKwSaved),
    R("Present_Co2", TResultText::PresentCo2),
    R("Tot_Present_Co2", TResultText::TotPresentCo2),
    R("Co2_System", TResultText::Co2System),
    R("Tot_Co2_System", TResultText::TotCo2System),
    R("Co2_Saved", TResultText::Co2Saved),
    R("Tot_Co2_Saved", TResultText::TotCo2Saved),
    R("Tot_Present_Co23", TResultText::ProjectPresentCo2),
    R("Tot_Co2_System3", TResultText::ProjectCo2System),
    R("Tot_Co2_Saved3", TResultText::ProjectCo2Saved),
    R("Equipment_Cost", TResultText::EquipmentCost),
    R("lblStp3_ProjMgmt_DrivPric_Valu", TResultText::EquipmentCost),
    R("Install_Cost", TResultText::InstallCost),
    R("lblStp3_ProjMgmt_DrivInstCost_Valu", TResultText::InstallCost),
    R("Util_Rebate", TResultText::UtilRebate),
    R("lblStp3_ProjMgmt_UtilDmndChrgRebt_Valu", TResultText::UtilRebate),
    R("Energy_Saved", TResultText::EnergySaved),
    R("Tot_Energy_Saved", TResultText::TotEnergySaved),
    R("Demand_Saved", TResultText::DemandSaved),
    R("Tot_Demand_Saved", TResultText::TotDemandSaved),
    R("Tot_Single", TResultText::TotSingle),
    R("Tot_Multi", TResultText::TotMulti),
    R("Tot_Multi3", TResultText::ProjectTotMulti),
    R("Tot_Energy_Saved3", TResultText::ProjectEnergySavedYear1),
    R("Tot_Demand_Saved3", TResultText::ProjectDemandSavedYear1),
    R("Tot_Equipment_Cost", TResultText::TotEquipmentCost),
    R("Tot_Equipment_Cost_5Years", TResultText::TotEquipmentCost5Years),
    R("Tot_Install_Cost", TResultText::TotInstallCost),
    R("Tot_Install_Cost_5Years", TResultText::TotInstallCost5Years),
    R("Tot_Util_Rebate", TResultText::TotUtilRebate),
    R("Tot_Util_Rebate_Year2", TResultText::TotUtilRebateYear2),
    R("Tot_Util_Rebate_Year3", TResultText::TotUtilRebateYear3),
    R("Tot_Util_Rebate_Year4", TResultText::TotUtilRebateYear4),
    R("Tot_Util_Rebate_Year5", TResultText::TotUtilRebateYear5),
    R("Tot_Util_Rebate_5Years", TResultText::TotUtilRebate5Years),
    R("Tot_Energy_Saved_Year1", TResultText::TotEnergySavedYear1),
    R("Tot_Energy_Saved_Year2", TResultText::TotEnergySavedYear2),
    R("Tot_Energy_Saved_Year3", TResultText::TotEnergySavedYear3),
    R("Tot_Energy_Saved_Year4", TResultText::TotEnergySavedYear4),
    R("Tot_Energy_Saved_Year5", TResultText::TotEnergySavedYear5),
    R("Tot_Energy_Saved_After_5Years", TResultText::TotEnergySavedAfter5Years),
    R("Net_Cash_Flow_Year1", TResultText::NetCashFlowYear1),
    R("Net_Cash_Flow_Year2", TResultText::NetCashFlowYear2),
    R("Net_Cash_Flow_Year3", TResultText::NetCashFlowYear3),
    R("Net_Cash_Flow_Year4", TResultText::NetCashFlowYear4),
    R("Net_Cash_Flow_Year5", TResultText::NetCashFlowYear5),
    R("Net_Cash_Flow_Total_5Year", TResultText::NetCashFlowTotal5Year),
    R("Tot_Equipment_Cost3", TResultText::ProjectEquipmentCost),
    R("Tot_Install_Cost3", TResultText::ProjectInstallCost),
    R("Tot_Util_Rebate3", TResultText::ProjectUtilRebate),
    R("lblApplTypeAggr_NumbOfSyst_Valu", TResultText::ApplicationTypeSystems),
    R("lblApplTypeAggr_TotlPowr_Valu", TResultText::ApplicationTypePower),
    R("Tot_Demand_Saved_Year1", TResultText::TotDemandSavedYear1),
    R("Tot_Demand_Saved_Year2", TResultText::TotDemandSavedYear2),
    R("Tot_Demand_Saved_Year3", TResultText::TotDemandSavedYear3),
    R("Tot_Demand_Saved_Year4", TResultText::TotDemandSavedYear4),
    R("Tot_Demand_Saved_Year5", TResultText::TotDemandSavedYear5),
    R("Tot_Demand_Saved_5Years", TResultText::TotDemandSaved5Years),
};
// clang-format on

int ResultIndex(TResultText Result) {
    // Maps any value outside 0..ResultCount-1 to -1. For such a value the setter does nothing and
    // the getters answer with EmptyLabel.
    const int i = static_cast<int>(Result);
    return i >= 0 && i < TResultTexts::ResultCount ? i : -1;
}

// A single default label with static lifetime, so GetResult can return a reference to it for an
// unknown result that stays valid after the call.
const TLabelText EmptyLabel{};

} // namespace

// An out-of-range result is ignored. Passing WindowText changes only the text and keeps whatever
// colour the entry already had. For example, a red entry stays red until a call with another
// colour that is not WindowText.
void TResultTexts::SetResultText(TResultText Result, std::string_view Text, TTextColour Colour) {
    const int i = ResultIndex(Result);
    if (i < 0)
        return;
    Results[i].Text.assign(Text);
    if (Colour != TTextColour::WindowText)
        Results[i].Colour = Colour;
}

// Resets only the texts of Results to NotAvailable. Their colours and all flow-point texts keep
// their last values.
void TResultTexts::ClearResultTexts() {
    for (TLabelText& L : Results)
        L.Text.assign(NotAvailable);
}

// Point counts from 1, and a point outside 1..PointCount is ignored. Row 0 holds the rates, row 1
// the percents and row 2 the times, the same rows Lookup reads.
void TResultTexts::SetFlowRateText(int Point, std::string_view Text) {
    if (Point >= 1 && Point <= PointCount)
        FlowPoints[0][Point - 1].Text.assign(Text);
}

void TResultTexts::SetFlowPercentText(int Point, std::string_view Text) {
    if (Point >= 1 && Point <= PointCount)
        FlowPoints[1][Point - 1].Text.assign(Text);
}

void TResultTexts::SetFlowTimeText(int Point, std::string_view Text) {
    if (Point >= 1 && Point <= PointCount)
        FlowPoints[2][Point - 1].Text.assign(Text);
}

// Returns a reference into Results, so a later setter call changes what the caller sees through
// it.
const TLabelText& TResultTexts::GetResult(TResultText Result) const {
    const int i = ResultIndex(Result);
    return i < 0 ? EmptyLabel : Results[i];
}

const std::string& TResultTexts::GetText(TResultText Result) const {
    return GetResult(Result).Text;
}

TTextColour TResultTexts::GetColour(TResultText Result) const {
    return GetResult(Result).Colour;
}

// Indexes without a range check, so every table entry must hold a Result index below ResultCount,
// or a flow point from 1 to PointCount. It gives nullptr only for a Kind outside the four handled.
const TLabelText* TResultTexts::Lookup(const TLabelBinding& Binding) const {
    switch (Binding.Kind) {
    case K::Result:
        return &Results[Binding.Index];
    case K::FlowRate:
        // Flow-point bindings count from 1, hence the - 1. A binding with point 10 reads slot 9 of
        // the row.
        return &FlowPoints[0][Binding.Index - 1];
    case K::FlowPercent:
        return &FlowPoints[1][Binding.Index - 1];
    case K::FlowTime:
        return &FlowPoints[2][Binding.Index - 1];
    }
    return nullptr;
}

// A linear scan of the table comparing names with letter case ignored. "cmlabel2" therefore finds
// CumulativeCaption, and a name not in the table gives nullptr.
const TLabelText* TResultTexts::FindLabel(std::string_view Name) const {
    for (const TLabelBinding& B : LabelTable)
        if (EqualsIgnoreCase(B.Name, Name))
            return Lookup(B);
    return nullptr;
}

// The same name test as FindLabel, but static, so it needs no texts. It lets callers tell an
// unknown name from a known one whose text is empty.
bool TResultTexts::IsKnownLabel(std::string_view Name) {
    for (const TLabelBinding& B : LabelTable)
        if (EqualsIgnoreCase(B.Name, Name))
            return true;
    return false;
}

// An unknown name and a label with empty text both give an empty string. IsKnownLabel separates
// the two cases.
std::string TResultTexts::LabelText(std::string_view Name) const {
    const TLabelText* L = FindLabel(Name);
    return L ? L->Text : std::string();
}

// The whole table in table order, including aliases that bind the same entry twice.
std::span<const TLabelBinding> TResultTexts::Labels() {
    return LabelTable;
}

// Gives the first Result-kind name bound to the result. SystemId gives "SystemIdLabel" rather than
// its later alias. A result with no Result binding gives an empty view.
std::string_view TResultTexts::LabelName(TResultText Result) {
    for (const TLabelBinding& B : LabelTable)
        if (B.Kind == K::Result && B.Index == static_cast<int>(Result))
            return B.Name;
    return {};
}

} // namespace dravent
