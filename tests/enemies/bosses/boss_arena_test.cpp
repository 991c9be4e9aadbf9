#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "boss_rows.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/save/account.h"
#include "data/store/tables.h"
#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_stats.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/assets/package.h"
#include "engine/time/time.h"
#include "foundation/text/world_scale.h"
#include "platform/data_folder.h"
#include "playtest/autoplay/bot.h"
#include "playtest/command.h"
#include "playtest/stage.h"
#include "rules/equipment/equipment_rules.h"
#include "rules/field/map/map_controller_generate.h"
#include "run/core/in_game_manager.h"
#include "run/popups/tutorial/tutorial_triggers.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kLongestShow = 120;             // game seconds in which its repertoire comes round
constexpr float kShortest = 2, kLongest = 120;  // game seconds from the hero's first shot to its death, at full health
constexpr float kLongestSkill = 25;             // no behaviour keeps the boss for longer, but a walk or a roam
constexpr float kLongestAttack = 12;            // nor leaves it marked as attacking
// Each boss appears as the last boss of its world appears: at the third minute of the last round.
constexpr int kMinute = 3, kRound = 3;

// The world whose last boss it is: the act of its code; the gold rush's bosses come at the first world's strength.
int WorldOf(const std::string& code) {
    if (!code.starts_with("act")) return 1;
    return std::stoi(code.substr(3));
}

// The hero that a player has on reaching each of those worlds, a JSON record a world, as tools/balance/hero works it
// out from the game's own rewards (docs/balance.md): the balance measure plays every world with the same hero.
std::map<int, nlohmann::json> ReachedHeroes(const std::set<int>& worlds) {
    // The package's assets are the sources' own, linked into the build tree.
    const std::filesystem::path tool =
        std::filesystem::canonical(Package::Folder() / "assets").parent_path() / "tools" / "balance" / "hero";
    std::string command = fmt::format("'{}' --json --worlds '", tool.string());
    for (const int world : worlds) command += fmt::format("{} ", world);
    command += "'";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string text;
    std::array<char, 4096> chunk{};
    while (pipe && !std::feof(pipe.get()) && !std::ferror(pipe.get()))
        text.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), pipe.get()));
    std::map<int, nlohmann::json> heroes;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json hero = nlohmann::json::parse(line);
        heroes[hero.at("world").get<int>()] = hero;
    }
    return heroes;
}

// Gives the save that hero, the knight's level, its talents and its worn gear, and dresses the run's hero in it as a
// run's start does, through the stats that its level, talents and gear add up to.
void Reach(HeroController& hero, const nlohmann::json& estimate) {
    const std::string& player = DBHelper::GetPlayerId();
    const Shared<DBPlayerHero> owned = DBHelper::GetDBPlayerHeroByNameCode(hero.m_HeroData->m_NameCode);
    ASSERT_TRUE(owned) << "the first hero is the player's";
    owned->level = estimate["hero_level"].get<int>();
    DBHelper::SavePlayerHero(owned);
    for (const auto& [name, level] : estimate["talents"].items())
        DBHelper::AddNewItem(ShareCopy(DBPlayerUpgrade{
            .uid = "talent-" + name, .playerUid = player, .upgrade_name = name, .level = level.get<int>()}));
    for (const auto& [slot, piece] : estimate["gear"].items()) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{.uid = "gear-" + slot,
                                                             .playerUid = player,
                                                             .level = piece["level"].get<int>(),
                                                             .rarity = piece["rarity"].get<int>(),
                                                             .e_name_code = piece["name"].get<std::string>()}));
        const Shared<EquipmentModel> item = DBHelper::GetPlayerEquipmentItemByUid("gear-" + slot);
        ASSERT_TRUE(item) << piece["name"] << " is gear";
        ASSERT_EQ(OfflineLogic::DoEquip(*item).success, 1) << piece["name"] << " is worn";
    }
    const Shared<HeroModel> dressed = GameDataManager::getInstance().LoadHeroData();
    ASSERT_TRUE(dressed);
    hero.SetHeroData(*dressed->Clone()->CalcStats(), true);
    // What the start of a run adds to that: the gear's perk skills and the unique skill's passive stats.
    hero.ApplyStatBuffs();
    hero.m_SkillsController->ApplyHeroUniqueSkills();
}

