#include <map>
#include <set>
#include <typeindex>

#include "boss_fight_fixture.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/bosses/bat_bosses.h"
#include "enemies/bosses/ghost_behaviors.h"
#include "enemies/bosses/ghost_bosses.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/ice_troll_boss.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/snail_boss.h"
#include "enemies/bosses/staged_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/bosses/witch_bosses.h"
#include "enemies/bosses/wolf_bosses.h"
#include "enemies/units/enemy_templates.h"
#include "engine/reflect/json.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace {

using Skills = std::set<std::type_index>;

const std::type_index kWalk = typeid(MovingBehavior), kPause = typeid(IdleBehavior),
                      kCharge = typeid(PunchTowardBehavior),
                      kShootingCharge = typeid(PunchTowardAndShootWithAnimBehavior),
                      kSlams = typeid(TrollShockwaveAttackBehavior), kSkyfall = typeid(PolarBearSkyfallBehavior),
                      kLaser = typeid(WitchLaserBehavior), kOrcs = typeid(IceTrollSummon),
                      kSpit = typeid(Snail4ShootBehavior), kYoung = typeid(Snail4Summon),
                      kSpray = typeid(GhostCircularShoot), kDash = typeid(GhostShootAndRun),
                      kToMiddle = typeid(MovingTowardPosBehavior), kPoisonRain = typeid(GhostMegaSummon),
                      kArrows = typeid(WaitAndDoStuffBehavior), kQuickShot = typeid(ShootingNoAnimBehavior),
                      kShot = typeid(ShootingBehavior), kTeleport = typeid(WitchTeleportBehavior),
                      kLaserSkyfall = typeid(WitchSkyfallBehavior), kSuperShot = typeid(Bat3SuperShoot),
                      kSwarm = typeid(Bat3Summon), kBatCharge = typeid(Bat3PunchTowardBehavior);

struct BossCase {
    const char* code;
    Skills skills;              // every one of them comes round, starts and ends
    Skills hurts;               // a hero who stands still is hit during each, or just after it
    bool roamsForGood = false;  // its one skill never ends
};

const BossCase kBosses[] = {
    {"act38_ice_merriman", {kWalk, kPause, kShootingCharge, kSlams}, {kShootingCharge, kSlams}},
    {"act37_polar_bear1", {kWalk, kPause, kShootingCharge, kSkyfall}, {kShootingCharge, kSkyfall}},
    {"act38_ice_troll4", {kWalk, kPause, kSlams, kOrcs}, {kSlams, kOrcs}},
    {"act23_wolf3", {kWalk, kPause, kCharge}, {kWalk, kCharge}},
    {"gold_wolf2", {kWalk, kPause, kCharge}, {kWalk, kCharge}},
    {"act36_wolf4", {kWalk, kPause, kCharge, kLaser}, {kWalk, kCharge, kLaser}},
    {"act24_snail4", {kWalk, kPause, kSlams, kSpit, kYoung}, {kSlams, kSpit, kYoung}},
    {"act2_ghost3", {kWalk, kSpray}, {kWalk, kSpray}},
    {"act9_ghost4", {kWalk, kDash}, {kWalk, kDash}},
    {"act11_witch1", {kWalk, kPause, kQuickShot, kLaser}, {kQuickShot, kLaser}},
    {"act12_witch2", {kWalk, kPause, kTeleport, kLaser}, {kTeleport, kLaser}},
    {"act40_witch4", {kWalk, kPause, kLaser, kShot, kLaserSkyfall}, {kLaser, kShot, kLaserSkyfall}},
    {"act34_bat3",
     {kWalk, kPause, kBatCharge, kSwarm, kShot, kSuperShot, kTeleport},
     {kBatCharge, kSwarm, kShot, kSuperShot, kTeleport}},
    {"act3_eyebat4", {kWalk}, {kWalk}, true},
    {"act28_ghost7", {kWalk, kPause, kCharge, kToMiddle, kPoisonRain, kArrows}, {kCharge, kPoisonRain, kArrows}},
};

constexpr float kAfterHit = 2.5f;  // what a skill fired may still be on its way

