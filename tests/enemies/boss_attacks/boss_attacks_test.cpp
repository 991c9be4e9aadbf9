/*
 * Checks the timing, damage and clean-up of the strikes that bosses send at the hero: warnings,
 * skyfalls, eggs, arrow rains and shockwaves. Each test spawns a strike from its prefab, hands it
 * the boss and any callback, starts it, and then steps time to just before and just after the
 * moment that matters. Damage is read as health lost, and pooled objects are expected to be
 * inactive once they finish.
 */
#include "../projectiles/bullet_fixture.h"
#include "enemies/boss_attacks/bug_eggs.h"
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "support/screenshot.h"

namespace {

// A boss's strikes at the hero, who stands at the origin; the archer plays the boss, with 7 of ranged damage.
class BossAttackTest : public BulletTest {
protected:
    BossAttackTest() : m_Boss(Archer({6, 0})) {}

    // The total lost since full health, not since the last call, so a test of later damage has to
    // remember an earlier value.
    float Lost() const { return m_Hero->m_HeroData->m_HP - HeroHP(); }

    // A shockwave of the boss's, sent off upward from `from` at `speed`, trailing the real poison segments.
    Ref<TrollGroundShockwave> Shockwave(Vec2 from, float speed) {
        // Builds the wave's template in code with a body and a trigger collider. The unary plus
        // turns the lambda into a plain function pointer for Typed.
        Templates::Register("Tests/GroundShockwave", Templates::Typed(+[](TrollGroundShockwave& wave) {
                                Node& root = wave.GetNode();
                                root.SetLayer(Layers::ZombieBullet);
                                wave.m_Rigibody = root.Add<Body>(BodyType::Dynamic);
                                wave.m_Collider = root.Add<CircleCollider>(0.1f, Collider::Trigger);
                                wave.m_ShockwaveAttack = Prefab<E_PoisonousSmoke>::Load(E_PoisonousSmoke::kPath);
                            }));
        const Ref<TrollGroundShockwave> wave = Prefab<TrollGroundShockwave>::Load("Tests/GroundShockwave").Spawn(from);
        // The speed reaches the wave through the gun passed here, so this comes before StartMove
        // sends it off.
        wave->SetData(*m_Boss.m_ZombieData, Gun(speed, speed), m_Boss);
        wave->RemoveCallback();
        wave->StartMove({0, 1});
        return wave;
    }

