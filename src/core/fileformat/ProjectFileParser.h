#pragma once

// The project file parser, shared by the files that read its parts: the section and data lines
// (ProjectFileParser.cpp), the keys of a system item (SystemItemKeys.cpp) and the older file
// shapes (OlderProjectFormat.cpp). Only the project file reader includes it.

#include "engine/EnergySystem.h"
#include "fileformat/ProjectFileData.h"
#include "fileformat/ProjectFileFormat.h"
#include "fileformat/ProjectFileReader.h"
#include "grid/GridRegionChoice.h"
#include "project/ProjectState.h"

#include <optional>
#include <string>
#include <string_view>

namespace dravent {

class TParameterCatalogue;

namespace file_parsing {

inline constexpr int MaxItems = TProjectState::MaxSystems;
inline constexpr int MaxItemValues = 35;
inline constexpr int MaxUnitCount = 250;
inline constexpr const char* NotValidText =
    "The file you are trying to open does not contain valid information";

/// A digit 0-9 (the locale plays no part).
bool IsDigit(char C);
/// The text after its leading blanks.
std::string_view SkipBlanks(std::string_view Text);
/// A real written with "." as decimal mark, leading blanks allowed.
bool ParseReal(std::string_view Text, double& Value);
/// A whole number, leading blanks allowed.
bool ParseWhole(std::string_view Text, long long& Value);
/// The digits a text starts with; false when it starts with none.
bool ParseDigitLed(std::string_view Text, long long& Value);
/// A real that fits the single-precision inputs of a system.
bool FitsSingle(double Value);
/// A text field's value: the raw line cut to the field's length; blanks alone are empty.
std::string FieldText(const std::string& Raw, std::size_t Length);

/// Reads and validates one file. Every value goes into `Data` or into a scratch system of its
/// own; the program's state is never touched.
class TFileParser {
public:
    TFileParser(const TParameterCatalogue& Catalogue, TProjectFileData& Data,
                const TGridRegionTable* Regions)
        : Catalogue(Catalogue), Data(Data), GridRegion(Regions) {
        Scratch.ResetSystem();
    }

    TFileReadResult Run(std::string_view Bytes);

private:
    bool Fail(const char* Name) {
        Result.Ok = false;
        Result.ValueError = true;
        Result.Line = LineNumber;
        Result.Message = std::string(Name) + ": LINE " + std::to_string(LineNumber) + ".";
        return false;
    }
    bool FailPlain(std::string Text) {
        Result.Ok = false;
        Result.ValueError = false;
        Result.Line = 0;
        Result.Message = std::move(Text);
        return false;
    }

    bool Line(const std::string& Raw);
    bool Section(TFileSection S);
    bool DataLine(const std::string& Raw, const std::string& Key);
    bool SystemKey(const std::string& Raw, const std::string& Key);
    bool OlderApplication(const std::string& Key);
    bool OlderInfo(const std::string& Raw);
    bool OlderData(const std::string& Key);
    bool Curve(const std::string& Key, std::optional<TProjectFileData::TCurve>& Target,
               const char* Error);
    bool Finish();

    void TakeText(std::string& Field, const std::string& Raw, std::size_t Length);
    void SetMotorEfficiency(float Value);
    void SnapshotScratch();

    const TParameterCatalogue& Catalogue;
    TProjectFileData& Data;
    TEnergySystem Scratch;
    TFileReadResult Result;
    TGridRegionSectionReader GridRegion;

    TFileSection Current = TFileSection::None;
    bool ItemOpen = false;
    int LineNumber = 0;
    int ItemValues = 0;
    int ItemCount = 0;
    int InfoLines = 0;
    // Older data lines: duty and the five curves, collected point by point.
    double Collected[6][10] = {};
};

} // namespace file_parsing
} // namespace dravent
