/*
 * Gathers, for one system of a project, the per-flow-point power, energy, savings and CO2 totals
 * of a chosen compare method beside those of the drive method. It also gathers the six net-savings
 * rows of the system and of the whole project, all into a TGraphInput that the graph builder draws
 * from. Project and system readiness are checked first, so the per-point getters are only reached
 * for an analysed system.
 */
#include "report/GraphInput.h"

#include "engine/FlowControlMethods.h"
#include "engine/ProjectAnalysis.h"

namespace dravent {

std::optional<TGraphInput> CollectGraphInput(TProjectAnalysis& Project, int SystemNumber,
                                             int CompareMethod) {
    // Method 1 is the drive itself, so only methods 2 to 6 can be set against it.
    if (!Project.IsReady() || !Project.IsValidSystemIndex(SystemNumber) || CompareMethod < 2 ||
        CompareMethod > 6)
        return std::nullopt;
    TSystemAnalysis* S = Project.System(SystemNumber);
    if (S == nullptr || !S->IsAnalysisReady())
        return std::nullopt;

    const int M = CompareMethod;
    const int Drive = CalculationMethod::Drive;
    TGraphInput In;
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        // Flow points are numbered from 1, so point p lands in array slot p - 1.
        TGraphFlowPoint& P = In.Points[p - 1];
        P.FlowPercent = S->GetFlowPercent(p);
        P.TimePercent = S->GetDutyPercent(p);
        P.ComparePower = S->GetTotalInputPower(M, p);
        P.DrivePower = S->GetTotalInputPower(Drive, p);
        P.CompareEnergy = S->GetTotalPointEnergy(M, p);
        P.DriveEnergy = S->GetTotalPointEnergy(Drive, p);
        P.EnergySavings = S->GetTotalPointEnergySavings(M, p);
        P.CompareCo2 = S->GetTotalPointCo2(M, p);
        P.DriveCo2 = S->GetTotalPointCo2(Drive, p);
    }
    for (int Row = 1; Row <= TGraphInput::PaybackYears; ++Row) {
        In.SystemPayback[Row - 1] = S->GetTotalYearNetSavings(M, Row);
        In.ProjectPayback[Row - 1] = Project.GetProjectYearNetSavings(M, Row);
    }
    return In;
}

} // namespace dravent
