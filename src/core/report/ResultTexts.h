#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace dravent {

/// Font colour of a result label. `WindowText` is the labels' default colour.
enum class TTextColour { WindowText, Red, Blue };

/// The result texts: each one is written at once to every label bound to it.
enum class TResultText : int {
    SystemId,
    SystemType,
    FlowType,
    FlowControlCaption,
    CumulativeCaption,
    Co2Description,
    WeightUnits,
    Payback,
    ProjectPayback,
    MinimumHead,
    MotorPower,
    MotorVoltage,
    MotorFla,
    MotorEfficiency,
    DriveEfficiency,
    UnitCount,
    CatalogNumber,
    Incentive,
    DemandRebate,
    HoursCaption,
    HoursValue,
    DaysPerWeek,
    WeeksPerYear,
    OprHours,
    TotOprHours,
    PresentKw,
    TotPresentKw,
    KwSystem,
    TotKwSystem,
    KwSaved,
    TotKwSaved,
    ProjectPresentKw,
    ProjectKwSystem,
    ProjectKwSaved,
    PresentCo2,
    TotPresentCo2,
    Co2System,
    TotCo2System,
    Co2Saved,
    TotCo2Saved,
    ProjectPresentCo2,
    ProjectCo2System,
    ProjectCo2Saved,
    EquipmentCost,
    InstallCost,
    UtilRebate,
    EnergySaved,
    TotEnergySaved,
    DemandSaved,
    TotDemandSaved,
    TotSingle,
    TotMulti,
    ProjectTotMulti,
    ProjectEnergySavedYear1,
    ProjectDemandSavedYear1,
    TotEquipmentCost,
    TotEquipmentCost5Years,
    TotInstallCost,
    TotInstallCost5Years,
    TotUtilRebate,
    TotUtilRebateYear2,
    TotUtilRebateYear3,
    TotUtilRebateYear4,
    TotUtilRebateYear5,
    TotUtilRebate5Years,
    TotEnergySavedYear1,
    TotEnergySavedYear2,
    TotEnergySavedYear3,
    TotEnergySavedYear4,
    TotEnergySavedYear5,
    TotEnergySavedAfter5Years,
    NetCashFlowYear1,
    NetCashFlowYear2,
    NetCashFlowYear3,
    NetCashFlowYear4,
    NetCashFlowYear5,
    NetCashFlowTotal5Year,
    ProjectEquipmentCost,
    ProjectInstallCost,
    ProjectUtilRebate,
    ApplicationTypeSystems,
    ApplicationTypePower,
    // The five-year table's demand savings: years 1 to 5 and their total.
    TotDemandSavedYear1,
    TotDemandSavedYear2,
    TotDemandSavedYear3,
    TotDemandSavedYear4,
    TotDemandSavedYear5,
    TotDemandSaved5Years,
};

/// Text and font colour of one label.
struct TLabelText {
    std::string Text;
    TTextColour Colour = TTextColour::WindowText;
};

/// What a label shows: one of the result texts, or one of the three texts of a flow point
/// (rate, flow percent, time percent), which are written straight into their labels.
struct TLabelBinding {
    enum class TKind { Result, FlowRate, FlowPercent, FlowTime };
    std::string_view Name;
    TKind Kind = TKind::Result;
    int Index = 0; // the result number, or the flow point 1..10
};

/// The texts of the results labels, read by the wizard's pages and by the report. A result
/// text goes to one or two labels; the flow-point labels are kept beside them.
class TResultTexts {
public:
    static constexpr int ResultCount = static_cast<int>(TResultText::TotDemandSaved5Years) + 1;
    static constexpr int PointCount = 10;
    static constexpr std::string_view NotAvailable = "N/A";

    /// Every label starts empty in the default colour.
    TResultTexts() = default;

    /// Writes the text to every label of the result. A colour other than `WindowText` becomes
    /// the labels' font colour; `WindowText` leaves the font colour as it is.
    void SetResultText(TResultText Result, std::string_view Text,
                       TTextColour Colour = TTextColour::WindowText);
    /// Writes "N/A" to every result text; the colours and the flow-point labels stay.
    void ClearResultTexts();

    void SetFlowRateText(int Point, std::string_view Text);
    void SetFlowPercentText(int Point, std::string_view Text);
    void SetFlowTimeText(int Point, std::string_view Text);

    const std::string& GetText(TResultText Result) const;
    TTextColour GetColour(TResultText Result) const;
    const TLabelText& GetResult(TResultText Result) const;

    /// The label of that name (letter case ignored); null for a name that is no results label.
    const TLabelText* FindLabel(std::string_view Name) const;
    /// Text of the named label; empty for an unknown name.
    std::string LabelText(std::string_view Name) const;
    /// Whether `Name` names a results label (letter case ignored).
    static bool IsKnownLabel(std::string_view Name);

    /// Whether the utility-rebate row of years 2 to 5 is shown (yearly incentives only).
    bool GetUtilityRebateRowVisible() const { return UtilityRebateRowVisible; }
    void SetUtilityRebateRowVisible(bool Visible) { UtilityRebateRowVisible = Visible; }

    /// Every results label in the order of the results table, the flow-point labels at the
    /// place of their rows and the two application-type summary labels last.
    static std::span<const TLabelBinding> Labels();
    /// The first label a result is written to.
    static std::string_view LabelName(TResultText Result);

private:
    const TLabelText* Lookup(const TLabelBinding& Binding) const;

    std::array<TLabelText, ResultCount> Results{};
    std::array<std::array<TLabelText, PointCount>, 3> FlowPoints{}; // rate, flow, time
    bool UtilityRebateRowVisible = true;
};

} // namespace dravent