struct Watch {
    bool started = false, ended = false;
};

class BossArenaTest : public testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() {
        std::set<int> worlds;
        for (const std::string& code : BossRows()) worlds.insert(WorldOf(code));
        s_Heroes = ReachedHeroes(worlds);
    }
    static inline std::map<int, nlohmann::json> s_Heroes;
};

// One boss alone with the bot and the first hero, as a player has it on reaching the boss's world and with its weapon
// evolved, inside the arena fence that a boss wave raises. The boss runs every behaviour of its repertoire from start
// to end, never keeps one (but a walk) for long, so that it never stands for good, and never stays marked as
// attacking; the bot beats it in a fair fight of two seconds to two minutes. How far it walked is shown, not held to:
// a rooted boss walks nowhere.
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

    // The boss at its world's strength: the world's scale, and its last round's scales.
    GameDataManager& data = GameDataManager::getInstance();
    data.m_WorldScale = MyUtils::GetWorldScale(world);
    data.m_EnemyScaleStat = 0;
    static_cast<RoundScales&>(data) = {};
    data.SetRoundEnemyScale(DBHelper::GetWorldByIndex(world));
    data.SetRoundStatScale(kRound - 1);
    HeroController& hero = *run.m_Hero;
    ASSERT_TRUE(s_Heroes.contains(world)) << "the hero on reaching world " << world;
    Reach(hero, s_Heroes.at(world));
    if (HasFatalFailure()) return;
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
    const BossBehavior* current = nullptr;
    float since = Time::Now(), longestSkill = 0, attacking = 0, longestAttack = 0, walked = 0;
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
    const auto play = [&](const std::function<bool()>& going) {
        while (boss.IS_ALIVE && going()) {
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
    };
    // Such a hero fells many a boss before its repertoire has come round, so the boss first shows it to the bot while
    // the hero holds its fire and takes no harm; then the hero fires, at full health, and the fight is timed.
    const auto shown = [&] {
        return std::ranges::all_of(watched, [](const auto& entry) { return entry.second.ended; });
    };
    hero.m_SkillsController->DeactiveSkill();
    hero.SetCastImmortal(true);
    const float appeared = Time::Now();
    play([&] { return !shown() && Time::Now() - appeared < kLongestShow; });
    const float showing = Time::Now() - appeared;
    hero.SetCastImmortal(false);
    hero.m_SkillsController->ReActivateSkill();
    const float fired = Time::Now();
    const float untouched = boss.GetHPRatio();
    play([&] { return Time::Now() - fired < kLongest + 10; });
    const float fight = Time::Now() - fired;
    stage.RunFrames(2);
    look();

    fmt::print(
        "| {:<20} | world {:>2} | boss hp {:>7.0f} | hit {:>4.0f} | shown in {:>5.1f} s | beaten in {:>5.1f} s "
        "from {:>3.0f}% | walked {:>5.1f} | hero hp {:>3.0f}% |\n",
        code, world, stats.hp, hero.m_DmgWithBuff, showing, fight, 100 * untouched, walked,
        100 * hero.m_HeroDataCurrent->m_HP / hero.m_HeroData->m_HP);
    EXPECT_FALSE(heroFell) << "the bot keeps the hero alive";
    EXPECT_FALSE(boss.IS_ALIVE) << "the bot beats it";
    // Some bosses lose health while they show their repertoire: the fight is timed as if for the whole of it.
    const float whole = fight / std::max(untouched, 0.01f);
    EXPECT_GE(whole, kShortest);
    EXPECT_LE(whole, kLongest);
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
