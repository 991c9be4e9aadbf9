/*
 * Starts moves that then run by themselves. When such an event fires, it reads what it needs of
 * the node's state and gives the node a velocity or a function of time. Some motions end inside
 * that function, others through a second event. The functions advance only while the node's clock
 * ticks, whereas the events are timed regardless.
 */
#include "foundation/actions/actions.h"

// The time functions and events made here live in the node they are given, so they may refer to it.
namespace Actions {
namespace {

ActionEvent Timed(float time, float delay, Callback begin) {
    // Due after time - (time - delay) = delay, with `time` as the period: a move of 2 seconds
    // delayed by 0.5 starts its count at 1.5 and takes up 2 in a sequence.
    return callFunc(std::move(begin), time, 1, time - delay);
}

Vec2 LocalPosition(const Node& node) {
    return node.GetNode().LocalPosition();
}

Vec2 Still(float) {
    return {0, 0};
}

void BeginTween(Node& node, Vec2 end, float time) {
    const Vec2 mean = (end - LocalPosition(node)) / time;
    node.setVelocity([=, &node, start = node.localTime](float now) {
        const float elapsed = now - start;
        // The speed climbs to twice the mean at half time and falls back: 10 units in 2 seconds
        // peak at 10 a second, with a mean of 5.
        if (elapsed < time) return mean * (4 * std::min(elapsed, time - elapsed) / time);
        node.GetNode().SetLocalPosition(end);
        // The zero velocity returned next leaves the node exactly on `end`.
        node.moveBy = Still;
        return Vec2{0, 0};
    });
}

void BeginSlide(Node& node, Vec2 distance, float time) {
    node.setVelocity(2.0f * distance / time);
    node.setAcceleration(-2.0f * distance / (time * time));
    // By then the speed has run down from its start to about 0; without the stop, the same
    // acceleration would carry the node back.
    node.schedule(stop(time));
}

}  // namespace

ActionEvent moveBy(Vec2 distance, float time, bool stopAtEnd, float delay) {
    return Timed(time, delay, [=](Node& node) {
        node.setVelocity(distance / time);
        if (stopAtEnd) node.schedule(stop(time));
    });
}

ActionEvent tweenBy(Vec2 distance, float time, float delay) {
    return Timed(time, delay, [=](Node& node) { BeginTween(node, LocalPosition(node) + distance, time); });
}

ActionEvent tweenTo(Vec2 position, float time, float delay) {
    return Timed(time, delay, [=](Node& node) { BeginTween(node, position, time); });
}

ActionEvent dashBy(Vec2 distance, float time, float delay) {
    return Timed(time, delay, [=](Node& node) {
        node.velocity = {0, 0};
        node.setVelocity(
            [=, start = node.localTime](float now) { return 2 * (now - start) / (time * time) * distance; });
        // Runs just before the stop in the same pass, and the zero velocity then keeps the node on
        // `end`.
        node.schedule(
            callFunc([&node, end = LocalPosition(node) + distance] { node.GetNode().SetLocalPosition(end); }, time));
        node.schedule(stop(time));
    });
}

ActionEvent slideBy(Vec2 distance, float time, float delay) {
    return Timed(time, delay, [=](Node& node) { BeginSlide(node, distance, time); });
}

ActionEvent slideTo(Vec2 position, float time, float delay) {
    return Timed(time, delay, [=](Node& node) { BeginSlide(node, position - node.Position(), time); });
}

ActionEvent scaleTo(Vec2 scale, float time, float delay) {
    return Timed(time, delay, [=](Node& node) {
        node.scaleByDelegate = true;
        node.scaleWith = [=, &node, start = node.localTime, from = node.GetNode().LocalScale()](float now) {
            // Cleared by the call that returns the final scale, so the node applies that value
            // once and stops asking. A `time` of 0 never reaches the division.
            node.scaleByDelegate = now - start < time;
            return node.scaleByDelegate ? Lerp(from, scale, (now - start) / time) : scale;
        };
    });
}

ActionEvent shake(Vec2 distance, float time, float delay, bool additive) {
    const auto begin = [=](Node& node) {
        // At a share s of the time the offset is 4s(1 - s) of `distance`: 0 at the start, 1 at
        // half time, 0 at the end.
        node.setVelocity(
            [=, start = node.localTime](float now) { return 4 / time * (1 - 2 * (now - start) / time) * distance; });
        const auto end = [=, &node, home = LocalPosition(node)] {
            node.moveBy = Still;
            if (!additive) node.GetNode().SetLocalPosition(home);
        };
        node.schedule(callFunc(end, time));
    };
    // The period is the delay alone, so a sequence does not allow for the shake's own time.
    return callFunc(begin, delay);
}

ActionEvent rotateBy(float degrees, float time, float delay) {
    const auto begin = [=](Node& node) {
        node.rotateByDelegate = false;
        // Fixed at the present step length: 90 degrees in 0.5 seconds at steps of 1/60 is 3
        // degrees a step.
        node.palstance = degrees / time * node.stepTime();
        const auto end = [&node, last = node.angle + degrees] {
            node.angle = last;
            node.palstance = 0;
        };
        node.schedule(callFunc(end, time));
    };
    return callFunc(begin, delay);
}

}  // namespace Actions
