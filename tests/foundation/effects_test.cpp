/*
 * Runs the small visual effects on real nodes, stepping frames and then reading back paint,
 * opacity, current animation, velocity or pool counts. The timing tests depend on when a call is
 * made relative to the frames already run, so their steps cannot be reordered. The hash and
 * position comparisons need no frames and check plain return values.
 */
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "foundation/effects/animation_hash_utils.h"
#include "foundation/effects/auto_loop_anim.h"
#include "foundation/effects/cartouche_controller.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/effects/screen_overlay_effect.h"
#include "support/engine_test.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, HitsEveryFrameFlashOncePerFlash) {
    Node& enemy = Node::Create("Enemy");
    SpriteRenderer& sprite = enemy.Add<SpriteRenderer>("examples/orc", 10);
    FlashingEffect& flashing = enemy.Add<FlashingEffect>();
    flashing.duration = 0.25f;
    flashing.flashingColor = Color::Hex(0xee4d5f);

    // Hit every frame for a second: on for a flash, off for a frame, and again.
    int starts = 0;
    bool was = false;
    // A flash of 0.25 s spans 15 of these 60 frames and one frame off follows, so flashes start
    // about every 16 frames: near 0, 16, 32 and 48, which makes four. If a hit during a flash
    // prolonged it, only one start would be seen.
    for (int frame = 0; frame < 60; ++frame) {
        flashing.Flash();
        RunFrames();
        if (flashing.IsFlashing() && !was) ++starts;
        was = flashing.IsFlashing();
    }
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(sprite.GetPaint().flashColor, Color::Hex(0xee4d5f));
    RunSeconds(0.3f);
    EXPECT_FALSE(flashing.IsFlashing());
}

TEST_F(EffectsTest, InkHoldsThenFadesAndASecondSplashStartsTheFadeAgain) {
    Node& camera = Node::Create("Camera");
    ScreenOverlayEffect& ink = camera.Add<ScreenOverlayEffect>();
    RunSeconds(2);
    EXPECT_EQ(ink.Opacity(), 1) << "at full as it is made, until a splash fades";
    ink.DoOverlay();
    RunSeconds(0.5f);
    ink.DoOverlay();
    RunSeconds(1.4f);  // 1.9 s: the first call's fade began at 1.5 s
    // The fade lasts 0.75 s, so 0.4 s of it leaves about 0.47. The second splash at 0.5 s has not
    // cancelled the first one's fade.
    EXPECT_NEAR(ink.Opacity(), 1 - 0.4f / 0.75f, 0.03f);
    RunSeconds(0.2f);  // 2.1 s: the second call's fade began again at 2 s
    EXPECT_NEAR(ink.Opacity(), 1 - 0.1f / 0.75f, 0.03f);
    // At 2.8 s the second fade, due to end at 2.75 s, is over, so exactly zero can be expected.
    RunSeconds(0.7f);
    EXPECT_EQ(ink.Opacity(), 0);
}

TEST_F(EffectsTest, TheIntroPlaysFirstWhenBothAreAsked) {
    Node& node = Node::Create("Hero");
    Rig& rig = node.Add<Rig>("examples/knight");
    AutoLoopAnim& anim = node.Add<AutoLoopAnim>();
    // The fields are filled in after the component is added but before the first frame runs, which
    // is early enough for it to use them.
    anim.skeletonAnimation = rig;
    anim.anim_start = "appear";
    anim.anim_loop = "idle";
    anim.onlyPlayIdle = true;
    RunFrames();
    EXPECT_TRUE(rig.IsCurrent(0, "appear"));
    RunSeconds(0.6f);
    EXPECT_TRUE(rig.IsCurrent(0, "idle"));
    EXPECT_TRUE(rig.Current(0)->Loops());
}

TEST_F(EffectsTest, ACartridgeFliesUpAndAwayFromWhereTheGunFires) {
    const Prefab<CartoucheController> cartouche = Prefab<CartoucheController>::Load("Prefabs/Effect/Cartouche");
    const struct {
        MoveDirect fire;
        int side;
    } cases[] = {{MoveDirect::Left, 1}, {MoveDirect::Right, -1}, {MoveDirect::None, 0}};
    // No frame runs inside the loop, so the three cartridges are still out together when the pool
    // is counted below.
    for (const auto& c : cases) {
        const Ref<CartoucheController> thrown = CartoucheController::SpawnCartouche(cartouche, {0, 0}, c.fire);
        ASSERT_TRUE(thrown);
        const Vec2 velocity = thrown->m_RigidBody->Velocity();
        EXPECT_EQ(velocity.x > 0 ? 1 : velocity.x < 0 ? -1 : 0, c.side);
        EXPECT_GE(velocity.y, 7.5f);
        EXPECT_LE(velocity.y, 10.5f);
    }
    EXPECT_EQ(Pool::SpawnedCount(*cartouche.Source()), 3);
    RunSeconds(3.1f);
    EXPECT_EQ(Pool::SpawnedCount(*cartouche.Source()), 0) << "faded and back in the pool";
}

TEST(AnimationHashTest, NamesHashTheSameEveryTimeAndApart) {
    AnimationHashUtils hashes;
    EXPECT_EQ(hashes.GetAnimHash("attack"), AnimationHashUtils::StringToHash("attack"));
    // The second name is joined at run time, so equal hashes must come from the characters and not
    // from a shared literal's address.
    EXPECT_EQ(hashes.GetAnimHash("attack"), hashes.GetAnimHash(std::string("att") + "ack"));
    EXPECT_NE(hashes.GetAnimHash("attack"), hashes.GetAnimHash("Attack"));
    // 2166136261 is above the largest int, so the cast wraps it to -2128831035.
    EXPECT_EQ(AnimationHashUtils::StringToHash(""), static_cast<int>(2166136261u));
}

TEST_F(EffectsTest, MarkersWithinAThousandthCompareEqual) {
    Node& a = Node::Create("A", nullptr);
    Node& b = Node::Create("B", nullptr);
    a.SetPosition({1.0f, 0});
    // Only x counts: the y values differ by 5 and the result is still 0. The result is the x
    // difference in thousandths, so 1.0 against 2.5 gives -1500.
    b.SetPosition({1.0005f, 5});
    EXPECT_EQ(ComparePosTrigger::Compare(a, b), 0);
    b.SetPosition({2.5f, 0});
    EXPECT_EQ(ComparePosTrigger::Compare(a, b), -1500);
    EXPECT_EQ(ComparePosTrigger::Compare(b, a), 1500);
}

}  // namespace
