/*
 * Joins the result texts and the project state to the graph builder. ProjectGraphOptions copies
 * the units, the currency and the power-unit choice, and ResultGraphTexts copies the names already
 * written to the texts. BuildSystemGraphs collects the analysis input and builds the set. The
 * texts must hold the system's names before BuildSystemGraphs runs, which ShowSystemResults
 * ensures by calling FillGraphs after its captions.
 */
#include "report/SystemGraphs.h"

#include "engine/FlowControlMethods.h"
#include "project/ProjectState.h"
#include "report/GraphInput.h"
#include "report/ResultTexts.h"

namespace dravent {

TGraphOptions ProjectGraphOptions(const TProjectState& State, bool AutoPowerUnit) {
    TGraphOptions Options;
    Options.AutoPowerUnit = AutoPowerUnit;
    Options.MetricUnits = State.MetricUnits;
    Options.CurrencySymbol = State.CurrencySymbol;
    return Options;
}

TGraphTexts ResultGraphTexts(const TResultTexts& Texts, const std::string& ProjectName) {
    TGraphTexts G;
    G.SystemId = Texts.GetText(TResultText::SystemId);
    G.FlowControlName = Texts.GetText(TResultText::FlowType);
    G.ApplicationTypeName = Texts.GetText(TResultText::SystemType);
    G.ProjectName = ProjectName;
    return G;
}

std::optional<TGraphSet> BuildSystemGraphs(TProjectState& State, const TResultTexts& Texts,
                                           const TGraphOptions& Options,
                                           const std::string& ProjectName, int System) {
    // The graphs always use the present control, whichever method the results page compared.
    const std::optional<TGraphInput> Input =
        CollectGraphInput(State.Analysis, System, CalculationMethod::PresentControl);
    // With no input there are no graphs, and BuildGraphs is not called.
    if (!Input)
        return std::nullopt;
    return BuildGraphs(*Input, ResultGraphTexts(Texts, ProjectName), Options);
}

} // namespace dravent
