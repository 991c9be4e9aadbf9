/*
 * Checks which of several competing takers gets a key press, and that one press is spent on one
 * taker. The components renew their offer on each Update and count what they take, so a test
 * builds its nodes, runs frames to get the offers standing, feeds a key and then reads the
 * counters. Canvas order decides first, then the stand an offer was made with, then which node
 * came later.
 */
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_keys.h"
#include "support/ui_test.h"

namespace {

// Offers a key every frame and counts what it was given.
struct Taker : Component {
    void Update() override {
        UiKeys::Offer(key, Key::Space, GetNode(), Bind(this, [this] { ++taken; }), stand);
    }
    Key key = Key::Enter;
    UiKeys::Stand stand = UiKeys::Stand::Placed;
    int taken = 0;
};

class UiKeysTest : public UiTest {
protected:
    // A taker on a canvas of that order, on none with no order, or on a child of an earlier one's node.
    struct Place {
        std::string_view name;
        std::optional<int> order;
        std::optional<int> under;
        UiKeys::Stand stand = UiKeys::Stand::Placed;
    };

    // Builds the places in list order and returns their takers in that order. A place's under is
    // an index into the same list, so a parent must come before its children: {"Button", {}, 0}
    // hangs below the node of the first place.
    std::vector<Ref<Taker>> Build(const std::vector<Place>& places) {
        std::vector<Ref<Taker>> takers;
        for (const Place& place : places) {
            Node* parent = place.under ? &takers[*place.under]->GetNode() : nullptr;
            Node& node = Node::Create(place.name, parent);
            if (place.order) node.Add<UiCanvas>().SetSortingOrder(*place.order);
            Taker& taker = node.Add<Taker>();
            taker.stand = place.stand;
            takers.push_back(taker);
        }
        return takers;
    }
};

TEST_F(UiKeysTest, APressGoesToTheFrontMostTakerAlone) {
    using enum UiKeys::Stand;
    struct Case {
        std::vector<Place> places;
        std::string_view takes;
    };
    const std::vector<Case> cases = {
        {{{"Low", 500}, {"High", 700}}, "High"},
        {{{"High", 700}, {"Low", 500}}, "High"},
        {{{"Scene", {}}, {"Popup", 100}}, "Popup"},
        {{{"First", 500}, {"Last", 500}}, "Last"},  // switched on last, drawn above
        {{{"Box", 500}, {"Button", {}, 0}}, "Button"},
        {{{"Box", 500}, {"Button", {}, 0}, {"Lit", {}, 0, Lit}, {"Other", {}, 0}}, "Lit"},
        {{{"Lit", 500, {}, Lit}, {"Front", 600}}, "Front"},  // lit stands first only on its own canvas
    };
    for (const Case& test : cases) {
        const std::vector<Ref<Taker>> takers = Build(test.places);
        RunFrames();
        PressKey(Key::Enter);
        for (const Ref<Taker>& taker : takers)
            EXPECT_EQ(taker->taken, taker->GetNode().Name() == test.takes ? 1 : 0)
                << taker->GetNode().Name() << " with " << test.takes << " in front";
        // The next case needs these takers gone: a High left over at order 700 would outrank the
        // Popup at 100. The check skips a taker that went before its turn, as a child may go with
        // its parent.
        for (const Ref<Taker>& taker : takers)
            if (taker) taker->GetNode().Destroy();
        RunFrames();
    }
}

// Opens another taker, in front of it, as it takes Enter.
struct Opener : Component {
    void Update() override {
        UiKeys::Offer(Key::Enter, GetNode(), Bind(this, [this] {
                          ++taken;
                          if (opens) opens->SetActive(true);
                      }));
    }
    Ref<Node> opens;
    int taken = 0;
};

TEST_F(UiKeysTest, WhatAPressOpensWaitsForTheNextPressAndTwoKeysOfOneOfferAreOneStroke) {
    Node& behind = Node::Create("Behind");
    behind.Add<UiCanvas>().SetSortingOrder(500);
    Opener& opener = behind.Add<Opener>();
    Node& front = Node::Create("Front");
    front.Add<UiCanvas>().SetSortingOrder(900);
    Taker& opened = front.Add<Taker>();
    // While hidden, the front taker makes no offer, which leaves the first Enter to the one
    // behind, though 500 is lower than 900.
    front.SetActive(false);
    opener.opens = front;
    RunFrames();
    PressKey(Key::Enter);
    EXPECT_EQ(opener.taken, 1);
    EXPECT_TRUE(front.IsActive());
    EXPECT_EQ(opened.taken, 0) << "not the press that opened it";
    PressKey(Key::Enter);
    EXPECT_EQ(opened.taken, 1);
    EXPECT_EQ(opener.taken, 1);

    // Both keys go down before a frame runs. They belong to one offer, so the count goes from 1 to
    // 2 and not to 3.
    Input::FeedKey(Key::Enter, true);
    Input::FeedKey(Key::Space, true);
    RunFrames();
    Input::FeedKey(Key::Enter, false);
    Input::FeedKey(Key::Space, false);
    RunFrames();
    EXPECT_EQ(opened.taken, 2) << "Enter and Space at once";
}

}  // namespace