    EnemyController& m_Boss;
};

TEST_F(BossAttackTest, AGroundWarningTellsItsCreatorAtItsEventTimeUnlessItEndsFirst) {
    struct Case {
        float life, event;
        std::optional<float> toldAt;
    };
    // The event is told only if it comes before the end: life 1.1 with event 1 tells at 1, while
    // life 1 with event 1.5 never does. On a tie at 1 the end wins, but with both at 0 the event
    // is still told at once.
    for (const Case& c : std::vector<Case>{{1.1f, 1, 1}, {1, 1.5f, {}}, {1, 1, {}}, {0, 0, 0}}) {
        const Ref<E_SmallWarning> warning = Prefab<E_SmallWarning>::Load(E_SmallWarning::kTemplate).Spawn({1, 1});
        warning->m_LifeTime = c.life;
        warning->m_TimeToPlayEvent = c.event;
        std::optional<float> toldAt;
        // Clearing comes before the handler is set, or it would wipe the new one.
        warning->ClearCallback();
        // The start time is captured as the handler is made, just before Deploy, so the handler
        // records the time elapsed since then.
        warning->m_OnEventPlay = [&toldAt, start = Time::Now()](Node&) { toldAt = Time::Now() - start; };
        warning->Deploy(1);
        // Runs past the later of the two times, 1.6 seconds for life 1 and event 1.5, so that an
        // event told after the end would be noticed.
        RunSeconds(std::max(c.life, c.event) + 0.1f);
        EXPECT_EQ(toldAt.has_value(), c.toldAt.has_value()) << c.life << " " << c.event;
        if (toldAt && c.toldAt) EXPECT_NEAR(*toldAt, *c.toldAt, 0.02f);
        EXPECT_FALSE(warning->IsActive()) << "back in its pool";
    }
}

TEST_F(BossAttackTest, ASkyfallLandsWhereItWarnedAfterItsDelay) {
    const Prefab<SkyfallAttack> prefab = Prefab<SkyfallAttack>::Load(SkyfallAttack::kTemplate);
    int landed = 0;
    const auto deploy = [&](Vec2 at) {
        const Ref<SkyfallAttack> skyfall = prefab.Spawn(at);
        skyfall->m_Owner = m_Boss;
        skyfall->ClearCallback();
        skyfall->m_OnEventPlay = [&landed](Node&) { ++landed; };
        skyfall->Deploy(1);
        return skyfall;
    };
    deploy({0, 0.2f});
    deploy({3, 0});  // well away from the hero
    // Takes the delay from the prefab, so the test follows its tuning. The checks fall 0.1 seconds
    // before and after the landing.
    RunSeconds(prefab->m_TimeToPlayEvent - 0.1f);
    Screenshot("skyfall_falling");
    EXPECT_EQ(Lost(), 0) << "the rock is still in the air";
    RunSeconds(0.2f);
    // Exactly one hit of 7: the rock 0.2 from the hero strikes, the one three units away does not.
    EXPECT_EQ(Lost(), 7);
    EXPECT_EQ(landed, 2) << "both tell their creator, the one that hit nobody too";
}

TEST_F(BossAttackTest, ARedEggBurstsOnTheHeroAtTheEndOfItsSwelling) {
    const Ref<BugEggRed> egg = Prefab<BugEggRed>::Load(BugEggRed::kTemplate).Spawn({0.4f, 0});
    egg->m_Boss = m_Boss;
    egg->EggLaid();
    // The burst is bracketed: no damage after 1.5 seconds, one hit by 2.5.
    RunSeconds(1.5f);
    EXPECT_EQ(Lost(), 0);
    Screenshot("bug_egg_swelling");
    RunSeconds(1);
    EXPECT_EQ(Lost(), 7);
    EXPECT_FALSE(egg->IsActive());
}

TEST_F(BossAttackTest, ABlueEggBurstsIntoARingOfBulletsAimedAtTheBossTarget) {
    const Ref<BugEggBlue> egg = Prefab<BugEggBlue>::Load(BugEggBlue::kTemplate).Spawn({0, -3});
    EnemyGunModel gun = Gun(4, 20);
    // Four bullets share the full circle, 360 / 4 = 90 degrees apart. The count is set before the
    // gun is copied for the egg below.
    gun.m_BulletsPerShot = 4;
    egg->m_Boss = m_Boss;
    egg->m_BossGunModel = ShareCopy(gun);
    egg->m_EggBullet = Bullet("Orb");
    ASSERT_TRUE(m_Boss.m_TargetAttack);
    egg->EggLaid();
    // Stops just after the burst, while the bullets are still alive to be measured.
    RunSeconds(2.05f);
    const Vec2 toTarget = m_Boss.m_TargetAttack->GetNode().Position() - Vec2{0, -3};
    std::vector<float> headings;
    for (const Ref<E_BulletController>& bullet : FindAllOfType<E_BulletController>()) {
        // Headings are taken relative to the target and rounded before wrapping, so an error of
        // -0.2 becomes 0 and not 359.8. Adding 720 keeps the remainder from being negative: -90
        // becomes 630 and then 270.
        const float heading = std::round(AngleOf(bullet->m_MoveDirect) - AngleOf(toTarget));
        if (bullet->IS_ALIVE) headings.push_back(std::fmod(heading + 720, 360.0f));
    }
    std::ranges::sort(headings);
    EXPECT_EQ(headings, (std::vector<float>{0, 90, 180, 270})) << "from straight at the target, a quarter turn apart";
}

// A blue egg whose gun fires nothing bursts into nothing and still goes back to its pool.
TEST_F(BossAttackTest, ABlueEggOfAGunOfNoBulletsStillGoesBackToItsPool) {
    const Ref<BugEggBlue> egg = Prefab<BugEggBlue>::Load(BugEggBlue::kTemplate).Spawn({0, -3});
    EnemyGunModel gun = Gun(4, 20);
    gun.m_BulletsPerShot = 0;
    egg->m_Boss = m_Boss;
    egg->m_BossGunModel = ShareCopy(gun);
    egg->m_EggBullet = Bullet("Orb");
    egg->EggLaid();
    RunSeconds(2.05f);
    // An empty volley must not keep the egg from finishing.
    EXPECT_FALSE(egg->IsActive());
    for (const Ref<E_BulletController>& bullet : FindAllOfType<E_BulletController>()) EXPECT_FALSE(bullet->IS_ALIVE);
}

TEST_F(BossAttackTest, AnArrowRainMarksTheHeroThenWaitsASecondThenChasesAtAWalk) {
    const Ref<E_OctopusArrowRain> rain = Prefab<E_OctopusArrowRain>::Load(E_OctopusArrowRain::kTemplate).Spawn({5, 5});
    rain->m_Owner = m_Boss;
    // With these values the mark follows for 1 second, holds still for another and chases for 2,
    // so the rain ends about 4 seconds after its start.
    rain->m_StartTime = 1;
    rain->m_LifeTime = 2;
    int ended = 0;
    rain->m_OnEndChasing = [&ended](E_OctopusArrowRain&) { ++ended; };
    rain->StartArrowRain();
    RunSeconds(0.5f);
    EXPECT_EQ(rain->Position(), m_Hero->Position()) << "the mark rides on the hero";
    m_Hero->SetPosition({1, 0});
    RunSeconds(0.6f);
    EXPECT_EQ(rain->m_CurrentState, E_ArrowRainState::StartToPursue);
    EXPECT_EQ(rain->Position(), m_Hero->Position());
    // Half a unit off the mark: far enough to show that the mark no longer follows, near enough
    // for the chase to reach the hero.
    m_Hero->SetPosition({1.5f, 0});
    RunSeconds(0.8f);
    EXPECT_EQ(Lost(), 0) << "nothing falls in the second to get away";
    EXPECT_EQ(rain->Position(), (Vec2{1, 0})) << "and the mark holds still";
    RunSeconds(0.5f);
    EXPECT_EQ(rain->m_CurrentState, E_ArrowRainState::Pursue);
    Screenshot("arrow_rain");
    EXPECT_GT(Lost(), 0);

    // Faster than the rain creeps, the hero gets out from under it.
    m_Hero->SetPosition({7, 0});
    // Damage in these 0.4 seconds is not judged. The loss is read after them and must not grow
    // during the next half second.
    RunSeconds(0.4f);
    const float lost = Lost();
    RunSeconds(0.5f);
    EXPECT_EQ(Lost(), lost);
    // The rain had caught up with the hero at 1.5 before the jump, and 0.4 + 0.5 = 0.9 seconds at
    // two units a second bring it to 3.3.
    EXPECT_NEAR(rain->Position().x, 1.5f + 2 * 0.9f, 0.05f) << "two units a second";
    RunSeconds(0.8f);
    EXPECT_EQ(ended, 1);
}

TEST_F(BossAttackTest, ARainWhoseBossFallsVanishesWithoutTellingIt) {
    const Ref<E_OctopusArrowRain> rain = Prefab<E_OctopusArrowRain>::Load(E_OctopusArrowRain::kTemplate).Spawn({});
    rain->m_Owner = m_Boss;
    int ended = 0;
    rain->m_OnEndChasing = [&ended](E_OctopusArrowRain&) { ++ended; };
    rain->StartArrowRain();
    RunSeconds(0.2f);
    rain->ForceEnd();
    EXPECT_FALSE(rain->IsActive());
    // A long wait, so that a timer left running would still show itself as a callback or as
    // damage.
    RunSeconds(6);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(Lost(), 0);
}

// A wave at each speed leaves a poison segment every fifth of a unit of its way, the first where it sets out.
TEST_F(BossAttackTest, AShockwaveTrailsASegmentEveryFifthOfAUnit) {
    const Prefab<E_PoisonousSmoke> segments = Prefab<E_PoisonousSmoke>::Load(E_PoisonousSmoke::kPath);
    for (const float speed : {10.0f, 1.0f}) {
        const Ref<TrollGroundShockwave> wave = Shockwave({-3, 4}, speed);
        EXPECT_EQ(Pool::SpawnedCount(*segments.Source()), 1) << "the first at once";
        RunSeconds(0.5f);
        // At speed 10 the wave covers 5 units in half a second, so 1 + 25 = 26 segments are
        // expected; at speed 1 it is 3.5, hence the tolerance of one.
        EXPECT_NEAR(Pool::SpawnedCount(*segments.Source()), 1 + 0.5f * speed / 0.2f, 1) << speed;
        std::vector<float> ys;
        for (const Ref<E_PoisonousSmoke>& segment : FindAllOfType<E_PoisonousSmoke>())
            ys.push_back(segment->Position().y);
        std::ranges::sort(ys);
        // Every segment found must also be counted by the pool, so the gaps below are measured
        // over the whole trail.
        ASSERT_EQ(ys.size(), Pool::SpawnedCount(*segments.Source()));
        for (size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 0.2f, 0.02f) << speed;
        wave->ForceDestroy();
        // Waits for the segments to expire, since the next speed begins by expecting exactly one.
        RunSeconds(1.1f);
        EXPECT_EQ(Pool::SpawnedCount(*segments.Source()), 0) << "each lasts its poison time";
    }
}

// A wave that turns a corner leaves its trail round the corner, also when it owes more than a segment a frame.
TEST_F(BossAttackTest, AShockwaveThatTurnsTrailsAlongTheWayItFlew) {
    // At 60 frames a second this is a third of a unit per frame, more than the fifth between two
    // segments, so some frames owe more than one.
    constexpr float kSpeed = 20;
    const Ref<TrollGroundShockwave> wave = Shockwave({-3, 4}, kSpeed);
    RunSeconds(0.25f);
    const Vec2 corner = wave->Position();
    // Direction and velocity are changed together, so that the wave's heading agrees with the way
    // its body moves.
    wave->m_MoveDirect = {1, 0};
    wave->m_Rigibody->SetVelocity({kSpeed, 0});
    RunSeconds(0.25f);
    const Vec2 end = wave->Position();
    ASSERT_GT(end.x - corner.x, 3) << "the wave went on to the right";
    int pastCorner = 0;
    for (const Ref<E_PoisonousSmoke>& segment : FindAllOfType<E_PoisonousSmoke>()) {
        const Vec2 at = segment->Position();
        // A segment must lie on one of two legs: up the column x = -3 as far as the corner, or
        // along the corner's height to the end. One placed on a shortcut between the legs fails
        // both.
        const bool upward = std::abs(at.x + 3) < 0.05f && at.y <= corner.y + 0.05f;
        const bool across = std::abs(at.y - corner.y) < 0.05f && at.x <= end.x + 0.05f;
        EXPECT_TRUE(upward || across) << at.x << "," << at.y;
        // Counts only segments clearly beyond the corner. Five units of flight there would leave
        // about two dozen, so the minimum of 10 below is a loose one.
        pastCorner += at.x > corner.x + 0.5f;
    }
    EXPECT_GE(pastCorner, 10) << "a segment every fifth of a unit after the turn too";
    wave->ForceDestroy();
}

}  // namespace