// A hero who stands still in the arena: each boss goes through every skill of its class, each of them ends, no attack
// stays marked for long, every attack reaches the hero, and the boss dies cleanly with what it called up.
TEST_F(BossFightTest, EveryBossOfTheLaterFamiliesHitsAHeroWhoStandsStillWithEachAttack) {
    for (const BossCase& row : kBosses) {
        SCOPED_TRACE(row.code);
        m_Hero->m_HeroDataCurrent->m_HP = kHeroHP;
        BossController& boss = SpawnBoss(row.code);
        Skills seen, ended, hurt;
        const BossBehavior* current = nullptr;
        std::map<const BossBehavior*, float> lastRan;
        float hp = m_Hero->m_HeroDataCurrent->m_HP, attacking = 0, longestAttacking = 0;
        (void)RunUntil(
            [&] {
                BossBehavior* skill = boss.m_CurrentSkill.Get();
                if (skill != current) {
                    if (current) ended.insert(typeid(*current));
                    current = skill;
                    seen.insert(typeid(*skill));
                }
                const float now = Time::Now();
                lastRan[skill] = now;
                if (m_Hero->m_HeroDataCurrent->m_HP < hp) {
                    for (const auto& [ran, at] : lastRan)
                        if (now - at <= kAfterHit) hurt.insert(typeid(*ran));
                    hp = m_Hero->m_HeroDataCurrent->m_HP;
                }
                attacking = boss.m_Attacking ? attacking + Time::Delta() : 0;
                longestAttacking = std::max(longestAttacking, attacking);
                return seen == row.skills && (row.roamsForGood || std::ranges::includes(ended, row.skills)) &&
                       std::ranges::includes(hurt, row.hurts);
            },
            240);
        EXPECT_EQ(seen, row.skills);
        EXPECT_TRUE(row.roamsForGood || std::ranges::includes(ended, row.skills)) << "every skill ends";
        for (const std::type_index skill : row.hurts) EXPECT_TRUE(hurt.contains(skill)) << skill.name() << " hurts";
        EXPECT_LT(longestAttacking, 12) << "no attack stays marked";
        EXPECT_TRUE(Inside(boss.Position()));

        std::vector<Ref<EnemyController>> summons;
        if (auto* troll = dynamic_cast<Act38_Ice_Troll4*>(&boss)) summons = troll->m_SummonBehavior->enemiesSummoned;
        if (auto* snail = dynamic_cast<Act24_Snail4*>(&boss)) summons = snail->m_SummonCloneBehavior->enemiesSummoned;
        EXPECT_TRUE(boss.DoHitted(Hit(1e7f, 1000)));
        EXPECT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5)) << "its death plays and it goes back to its pool";
        for (const Ref<EnemyController>& minion : summons) EXPECT_TRUE(!minion || !minion->IS_ALIVE);
        RunSeconds(1);
    }
}

// A spray of no bullets, or a flower of more petals than the gun has bullets, fires nothing; the attack still
// finishes, and the ghost's spray still ends, so that neither boss is left standing or marked as attacking.
TEST_F(BossFightTest, AVolleyThatFiresNothingStillEndsItsAttackAndItsSkill) {
    const auto tuned = [](const char* code, const char* tuning) {
        DBEnemyLook row = *DBHelper::GetItemById<DBEnemyLook>(code);
        row.tuning = Json::Parse(tuning);
        const std::string name = std::string(code) + "_empty";
        Templates::Register("Prefabs/GamePlay/Characters/Boss/" + name,
                            [row](Node& root) { EXPECT_TRUE(BuildEnemy(root, row)); });
        return name;
    };
    auto& ghost =
        static_cast<Act2_Ghost3&>(SpawnBoss(tuned("act2_ghost3", R"({"m_MinFreeShoot": 0, "m_MaxFreeShoot": 0})")));
    EXPECT_TRUE(RunUntil(
        [&] {
            return ghost.m_PreviousSkill.Get() == ghost.m_FreeShootBehavior &&
                   ghost.m_CurrentSkill.Get() == ghost.m_MovingBehavior && ghost.m_MovingBehavior->IS_ACTIVE;
        },
        20))
        << "the spray of nothing ends at once, and it roams again";
    EXPECT_FALSE(ghost.m_Attacking);

    auto& witch = static_cast<Act11_Witch1&>(SpawnBoss(tuned("act11_witch1", R"({"petalsShoot": 50})")));
    ASSERT_TRUE(RunUntil([&] { return witch.m_CurrentSkill.Get() == witch.m_ShootingBehavior; }, 60));
    EXPECT_TRUE(RunUntil([&] { return !witch.m_Attacking; }, 0.5f)) << "a flower of 50 petals from 40 bullets";
    EXPECT_TRUE(RunUntil([&] { return witch.m_CurrentSkill.Get() == witch.m_IdleBehavior; }, 2));
}

}  // namespace
