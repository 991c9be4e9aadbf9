/*
 * Builds the events a Node schedules, each a callback paired with a condition that says when it is
 * due. The callbacks act on the node handed to them at firing, so an event can be built before its
 * node is known. Groups are events too: firing one schedules its members, whose periods serve as
 * their lengths in a sequence.
 */
#include "foundation/actions/actions.h"

namespace Actions {
namespace {

constexpr int kUnbounded = 0;

ActionEvent Until(ActionEvent event, Exit exit) {
    event.condition->setExitFunc(std::move(exit));
    return event;
}

// Fires on the first step, and takes up `period` in a sequence. Every firing schedules fresh copies of the events'
// timing, so that a group fired again (by a repetition, or by an enclosing group fired again) starts as it first did.
// Sharing the records would let the entries of a round that have just fired, which the node drops only at its next
// check, count twice in the next round.
ActionEvent ScheduleAll(Events events, float period) {
    const auto scheduleAll = [events = std::move(events)](Node& node) {
        for (const ActionEvent& event : events) {
            node.schedule({MakeShared<Condition>(*event.condition), event.callback});
        }
    };
    // The head start equals the period, so the group is due on its first step yet still reports
    // its full length to an enclosing sequence.
    return callFunc(scheduleAll, period, 1, period);
}

}  // namespace

float getRotation(Vec2 vec) {
    if (vec.x == 0) return vec.y < 0 ? -90 : 90;
    // For (1, 1) this gives 45 - 90 = -45. For (-1, 1) the arctangent is -45, and the 180 for the
    // left half brings it to 45.
    return std::atan(vec.y / vec.x) * kRadToDeg - 90 + (vec.x < 0 ? 180 : 0);
}

ActionEvent callFunc(Callback func, float delay, int times, float offset) {
    return {MakeShared<Condition>(delay, times, offset), std::move(func)};
}

ActionEvent callFunc(Action<> action, float delay, int times, float offset) {
    return callFunc([action = std::move(action)](Node&) { CallIfSet(action); }, delay, times, offset);
}

ActionEvent callFuncIf(Action<> action, std::function<bool()> condition, float delay, int times, float offset) {
    const auto callIf = [=] {
        // Tested at each firing, and a firing whose test fails still uses up one of `times`.
        if (condition()) CallIfSet(action);
    };
    return callFunc(callIf, delay, times, offset);
}

ActionEvent delay(float time) {
    return callFunc(Action<>(), time);
}

ActionEvent setVelocity(Move move, bool resetTick, float delay) {
    const auto set = [=](Node& node) {
        node.setVelocity(move);
        // Events fire before the node moves, so the function is first called with 0 in this same
        // step.
        if (resetTick) node.resetTick();
    };
    return callFunc(set, delay);
}

ActionEvent setVelocity(Vec2 velocity, float delay) {
    return callFunc([=](Node& node) { node.setVelocity(velocity); }, delay);
}

ActionEvent setAcceleration(Vec2 acceleration, float delay) {
    return callFunc([=](Node& node) { node.setAcceleration(acceleration); }, delay);
}

ActionEvent setRotation(Rotate rotate, float delay) {
    const auto set = [=](Node& node) {
        node.rotateByDelegate = true;
        node.rotateBy = rotate;
    };
    return callFunc(set, delay);
}

ActionEvent setScale(Scale scale, float delay) {
    const auto set = [=](Node& node) {
        node.scaleByDelegate = true;
        node.scaleWith = scale;
    };
    return callFunc(set, delay);
}

ActionEvent removeSelf(float delay) {
    return callFunc([](Node& node) { node.removeSelf(); }, delay);
}

ActionEvent stop(float delay) {
    const auto halt = [](Node& node) {
        node.velocity = {0, 0};
        // Also drops a move function, which would otherwise set the velocity again.
        node.setAcceleration(Vec2{0, 0});
    };
    return callFunc(halt, delay);
}

ActionEvent sequence(Events events) {
    float total = 0;
    for (const ActionEvent& event : events) {
        // With periods 1 and 2 and no head start the counts begin at 0 and -1, so the entries fire
        // after 1 and 3 seconds. The shift goes into the condition, which copies of an event
        // share, so each entry needs an event of its own.
        event.condition->localFrames -= total;
        total += event.condition->period;
    }
    return ScheduleAll(std::move(events), total);
}

ActionEvent spawn(Events events) {
    float longest = 0;
    for (const ActionEvent& event : events) longest = std::max(longest, event.condition->period);
    return ScheduleAll(std::move(events), longest);
}

ActionEvent repeatForever(Events events) {
    const ActionEvent round = sequence(std::move(events));
    const float period = round.condition->period;
    // Starting a full period ahead makes the first round begin at once.
    return repeatForever(round.callback, period, period);
}

ActionEvent repeatForever(Action<> action, float delay, float offset) {
    return callFunc(std::move(action), delay, kUnbounded, offset);
}

ActionEvent repeatForever(Callback func, float delay, float offset) {
    return callFunc(std::move(func), delay, kUnbounded, offset);
}

ActionEvent repeatUntil(Action<> action, float delay, Exit exit, int times, float offset) {
    return Until(callFunc(std::move(action), delay, times, offset), std::move(exit));
}

ActionEvent repeatUntil(const ActionEvent& event, Exit exit, float offset) {
    // Only the callback and the period are taken over, not the event's own count, head start or
    // exit function.
    return Until(repeatForever(event.callback, event.condition->period, offset), std::move(exit));
}

ActionEvent executeOn(const ActionEvent& event, std::function<bool()> start, float offset) {
    const auto fired = MakeShared<bool>(false);
    const auto poll = [=](Node& node) {
        if (!start()) return;
        event.callback(node);
        *fired = true;
    };
    // The flag ends the polling at the node's next check, which comes before another firing.
    return Until(repeatForever(poll, 0, offset), [fired] { return *fired; });
}

}  // namespace Actions
