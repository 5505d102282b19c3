#pragma once

#include "engine/LifeCycleEconomics.h"

#include <vector>

namespace dravent {

class TSystemAnalysis;
class TProjectAnalysis;

/// The economics compare the drive (method 1) with the system's present control (method 3),
/// as the five-year table does.
inline constexpr int EconomicsDriveMethod = 1;
inline constexpr int EconomicsPresentMethod = 3;

/// The money of one system, all identical units included, from its analysis: the same
/// amounts the five-year table uses. The demand rebate and a one-time incentive are received
/// at t = 0, a yearly incentive every incentive year; the energy cost and demand savings
/// recur every year.
TCashFlowParts SystemCashFlowParts(TSystemAnalysis& System);

/// The money of the whole project: the sum of its systems' parts plus the project rebate
/// (one-time at t = 0, or yearly like a yearly incentive).
TCashFlowParts ProjectCashFlowParts(TProjectAnalysis& Project);

/// The economics of every system in use and of the project; the sensitivity only when asked
/// for (empty otherwise).
struct TProjectEconomicsResult {
    std::vector<TEconomicsResult> Systems; // systems 1 .. count
    TEconomicsResult Project;
    std::vector<TSensitivity> SystemSensitivity; // systems 1 .. count
    TSensitivity ProjectSensitivity;
};

TProjectEconomicsResult EvaluateProjectEconomics(TProjectAnalysis& Project,
                                                 const TEconomicsInputs& Inputs,
                                                 bool WithSensitivity = false);

} // namespace dravent
