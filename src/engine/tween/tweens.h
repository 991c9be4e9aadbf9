#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// Makes tweens, and acts on many at once.
namespace Tweens {

// The general form. `begin` runs when the tween's turn comes and returns the function that shows a progress.
Tween Custom(const Object& target, float seconds, std::function<Action<float>()> begin);

// From whatever `get` reads at the start.
template <class Get, class Set, class V = std::remove_cvref_t<std::invoke_result_t<Get&>>>
Tween To(const Object& target, Get get, Set set, std::type_identity_t<V> to, float seconds) {
    return Custom(target, seconds, [=]() -> Action<float> {
        return [=, from = V(get())](float t) { set(t == 1 ? to : static_cast<V>(from + (to - from) * t)); };
    });
}

// Any number, vector or colour, handed to `set` each frame.
template <class V, class Set>
Tween Value(const Object& owner, V from, std::type_identity_t<V> to, float seconds, Set set) {
    return To(owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween MoveLocal(Node& node, Vec2 to, float seconds);
Tween MoveLocalY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
// The local rotation, by the whole difference: 0 to 720 is two turns.
Tween Rotate(Node& node, float toDegrees, float seconds);
// Travels to a world position at an even pace, in `jumps` arcs of that height.
Tween Jump(Node& node, Vec2 to, float height, int jumps, float seconds);

// For a UI rectangle.
template <class T>
Tween MoveAnchored(T& rect, Vec2 to, float seconds) {
    return To(
        rect, [&rect] { return rect.AnchoredPosition(); }, [&rect](Vec2 p) { rect.SetAnchoredPosition(p); }, to,
        seconds);
}

// For anything with a colour: sprites, images, labels, rigs.
template <class T>
Tween Tint(T& target, Color to, float seconds) {
    return To(target, [&target] { return target.GetColor(); }, [&target](Color c) { target.SetColor(c); }, to, seconds);
}

// For those, and for UI groups.
template <class T>
Tween Fade(T& target, float to, float seconds) {
    return To(target, [&target] { return target.Alpha(); }, [&target](float a) { target.SetAlpha(a); }, to, seconds);
}

// Empty until steps are appended. It dies with `owner`.
Tween Sequence(const Object& owner);

// The tweens of an object; a node's include those of its components.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);
void KillId(int id);
// Holds the tweens that exist now; those made afterwards run.
void PauseAll();
void PlayAll();
// Work that keeps the tweens' time for effects kept in lists of their own. `pass` runs at the start of every pass of
// the tweens, before any tween moves, so that what a tween's callback starts waits for the next pass, as a tween would;
// `hold` hears PauseAll (true) and PlayAll (false), which hold and free what is under way then, as they do tweens.
void AddPass(std::function<void()> pass, std::function<void(bool)> hold);

}  // namespace Tweens
