// The level-up tab of the loadout's hero panel: a level bought there is a promotion that the pass's missions count.

#include "loadout/heroes/hero_upgrade_info.h"
#include "data/battle_pass/battle_pass_rows.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "support/data_test.h"

namespace {

// Holds just what one promotion needs to be counted: upgrade prices, a hero, a running season and
// a mission of that season.
class HeroUpgradeInfoTest : public DataTest {
protected:
    HeroUpgradeInfoTest() {
        // The clock has to stand between the start and end dates of the season row added below.
        GetClock().Set(DateTime(2025, 3, 2));
        AddRows<DBHeroUpgrade>(R"([{"id": 1, "level": 1, "price": 100, "material": 1},
            {"id": 2, "level": 2, "price": 200, "material": 2}])");
        AddRows<DBHeroConfig>(R"({"hero_name_code": "Knight", "rarity": 1})");
        AddRows<DBBattlePassSeason>(
            R"({"season": 3, "show": 1, "name_code": "thaw", "start_date": "2025-03-01", "end_date": "2025-04-01"})");
        // The target is 2 and the test buys one level, so the value it reads is progress on an
        // unfinished mission.
        AddRows<DBAchievement>(
            R"({"achieveId": "bp_promote", "type": "PassSeason", "variable": "CharacterPromote", "rtype": 0,
                "comparison": ">=", "value": 2})");
        AddRows<DBBattlePassTask>(R"({"season": 3, "action": "bp_promote", "type": "season", "dul": 0})");
        // The season number 3 has to agree in the season row, the task row and the player's
        // progress.
        DBHelper::Progress().bp_season = 3;
        m_Game->level = 10;
        // Gold and material cover either upgrade row, 100 with 1 or 200 with 2, so the cost cannot
        // stop the level-up.
        m_Game->gold = 1000;
        DBHelper::Progress().hero_material = 10;
        DBHelper::SavePlayerHero(ShareCopy(DBPlayerHero{
            .uid = "knight", .level = 1, .evolve = 1, .playerUid = kPlayerId, .hero_name_code = "Knight"}));
    }

    // Member initializers run before the constructor's body, so the player exists when the body
    // writes its level, gold and progress.
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(HeroUpgradeInfoTest, ALevelBoughtOnTheTabCountsAsAPromotion) {
    HeroUpgradeInfo& tab = Node::Create("HeroUpgradeInfo").Add<HeroUpgradeInfo>();
    tab.m_Hero = DBHelper::GetHeroFromPlayerHeroId("knight");
    tab.ClickLevelUp();
    // Reads the stored row again, not the tab's own model, so the level must have been saved.
    ASSERT_EQ(DBHelper::GetDBPlayerHeroById("knight")->level, 2);
    EXPECT_EQ(AchievementUtils::GetAchivementValue("bp_promote"), 1);
}

}  // namespace
