#pragma once

#include "foundation/actions/action_node.h"

// Ready-made events for an Actions::Node. Nothing happens until one is scheduled and its time has come.
namespace Actions {

using Callback = std::function<void(Node&)>;
using Events = std::vector<ActionEvent>;

inline Vec2 getDirection(float angle) {
    return FromAngle(angle);
}
// The facing, with 0 straight up, of a heading. A vertical one reads 90 when it points up and -90 when down.
float getRotation(Vec2 vec);
inline float getLength(Vec2 vec) {
    return Length(vec);
}
inline Vec2 rotate(Vec2 vec, float angle) {
    return Rotated(vec, angle);
}
inline Vec2 flip(Vec2 vec, float angle) {
    return Rotated(vec, 2 * (angle - getRotation(vec)));
}

ActionEvent callFunc(Callback func, float delay, int times = 1, float offset = 0);
ActionEvent callFunc(Action<> action, float delay, int times = 1, float offset = 0);
ActionEvent callFuncIf(Action<> action, std::function<bool()> condition, float delay, int times = 1, float offset = 0);
// Takes up time in a sequence.
ActionEvent delay(float time);

ActionEvent setVelocity(Move move, bool resetTick, float delay = 0);
ActionEvent setVelocity(Vec2 velocity, float delay = 0);
ActionEvent setAcceleration(Vec2 acceleration, float delay = 0);
ActionEvent setRotation(Rotate rotate, float delay = 0);
ActionEvent setScale(Scale scale, float delay = 0);
ActionEvent removeSelf(float delay = 0);
ActionEvent stop(float delay = 0);

// Timed moves take up `time` in a sequence. At an even pace:
ActionEvent moveBy(Vec2 distance, float time, bool stopAtEnd, float delay = 0);
// Speeding up to half time, then slowing down:
ActionEvent tweenBy(Vec2 distance, float time, float delay = 0);
ActionEvent tweenTo(Vec2 position, float time, float delay = 0);
// Ever faster:
ActionEvent dashBy(Vec2 distance, float time, float delay = 0);
// Ever slower:
ActionEvent slideBy(Vec2 distance, float time, float delay = 0);
ActionEvent slideTo(Vec2 position, float time, float delay = 0);
ActionEvent scaleTo(Vec2 scale, float time, float delay = 0);

// Out by `distance` and back.
ActionEvent shake(Vec2 distance, float time, float delay, bool additive);
// Turns the node's facing.
ActionEvent rotateBy(float degrees, float time, float delay = 0);

ActionEvent sequence(Events events);
// Side by side.
ActionEvent spawn(Events events);
ActionEvent repeatForever(Events events);
ActionEvent repeatForever(Action<> action, float delay, float offset = 0);
ActionEvent repeatForever(Callback func, float delay, float offset = 0);
// At most `times`, unless that is below 1.
ActionEvent repeatUntil(Action<> action, float delay, Exit exit, int times = 0, float offset = 0);
ActionEvent repeatUntil(const ActionEvent& event, Exit exit, float offset = 0);
// Fires once, on the first step at which `start` holds.
ActionEvent executeOn(const ActionEvent& event, std::function<bool()> start, float offset = 0);

}  // namespace Actions
