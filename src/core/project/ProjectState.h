#pragma once

#include "engine/EconomicsInputs.h"
#include "engine/EnergySystem.h"
#include "engine/ProjectAnalysis.h"
#include "grid/GridRegionChoice.h"
#include "project/ParameterCatalogue.h"
#include "project/ProjectChanges.h"
#include "project/ProjectInfo.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace dravent {

/// Everything that belongs to the open project as a whole and to the program-wide choices:
/// the analysis with its 250 slots, the catalogue, the project record, the choices, the
/// system order and the reader's scratch system. One per program run; tests make their own.
class TProjectState {
public:
    static constexpr int MaxSystems = TProjectAnalysis::MaxSystems;

    TProjectState();
    TProjectState(const TProjectState&) = delete;
    TProjectState& operator=(const TProjectState&) = delete;

    TProjectAnalysis Analysis;
    TParameterCatalogue Catalogue;
    /// The customer, the utility and the file's project values: one record, which the
    /// wizard's pages edit and the writer, the report and the spreadsheets read.
    TProjectInfo Info;
    TEnergySystem ScratchSystem;

    // Project-wide choices (PowerInKw and EmissionSource live in the analysis).
    int CurrencyMode = 1;
    std::string CurrencySymbol = "$"; // UTF-8
    std::string CustomCurrency;       // 5
    bool MetricUnits = false;
    std::string CarbonFootprintTitle = "<None>";
    bool Custom1Selected = false;
    bool Custom2Selected = false;
    std::string Custom1Title = "Custom 1"; // 30
    std::string Custom2Title = "Custom 2"; // 30
    /// Life-cycle economics inputs of the project and the program's defaults.
    TProjectEconomics Economics;
    /// The grid region the user-defined CO2 factor was taken from (grid/GridRegionChoice.h).
    TGridRegionChoice GridRegion;

    // The open project as a whole (what the windows show beside it is in TScreenState).
    bool ProjectActive = false;
    /// Whether the project differs from its file. Changed through NoteChange, NoteUnmodified
    /// and NoteRestored, which tell the listeners of `Changes`.
    bool ProjectModified = false;
    TProjectChangeNotices Changes;
    /// After a change of the project: it differs from its file now.
    void NoteChange(TProjectChange What);
    /// The project matches its file (just opened, saved, started or closed).
    void NoteUnmodified();
    /// An undo or redo put back a state that did or did not differ from the file.
    void NoteRestored(bool Modified);
    std::string ProjectFileName;
    int ProjectType = 0;

    /// System numbers in systems-tree order; entries after the last system are 0.
    std::array<int, MaxSystems> SystemOrder{};

    int GetSystemCount() const { return Analysis.GetSystemCount(); }
    void SetSystemCount(int Count) { Analysis.SetSystemCount(Count); }
    /// Sets the order 1, 2, ..., SystemCount (file order; the systems tree builds its own).
    void SetNaturalSystemOrder();
    /// Sets the order in which a save lists the systems from the order of the systems tree
    /// (`TreeOrder`, system numbers): every place of the list keeps the application type of
    /// the system numbered like it, and the systems of one type follow each other as the tree
    /// shows them. A project whose tree was not reordered thus saves in its own order; systems
    /// the tree order leaves out follow their type's listed ones in number order.
    void SetSaveSystemOrder(const std::vector<int>& TreeOrder);
    /// Removes system `Number`: every later system moves down one slot and the count drops
    /// by one. False for a number outside the project.
    bool DeleteSystem(int Number);
    /// Adds a copy of system `Number` as the new last system and answers its number; 0 when
    /// the project is full or `Number` is outside it.
    int CopySystem(int Number);
    /// Number of the project's systems of an application type and the sum of their motor
    /// powers (in the project's power unit).
    std::pair<int, double> ApplicationTypeTotals(int ApplicationType);

    /// Sets `CurrencyMode` and the matching `CurrencySymbol`; `false` when the mode is
    /// outside 0..3 (nothing changes then).
    bool SetCurrencyMode(int Mode);
    /// The symbol of a currency mode ("€", "$", "£" or the custom one), UTF-8.
    std::string SymbolOfCurrency(int Mode) const;
};

} // namespace dravent
