#pragma once

namespace dravent {

/// Default motor efficiency in percent for a motor of `Hp` horsepower (premium-efficiency
/// figures by power band).
double DefaultMotorEfficiency(double Hp);

/// Full-load current in amperes of a three-phase induction motor of `Hp` horsepower at 460 V,
/// interpolated between the standard ratings (0.5 to 500 hp); 590 A from 500 hp on, and
/// extrapolated from the first two ratings below 0.5 hp. False when no current can be derived.
bool FullLoadCurrentAt460(double Hp, double& Amps);

/// Factor that turns a 460 V full-load current into the current at `Volts`; 1 for a voltage
/// without its own factor.
double VoltageFactor(int Volts);

} // namespace dravent
