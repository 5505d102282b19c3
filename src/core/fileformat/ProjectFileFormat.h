#pragma once

#include <string>
#include <string_view>

namespace dravent {

/// "FILE ERROR !" and, on a second line, the file and why it cannot be read or written:
/// "FILE ERROR !\n/home/ana/plant.ODVProj: No such file or directory".
std::string FileErrorText(const std::string& Path, const std::string& Reason);

/// The sections of a project file. `None` stands for the lines before the first section.
enum class TFileSection {
    None,
    Address,
    Application,
    CarbonFootprintMode,
    CarbonFootprintTitle,
    CarbonFootprintWeight,
    Cfp01,
    Cfp02,
    Cfp03,
    Cfpc1,
    City,
    Company,
    Contact,
    Country,
    CurrencyMode,
    CustomCurrency,
    Custom1Efficiency,
    Custom1EfficiencySelected,
    Custom1Title,
    Custom2Efficiency,
    Custom2EfficiencySelected,
    Custom2Title,
    DataEnergySaver,
    DimensionMode,
    DriveEfficiency,
    Economics,
    Email,
    FaxNum,
    FileInfo,
    GridRegion,
    GridRegionZip,
    Incentive,
    MeasuredDutyCycle,
    Info,
    InletVaneEfficiency,
    MotorClass,
    OutletDamperEfficiency,
    Power,
    Project,
    ProjectType,
    SavingsModel,
    State,
    SystemItemStart,
    SystemItemEnd,
    TelArea,
    TelNum,
    ThrottlingValveEfficiency,
    Title,
    Zip,
};

/// The line without leading and trailing blanks (character 32 only).
std::string_view TrimBlanks(std::string_view Line);
/// The trimmed line with the letters a to z in upper case: how keys and sections are compared.
std::string KeyForm(std::string_view Line);
/// The section a key-form line opens ("[POWER]"), or `None` when it is a data line.
TFileSection SectionOfLine(std::string_view KeyFormLine);

} // namespace dravent
