#pragma once

#include "engine/MotorEfficiencyClasses.h"

namespace dravent {

/// The nominal full-load efficiency of an IE2 (2, 4, 6 or 8 poles) or IE3 (2, 4 or 6 poles)
/// motor on a 60 Hz supply rated `Kw`, or why there is none. At 60 Hz the classes follow the
/// North American tables: IE2 the energy-efficient levels, IE3 the premium levels, for totally
/// enclosed motors rated 1 hp to 200 hp. A rating between two listed ones counts as one of them
/// by the US rule for such ratings. No figures are held for IE1 and IE4, for IE3 with 8 poles,
/// below 1 hp, nor for ratings that count as more than 200 hp.
TNominalEfficiency SixtyHertzNominalEfficiency(TMotorClass Class, int Poles, double Kw);

} // namespace dravent
