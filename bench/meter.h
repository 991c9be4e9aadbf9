#pragma once

#include <cstdint>

// Adds up what some stretches of code cost this thread. It reads the thread's CPU clock, which a busy machine
// disturbs far less than the wall clock.
class Meter {
public:
    template <class Work>
    void Measure(Work&& work) {
        const int64_t allocations = AllocationsSoFar();
        const double start = MillisecondsSoFar();
        work();
        m_Milliseconds += MillisecondsSoFar() - start;
        m_Allocations += AllocationsSoFar() - allocations;
    }

    double Milliseconds() const { return m_Milliseconds; }
    // Calls of operator new. What C libraries and Box2D take from malloc is not among them.
    double Allocations() const { return static_cast<double>(m_Allocations); }

private:
    static double MillisecondsSoFar();
    static int64_t AllocationsSoFar();

    double m_Milliseconds = 0;
    int64_t m_Allocations = 0;
};
