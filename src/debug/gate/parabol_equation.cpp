/*
 * Works out the coefficients of a parabola from its lowest rate and last try.
 */
#include "debug/gate/parabol_equation.h"

void ParabolEquation::CreateEquation(float minRate, float maxShot) {
    _MinRate = minRate;
    _MaxShot = maxShot;
    // With minRate 20 and maxShot 5, A is 80 / 16 = 5, B is -10 and C is 25: x = 1 gives 20, x = 3
    // gives 40 and x = 5 gives 100.
    _A = (100 - minRate) / ((maxShot - 1) * (maxShot - 1));
    _B = -2 * _A;
    _C = _A + minRate;
}
