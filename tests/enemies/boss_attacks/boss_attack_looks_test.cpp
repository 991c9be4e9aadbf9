/*
 * Sets several boss attacks and a defense target around the hero on a plain green background and
 * takes a picture partway through, for judging by eye how well they stand out. The only automatic
 * check is that three of them are still active at that moment.
 */
#include "enemies/boss_attacks/bug_eggs.h"
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/defense/defense_target.h"
#include "enemies/waves/e_small_warning.h"
#include "engine/render/camera.h"
#include "support/data_test.h"
#include "support/knight_run.h"
#include "support/screenshot.h"

namespace {

using BossAttackLooksTest = KnightRun<DataTest>;

// The Knight among what a boss throws at it, on a field of grass, as a player sees a fight.
TEST_F(BossAttackLooksTest, TheWarningsStandOutAroundTheHero) {
    Camera& camera = Node::Create("Camera").Add<Camera>(9);
    camera.SetBackground(Color::Hex(0x5f8f4e));
    Spawn({0, 0});
    Prefab<DefenseTarget>::Load(DefenseTarget::kTemplate).Instantiate({.position = Vec2{2.6f, 2.2f}}).Deploy();
    const Ref<E_SmallWarning> warning = Prefab<E_SmallWarning>::Load(E_SmallWarning::kTemplate).Spawn({-2.2f, -2});
    // No boss listens here, so the warning and the skyfall each get a handler that does nothing.
    warning->m_OnEventPlay = [](Node&) {};
    warning->Deploy(1);
    const Ref<SkyfallAttack> skyfall = Prefab<SkyfallAttack>::Load(SkyfallAttack::kTemplate).Spawn({2, -2.5f});
    skyfall->m_OnEventPlay = [](Node&) {};
    skyfall->Deploy(1);
    const Ref<BugEggRed> egg = Prefab<BugEggRed>::Load(BugEggRed::kTemplate).Spawn({-2.5f, 2});
    egg->EggLaid();
    const Ref<E_OctopusArrowRain> rain = Prefab<E_OctopusArrowRain>::Load(E_OctopusArrowRain::kTemplate).Spawn({});
    rain->StartArrowRain();
    // Short enough that the warning, the skyfall and the egg have not yet ended and gone back to
    // their pools when the picture is taken.
    RunSeconds(0.7f);
    Screenshot("boss_attacks_around_the_knight");
    EXPECT_TRUE(warning->IsActive() && skyfall->IsActive() && egg->IsActive());
}

}  // namespace
