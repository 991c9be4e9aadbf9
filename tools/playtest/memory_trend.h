#pragma once

#include <cstddef>
#include <span>

// The median of the rises from each figure to the one `span` figures later, divided by `span`: what a typical note of
// a soak adds. Memory that grows with every run lifts every rise, while a one-off step, as a first showing or a list
// that doubles to hold a larger pile than any before, lifts only the rises across it, which the median passes over. A
// soak that plays kinds of run in turn takes `span` as the notes of one round, so that a leak in one kind lifts every
// rise too. More figures than `span`.
double MedianRise(std::span<const double> figures, size_t span = 1);
