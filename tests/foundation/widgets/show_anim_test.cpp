/*
 * Checks the animations of panels, buttons and image variants by running time and reading a node's
 * position, scale and active state. The panel tests share MakePanel, which by default leaves the
 * node switched off, since switching it on is what starts the animation. The button test sends
 * pointer input through the engine, and the variant test needs no time at all.
 */
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_space.h"
#include "foundation/kit/kit.h"
#include "foundation/text/game_setting.h"
#include "foundation/widgets/anim_show_ui.h"
#include "foundation/widgets/image_anim.h"
#include "foundation/widgets/tween_button.h"
#include "support/ui_test.h"

using namespace kit;

namespace {

using ShowAnimTest = UiTest;

AnimShowUI& MakePanel(AnimShowUI::AnimType type, bool active = false) {
    Node& node = Node::Create("Panel");
    UiRect::Of(node).SetSize({200, 100});
    node.SetLocalPosition({10, 20});
    // The node is off before the component is added, so the type below is set before anything can
    // play. Were it on already, there would be no switching on to start the animation.
    node.SetActive(active);
    AnimShowUI& anim = node.Add<AnimShowUI>();
    anim.m_AnimType = type;
    return anim;
}

TEST_F(ShowAnimTest, APanelSlidesInFromBesideItsRestingPlaceAndKeepsItOverARestart) {
    AnimShowUI& anim = MakePanel(AnimShowUI::AnimType::MoveDown);
    Node& node = anim.GetNode();
    node.SetActive(true);
    // The offset is taken from the panel's own height: 1.2 x 100 above a resting place of 20 is
    // 140.
    EXPECT_EQ(node.LocalPosition(), (Vec2{10, 140})) << "1.2 heights above, falling into place";
    RunSeconds(0.1f);
    // Switched on again halfway: the resting place is not taken from where it happens to be.
    node.SetActive(false);
    node.SetActive(true);
    RunSeconds(0.6f);
    EXPECT_FALSE(anim.IsAnimRunning());
    EXPECT_NEAR(node.LocalPosition().x, 10, 1e-3f);
    EXPECT_NEAR(node.LocalPosition().y, 20, 1e-3f);

    anim.AnimHide();
    RunSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 140, 1e-3f);
    // Hiding moves the panel away but does not switch its node off.
    EXPECT_TRUE(node.IsActive());

    // Shown again, even before it is quite gone, it comes back to where it rested, not to where it was sent.
    anim.AnimHide();
    RunSeconds(0.1f);
    anim.StartAnim(true);
    RunSeconds(0.5f);
    EXPECT_NEAR(node.LocalPosition().y, 20, 1e-3f);
}

TEST_F(ShowAnimTest, APopPlaysInAPauseAndHidingLeavesItShrunkButOn) {
    AnimShowUI& anim = MakePanel(AnimShowUI::AnimType::Scale);
    // With game time stopped, the pop can only finish if it runs on real time.
    Time::g_State.scale = 0;
    anim.GetNode().SetActive(true);
    EXPECT_EQ(anim.GetNode().LocalScale(), (Vec2{0, 0}));
    RunSeconds(0.5f);
    EXPECT_EQ(anim.GetNode().LocalScale(), (Vec2{1, 1}));
    // Shown from a paused game's own clock, nothing happens.
    anim.StartAnim(false);
    EXPECT_EQ(anim.GetNode().LocalScale(), (Vec2{1, 1}));
    // The scale belongs to the shared Time state and not to the panel, so it is put back before
    // hiding is tested.
    Time::g_State.scale = 1;

    anim.AnimHide();
    RunSeconds(0.5f);
    EXPECT_EQ(anim.GetNode().LocalScale(), (Vec2{0, 0}));
    EXPECT_TRUE(anim.GetNode().IsActive());
}

TEST_F(ShowAnimTest, WithAnimationsSwitchedOffNothingMovesOrShows) {
    GameSetting::getInstance().SaveSetting_AnimUI(false);
    AnimShowUI& anim = MakePanel(AnimShowUI::AnimType::MoveLeft);
    anim.StartAnim(true);
    RunSeconds(0.5f);
    // With the setting off, StartAnim does not even switch the node on, so a caller cannot count
    // on it to show a panel.
    EXPECT_FALSE(anim.GetNode().IsActiveSelf());
    EXPECT_EQ(anim.GetNode().LocalPosition(), (Vec2{10, 20}));
}

TEST_F(ShowAnimTest, AButtonSqueezesOnlyWhileItCanBeTappedButAlwaysGrowsBack) {
    Ref<UiButton> button;
    Node& page = Node::Create("Page");
    Page(page, Button("BtnGo", "Go").OnTap(page, [] {}).With<TweenButton>().Into(button));
    RunFrames();
    Node& node = button->GetNode();
    const Vec2 middle = Ui::ScreenRect(node).Center();

    Input::FeedPointerDown(middle);
    RunSeconds(0.2f);
    // Held down, the button rests at nine tenths of its size until the pointer is released.
    EXPECT_NEAR(node.LocalScale().x, 0.9f, 1e-4f);
    Input::FeedPointerUp(middle);
    RunSeconds(0.2f);
    EXPECT_NEAR(node.LocalScale().x, 1, 1e-4f);

    // A scale of 0.5 is neither the pressed 0.9 nor the full 1. If it stays at 0.5, the press was
    // ignored; if it reaches 1, the release was not.
    node.SetLocalScale(0.5f);  // as if squeezed when it was switched off
    button->SetInteractable(false);
    Input::FeedPointerDown(middle);
    RunSeconds(0.2f);
    EXPECT_NEAR(node.LocalScale().x, 0.5f, 1e-4f);
    Input::FeedPointerUp(middle);
    RunSeconds(0.2f);
    EXPECT_NEAR(node.LocalScale().x, 1, 1e-4f);
}

TEST_F(ShowAnimTest, AVariantNamedByNoneHidesEverything) {
    Node& item = Node::Create("Item");
    ImageAnim& anim = item.Add<ImageAnim>();
    anim.img = item.AddChild("Plain").Add<UiImage>();
    // Variants are chosen by the name of their node, so these names are what ShowAnim looks for.
    for (const char* name : {"Glow", "Spin"}) anim.anims.emplace_back(item.AddChild(name));
    anim.ShowAnim("Spin");
    EXPECT_FALSE(anim.img->GetNode().IsActiveSelf());
    EXPECT_FALSE(anim.anims[0]->IsActiveSelf());
    EXPECT_TRUE(anim.anims[1]->IsActiveSelf());
    // No variant has this name, so the one shown before goes off and nothing takes its place.
    anim.ShowAnim("Sparkle");
    EXPECT_FALSE(anim.anims[1]->IsActiveSelf());
    anim.LoadImages("", "");
    // LoadImages brings back the plain picture that ShowAnim had switched off.
    EXPECT_TRUE(anim.img->GetNode().IsActiveSelf());
}

}  // namespace
