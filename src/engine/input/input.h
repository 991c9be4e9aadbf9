#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

enum class Key { Escape, Enter, Backspace, Space, Left, Right, Up, Down, W, A, S, D, X, Z, C };

// "escape", "Left", "w" and so on, case ignored; "back" is Escape.
std::optional<Key> ParseKey(std::string_view name);
std::string_view KeyName(Key key);

// One thing that the mouse or a finger did. Positions are screen pixels from the bottom left corner.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind = Kind::Move;
    int pointer = 0;  // The mouse and the first finger are 0.
    Vec2 position{0, 0};
    float wheel = 0;  // Notches; positive is away from the player.
};

// What the player did, a frame at a time. The window and play scripts feed it at any moment; what they fed becomes
// visible, in order, at the start of the next frame, so a press and release within one frame are both seen.
namespace Input {

bool Held(Key key);
bool Pressed(Key key);
bool Released(Key key);
std::span<const Key> HeldKeys();
// Every key that went down this frame, in order, with the repeats of a held one.
std::span<const Key> Keystrokes();
// The device's back key acts on release.
inline bool BackReleased() {
    return Released(Key::Escape);
}
// Where WASD and the arrows point: zero or of length 1.
Vec2 MoveKeys();
// UTF-8 typed this frame.
const std::string& TypedText();

// The mouse or first finger.
Vec2 PointerPosition();
bool PointerHeld();
bool PointerPressed();
std::span<const PointerEvent> PointerEvents();

void FeedKey(Key key, bool down);
void FeedText(std::string_view utf8);
void FeedPointerDown(Vec2 position, int pointer = 0);
void FeedPointerMove(Vec2 position, int pointer = 0);
void FeedPointerUp(Vec2 position, int pointer = 0);
void FeedWheel(Vec2 position, float notches);
// Lets go of every key: the window hears no release once it has lost the focus.
void FeedReleaseKeys();

// Publishes what was fed since the last call. The frame loop calls it first.
void BeginFrame();

}  // namespace Input
