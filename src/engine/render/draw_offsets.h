#pragma once

#include <functional>

#include "engine/core/math.h"

class Node;

// Lets a system show nodes a little away from where they are, without the game noticing: physics uses it to smooth
// the motion between its steps. An offset moves everything below its node too, down to a node that has its own.
namespace DrawOffsets {

// `source` runs before each drawing of the world, and calls Add.
void SetSource(std::function<void()> source);
void Add(const Node& node, Vec2 worldOffset);

}  // namespace DrawOffsets
