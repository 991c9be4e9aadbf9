#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "boss_rows.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_stats.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/time/time.h"
#include "foundation/text/world_scale.h"
#include "platform/data_folder.h"
#include "playtest/autoplay/bot.h"
#include "playtest/command.h"
#include "playtest/stage.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/popups/tutorial/tutorial_triggers.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kShortest = 10, kLongest = 120;  // game seconds from its coming in to its death
constexpr float kLongestSkill = 25;              // no behaviour keeps the boss for longer, but a walk or a roam
constexpr float kLongestAttack = 12;             // nor leaves it marked as attacking
// Each boss appears as the last boss of its world appears: at the third minute of the last round.
constexpr int kMinute = 3, kRound = 3;

// The world whose last boss it is: the act of its code; the gold rush's bosses come at the first world's strength.
int WorldOf(const std::string& code) {
    if (!code.starts_with("act")) return 1;
    return std::stoi(code.substr(3));
}

struct Watch {
    bool started = false, ended = false;
};

class BossArenaTest : public testing::TestWithParam<std::string> {};

// One boss alone with the bot and the first hero, its weapon evolved and its strength grown with the boss's world as
// the enemies grow, inside the arena fence that a boss wave raises. The bot beats it in a fair fight of ten seconds
// to two minutes, in which the boss runs every behaviour of its repertoire from start to end and never keeps one (but a
// walk) for long, so that it never stands for good, and never stays marked as attacking. How far it walked is shown,
// not held to: a rooted boss walks nowhere.
TEST_P(BossArenaTest, TheBotBeatsItAfterEveryBehaviourHasRun) {
    const std::string code = GetParam();
    const int world = WorldOf(code);
    const DataFolder scratch;
    Stage stage({.seed = 5, .dataDir = scratch.Path() / "game", .offline = true});
    RunLine(stage, "wait-for StoryMode 20");
    RunLine(stage, "wait-for PopupIngameTutorial/SkipText 5");
    RunLine(stage, "tap PopupIngameTutorial/SkipText");
    InGameBase& run = *InGameManager::getInstance().GetCurrentGameBase();
    for (const Ref<EnemyRoundController>& round : FindAllOfType<EnemyRoundController>()) round->StopRound();
    run.ForceKillAllZombies();
    // The fight is the boss's alone: the first run's lessons, which hold the hero still, lie on the way in.
    for (const Ref<TutTrigger>& lesson : FindAllOfType<TutTrigger>()) lesson->GetNode().DestroyNow();
    stage.RunSeconds(1);

    GameDataManager& data = GameDataManager::getInstance();
    const float scale = MyUtils::GetWorldScale(world);
    data.m_WorldScale = scale;
    data.m_EnemyScaleStat = 0;
    HeroController& hero = *run.m_Hero;
    const float hp = hero.m_HeroData->m_HP * scale, dmg = hero.m_HeroData->m_Dmg * scale;
    for (HeroModel* record : {&*hero.m_HeroData, &*hero.m_HeroDataCurrent}) {
        record->m_HP = hp;
        record->m_Dmg = dmg;
    }
    const Shared<PerkModel> weapon = DBHelper::GetPerkModelByNameCode(hero.m_HeroData->m_Weapon->m_NameCode);
    ASSERT_TRUE(weapon && !weapon->m_ListUpgrade.empty()) << "the first hero's weapon evolves";
    hero.m_SkillsController->ApplyActivePerkSkill(
        DBHelper::GetPerkModelByNameCode(EnumName(weapon->m_ListUpgrade.front())));

    MapControllerGenerate& map = *run.GetMapController();
    ASSERT_TRUE(map.m_BossFence) << "the first world's map has an arena fence";
    map.m_BossFence->RaiseForFight(hero.Position(), run.wallLeftPos.x, run.wallRightPos.x, map.m_LimitX);
    const Shared<ZombieModel> kind = GameDataManager::GetEnemyData(code);
    ASSERT_TRUE(kind) << "its fight row";
    const BossStats stats = ScaledBossStats(*kind, kMinute, kRound);
    const Ref<EnemyController> placed =
        PlaceEnemy(Prefab<>::Load("Prefabs/GamePlay/Characters/Boss/" + code), map.m_BossFence->m_CenterPos,
                   {.hp = stats.hp, .dmgShoot = stats.ranged, .dmgMelee = stats.melee, .moveSpeed = stats.speed});
    ASSERT_TRUE(placed);
    BossController& boss = *placed->GetNode().Get<BossController>();
    ASSERT_TRUE(stage.RunUntil([&] { return boss.IS_APPEAR_FINISH; }, 6)) << "it comes in";

    Bot bot(false, false);
    std::map<const BossBehavior*, Watch> watched;
    for (const BossBehavior* behavior : boss.Repertoire()) watched[behavior];
    const float appeared = Time::Now();
    const BossBehavior* current = nullptr;
    float since = appeared, longestSkill = 0, attacking = 0, longestAttack = 0, walked = 0;
    Vec2 was = boss.Position();
    bool heroFell = false;
    // What its death starts is cut off at once, and counts for nothing.
    const auto look = [&] {
        for (auto& [behavior, watch] : watched) {
            // One that ends in the frame it starts in is the one that ended last.
            watch.started |= boss.IS_ALIVE && (behavior->IS_ACTIVE || behavior == boss.m_CurrentSkill.Get() ||
                                               behavior == boss.m_PreviousSkill.Get());
            watch.ended |= watch.started && (!behavior->IS_ACTIVE || behavior == boss.m_PreviousSkill.Get());
        }
    };
    while (boss.IS_ALIVE && Time::Now() - appeared < kLongest + 10) {
        if (!bot.Play(stage)) break;
        look();
        if (boss.m_CurrentSkill.Get() != current) {
            current = boss.m_CurrentSkill.Get();
            since = Time::Now();
        } else if (!dynamic_cast<const MovingBehavior*>(current)) {
            longestSkill = std::max(longestSkill, Time::Now() - since);
        }
        attacking = boss.m_Attacking ? attacking + Time::Delta() : 0;
        longestAttack = std::max(longestAttack, attacking);
        walked += Distance(was, boss.Position());
        was = boss.Position();
        heroFell |= !hero.IS_ALIVE;
    }
    const float fight = Time::Now() - appeared;
    stage.RunFrames(2);
    look();

    fmt::print("| {:<20} | world {:>2} | {:>5.1f} s | walked {:>5.1f} | hero hp {:>3.0f}% |\n", code, world, fight,
               walked, 100 * hero.m_HeroDataCurrent->m_HP / hero.m_HeroData->m_HP);
    EXPECT_FALSE(heroFell) << "the bot keeps the hero alive";
    EXPECT_FALSE(boss.IS_ALIVE) << "the bot beats it";
    EXPECT_GE(fight, kShortest);
    EXPECT_LE(fight, kLongest);
    EXPECT_LE(longestSkill, kLongestSkill) << "no behaviour keeps it for long";
    EXPECT_LE(longestAttack, kLongestAttack) << "no attack stays marked";
    EXPECT_FALSE(watched.empty()) << "a repertoire of its class";
    for (const auto& [behavior, watch] : watched) {
        const std::string name = typeid(*behavior).name();
        EXPECT_TRUE(watch.started) << name << " runs";
        EXPECT_TRUE(watch.ended) << name << " ends";
    }
    stage.Close();
}

INSTANTIATE_TEST_SUITE_P(Rows, BossArenaTest, testing::ValuesIn(BossRows()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
