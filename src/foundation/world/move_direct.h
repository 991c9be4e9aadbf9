#pragma once

// The side a unit faces or moves to; the value is the sign of x.
enum class MoveDirect { None = 0, Left = -1, Right = 1 };
