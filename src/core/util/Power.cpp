/*
 * On Windows, a finite nonzero base with a whole exponent from 1 to 64 is multiplied out in
 * double-double arithmetic and rounded to double once; other inputs go through long double pow,
 * and other systems call std::pow.
 */
#include "util/Power.h"

#include <cmath>

namespace dravent {

#ifdef _WIN32
namespace {

/// A number as the unevaluated sum of two doubles (Hi holds the rounded value).
struct TDoubleDouble {
    double Hi;
    double Lo;
};

TDoubleDouble Times(TDoubleDouble A, TDoubleDouble B) {
    const double Product = A.Hi * B.Hi;
    double Error = std::fma(A.Hi, B.Hi, -Product); // exact: A.Hi * B.Hi == Product + Error
    Error += A.Hi * B.Lo + A.Lo * B.Hi;
    const double Hi = Product + Error;
    // Renormalizes the pair: Hi is the rounded sum, and the second part is what that rounding
    // lost; the A.Lo * B.Lo term is left out.
    return {Hi, Error - (Hi - Product)};
}

} // namespace

double Power(double Base, double Exponent) {
    if (std::isfinite(Base) && Base != 0 && Exponent >= 1 && Exponent <= 64 &&
        Exponent == std::trunc(Exponent)) {
        unsigned Left = static_cast<unsigned>(Exponent);
        TDoubleDouble Result{1, 0};
        TDoubleDouble Square{Base, 0};
        // Exponent 5 (binary 101): Result takes Base, then Square becomes Base^2 and then Base^4,
        // and Result takes Base^4 to give Base^5; no squaring follows the last bit.
        for (;;) {
            if (Left & 1u)
                Result = Times(Result, Square);
            Left >>= 1;
            if (Left == 0)
                break;
            Square = Times(Square, Square);
        }
        return Result.Hi + Result.Lo;
    }
    return static_cast<double>(
        std::pow(static_cast<long double>(Base), static_cast<long double>(Exponent)));
}
#else
double Power(double Base, double Exponent) {
    return std::pow(Base, Exponent);
}
#endif

} // namespace dravent
