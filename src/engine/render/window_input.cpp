/*
 * Turns SDL events into calls on Input. Window::FeedInput sorts them by type, measures mouse and
 * finger positions from the stage, and hands keys to FeedKey and touches to FeedFinger. The only
 * state it keeps between events is the window's list of fingers, whose indices are the pointer
 * numbers given to Input.
 */
#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/backend/graphics_device.h"
#include "engine/render/window.h"

namespace {

// By their place on the keyboard, so that WASD is the same cluster in every layout.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                  {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                  {SDL_SCANCODE_RETURN, Key::Enter},
                                                  {SDL_SCANCODE_KP_ENTER, Key::Enter},
                                                  {SDL_SCANCODE_SPACE, Key::Space},
                                                  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                  {SDL_SCANCODE_LEFT, Key::Left},
                                                  {SDL_SCANCODE_RIGHT, Key::Right},
                                                  {SDL_SCANCODE_UP, Key::Up},
                                                  {SDL_SCANCODE_DOWN, Key::Down},
                                                  {SDL_SCANCODE_W, Key::W},
                                                  {SDL_SCANCODE_A, Key::A},
                                                  {SDL_SCANCODE_S, Key::S},
                                                  {SDL_SCANCODE_D, Key::D},
                                                  {SDL_SCANCODE_X, Key::X},
                                                  {SDL_SCANCODE_Z, Key::Z},
                                                  {SDL_SCANCODE_C, Key::C}};

void FeedKey(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Looks at the letter rather than the place on the keyboard, so that pasting follows the
    // layout, unlike the keys in the table.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
        if (text) Input::FeedText(text.get());
    }
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.keysym.scancode) Input::FeedKey(key, down);
    }
}

// Each finger takes the first free pointer, and keeps it until it lifts.
void FeedFinger(const SDL_TouchFingerEvent& event, Vec2 position, std::vector<std::optional<int64_t>>& fingers) {
    // With fingers 7 and 9 down as pointers 0 and 1, lifting 7 empties place 0 while 9 stays
    // pointer 1; the next finger down becomes pointer 0.
    auto place = std::ranges::find(fingers, std::optional<int64_t>(event.fingerId));
    if (place == fingers.end()) {
        // A move or a lift of a finger that holds no place is dropped.
        if (event.type != SDL_FINGERDOWN) return;
        place = std::ranges::find(fingers, std::optional<int64_t>());
        // Growing the vector invalidates its iterators, so the new one is taken from emplace.
        if (place == fingers.end()) place = fingers.emplace(place);
        *place = event.fingerId;
    }
    const int pointer = static_cast<int>(place - fingers.begin());
    if (event.type == SDL_FINGERDOWN) {
        Input::FeedPointerDown(position, pointer);
    } else if (event.type == SDL_FINGERMOTION) {
        Input::FeedPointerMove(position, pointer);
    } else {
        Input::FeedPointerUp(position, pointer);
        // Emptied, not erased: erasing would shift the later fingers to other pointer numbers.
        place->reset();
    }
}

}  // namespace

void Window::FeedInput(const SDL_Event& event) {
    const Rect stage = m_Device->Stage();
    // Flips y, which SDL counts downwards from the top: with a stage from (0, 0) to (800, 600),
    // window pixel (10, 20) becomes (10, 580).
    const auto onScreen = [&](Vec2 windowPixel) {
        return Vec2{windowPixel.x - stage.min.x, stage.max.y - windowPixel.y};
    };
    // SDL gives the mouse in window units, not pixels: at a density of 2, (100, 50) is pixel (200,
    // 100).
    const auto mouseAt = [&](int x, int y) { return onScreen(Vec2(x, y) * m_Device->PixelDensity()); };

    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return FeedKey(event.key);
        case SDL_TEXTINPUT:
            return Input::FeedText(event.text.text);
        case SDL_MOUSEMOTION:
            return Input::FeedPointerMove(mouseAt(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerDown(mouseAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::FeedPointerUp(mouseAt(event.button.x, event.button.y));
            return;
        case SDL_MOUSEWHEEL:
            return Input::FeedWheel(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // A touchpad has fingers too, but they move the mouse.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
            // Finger positions run from 0 to 1 across the window, so they are scaled by its size,
            // not by the density: 0.5 of a width of 800 is 400.
            return FeedFinger(event.tfinger, onScreen(Vec2{event.tfinger.x, event.tfinger.y} * m_Device->WindowSize()),
                              m_Fingers);
        default:
            return;
    }
}
