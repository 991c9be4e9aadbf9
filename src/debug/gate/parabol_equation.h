#pragma once

// A parabola through (1, minRate) with its lowest point there, rising to 100 at x = maxShot: a rate that climbs
// with each try. maxShot must not be 1.
class ParabolEquation {
public:
    ParabolEquation(float a, float b, float c) : _A(a), _B(b), _C(c) {}
    ParabolEquation(float minRate, float maxShot) { CreateEquation(minRate, maxShot); }

    void CreateEquation(float minRate, float maxShot);
    float CalculateEquation(float x) const { return _A * x * x + _B * x + _C; }

    float _A = 0, _B = 0, _C = 0;
    float _MinRate = 0, _MaxShot = 0;
};
