// The detailed savings model of a system analysis: the drive of a pump with a design head works
// against its static head, and the motor (and for the drive method the drive) loses efficiency
// at part load. The classic model never calls into this file.

#include "engine/FlowControlMethods.h"
#include "engine/PartLoadEfficiency.h"
#include "engine/SystemAnalysis.h"

namespace dravent {

void TSystemAnalysis::ApplyStaticHead() {
    const double DesignHead = GetDesignHead();
    if (GetApplicationType() + 1 != CurveApplication::Pump || !(DesignHead > 0.0))
        return;
    // System curve H = Hs + (Hd - Hs) q^2 with the pump's efficiency held constant: the drive's
    // shaft power no longer follows the cube of the flow.
    const double Share = StaticHeadShare(GetMinimumHead(), DesignHead);
    const double RatedHp = GetMotorPowerHp();
    auto& Drive = Methods[CalculationMethod::Drive - 1].Points;
    for (int p = 1; p <= PointCount; ++p)
        Drive[p - 1].ShaftPower =
            StaticHeadShaftPower(RatedHp, static_cast<double>(GetFlowPercent(p)) / 100.0, Share);
}

void TSystemAnalysis::ComputeDetailedInputPower() {
    const double MotorEff = static_cast<double>(GetMotorEfficiency()) / 100.0;
    const double DriveEff = GetDriveEfficiency();
    const double RatedHp = GetMotorPowerHp();
    const double RatedKw = RatedInputKw(RatedHp, GetMotorEfficiency());
    for (int m = 1; m <= MethodCount; ++m) {
        const bool DriveMethod = m == CalculationMethod::Drive;
        for (int p = 1; p <= PointCount; ++p) {
            PointRecord& P = Methods[m - 1].Points[p - 1];
            const double S = P.ShaftPower * KwPerShaftHp;
            // The classic efficiency first, exactly as the classic model forms it.
            double E = MotorEff;
            if (DriveMethod) {
                if (DriveEff != 0.0)
                    E = DriveEff / 100.0;
                E = E * GetCurve(m, p) / 100.0;
            }
            const double Load = MotorLoad(P.ShaftPower, RatedHp);
            P.MotorLoadFactor = MotorPartLoadFactor(Load, RatedKw);
            P.DriveLoadFactor = DriveMethod ? DrivePartLoadFactor(Load, RatedHp) : 1.0;
            E = E * P.MotorLoadFactor;
            if (DriveMethod)
                E = E * P.DriveLoadFactor;
            P.InputPower = E == 0.0 ? 0.0 : S / E;
        }
    }
}

double TSystemAnalysis::DetailedFactor(double PointRecord::*Field, int Method, int Point) {
    if (!CanRead() || !ValidMethod(Method) || !ValidPoint(Point))
        return 0.0;
    if (Params.SavingsModel != SavingsModel::Detailed)
        return 1.0;
    Ensure(ResultId::InputPower);
    return Methods[Method - 1].Points[Point - 1].*Field;
}

double TSystemAnalysis::GetMotorLoadFactor(int Method, int Point) {
    return DetailedFactor(&PointRecord::MotorLoadFactor, Method, Point);
}

double TSystemAnalysis::GetDriveLoadFactor(int Method, int Point) {
    return DetailedFactor(&PointRecord::DriveLoadFactor, Method, Point);
}

} // namespace dravent
