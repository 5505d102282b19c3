/*
 * Fills the project-information summary from the wizard's texts, the project type and, when
 * systems exist, the label texts produced by showing the first system's results. Missing wizard
 * texts get placeholders. Every value starts as "<NA>" and stays so for a project without systems,
 * of another type, or whose first system cannot be shown.
 */
#include "report/ProjectSummary.h"

#include "engine/FlowControlMethods.h"
#include "project/ProjectState.h"
#include "project/WizardValues.h"
#include "report/ResultTexts.h"

namespace dravent {

namespace {

std::string OrDefault(const std::string& Text, const char* Default) {
    return Text.empty() ? Default : Text;
}

} // namespace

TProjectSummary TProjectSummary::Of(TProjectState& State, const TWizardValues& Wizard,
                                    const TResultTextOptions& Options) {
    TProjectSummary Info;
    Info.Project = OrDefault(Wizard.ProjectName, "<No Name>");
    Info.Contact = OrDefault(Wizard.Contact, "<Not Defined>");
    Info.Title = OrDefault(Wizard.Title, "<Not Defined>");
    Info.Company = OrDefault(Wizard.Company, "<Not Defined>");
    // ProjectType 0 is single and 1 is multi; any other value shows "<Not Defined>" and keeps
    // every value at "<NA>".
    Info.SystemType = State.ProjectType == 0   ? "Single System Project"
                      : State.ProjectType == 1 ? "Multi System Project"
                                               : "<Not Defined>";
    Info.SystemsDefined = std::to_string(State.GetSystemCount());
    Info.Values.fill("<NA>");
    if (State.GetSystemCount() == 0 || (State.ProjectType != 0 && State.ProjectType != 1))
        return Info;

    // The results of the first system in tree order hold the project overview beside them.
    const int System = State.SystemOrder[0] > 0 ? State.SystemOrder[0] : 1;
    TResultTexts Texts;
    TResultTextOptions Plain = Options;
    // Graph filling is switched off on a copy of the options, since only label texts are read back
    // here.
    Plain.FillGraphs = nullptr;
    if (!ShowSystemResults(Texts, State, Plain, System, CalculationMethod::PresentControl))
        return Info;
    // Both lists name the seven values in the order of Values; the labels ending in 3 are read for
    // a multi-system project.
    static constexpr std::array<const char*, 7> Single = {
        "Tot_Present_Kw",  "Tot_Kw_System",  "Tot_Kw_Saved", "PaybackLabel02",
        "Tot_Present_Co2", "Tot_Co2_System", "Tot_Co2_Saved"};
    static constexpr std::array<const char*, 7> Multi = {
        "Tot_Present_Kw3",  "Tot_Kw_System3",  "Tot_Kw_Saved3", "PaybackLabel023",
        "Tot_Present_Co23", "Tot_Co2_System3", "Tot_Co2_Saved3"};
    const auto& Labels = State.ProjectType == 0 ? Single : Multi;
    for (std::size_t I = 0; I < Labels.size(); ++I)
        Info.Values[I] = Texts.LabelText(Labels[I]);
    Info.Co2Text = Texts.LabelText("Co2LabelMain");
    Info.WeightUnits = Texts.LabelText("WeightLabelMain");
    return Info;
}

} // namespace dravent
