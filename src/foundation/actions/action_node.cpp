/*
 * Runs a node's step in a fixed order: clock, due events, move, turn, scale. Events come before
 * the motion so that what they change takes effect in the same step. Delayed setters become events
 * themselves through After. The run's functions are called unchecked, so they must be registered
 * before a node steps.
 */
#include "foundation/actions/action_node.h"

#include "engine/core/services.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "foundation/actions/actions.h"

namespace Actions {
namespace {

struct SharedStep {
    float deltaTime = 1.0f / 60;
    Vec2 playerPos{0, 0};
};

// Set once, before main, by the run.
constinit Node::RunSource gRun;

}  // namespace

void Node::SetRunSource(RunSource source) {
    gRun = source;
}

void Node::UpdateNodeTime() {
    deltaTime() = gRun.paused() ? 0 : Time::Delta();
    // With no hero, the last known position stays.
    playerPos() = gRun.heroPosition().value_or(playerPos());
}

float& Node::deltaTime() {
    return Services::Get<SharedStep>().deltaTime;
}

Vec2& Node::playerPos() {
    return Services::Get<SharedStep>().playerPos;
}

float Node::stepTime() const {
    return timeSlowSensitive ? deltaTime() : Time::FixedDelta();
}

void Node::Update() {
    if (operating) nodeUpdate();
}

void Node::nodeUpdate() {
    if (gRun.paused() && !pauseMenuItem) return;
    // Only localTime waits for `tick`; the events below are timed regardless.
    if (tick) localTime += stepTime();
    FireEvents();
    if (moveByNode) StepMove();
    if (rotateByNode) StepTurn();
    if (scaleByDelegate) GetNode().SetLocalScale(scaleWith(localTime));
}

// Events that a callback schedules are reached in the same pass.
void Node::FireEvents() {
    for (size_t i = 0; i < events.size();) {
        // A copy, since a callback that schedules may move the vector's storage. The condition is
        // shared, so the counting still reaches the stored record.
        const ActionEvent event = events[i];
        // Checked before the count, so a spent event goes on the next step, and an exit function
        // that already holds prevents the firing.
        if (event.condition->shouldDelete()) {
            events.erase(events.begin() + i);
            continue;
        }
        event.condition->updateFrame(stepTime());
        if (event.condition->excutable()) {
            event.callback(*this);
            // Time beyond the period is dropped: at steps of 1/60, a period of 0.025 fires on
            // every second step.
            event.condition->executedOnce();
        }
        ++i;
    }
}

void Node::StepMove() {
    // A copy, because the last step of a move replaces the function.
    velocity = moveByDelegate ? Move(moveBy)(localTime) : velocity + acceleration * stepTime();
    // For a vertical velocity getRotation knows only 90 and -90, so the last angle is kept.
    if (checkRotate && acceleration != Vec2{0, 0} && velocity.x != 0) {
        angle = Actions::getRotation(velocity) + checkRotateOffset;
    }
    GetNode().SetLocalPosition(GetNode().LocalPosition() + velocity * stepTime());
}

void Node::StepTurn() {
    if (rotateByDelegate) {
        GetNode().SetRotation(GetNode().Rotation() + rotateBy(localTime));
    } else {
        palstance += angularAcceleration * stepTime();
        angle += palstance;
    }
    // A single turn is enough up to 540 degrees either way: 260 becomes -100.
    angle += angle > 180 ? -360 : angle < -180 ? 360 : 0;
    GetNode().SetLocalRotation(angle);
}

void Node::After(float delay, Action<> change) {
    delay == 0 ? change() : schedule(callFunc(std::move(change), delay));
}

void Node::setVelocity(Move move, float delay) {
    After(delay, [this, move] {
        moveBy = move;
        moveByDelegate = true;
    });
}

void Node::setVelocity(Vec2 newVelocity, float delay) {
    After(delay, [this, newVelocity] {
        moveByDelegate = false;
        velocity = newVelocity;
    });
}

void Node::addVelocity(Vec2 extra, float delay) {
    // Adds to the velocity as it is when the delay ends, and drops a move function.
    After(delay, [this, extra] { setVelocity(velocity + extra); });
}

void Node::setAcceleration(Vec2 newAcceleration, float delay) {
    After(delay, [this, newAcceleration] {
        moveByDelegate = false;
        acceleration = newAcceleration;
    });
}

void Node::setAcceleration(float amount, float delay, float angleOffset) {
    After(delay, [this, amount, angleOffset] {
        setAcceleration((angleOffset == 0 ? Normalized(velocity) : FromAngle(angle + angleOffset)) * amount);
    });
}

void Node::releaseMoveDelegate(float delay) {
    // The node goes on from the last velocity the function gave, because StepMove stores it.
    After(delay, [this] { moveByDelegate = false; });
}

void Node::setCheckRotate(float offset) {
    rotateByNode = checkRotate = true;
    checkRotateOffset = offset;
}

void Node::beginTick(float delay) {
    After(delay, [this] { tick = true; });
}

void Node::resetTick(float delay) {
    After(delay, [this] { localTime = 0; });
}

void Node::pauseTick(float delay, bool keepOperating) {
    const auto pause = [this, keepOperating] {
        tick = false;
        // Can put the node to sleep but never wakes one already asleep.
        operating = operating && keepOperating;
    };
    schedule(callFunc(pause, delay));
}

void Node::tempTick(float time, bool keepOperating) {
    setAwake(true);
    pauseTick(time, keepOperating);
    // For a time above 0 this fires after the pause in the same pass, so the clock is set back
    // even if the node then sleeps.
    resetTick(time);
}

void Node::retainTick(float time, float delay) {
    schedule(callFunc([this] { bRetainTick = true; }, delay));
    schedule(callFunc([this] { bRetainTick = false; }, time + delay));
}

float Node::getPlayerDirection() const {
    const Vec2 toPlayer = playerPos() - Position();
    // Wrapping with 90 added moves the range to start at -90: a heading of -135 becomes -45, then
    // 315, then 225.
    return toPlayer == Vec2{0, 0} ? 90 : Repeat(AngleOf(toPlayer) + 90, 360) - 90;
}

void Node::setOpacity(float opacity) {
    if (m_SprFly) m_SprFly->SetAlpha(opacity);
}

void Node::removeSelf(float delay) {
    After(delay, [this] { Pool::Despawn(GetNode()); });
}

}  // namespace Actions
