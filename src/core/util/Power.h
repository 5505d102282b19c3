#pragma once

namespace dravent {

/// Base raised to Exponent, with the same bits on every system the program is built for: the
/// results of a project must not depend on where it was calculated. Elsewhere this is the C
/// library's pow (correctly rounded in practice); the Windows runtime's pow is not, so there
/// whole powers are multiplied out exactly (to about 106 bits, then rounded once) and other
/// powers go through 64-bit-mantissa arithmetic before the one rounding to double.
double Power(double Base, double Exponent);

} // namespace dravent
