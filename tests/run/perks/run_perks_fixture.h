/*
 * Gives perk tests a small catalogue written as JSON rows, and shortcuts to shape and read the
 * run. The constructor adds the rows and pictures, fixes the random seed and sets the world; a
 * test then takes perks with Own, which fetches each model through Perk. The run is the
 * GameDataManager singleton, so these helpers are static and all work on the same state. No hero
 * exists until PutHeroInPlay is called.
 */
#pragma once

#include <fmt/ranges.h>

#include <fstream>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/catalogue_fixture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perks.h"
#include "engine/assets/package.h"
#include "engine/core/random.h"
#include "run/core/in_game_manager.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

// A small catalogue: two weapons, four skills (the boomerang with only three levels), three passives, two supplies and
// four evolutions, two of which need the same axe.
class RunPerksTest : public CatalogueTest {
protected:
    RunPerksTest() {
        // The last two texts of a skill are what it is made from and what it can turn into. Both
        // ends must agree: Axe names RedChopper and Stormbreaker, and each of those names Axe
        // among its conditions.
        AddRows<DBPerk>(fmt::format(
            "[{}]", fmt::join({Active("Crossbow", "Weapon", 5), Active("MagicStaff", "Weapon", 5),
                               Active("MagicBall", "ActiveSkill", 5, "", "BallOfDestruction"),
                               Active("Axe", "ActiveSkill", 5, "", "RedChopper,Stormbreaker"),
                               Active("Mjolnir", "ActiveSkill", 5, "", "Stormbreaker"),
                               Active("Boomerang", "ActiveSkill", 3, "", "InflamedBoomerang"), Passive("TheHeart"),
                               Passive("IronAnvil"), Passive("ExpBook"), Supply("Gold"), Supply("HealingPotion"),
                               Active("BallOfDestruction", "ActiveSkill", 1, "MagicBall,TheHeart"),
                               Active("RedChopper", "ActiveSkill", 1, "Axe,IronAnvil", "", 3),
                               Active("Stormbreaker", "ActiveSkill", 1, "Axe,Mjolnir", "", 5),
                               Active("InflamedBoomerang", "ActiveSkill", 1, "Boomerang")},
                              ",")));
        GivePictures();
        // A fixed seed makes the random draws repeat from run to run, so tests that count them do
        // not fail by chance now and then.
        Random::Seed(7);
        Run().m_CurWorld = 1;
    }

    // Most skills' pictures come with the skills, so every perk has a stand-in.
    void GivePictures() {
        const auto folder = Folder() / "pictures";
        std::filesystem::create_directories(folder / "art/Images/Perk");
        // Goes through the whole enum and not just the rows above, so a perk that a test adds
        // later, such as Gold1000, has its picture too.
        for (const PerkType type : EnumValues<PerkType>())
            std::ofstream(folder / fmt::format("art/Images/Perk/{}.svg", EnumName(type)))
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)";
        Package::MountFolder(folder);
    }

    static std::string Active(std::string_view code, std::string_view category, int levels,
                              std::string_view conditions = "", std::string_view upgrades = "", int priority = 0) {
        // The data object is closed here but the row is left open, because the levels follow as
        // keys beside it: three levels add active_lv1 to active_lv3, with dmgRatio 1, 2 and 3. The
        // final brace closes the row.
        std::string row = fmt::format(R"({{"name_code": "{}", "category": "{}", "perk_cond": "{}", "upgrade_info": "{}",
                                          "data": {{"priority": {}}})",
                                      code, category, conditions, upgrades, priority);
        for (int level = 1; level <= levels; ++level)
            row += fmt::format(R"(, "active_lv{}": {{"dmgRatio": {}}})", level, level);
        return row + "}";
    }
    static std::string Passive(std::string_view code, int levels = 5) {
        // The number of values is the number of levels, so the default gives five equal steps of
        // 0.1.
        return fmt::format(R"({{"name_code": "{}", "category": "PassiveSkill", "passive_level_values": {{"stats": [
                              {{"passive_stat": "hp_max", "passive_values": [{}]}}]}}}})",
                           code, fmt::join(std::vector<float>(levels, 0.1f), ","));
    }
    static std::string Supply(std::string_view code) {
        return fmt::format(R"({{"name_code": "{}", "category": "Supply", "passive_level_values": {{"stats": [
                              {{"passive_stat": "add_gold", "passive_values": [50]}}]}}}})",
                           code);
    }

    // A hero in play, with nothing but its records.
    static HeroController& PutHeroInPlay() {
        auto& hero = Node::Create("Hero").Add<HeroController>();
        // The hero gets an empty record of its own, and the manager must know it both as the hero
        // and as the party.
        hero.m_HeroData = MakeShared<HeroModel>();
        InGameManager::getInstance().m_Hero = hero;
        InGameManager::getInstance().m_ListHeroParty = {hero};
        return hero;
    }

    static GameDataManager& Run() { return GameDataManager::getInstance(); }
    static Shared<PerkModel> Perk(PerkType type) {
        // The refresh comes first so that the list is filled even if the test has not loaded
        // anything. It also rebuilds the list for level-ups, so a lookup between two steps can
        // undo what the first step changed there.
        Run().RefreshListPerks();
        return PerkRules::FindType(Run().m_ListAllPerks, type);
    }
    // Takes the perk as often as a player would to reach the level.
    static void Own(PerkType type, int level = 1) {
        // The levels come on top of those already held: Own with 3 and then with 2 gives 5. The
        // model is looked up again before each pick.
        for (int times = 0; times < level; ++times) Run().AddPerk(Perk(type));
    }
    static std::string Codes(const PerkList& perks) { return Listed(perks, &PerkModel::m_NameCode); }
    static std::string Owned() {
        std::string text;
        // Gives each owned perk with its level in the order of the run's list, such as "Axe:5
        // TheHeart:1", or an empty text when nothing is owned.
        for (const auto& perk : Run().m_ListPerks)
            text += fmt::format("{}{}:{}", text.empty() ? "" : " ", perk->m_NameCode, perk->currentStacking);
        return text;
    }
};
