#pragma once

#include "engine/EnergySystem.h"
#include "project/ProjectInfo.h"
#include "spreadsheet/SystemColumns.h"
#include "tables/Table.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace dravent {

class TProjectState;

/// Where imported systems go: a new project, or the end of an open one.
struct TImportTarget {
    TTableUnits Units;
    /// Systems that fit: 250 (multi-system) or 1 (single-system), less those already there.
    int Room = 250;
    int ExistingSystems = 0;
    int Capacity = 250;
    /// Appending to an open project: the shared utility values must be the project's.
    bool Into = false;
    TUtilityInfo Utility;

    /// A new project of `ProjectType` (0 single, 1 multi) with the units of `Defaults`.
    static TImportTarget NewProject(const TProjectState& Defaults, int ProjectType);
    /// The open project, whose systems stay.
    static TImportTarget IntoProject(const TProjectState& State);
};

/// One thing wrong with an imported table, or worth a word. Row 0 is the table as a whole.
struct TImportError {
    int Row = 0;
    std::string Column;
    std::string Value;
    std::string Rule;
    /// The row's system name; empty when it has none.
    std::string System = {};
    /// "Row 4 (Chilled water pump P-1), Motor Power (HP), "abc": not a number".
    std::string Text() const;
};

/// What an import would do: the systems read (only when there are no errors), the columns
/// ignored and every error. Nothing has changed yet.
struct TImportPreview {
    std::vector<TImportError> Errors;
    /// Errors beyond those listed (a table with very many bad cells).
    int MoreErrors = 0;
    /// What the project file allows but the editor would not take as typed (times that do not
    /// add up to 100, two points at one flow): imported as they are, with a word.
    std::vector<TImportError> Warnings;
    std::vector<std::string> IgnoredColumns;
    /// The motor power unit the table uses (a new project takes it).
    bool PowerInKw = false;
    TUtilityInfo Utility;
    std::vector<std::unique_ptr<TEnergySystem>> Systems;
    /// Rows read (also when there are errors).
    int RowCount = 0;

    bool Ok() const { return Errors.empty(); }
    /// Every error, one a line, and a line for the ones left out.
    std::string ErrorText() const;
    /// Every warning, one a line.
    std::string WarningText() const;
};

/// Reads the systems of a table with the editor's defaults and rules. `DecimalComma`: a
/// text cell's number may use "," as its decimal mark (CSV files with ";").
TImportPreview ReadSystemTable(const TTable& Table, bool DecimalComma, TImportTarget Target);

/// Adds the systems of an error-free preview after the project's systems (a new project: to
/// an empty project, which also takes the table's power unit and utility values). False when
/// they do not fit or a system cannot be analysed (nothing changes then).
bool AppendImportedSystems(TProjectState& State, const TImportPreview& Preview, bool NewProject);

/// Header of the column after the results that says where a measured duty cycle came from; an
/// export has it when a system has such a duty cycle.
inline constexpr char DutySourceHeader[] = "Duty Cycle Source";

/// Headers of the result columns in the project's units.
std::vector<std::string> ResultHeaders(const TProjectState& State);
/// The result columns' headers as the import compares them (`HeaderKey`): the import skips an
/// export's own result columns without a word.
std::vector<std::string> ResultHeaderKeys();

/// The systems table of the open project in systems-tree order: one row per system with its
/// inputs (the utility values as the project file carries them, from the project information)
/// and, with
/// `WithResults`, its results against the present flow control.
TTable SystemTableOf(TProjectState& State, bool WithResults);
/// The results table: system name, identical systems and the result columns, and a total row
/// of the figures for all units.
TTable ResultsTableOf(TProjectState& State);
/// The project sheet: customer, utility and project totals, one item a row.
TTable ProjectTableOf(TProjectState& State);

/// The template: the header row of a new project's units and one example row.
TTable TemplateTable(const TTableUnits& Units);
/// One row per column: header, unit, what it holds, its range and codes.
TTable NotesTable(const TTableUnits& Units);

/// The units of the open project.
TTableUnits UnitsOf(const TProjectState& State);

/// Shortest text of a single-precision value ("0.11"), and the double it reads back as.
std::string FloatText(float Value);

} // namespace dravent
