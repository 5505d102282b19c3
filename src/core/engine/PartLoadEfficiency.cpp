#include "engine/PartLoadEfficiency.h"

#include <algorithm>

namespace dravent {

namespace {

// Motor efficiency at part load relative to full-load efficiency, by load (rows) and rated
// input power in kW (columns). After the US DOE's "Determining Electric Motor Load and
// Efficiency" as public building-simulation libraries tabulate it.
constexpr double MotorLoads[] = {0.1, 0.2, 0.3, 0.4, 0.6, 1.0};
constexpr double MotorRatedKw[] = {0.7, 2.5, 7.5, 15, 35, 70};
constexpr double MotorFactors[6][6] = {
    {0.320, 0.330, 0.458, 0.576, 0.644, 0.724},
    {0.552, 0.613, 0.753, 0.843, 0.903, 0.963},
    {0.716, 0.804, 0.887, 0.937, 0.957, 0.987},
    {0.817, 0.923, 0.950, 0.980, 1, 1},
    {0.906, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1},
};

// Adjustable-speed drive efficiency in percent by drive rating in hp (rows) and load in percent
// of rated output (columns): US DOE Motor Systems Tip Sheet #11.
constexpr double DriveRatingsHp[] = {3, 5, 10, 20, 30, 50, 60, 75, 100, 200, 400};
constexpr double DriveLoadsPercent[] = {1.6, 12.5, 25, 42, 50, 75, 100};
constexpr double DriveEfficiencies[11][7] = {
    {31, 77, 86, 90, 91, 93, 94}, {35, 80, 88, 91, 92, 94, 95}, {41, 83, 90, 93, 94, 95, 96},
    {47, 86, 93, 94, 95, 96, 97}, {50, 88, 93, 95, 95, 96, 97}, {46, 86, 92, 95, 95, 96, 97},
    {51, 87, 92, 95, 95, 96, 97}, {47, 86, 93, 95, 96, 97, 97}, {55, 89, 94, 95, 96, 97, 97},
    {61, 91, 95, 96, 96, 97, 97}, {61, 91, 95, 96, 96, 97, 97},
};

constexpr double MaxStaticShare = 0.9;

/// Where a value lies on a table axis: the entries below and above and how far between them.
/// On an entry both sides are that entry and the weight is 0, so grid values come out exactly.
struct TBracket {
    int Low = 0;
    int High = 0;
    double Weight = 0;
};

/// `X` kept within the axis' first and last entry (a NaN gives the first).
template <int N> TBracket Bracket(const double (&Axis)[N], double X) {
    if (!(X > Axis[0]))
        return {0, 0, 0.0};
    if (X >= Axis[N - 1])
        return {N - 1, N - 1, 0.0};
    int Low = 0;
    while (Axis[Low + 1] <= X)
        ++Low;
    if (Axis[Low] == X)
        return {Low, Low, 0.0};
    return {Low, Low + 1, (X - Axis[Low]) / (Axis[Low + 1] - Axis[Low])};
}

double Lerp(double A, double B, double Weight) {
    return Weight == 0.0 ? A : A + (B - A) * Weight;
}

} // namespace

const char* SavingsModelText(std::uint8_t Model) {
    return Model == SavingsModel::Detailed ? "Savings model: Detailed" : "Savings model: Classic";
}

const char* SavingsModelName(std::uint8_t Model) {
    return Model == SavingsModel::Detailed ? "detailed" : "classic";
}

bool SavingsModelOfName(std::string_view Name, std::uint8_t& Model) {
    for (const std::uint8_t M : {SavingsModel::Classic, SavingsModel::Detailed})
        if (Name == SavingsModelName(M)) {
            Model = M;
            return true;
        }
    return false;
}

double MotorLoad(double ShaftHp, double RatedHp) {
    if (!(RatedHp > 0.0))
        return 1.0;
    const double Load = ShaftHp / RatedHp;
    if (!(Load > 0.1))
        return 0.1;
    return std::min(Load, 1.0);
}

double RatedInputKw(double RatedHp, double EfficiencyPercent) {
    return RatedHp * KwPerShaftHp / (EfficiencyPercent / 100.0);
}

double MotorPartLoadFactor(double Load, double RatedKw) {
    const TBracket L = Bracket(MotorLoads, Load);
    const TBracket P = Bracket(MotorRatedKw, RatedKw);
    const double Low = Lerp(MotorFactors[L.Low][P.Low], MotorFactors[L.High][P.Low], L.Weight);
    const double High = Lerp(MotorFactors[L.Low][P.High], MotorFactors[L.High][P.High], L.Weight);
    return Lerp(Low, High, P.Weight);
}

double DriveEfficiencyPercent(double RatingHp, double LoadPercent) {
    const TBracket L = Bracket(DriveLoadsPercent, LoadPercent);
    const TBracket H = Bracket(DriveRatingsHp, RatingHp);
    const auto& Below = DriveEfficiencies[H.Low];
    const auto& Above = DriveEfficiencies[H.High];
    return Lerp(Lerp(Below[L.Low], Below[L.High], L.Weight),
                Lerp(Above[L.Low], Above[L.High], L.Weight), H.Weight);
}

double DrivePartLoadFactor(double Load, double RatingHp) {
    return DriveEfficiencyPercent(RatingHp, Load * 100.0) / DriveEfficiencyPercent(RatingHp, 100.0);
}

double StaticHeadShare(double MinimumHead, double DesignHead) {
    return std::min(MinimumHead / DesignHead, MaxStaticShare);
}

double StaticHeadShaftPower(double RatedHp, double Flow, double StaticShare) {
    return RatedHp * Flow * (StaticShare + (1.0 - StaticShare) * Flow * Flow);
}

} // namespace dravent
