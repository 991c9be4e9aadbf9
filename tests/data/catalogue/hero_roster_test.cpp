/*
 * Checks what a player holds and may claim: heroes, shard prices, promotions, skills, skins and
 * the free upgrade offer. Rows and settings go in through the fixture's helpers, and the answers
 * come back through DBHelper, so each expectation covers both the stored row and the model built
 * from it. Several tests restart between writing and reading, to show that a value was stored and
 * not merely held in memory; those that change game data or skins use SaveAndRestart for this.
 */
#include "data/catalogue/heroes/hero_roster.h"
#include "catalogue_fixture.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_skills.h"
#include "data/catalogue/skins/skins.h"
#include "data/catalogue/talents/talents.h"
#include "data/config/game_player_prefs.h"
#include "foundation/constants.h"

namespace {

class HeroRosterTest : public CatalogueTest {
protected:
    HeroRosterTest() {
        // Base damages carry fractions so that rounding shows in the power totals, and Ninja's 99
        // would stand out if a hero nobody owns were counted.
        AddRows<DBHeroConfig>(R"([{"heroId": 1, "hero_name_code": "Knight", "base_dmg": 10.5},
                                  {"heroId": 2, "hero_name_code": "Witch", "base_dmg": 20.75},
                                  {"heroId": 3, "hero_name_code": "Ninja", "base_dmg": 99}])");
    }
};

TEST_F(HeroRosterTest, APlayerWithoutHeroesKeepsOneStarterKnight) {
    // Asking for the current hero is what creates the starter, so this call must come before the
    // row and the preference are compared.
    const std::string uid = DBHelper::GetCurrentHero()->m_PlayerHeroUId;
    EXPECT_EQ(GamePlayerPrefs::GetCurHeroID(), uid);

    Restart();
    EXPECT_EQ(DBHelper::GetCurrentHero()->m_PlayerHeroUId, uid);
    EXPECT_EQ(Sql("select hero_name_code, level, evolve from DBPlayerHero"), Sql("select 'Knight', 1, 1"));

    // Without a catalogue the current hero cannot be built, yet the player's own row must stay:
    // the list still holds one entry.
    DBHelper::SaveHeroConfigs({});
    EXPECT_FALSE(DBHelper::GetCurrentHero());
    EXPECT_EQ(DBHelper::GetListPlayerHeros().size(), 1u);
}

TEST_F(HeroRosterTest, WritingOneHeroFirstDoesNotLockTheOthers) {
    OwnHero("Ninja");
    OwnHero("Stranger");
    OwnHero("Witch");
    Restart();
    // Writing Witch again changes her level but not her place. Owned heroes come first, Stranger
    // is left out for want of a catalogue row, and unowned Knight closes the list at level 0.
    OwnHero("Witch", 7);

    const auto heroes = DBHelper::GetAllPlayersHeroModels();
    EXPECT_EQ(Listed(heroes, &HeroModel::m_NameCode), "Ninja Witch Knight");
    EXPECT_EQ(Listed(heroes, &HeroModel::m_Level), "1 7 0");
    EXPECT_EQ(DBHelper::GetAllPlayersHeroModels(), heroes);
    EXPECT_EQ(Listed(DBHelper::GetListHero(), &HeroModel::m_IsUnlock), "true true false");

    const auto knight = OwnHero("Knight", 3);
    // An empty replacement is ignored and the levels stay 1 7 3. A list holding just the knight
    // does replace the rest, so he moves to the front and the other two fall back to 0.
    DBHelper::ReplacePlayerHeros({});
    EXPECT_EQ(Listed(DBHelper::GetAllPlayersHeroModels(), &HeroModel::m_Level), "1 7 3");
    DBHelper::ReplacePlayerHeros({knight});
    EXPECT_EQ(Listed(DBHelper::GetAllPlayersHeroModels(), &HeroModel::m_Level), "3 0 0");
}

TEST_F(HeroRosterTest, ShardPricesFollowTheConfiguredLists) {
    std::string unlock;
    // The range runs one past both ends of the list: rarities -1 and 11 both give the fallback 80,
    // while 0 gives 20 and 10 gives 100.
    for (int rarity = -1; rarity <= 11; ++rarity) unlock += fmt::format("{} ", DBHelper::GetHeroShardUnlock(rarity));
    EXPECT_EQ(unlock, "80 20 40 60 60 60 60 80 80 80 80 100 80 ");
    EXPECT_EQ(DBHelper::GetEvolveHeroShardRequire(4), 40);

    SetConfig("unlock_hero_shard_require", "1|2");
    // Stages count from 1, so stage 1 reads "5.0" as 5 and stage 2 reads "many" as 0. Stages
    // outside the list cost 100. The two-entry unlock list above is not used even for rarity 0,
    // which stays at 80.
    SetConfig("evolve_hero_shard_require", "5.0|many");
    EXPECT_EQ(DBHelper::GetHeroShardUnlock(0), 80);
    for (const auto& [stage, shards] : {std::pair{0, 100}, {1, 5}, {2, 0}, {3, 100}, {5, 100}})
        EXPECT_EQ(DBHelper::GetEvolveHeroShardRequire(stage), shards) << stage;
}

