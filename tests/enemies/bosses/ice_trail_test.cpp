/*
 * The three ice bosses keep their trails in fields of separate classes, so each boss's charge
 * skill, frost effect and trail bands are first copied into one TrailLook, and a single loop then
 * judges them all by the same steps. The conditions given to RunUntil watch as well as wait, so a
 * mismatch part-way through a wait is caught too.
 */
#include "boss_fight_fixture.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/wolf_bosses.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"

namespace {

struct TrailLook {
    BossBehavior* charge;
    Ref<ParticleSystem> effect;
    std::vector<Ref<TrailRenderer>> bands;
};

// The pointer casts give null on a mismatch and fall through; the reference cast throws
// std::bad_cast, so a boss of any other class stops the test here.
TrailLook LookOf(BossController& boss) {
    if (auto* bear = dynamic_cast<PolarBear1*>(&boss))
        return {bear->m_PunchBehavior, bear->m_IcePoisonTrail, bear->m_IcePoisonTrailComponent};
    if (auto* merriman = dynamic_cast<IceMerrimanBoss*>(&boss))
        return {merriman->m_PunchBehavior, merriman->m_IcePoisonTrail, merriman->m_IcePoisonTrailComponent};
    auto& wolf = dynamic_cast<Wolf4Boss&>(boss);
    return {wolf.m_PunchBehavior, wolf.m_IcePoisonTrail, wolf.m_IcePoisonTrailComponent};
}

// The frost and the band of an ice boss's trail show exactly while its charges run, from the appearance to the death.
TEST_F(BossFightTest, AnIceBossShowsItsTrailExactlyWhileItCharges) {
    for (const char* code : {"act37_polar_bear1", "act38_ice_merriman", "act36_wolf4"}) {
        SCOPED_TRACE(code);
        BossController& boss = SpawnBoss(code);
        const TrailLook look = LookOf(boss);
        ASSERT_TRUE(look.charge && look.effect);
        ASSERT_EQ(look.bands.size(), 1u);
        const auto shows = [&] { return look.effect->IsEmitting() && look.bands[0]->IsEmitting(); };
        const auto hidden = [&] { return !look.effect->IsEmitting() && !look.bands[0]->IsEmitting(); };
        EXPECT_TRUE(hidden());
        bool wrong = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                const bool charging = boss.m_CurrentSkill.Get() == look.charge && look.charge->IS_ACTIVE;
                // The flag sticks once set. Frost without its band is wrong in either state, since
                // shows() needs both parts on and hidden() needs both off.
                wrong |= charging ? !shows() : !hidden();
                return charging;
            },
            90));
        ASSERT_TRUE(RunUntil(
            [&] {
                const bool charging = boss.m_CurrentSkill.Get() == look.charge && look.charge->IS_ACTIVE;
                wrong |= charging ? !shows() : !hidden();
                return !charging;
            },
            30));
        EXPECT_FALSE(wrong) << "on while it charges, off otherwise";
        // The kill must land in mid-charge: between charges the trail is hidden anyway and the
        // check after the death would prove nothing.
        ASSERT_TRUE(RunUntil([&] { return boss.m_CurrentSkill.Get() == look.charge && shows(); }, 90));
        EXPECT_TRUE(boss.DoHitted(Hit(1e7f, 3000)));
        EXPECT_TRUE(hidden()) << "its death ends the trail";
        EXPECT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5));
    }
}

}  // namespace
