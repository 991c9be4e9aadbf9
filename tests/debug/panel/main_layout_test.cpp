// The main layout's grants and resets, on a real save and its upload queue.

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/catalogue/talents/db_upgrade.h"
#include "data/catalogue/talents/talents.h"
#include "data/save/db_user_property.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "debug/panel/ui_test_game.h"
#include "support/data_test.h"

namespace {

// Calls the click handlers directly, without showing the panel, and checks the save, the database
// and the uploads they queue.
class MainLayoutTest : public DataTest {
protected:
    // Making the player may queue uploads of its own. Emptying the queue leaves just those of the
    // action under test.
    MainLayoutTest() : m_Save(CreatePlayer()) { Sql("delete from DBUpdateTask"); }

    static UITestGame& Panel() { return UITestGame::getInstance(); }
    // The queue as "name data" lines, oldest first.
    std::string Queue() { return Sql("select name_code || ' ' || ifnull(data, '') from DBUpdateTask order by id"); }

    Shared<DBGameData> m_Save;
};

TEST_F(MainLayoutTest, UnlockAllHeroesMakesTheMissingOnesAtTheirFirstLevelAndQueuesThem) {
    AddRows<DBHeroConfig>(R"([{"hero_name_code": "Knight"}, {"hero_name_code": "Mage"}, {"hero_name_code": "Rogue"}])");
    // Mage is owned at level 7 before the click, so two of the three heroes are missing.
    DBHelper::SavePlayerHero(MakeShared<DBPlayerHero>(
        DBPlayerHero{.uid = "owned", .level = 7, .playerUid = kPlayerId, .hero_name_code = "Mage"}));
    Panel().OnClickUnlockAllHeroes();

    std::vector<std::string> made;
    for (const Shared<DBPlayerHero>& hero : DBHelper::GetListPlayerHeros()) {
        if (hero->uid == "owned") {
            EXPECT_EQ(hero->level, 7) << "an owned hero is left as it is";
            continue;
        }
        EXPECT_EQ(std::tuple(hero->level, hero->evolve, hero->playerUid), std::tuple(1, 1, m_Save->playerUid));
        made.push_back(hero->hero_name_code);
    }
    EXPECT_THAT(made, testing::UnorderedElementsAre("Knight", "Rogue"));
    const std::string queue = Queue();
    // The game data is queued first, and the trailing space shows that its task carries no data.
    EXPECT_EQ(queue.substr(0, queue.find('\n')), "task_update_game_data ");
    // Lines are parted by newlines, so two of them mean three tasks: the game data and two more,
    // as many as the heroes made.
    EXPECT_EQ(std::ranges::count(queue, '\n'), 2) << queue;

    // Emptied again, so that anything found after the second click comes from that click.
    Sql("delete from DBUpdateTask");
    Panel().OnClickUnlockAllHeroes();
    EXPECT_EQ(Queue(), "") << "with every hero owned nothing is saved or queued";
}

TEST_F(MainLayoutTest, GetAllTalentsRaisesEachToItsTopLevelAndCountsTheLevelsLessOne) {
    Panel().OnClickGetAllTalent();
    EXPECT_EQ(DBHelper::GetUserProperty("upgrade_number", "none"), "none") << "no talents, no change";

    // The levels are out of order: atk 5 comes before atk 3 and 4, and hp 3 before hp 2. The top
    // level must be the highest, not the last one read.
    AddRows<DBUpgrade>(R"([{"upgrade_name": "atk", "level": 1}, {"upgrade_name": "atk", "level": 2},
        {"upgrade_name": "hp", "level": 1}, {"upgrade_name": "atk", "level": 5}, {"upgrade_name": "hp", "level": 3},
        {"upgrade_name": "atk", "level": 3}, {"upgrade_name": "atk", "level": 4}, {"upgrade_name": "hp", "level": 2}])");
    // The player already has hp at level 2 and no atk, so one talent is raised and the other is
    // made.
    Shared<DBPlayerUpgrade> hp = MakeShared<DBPlayerUpgrade>(
        DBPlayerUpgrade{.uid = "hp-1", .playerUid = kPlayerId, .upgrade_name = "hp", .level = 2});
    DBHelper::AddNewItem(hp);
    Panel().OnClickGetAllTalent();

