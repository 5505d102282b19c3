#pragma once

#include <string>
#include <vector>

namespace dravent::cli {

/// Exit codes of every command.
inline constexpr int ExitOk = 0;
inline constexpr int ExitFailed = 1;
inline constexpr int ExitUsage = 2;

/// A command gets the arguments after its name and answers the exit code.
using TArguments = std::vector<std::string>;

int DemoCommand(const TArguments& Args);
/// check FILE: 0 for a valid project file, else the reader's message and 1.
int CheckCommand(const TArguments& Args);
/// results FILE [--json] [--model classic|detailed] [--study-period N] [--discount-rate PCT]
/// [--escalation PCT] [--grid-region CODE[:BASIS]|ZIP[:BASIS]]: the main results of each system and
/// of the project as a table, or every result as one JSON object; the options replace the project's
/// savings model, economics inputs and CO2 factor for this run.
int ResultsCommand(const TArguments& Args);
/// regions [TEXT]: the grid regions whose code or name contains TEXT, one a line.
/// regions --zip ZIP: the subregions of a US ZIP code, its predominant utility's first, each
/// with the utilities that serve the ZIP code there.
int RegionsCommand(const TArguments& Args);
/// motor-efficiency --kw P --poles N --class IE1..IE4 [--hz 50|60]: the nominal full-load
/// efficiency of a motor efficiency class in percent, one decimal, on the first line.
int MotorEfficiencyCommand(const TArguments& Args);
/// save IN OUT: reads IN and writes it to OUT through the project file writer.
int SaveCommand(const TArguments& Args);

/// texts FILE [--system N]: the result texts of system N (default 1), one label a line.
int TextsCommand(const TArguments& Args);
/// fields FILE: the report's field values of every record in report order.
int FieldsCommand(const TArguments& Args);

/// report FILE --format F --out PATH [options]: the energy savings report in one format.
int ReportCommand(const TArguments& Args);
/// charts FILE --system N --dir DIR [--force]: the seven chart pictures of system N as SVG
/// files.
int ChartsCommand(const TArguments& Args);

/// export FILE --format csv|xlsx --out PATH [--force] [--locale-decimal]: the systems and
/// their results as a table.
int ExportCommand(const TArguments& Args);
/// import TABLE --out PROJECT [--into EXISTING] [--project-type single|multi] [--force]:
/// systems from a table into a new project or after those of an existing one.
int ImportCommand(const TArguments& Args);
/// template --format csv|xlsx --out PATH [--force]: an empty systems table to fill in.
int TemplateCommand(const TArguments& Args);
/// summary FILE... [--format text|csv|xlsx] [--out PATH] [--force]: one row per project.
int SummaryCommand(const TArguments& Args);

/// duty LOG [--sheet NAME] [--value COLUMN] [--quantity flow|speed|power] [--full VALUE]
/// [--off-below PCT] [--date-order dmy|mdy] [--points 100,90,...] [--json]
/// [--into PROJECT --system N --out OUT [--force]]: the duty cycle and hours per year a trend
/// log gives; with --into also written into system N of a copy of PROJECT.
int DutyCommand(const TArguments& Args);

/// Writes the usage text to standard error and answers `ExitUsage`.
int Usage();
/// --help, -h: the usage text on standard output.
int Help();
/// --version: the program's name and version on standard output.
int Version();

} // namespace dravent::cli
