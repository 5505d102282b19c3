#pragma once

#include <array>
#include <string>

namespace dravent {

/// Sections and keys of the program settings (below SOFTWARE\ORVENTA\ODV\SETUP). The names
/// are shared with every other installation of the program and must not change.
namespace SettingsSection {
inline constexpr char Program[] = "PROGRAM";
inline constexpr char ReportChoices[] = "PRG";
inline constexpr char Efficiency[] = "EFF";
inline constexpr char User[] = "USER";
inline constexpr char CustomReport[] = "CUSTOMREP";
inline constexpr char CarbonFootprint[] = "CARBONFP";
inline constexpr char FileHistory[] = "FHIS";
inline constexpr char ReportNumber[] = "REPORTNUM";
inline constexpr char Proxy[] = "PROXY";
inline constexpr char Economics[] = "ECONOMICS";
} // namespace SettingsSection

/// PROGRAM: preferences and project-wide choices.
namespace ProgramKey {
inline constexpr char ShowCustomerInfo[] = "L1";  // boolean, true
inline constexpr char ShowIntroduction[] = "L2";  // boolean, true
inline constexpr char CumulativePayback[] = "L3"; // boolean, true
inline constexpr char AutoPowerUnit[] = "L4";     // boolean, false
inline constexpr char AutoUpdate[] = "L50";       // boolean, false
inline constexpr char PowerInKw[] = "PS";         // boolean, false
inline constexpr char MetricUnits[] = "DS";       // boolean, false
inline constexpr char CurrencyMode[] = "CS";      // integer 0..3, 1
inline constexpr char CustomCurrency[] = "CC";    // text, "-"
inline constexpr char FirstRun[] = "OV2009_01";   // boolean, true
inline constexpr char ProgramPath[] = "PROGRAMPATH";
inline constexpr char ProgramVersion[] = "PROGRAMVERSION";
inline constexpr char UpdateAddress[] = "UPDATEURL"; // text, empty: no update check
inline constexpr char WebSite[] = "WEBSITE";         // text, empty: no web site link
} // namespace ProgramKey

inline constexpr char ProgramVersionText[] = "2.03.00";

/// PRG: report choices.
namespace ReportChoiceKey {
inline constexpr std::array<const char*, 6> Graphs = {"G1", "G2", "G3", "G4", "G5", "G6"};
inline constexpr char EstimationPage[] = "PR1";   // boolean, false
inline constexpr char FullReport[] = "PR2";       // boolean, true
inline constexpr char SystemDataPages[] = "PR2B"; // boolean, true
inline constexpr char ChartPages[] = "PR2C";      // boolean, true
inline constexpr char EconomicsPages[] = "PR2E";  // boolean, false: life-cycle economics pages
inline constexpr char AutoUpdateAnswer[] = "L50";
} // namespace ReportChoiceKey

/// EFF: custom methods and their titles; the curve points use `PointKey` of the
/// flow-control tables, e.g. "DE100".
namespace EfficiencyKey {
inline constexpr char Custom1Selected[] = "CUSTOM1";
inline constexpr char Custom2Selected[] = "CUSTOM2";
inline constexpr char Custom1Title[] = "CUSTOM1TITLE";
inline constexpr char Custom2Title[] = "CUSTOM2TITLE";
inline constexpr char DamperSelected[] = "DAMPER";
inline constexpr char InletVaneSelected[] = "INLETVANE";
inline constexpr char ValveSelected[] = "VALVE";
} // namespace EfficiencyKey

/// USER: report texts.
namespace UserKey {
inline constexpr char PreparedBy[] = "PREP";
inline constexpr char CompanyInfo[] = "CPINFO";
} // namespace UserKey

/// CUSTOMREP: the company logo of the report.
namespace CustomReportKey {
inline constexpr char LogoFileName[] = "LOGOFN";
} // namespace CustomReportKey

/// CARBONFP: fuel choice and CO2 factors (factors are texts with "." as decimal mark).
namespace CarbonFootprintKey {
inline constexpr char EmissionSource[] = "CFP";
inline constexpr char Title[] = "CFPDES";
inline constexpr char UserFactor[] = "CBFPCONV";   // input 38
inline constexpr char CoalFactor[] = "CBFPCONV1";  // input 39
inline constexpr char GasFactor[] = "CBFPCONV2";   // input 40
inline constexpr char OilFactor[] = "CBFPCONV3";   // input 41
inline constexpr char GridRegion[] = "GRIDREGION"; // text, region code; empty: none
inline constexpr char GridBasis[] = "GRIDBASIS";   // text, "total", "nonbaseload", "lifecycle"
inline constexpr char GridZip[] = "GRIDZIP";       // text, the ZIP code the region came from
} // namespace CarbonFootprintKey

/// FHIS: recent project files, slot 1 newest.
namespace FileHistoryKey {
inline constexpr std::array<const char*, 4> Recent = {"H1", "H2", "H3", "H4"};
} // namespace FileHistoryKey

/// REPORTNUM: the report counter.
namespace ReportNumberKey {
inline constexpr char Counter[] = "QN1";
} // namespace ReportNumberKey

/// PROXY: proxy of the update check. The password key is never written with a value: the
/// password lives in the secret store (`TSecretStore`).
namespace ProxyKey {
inline constexpr char Use[] = "USE";
inline constexpr char Address[] = "ADDR";
inline constexpr char Port[] = "PORT";
inline constexpr char UserName[] = "UN";
inline constexpr char Password[] = "PW";
} // namespace ProxyKey

inline constexpr int DefaultProxyPort = 8080;

/// ECONOMICS: the defaults of the life-cycle economics (reals are texts with "." as decimal
/// mark, rates in percent).
namespace EconomicsKey {
inline constexpr char StudyPeriod[] = "STUDYPERIOD";       // integer 1..40, 15
inline constexpr char DiscountRate[] = "DISCOUNTRATE";     // real 0..20, 3
inline constexpr char Escalation[] = "ESCALATION";         // real -5..15, 0
inline constexpr char IncentiveYears[] = "INCENTIVEYEARS"; // integer 0..40, 5
inline constexpr char MaintenanceChange[] = "MAINTENANCE"; // real, 0
inline constexpr char Inflation[] = "INFLATION";           // real -5..20, 0
inline constexpr char NominalRates[] = "NOMINALRATES";     // 1 nominal, 0 real (default)
} // namespace EconomicsKey

/// Name of the proxy password in the secret store.
inline constexpr char ProxyPasswordSecret[] = "PROXY/PW";

/// Whether a setting holds a secret that must never be written to the settings in clear
/// text (section and key compared without regard to case, as the registry does).
bool IsSecretSetting(const std::string& Section, const std::string& Key);

} // namespace dravent
