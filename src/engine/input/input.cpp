/*
 * Queues keys, text and pointer events as they arrive and answers questions about them frame by
 * frame. The feeding functions only append to queues in one shared InputState; BeginFrame alone
 * moves those queues into the fields that the queries read, so answers stay the same between two
 * calls of it. Held keys and the first pointer's position and button carry over, while presses,
 * releases, keystrokes, text and pointer events are replaced. Returned spans and the text
 * reference look into that state, so use them before the next BeginFrame.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "engine/core/services.h"

namespace {

// In the order of the Key enumerators, since ParseKey and KeyName cast between index and Key. A
// new key needs its name at the same place.
constexpr std::array<std::string_view, 15> kKeyNames = {
    "Escape", "Enter", "Backspace", "Space", "Left", "Right", "Up", "Down", "W", "A", "S", "D", "X", "Z", "C"};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Taken as unsigned char because std::tolower is undefined for negative values, which UTF-8
    // bytes can be in a plain char.
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

bool Has(const std::vector<Key>& keys, Key key) {
    return std::ranges::find(keys, key) != keys.end();
}

struct InputState {
    struct KeyEvent {
        Key key;
        bool down;
    };

    std::vector<KeyEvent> fedKeys;
    std::vector<PointerEvent> fedPointer;
    std::string fedText;

    std::vector<Key> held, pressed, released, keystrokes;
    std::vector<PointerEvent> pointerEvents;
    std::string text;
    Vec2 pointerPosition{0, 0};
    bool pointerHeld = false;
};

InputState& State() {
    return Services::Get<InputState>();
}

bool FirstPointerDid(PointerEvent::Kind kind) {
    return std::ranges::any_of(State().pointerEvents,
                               [kind](const PointerEvent& event) { return event.pointer == 0 && event.kind == kind; });
}

// Replays the queue in order against the held keys. For a key that was up, down, down, up gives
// two keystrokes, one press and one release, and leaves it not held.
void PublishKeys(InputState& state) {
    state.pressed.clear();
    state.released.clear();
    state.keystrokes.clear();
    for (const auto [key, down] : state.fedKeys) {
        if (down) {
            state.keystrokes.push_back(key);
            if (Has(state.held, key)) continue;
            state.held.push_back(key);
            state.pressed.push_back(key);
        } else if (std::erase(state.held, key) > 0) {
            state.released.push_back(key);
        }
    }
    state.fedKeys.clear();
}

void PublishPointer(InputState& state) {
    // Swapping hands last frame's buffer back to the queue, so its memory is used again; clearing
    // it keeps old events from returning.
    state.pointerEvents.swap(state.fedPointer);
    state.fedPointer.clear();
    for (const PointerEvent& event : state.pointerEvents) {
        if (event.pointer != 0) continue;
        state.pointerPosition = event.position;
        if (event.kind == PointerEvent::Kind::Down) state.pointerHeld = true;
        if (event.kind == PointerEvent::Kind::Up) state.pointerHeld = false;
    }
}

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    if (SameIgnoringCase(name, "back")) return Key::Escape;
    for (size_t i = 0; i < kKeyNames.size(); ++i) {
        if (SameIgnoringCase(name, kKeyNames[i])) return static_cast<Key>(i);
    }
    return std::nullopt;
}

std::string_view KeyName(Key key) {
    return kKeyNames.at(static_cast<size_t>(key));
}

namespace Input {

bool Held(Key key) {
    return Has(State().held, key);
}

bool Pressed(Key key) {
    return Has(State().pressed, key);
}

bool Released(Key key) {
    return Has(State().released, key);
}

std::span<const Key> HeldKeys() {
    return State().held;
}

std::span<const Key> Keystrokes() {
    return State().keystrokes;
}

Vec2 MoveKeys() {
    // A letter and its arrow count once together, and opposite directions cancel. D with W gives
    // (1, 1), which is scaled to about (0.71, 0.71), so diagonals are no faster.
    const auto push = [](Key letter, Key arrow) { return Held(letter) || Held(arrow) ? 1.0f : 0.0f; };
    return Normalized(
        {push(Key::D, Key::Right) - push(Key::A, Key::Left), push(Key::W, Key::Up) - push(Key::S, Key::Down)});
}

const std::string& TypedText() {
    return State().text;
}

Vec2 PointerPosition() {
    return State().pointerPosition;
}

bool PointerHeld() {
    return State().pointerHeld;
}

bool PointerPressed() {
    return FirstPointerDid(PointerEvent::Kind::Down);
}

std::span<const PointerEvent> PointerEvents() {
    return State().pointerEvents;
}

void FeedKey(Key key, bool down) {
    State().fedKeys.push_back({key, down});
}

void FeedText(std::string_view utf8) {
    State().fedText += utf8;
}

void FeedPointerDown(Vec2 position, int pointer) {
    State().fedPointer.push_back({PointerEvent::Kind::Down, pointer, position});
}

void FeedPointerMove(Vec2 position, int pointer) {
    State().fedPointer.push_back({PointerEvent::Kind::Move, pointer, position});
}

void FeedPointerUp(Vec2 position, int pointer) {
    State().fedPointer.push_back({PointerEvent::Kind::Up, pointer, position});
}

void FeedWheel(Vec2 position, float notches) {
    State().fedPointer.push_back({PointerEvent::Kind::Wheel, 0, position, notches});
}

void FeedReleaseKeys() {
    for (size_t i = 0; i < kKeyNames.size(); ++i) FeedKey(static_cast<Key>(i), false);
}

void BeginFrame() {
    InputState& state = State();
    PublishKeys(state);
    PublishPointer(state);
    state.text.swap(state.fedText);
    state.fedText.clear();
}

}  // namespace Input
