#pragma once

#include "engine/input/input.h"
#include "engine/ui/inspect.h"
#include "foundation/popups/opening_guard.h"
#include "support/engine_test.h"

// Works the UI as a player does: through the input queue and real hit-testing. Names are those of Ui::FindActive.
// For any fixture with a world: `class ShopTest : public WithUi<DataTest>`.
template <class Fixture>
class WithUi : public Fixture {
protected:
    // Fails the test when there is no such control, or it is covered or off screen.
    void Tap(std::string_view name) {
        AfterPopIn();
        for (const Ref<Node>& node : Ui::FindActive(name)) {
            if (const std::optional<Vec2> point = Ui::TapPoint(*node)) return TapAt(*point);
        }
        ADD_FAILURE() << name << (Ui::FindActive(name).empty() ? " is not shown" : " is covered or off screen");
    }

    void TapAt(Vec2 point) {
        AfterPopIn();
        Input::FeedPointerDown(point);
        this->RunFrames();
        Input::FeedPointerUp(point);
        this->RunFrames();
    }

    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        AfterPopIn();
        Input::FeedPointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Input::FeedPointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
            this->RunFrames();
        }
        Input::FeedPointerUp(to);
        this->RunFrames();
    }

    // A finger or a key comes once the popups just opened have popped in, as a player's does: until then they take
    // neither (OpeningGuard).
    void AfterPopIn() {
        for (int frames = 0; frames < 60 && OpeningGuard::AnyGuards(); ++frames) this->RunFrames();
    }

    void PressKey(Key key) {
        AfterPopIn();
        Input::FeedKey(key, true);
        this->RunFrames();
        Input::FeedKey(key, false);
        this->RunFrames();
    }

    void Type(std::string_view text) {
        Input::FeedText(text);
        this->RunFrames();
    }

    static bool IsShown(std::string_view name) { return !Ui::FindActive(name).empty(); }

    // The one in front. Throws when none is shown.
    static Node& Shown(std::string_view name) {
        const std::vector<Ref<Node>> found = Ui::FindActive(name);
        if (found.empty()) throw std::runtime_error(std::string(name) + " is not shown");
        return *found.front();
    }

    static std::string TextOf(std::string_view name) { return Ui::TextOf(Shown(name)); }
};

using UiTest = WithUi<EngineTest>;