    EXPECT_EQ(DBHelper::GetPlayerUpgrade("atk")->level, 5);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("hp")->level, 3);
    EXPECT_EQ(DBHelper::GetPlayerUpgrade("hp")->uid, "hp-1") << "the player's own record is raised";
    // Top levels 5 and 3 add up to 8, and less one that is 7.
    EXPECT_EQ(DBHelper::GetUserProperty("upgrade_number"), "7");
    // One newline parts two tasks, one for atk and one for hp.
    EXPECT_EQ(std::ranges::count(Queue(), '\n'), 1) << "one upload for each talent: " << Queue();
}

TEST_F(MainLayoutTest, OpenAllWorldsStoresTheLastWorldPlusOne) {
    Panel().OnClickUnlockAndClearAllLevel();
    EXPECT_EQ(DBHelper::GetUserProperty(UserData::BEST_WORLD), "41") << "40 worlds unless configured";
    SetConfig("max_world", "25");
    Panel().OnClickUnlockAndClearAllLevel();
    // 25 worlds plus one. The stored value drops from 41 to 26, so it is overwritten and not kept
    // at its highest.
    EXPECT_EQ(DBHelper::GetUserProperty(UserData::BEST_WORLD), "26");
}

TEST_F(MainLayoutTest, TheDailyChallengeResetsOnlyOnceItsFeatureIsOpen) {
    m_Save->data->daily_challenge_play_time = 3;
    m_Save->data->daily_challenge_cleared = 2;
    // The feature is not open for this new player, so both counters have to keep their values.
    Panel().OnClickResetDailyChallenge();
    EXPECT_EQ(std::tuple(m_Save->data->daily_challenge_play_time, m_Save->data->daily_challenge_cleared),
              std::tuple(3, 2));
}

TEST_F(MainLayoutTest, TheSmallResetsClearTheirCounters) {
    m_Save->data->hire_hero_time = 99;
    m_Save->data->ad_equipment_s_claimed = 2;
    m_Save->data->ad_equipment_s_watched = 4;
    m_Save->data->offer_ad_hero_used = {"Knight"};
    // Set to 6 to make the reset visible. This level goes back to 1, its first, while the counters
    // above go back to 0.
    m_Save->data->GetAdRewards()->current_level_big_reward = 6;
    Panel().OnClickResetHireHero();
    Panel().OnClickResetAdClaimSEquipment();
    Panel().OnClickResetAdHero();
    Panel().OnClickResetBigAdReward();
    EXPECT_EQ(m_Save->data->hire_hero_time, 0);
    EXPECT_EQ(std::tuple(m_Save->data->ad_equipment_s_claimed, m_Save->data->ad_equipment_s_watched), std::tuple(0, 0));
    EXPECT_TRUE(m_Save->data->offer_ad_hero_used.empty());
    EXPECT_EQ(m_Save->data->GetAdRewards()->current_level_big_reward, 1);
}

TEST_F(MainLayoutTest, WithoutASaveTheEditsDoNothing) {
    Sql("delete from DBGameData");
    // After the restart the save is looked up anew and is not found, although m_Save still holds
    // the old object.
    Restart();
    ASSERT_FALSE(DBHelper::GetGameData());
    Panel().OnClickResetHireHero();
    Panel().OnClickUnlockAllHeroes();
    Panel().OnClickGetAllMaterial();
    Panel().OnClickPlaySavedGameStrings();
    // The edits must not make a save of their own, nor queue an upload for one.
    EXPECT_FALSE(DBHelper::GetGameData());
    EXPECT_EQ(Queue(), "");
}

}  // namespace
