/*
 * Puts a duty cycle binned from a measured log into the editor's duty edits and hours per year,
 * and remembers which log it came from. It also drops that link once the user types different
 * duties.
 */
#include "editor/SystemEditor.h"
#include "project/InputNumbers.h"
#include "project/ProjectState.h"

namespace dravent {

void TSystemEditor::ApplyMeasuredDutyCycle(const TDutyCycle& Cycle,
                                           const TDutyCycleSource& Source) {
    TParameterCatalogue& C = Catalogue();
    // Each duty goes both into the catalogue and into `DutySourceDuties`. Later comparisons that
    // keep or drop the source use this recorded copy.
    for (int p = 1; p <= TEnergySystem::PointCount; ++p) {
        C.SetValue(InputNumber::FirstDuty + p - 1, Cycle.Points[p - 1].Duty);
        Controls.DutySourceDuties[p - 1] = Cycle.Points[p - 1].Duty;
    }
    C.SetValue(InputNumber::HoursPerYear, Cycle.HoursPerYear);
    Controls.HoursPerYear = true;
    // The source comes last: the fields show the new duties by then.
    Controls.DutySource = TDutyCycleSource{};
    ShowAllInputs();
    // The check runs quietly, so it only updates the total, the chart and the duplicate label,
    // without messages.
    ValidateDutyCycle(true);
    Controls.DutySource = Source;
}

// Returns true only when a source existed and at least one of the given duties differs from the
// recorded ones. An empty source always gives false.
bool TSystemEditor::DropDutySourceIfTyped(const std::array<int, 10>& Duties) {
    if (Controls.DutySource.Empty() || Duties == Controls.DutySourceDuties)
        return false;
    Controls.DutySource = TDutyCycleSource{};
    return true;
}

} // namespace dravent
