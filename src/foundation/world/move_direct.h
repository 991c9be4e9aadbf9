#pragma once

// The side a unit faces or moves to; the value is the sign of x.
enum class MoveDirect { None = 0, Left = -1, Right = 1 };

// Up or down; the value is the sign of y.
enum class MoveDirectVertical { None = 0, Down = -1, Up = 1 };
