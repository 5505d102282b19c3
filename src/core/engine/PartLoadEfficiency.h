#pragma once

#include <cstdint>
#include <string_view>

namespace dravent {

/// Which rules turn a system's shaft power into electrical input power.
namespace SavingsModel {
/// Cube law for the drive; motor and drive efficiencies constant at every flow.
inline constexpr std::uint8_t Classic = 0;
/// Motor and drive efficiency fall at part load; a pump with a design head works against its
/// static head.
inline constexpr std::uint8_t Detailed = 1;
} // namespace SavingsModel

/// Kilowatts per horsepower of shaft power, as the input power is formed.
inline constexpr double KwPerShaftHp = 0.7457;

/// "Savings model: Classic" or "Savings model: Detailed": the line the screens, the report and
/// the exports show to name the rules behind their figures.
const char* SavingsModelText(std::uint8_t Model);
/// "classic" or "detailed": the model's name in machine-readable output and on the command line.
const char* SavingsModelName(std::uint8_t Model);

/// The model named "classic" or "detailed" (as `SavingsModelName` writes it); false for any
/// other text.
bool SavingsModelOfName(std::string_view Name, std::uint8_t& Model);

/// Load of a motor: shaft power over rated power, kept within 0.1 .. 1 (1 for a motor without
/// a rated power).
double MotorLoad(double ShaftHp, double RatedHp);

/// Rated electrical input of a motor in kW: rated power over its nameplate efficiency (percent).
double RatedInputKw(double RatedHp, double EfficiencyPercent);

/// Efficiency of a motor at `Load` (0.1 .. 1 of rated output) relative to its full-load
/// efficiency, for a motor taking `RatedKw` at full load. Load is kept within 0.1 .. 1 and the
/// rating within 0.7 .. 70 kW; between the table's rows and columns the value is interpolated
/// linearly, first over load and then over rating.
double MotorPartLoadFactor(double Load, double RatedKw);

/// Efficiency (percent) of an adjustable-speed drive of `RatingHp` at `LoadPercent` of its
/// rated output. Rating is kept within 3 .. 400 hp and load within 1.6 .. 100 %; values
/// between the table's rows and columns are interpolated linearly, first over load and then
/// over rating.
double DriveEfficiencyPercent(double RatingHp, double LoadPercent);

/// Drive efficiency at `Load` (fraction of rated output) relative to its full-load
/// efficiency, for a drive of `RatingHp`.
double DrivePartLoadFactor(double Load, double RatingHp);

/// Share of a pump's design head that is static: minimum head over design head, at most 0.9.
double StaticHeadShare(double MinimumHead, double DesignHead);

/// Shaft power of a pump on a system curve H = Hs + (Hd - Hs) q^2 with constant pump
/// efficiency: RatedHp x q x (s + (1 - s) q^2) at flow fraction `Flow` and static share `s`.
double StaticHeadShaftPower(double RatedHp, double Flow, double StaticShare);

} // namespace dravent
