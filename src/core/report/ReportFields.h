#pragma once

#include "report/ShowSystemResults.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace dravent {

class TProjectState;
class TResultTexts;

/// The report's data: one record per system in the order of the systems tree, and the values
/// of the fields the report template names. The values are the result texts of the record's
/// system, so report and screen agree; a system is loaded and calculated once, on the first
/// request for a record of another system.
class TReportFieldSource {
public:
    TReportFieldSource(TProjectState& State, TResultTexts& Texts, TResultTextOptions Options);

    /// Start of a run: no system is loaded, so the first record always loads.
    void StartRecords();
    /// True once `RecNo` (from 0) is past the last record: one record per system of the
    /// report order, or a single one for a report of the summary page alone.
    bool IsPastLastRecord(int RecNo) const;
    void SetSummaryOnly(bool Value) { SummaryOnly = Value; }
    int RecordCount() const;

    /// System of record `RecNo` (from 0) in the report order; 0 when there is none.
    int SystemOfRecord(int RecNo) const;
    /// The system whose results the texts hold; 0 for none, -1 to force the next load.
    int GetLoadedSystem() const { return LoadedSystem; }
    void SetLoadedSystem(int System) { LoadedSystem = System; }

    /// Value of the field `FieldName` (letter case ignored) for record `RecNo`; empty for a
    /// name the report does not know and for a record without a system.
    std::string FieldValue(int RecNo, std::string_view FieldName);

    /// Fills `SystemOrder` as the systems tree lists a freshly opened project: the systems by
    /// application type (fans, pumps, cooling towers), each type in number order; only
    /// system 1 in a single-system project.
    static void BuildOpenedSystemOrder(TProjectState& State);

    /// Every field name the report knows, in the order of its table.
    static std::span<const std::string_view> FieldNames();
    /// Whether the report knows the field `FieldName` (letter case ignored).
    static bool IsKnownField(std::string_view FieldName);

    /// Lets the window process pending messages; called on every request.
    std::function<void()> ProcessMessages;
    /// Loads the system into the windows before it is calculated (optional).
    std::function<void(int System)> BeforeShowSystem;
    /// Writes the system's chart pictures after it was calculated (optional).
    std::function<void(int System)> AfterShowSystem;

private:
    void LoadRecordSystem(int System);
    std::string InputText(int Number, double Value) const;

    TProjectState& State;
    TResultTexts& Texts;
    TResultTextOptions Options;
    int LoadedSystem = 0;
    bool SummaryOnly = false;
};

} // namespace dravent