TEST_F(HeroRosterTest, PowerAndPromotionsCountOwnedHeroesOnly) {
    AddRows<DBHeroPromo>(R"([{"name_code": "Knight", "level": 4, "stat": {"type": "atk", "value": 1}},
                             {"name_code": "Knight", "level": 5, "stat": {"type": "atk", "value": 2}},
                             {"name_code": "Witch", "level": 1, "stat": {"type": "atk", "value": 4}},
                             {"name_code": "Witch", "level": 1, "all_hero": 1, "stat": {"type": "atk", "value": 8}},
                             {"name_code": "Ninja", "level": 0, "all_hero": 1, "stat": {"type": "atk", "value": 16}}])");
    OwnHero("Knight", 5);
    OwnHero("Witch", 2);

    float promoted = 0;
    // Values are powers of two, so 9 can only be 1 + 8: Knight's level 4 row and Witch's row for
    // all heroes. Knight's level 5 row is not yet earned at level 5, and Ninja is not owned.
    for (const EquipmentStat& stat : DBHelper::GetHeroPromoStat(*Computed("Knight"))) promoted += stat.value;
    EXPECT_EQ(promoted, 9);

    DBHelper::UpdateHeroStats();
    SaveAndRestart();
    // The sum 10.5 + 20.75 = 31.25 loses its fraction after adding; cutting each hero first would
    // give 30. The best hero's 20.75 is stored as 20.
    EXPECT_EQ(DBHelper::GetGameData()->total_power, 31);
    EXPECT_EQ(DBHelper::GetGameData()->best_hero, 20);
}

TEST_F(HeroRosterTest, ASkillFallsBackOnItsOwnCooldown) {
    AddRows<DBHeroSkill>(
        R"({"hero_ref_id": 2, "name_code": "Melt", "cool_down": 6, "charge": 2.9, "data": {"cd_pvp_min": 4}})");
    const auto skill = DBHelper::GetHeroSkillFromDB(*DBHelper::getListSkills(2).at(0));
    EXPECT_EQ(skill->m_NameCode, HeroSkill::NameCode::Melt);
    // The charge 2.9 is cut to 2, not rounded. With no maximum in the data, the PvP maximum takes
    // the skill's cool_down of 6.
    EXPECT_EQ(skill->m_Charge, 2);
    EXPECT_EQ(skill->m_CoolDownPvPMin, 4);
    EXPECT_EQ(skill->m_CoolDownPvPMax, 6);
}

TEST_F(HeroRosterTest, ASkillWritesItsWholeDataAndThenEachKeyToTheDebugLog) {
    AddRows<DBHeroSkill>(R"({"hero_ref_id": 2, "data": {"cd_pvp_min": 4, "range": 2.5}})");
    // Both switches are set before PrintData, whose lines are then filtered down to the ones about
    // this skill's two keys.
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    DBHelper::getListSkills(2).at(0)->PrintData();
    std::vector<std::string> lines = LogLines();
    std::erase_if(lines, [](const std::string& line) {
        return line.find("pvp") == std::string::npos && line.find("range") == std::string::npos;
    });
    EXPECT_THAT(lines,
                testing::ElementsAre(testing::HasSubstr(R"({"cd_pvp_min":4.0,"range":2.5})"),
                                     testing::HasSubstr("Data cd_pvp_min:4"), testing::HasSubstr("Data range:2.5")));
}

TEST_F(HeroRosterTest, OnlyPricedLockedAffordableSkinsCanBeBought) {
    // Each row but "exact" fails one condition: "dear" costs 101 against 100, "owned" is unlocked,
    // "unpriced" has no cost and "shardless" has no shard setting.
    AddRows<DBSkin>(R"([{"name_code": "exact", "rarity": 0, "item_code": "Knight"}, {"name_code": "dear", "rarity": 1},
                        {"name_code": "owned", "rarity": 0}, {"name_code": "unpriced", "rarity": 2},
                        {"name_code": "shardless", "rarity": 3}])");
    for (const auto& [key, value] : {std::pair{"skin_cost_0", "100"},
                                     {"skin_cost_1", "101"},
                                     {"skin_cost_3", "1"},
                                     {"skin_shard_0", "10"},
                                     {"skin_shard_1", "10"},
                                     {"skin_shard_2", "10"}})
        SetConfig(key, value);
    EXPECT_FALSE(DBHelper::ShouldShowSkinNoti());

    // Putting a skin on does not unlock it, so "exact" is both Knight's current skin and still for
    // sale. Its cost of 100 equals the amount held, which is enough.
    DBHelper::UpdateUserSkin(DBHelper::GetSkinByNameCode("exact"));
    DBHelper::SetSkinButton(100);
    DBHelper::SetSkinUnlocked("owned");
    SaveAndRestart();
    EXPECT_EQ(Listed(DBHelper::GetListSkinCanBuy(), &DBSkin::name_code), "exact");
    EXPECT_EQ(DBHelper::GetUserSkin("Knight"), "exact");
}

TEST_F(HeroRosterTest, TheFreeUpgradeComesAfterPaidOnesAndGoesAfterThreeRuns) {
    const auto offer = DBHelper::GetAdUpgradeData("Talent");
    offer->SetCumulativeNormalUpgrade(2);
    EXPECT_FALSE(offer->IsFreeAdUpgradeAvailable());
    offer->SetCumulativeNormalUpgrade(3);
    EXPECT_TRUE(DBHelper::GetAdUpgradeData("Talent")->IsFreeAdUpgradeAvailable());

    offer->SetShowAdUpgrade(true);
    // A repeated call while the offer is already showing does not count as a second showing.
    offer->SetShowAdUpgrade(true);
    EXPECT_EQ(offer->showCount, 1);
    GetClock().Advance(TimeSpan::FromDays(1));
    offer->CheckNewDay();
    EXPECT_EQ(offer->showCount, 0);

    // Two runs leave the offer up and the third takes it down, ending the free upgrade along with
    // it.
    offer->IncreasePlayCount(2);
    EXPECT_TRUE(offer->isShowingAdUpgrade);
    offer->IncreasePlayCount(1);
    EXPECT_FALSE(offer->isShowingAdUpgrade);
    EXPECT_FALSE(offer->IsFreeAdUpgradeAvailable());
}

}  // namespace
