#include <string>
#include <typeindex>
#include <vector>

#include "boss_fight_fixture.h"
#include "boss_rows.h"
#include "enemies/bosses/balrog_boss.h"
#include "enemies/bosses/bat_bosses.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/summon_behaviors.h"

namespace {

// What a hero who stands still never brings out of a class, and the tuning of its rows under which it comes round.
struct OutOfReach {
    std::type_index boss;
    const char* tuning;
};
const OutOfReach kOutOfReach[] = {
    // Every charge ends within the sword's reach, so every pause ends in a slash: the walk and the strike into the
    // ground come round once the sword reaches nothing.
    {typeid(Act9_Balrog1), R"({"m_CheckDistance": 0})"},
};
// Classes whose summons outlive them.
const std::type_index kLeavesItsSummons[] = {typeid(Act34_Bat3)};

constexpr float kLongestRun = 240;  // game seconds a fight may take to show everything
constexpr float kAfterHit = 2.5f;   // what a skill fired may still be on its way
constexpr float kLongestSkill = 25, kLongestAttack = 12;

// A walk, a wander or a pause: the behaviours that need not hurt a hero who stands still.
bool IsAttack(const BossBehavior& behavior) {
    const std::type_index kind = typeid(behavior);
    return kind != typeid(IdleBehavior) && kind != typeid(MovingBehavior) && kind != typeid(MovingRandomlyBehavior) &&
           kind != typeid(MovingTowardPosBehavior);
}

// What a hero who stands still must be hurt by: every attack, and the one roam of a boss that only roams.
bool MustHurt(const BossBehavior& behavior, bool roamsForGood) {
    return roamsForGood || IsAttack(behavior);
}

// A charge that was handed the aim marker shows it while it winds up.
bool MustWarn(const BossBehavior& behavior) {
    const auto* charge = dynamic_cast<const PunchBehaviorBase*>(&behavior);
    return charge && charge->m_AimPunchDirectAnimation;
}

template <class T>
bool Contains(const T& list, std::type_index kind) {
    return std::ranges::find(list, kind) != std::end(list);
}

// What a fight showed of each behaviour of the repertoire, by its place there.
struct Shown {
    bool seen = false, ended = false, hurt = false, warned = false;
    std::string name;
};

class BossStandStillTest : public BossFightTest, public testing::WithParamInterface<std::string> {
protected:
    // One fight against a hero who stands still, until every behaviour of the repertoire is shown or the time is up;
    // adds what it showed to `shown`. What this fight starts must end, hurt, be warned and stay in the arena.
    void Fight(const std::string& name, std::vector<Shown>& shown) {
        m_Hero->m_HeroDataCurrent->m_HP = kHeroHP;
        BossController& boss = SpawnBoss(name);
        m_Class = typeid(boss);
        const std::vector<BossBehavior*> repertoire = boss.Repertoire();
        ASSERT_FALSE(repertoire.empty()) << "a repertoire of its class";
        shown.resize(repertoire.size());
        for (size_t i = 0; i < repertoire.size(); ++i) {
            const BossBehavior& behavior = *repertoire[i];
            shown[i].name = typeid(behavior).name();
        }
        const bool roamsForGood = repertoire.size() == 1;  // its one behaviour never ends
        std::vector<Shown> now(repertoire.size());
        std::vector<float> lastRan(repertoire.size(), -1e9f);
        const auto place = [&](const BossBehavior* behavior) {
            return static_cast<size_t>(std::ranges::find(repertoire, behavior) - repertoire.begin());
        };
        const auto proved = [&](size_t i) {
            return now[i].seen && (roamsForGood || now[i].ended) &&
                   (now[i].hurt || !MustHurt(*repertoire[i], roamsForGood)) &&
                   (now[i].warned || !MustWarn(*repertoire[i]));
        };
        const BossBehavior* current = nullptr;
        float hp = m_Hero->m_HeroDataCurrent->m_HP, since = 0, longestSkill = 0, attacking = 0, longestAttack = 0;
        bool outside = false;
        (void)RunUntil(
            [&] {
                BossBehavior* skill = boss.m_CurrentSkill.Get();
                since += Time::Delta();
                if (skill != current) {
                    if (current) now[place(current)].ended = true;
                    longestSkill = std::max(longestSkill, since);
                    since = 0;
                    current = skill;
                }
                const size_t at = place(skill);
                EXPECT_LT(at, repertoire.size()) << typeid(*skill).name() << " runs outside its repertoire";
                if (at >= repertoire.size()) return true;
                now[at].seen = true;
                lastRan[at] = Time::Now();
                if (const auto* charge = dynamic_cast<const PunchBehaviorBase*>(skill);
                    charge && charge->m_CurrentState == PunchBehaviorBase::State::Prepare && charge->IS_ACTIVE)
                    now[at].warned |= boss.m_AimPunchDirectAnimation->IsActive();
                if (m_Hero->m_HeroDataCurrent->m_HP < hp) {
                    for (size_t i = 0; i < repertoire.size(); ++i) now[i].hurt |= Time::Now() - lastRan[i] <= kAfterHit;
                    hp = m_Hero->m_HeroDataCurrent->m_HP;
                }
                attacking = boss.m_Attacking ? attacking + Time::Delta() : 0;
                longestAttack = std::max(longestAttack, attacking);
                outside |= !Inside(boss.Position());
                for (size_t i = 0; i < repertoire.size(); ++i)
                    if (!proved(i) && !(shown[i].seen && !now[i].seen)) return false;
                return true;
            },
            kLongestRun);

        for (size_t i = 0; i < repertoire.size(); ++i) {
            const BossBehavior& behavior = *repertoire[i];
            SCOPED_TRACE(typeid(behavior).name());
            if (!now[i].seen) continue;
            EXPECT_TRUE(roamsForGood || now[i].ended) << "it ends";
            if (MustHurt(behavior, roamsForGood)) EXPECT_TRUE(now[i].hurt) << "it hurts a hero who stands still";
            if (MustWarn(behavior)) EXPECT_TRUE(now[i].warned) << "the charge is shown by its aim marker first";
            shown[i].seen = true;
        }
        if (!roamsForGood) EXPECT_LT(std::max(longestSkill, since), kLongestSkill) << "no skill runs on and on";
        EXPECT_LT(longestAttack, kLongestAttack) << "no attack stays marked";
        EXPECT_FALSE(outside) << "it stays in the arena";

        // What it called up is about when it dies, and goes with it unless its class leaves it.
        const bool leaves = Contains(kLeavesItsSummons, typeid(boss));
        std::vector<Ref<EnemyController>> summons;
        bool summoner = false;
        for (const BossBehavior* behavior : repertoire)
            if (const auto* summon = dynamic_cast<const SummonBehaviorBase*>(behavior)) {
                summoner = true;
                EXPECT_FALSE(summon->enemiesSummoned.empty()) << typeid(*summon).name() << " calls up minions";
                summons.insert(summons.end(), summon->enemiesSummoned.begin(), summon->enemiesSummoned.end());
            }
        if (!summoner)
            for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>())
                EXPECT_TRUE(enemy.Get() == &boss || !enemy->IS_ALIVE) << "nothing else is about";
        const int before = m_Deaths;
        EXPECT_TRUE(boss.DoHitted(Hit(1e7f, 1000)));
        EXPECT_EQ(m_Deaths, before + 1) << "one death is counted, its summons' none";
        EXPECT_FALSE(boss.m_AimPunchDirectAnimation->IsActive()) << "no warning stands over the body";
        EXPECT_TRUE(RunUntil([&] { return !boss.IsActive(); }, 5)) << "its death plays and it goes back to its pool";
        for (const Ref<EnemyController>& minion : summons)
            EXPECT_EQ(leaves, minion && minion->IS_ALIVE) << (leaves ? "its summons stay" : "its summons die with it");
        for (const Ref<EnemyController>& minion : summons)
            if (minion && minion->IS_ALIVE) minion->DoHitted(Hit(1e7f, 1001));
        RunSeconds(1);
    }

    int& m_Deaths = Count("OnEnemyDie");
    std::type_index m_Class = typeid(void);
};

// A hero who stands still in the arena, against each boss row: the boss goes through every behaviour of its class,
// each of them ends and every attack reaches the hero, each charge warned by its aim marker; it never keeps one
// behaviour or one attack for long, never leaves the arena, and dies cleanly, back to its pool with what it called up.
// What the class only does against a hero out of reach comes round in a second fight, with the row so tuned.
TEST_P(BossStandStillTest, EveryBehaviourComesRoundAndEveryAttackHitsAHeroWhoStandsStill) {
    const std::string code = GetParam();
    std::vector<Shown> shown;
    Fight(code, shown);
    for (const OutOfReach& tuned : kOutOfReach)
        if (tuned.boss == m_Class) {
            SCOPED_TRACE(tuned.tuning);
            Fight(TunedBoss(code, tuned.tuning), shown);
        }
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_TRUE(shown[i].seen) << shown[i].name << " comes round";
}

INSTANTIATE_TEST_SUITE_P(Rows, BossStandStillTest, testing::ValuesIn(BossRows()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
