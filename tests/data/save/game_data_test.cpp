/*
 * Follows the player's main save row between memory and the SQLite table. Changes are made on the
 * shared object, and SaveGameData only schedules the write, so the tests use SQL to see what has
 * really been stored and a restart to see what is read back. They also cover the repair of bad
 * values and the switch between player ids.
 */
#include "data/save/game_data.h"

#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "data/save/user_properties.h"
#include "data/store/db_service.h"
#include "data/update_tasks/db_update_task.h"
#include "engine/time/time.h"
#include "support/data_test.h"

namespace {

using GameData = DataTest;

TEST_F(GameData, ABurstOfChangesIsOneWriteASecondLaterEvenInAPause) {
    SetConfig("init_gold", "20");
    const Shared<DBGameData> save = CreatePlayer();
    Time::SetScale(0);
    const int writes = std::stoi(Sql("select total_changes()"));
    // Nine steps of 0.1 seconds end before the one-second delay does, so the table must still hold
    // the old amount.
    for (int i = 0; i < 9; ++i) {
        save->gold += 1'000'000'000;
        DBHelper::SaveGameData(save);
        RunSeconds(0.1f);
    }
    EXPECT_EQ(Sql("select gold from DBGameData"), "20");
    RunSeconds(3);
    // The total, 20 plus nine thousand million, needs more than 32 bits, and the change counter
    // may rise by one only.
    EXPECT_EQ(Sql("select gold, total_changes() from DBGameData"), fmt::format("9000000020|{}", writes + 1));
    EXPECT_TRUE(DBService::getInstance().GetPendingUpdateTask(0).empty());
}

TEST_F(GameData, GoingToTheBackgroundWritesAPendingSave) {
    const Shared<DBGameData> save = CreatePlayer();
    save->gold = 4321;
    DBHelper::SaveGameData(save);
    // No time has run since the save, so only the pause can have caused the write.
    GetWorld().SetPaused(true);
    EXPECT_EQ(Sql("select gold from DBGameData"), "4321");
}

TEST_F(GameData, AStoredRowIsRepairedWhenRead) {
    CreatePlayer();
    // Ruby is left out of the update and must come through the repair unchanged.
    Sql("update DBGameData set gold = -5, level = 0, db_stamina = null, db_data = null, createdAt = null");
    Restart();
    const Shared<DBGameData> save = DBHelper::GetGameData();
    EXPECT_EQ(save->gold, 0);
    EXPECT_EQ(save->ruby, 150);
    EXPECT_EQ(save->level, 1);
    EXPECT_EQ(save->stamina->type, DBStamina::kCounted);
    EXPECT_EQ(save->data->login_day_count, 1);

    *save->stamina = {.type = DBStamina::kUnlimited, .value = 2};
    // The repair also works on the object in memory, with no restart: the 2 comes back as 30.
    EXPECT_EQ(DBHelper::GetGameData()->stamina->value, 30);
}

TEST_F(GameData, TheRowFollowsThePlayerId) {
    EXPECT_FALSE(DBHelper::GetGameData());
    const Shared<DBGameData> save = CreatePlayer();
    EXPECT_EQ(DBHelper::GetGameData(), save);
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, "other");
    EXPECT_FALSE(DBHelper::GetGameData());
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, kPlayerId);
    // Switching back gives the same object, so pointers held by other code stay valid.
    EXPECT_EQ(DBHelper::GetGameData(), save);
}

TEST_F(GameData, AskingForAReloadLosesNoPendingChange) {
    CreatePlayer();
    DBHelper::SetUserProperty("best_world", "4");
    // The reload is requested while the property is still waiting to be written.
    GamePlayerPrefs::SetReloadPlayerData(1);
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetUserPropertyInt("best_world"), 4);
}

TEST_F(GameData, UserPropertiesTravelWithTheRow) {
    EXPECT_EQ(DBHelper::GetUserPropertyInt("any", 3), 3);
    CreatePlayer();
    DBHelper::SetUserProperty("empty", "");
    DBHelper::SetUserProperty("fraction", "1.5");
    DBHelper::SetUserProperty("cleared", "x");
    DBHelper::ClearUserProperty("cleared");
    DBHelper::SetUserCustom("empty", "");
    SaveAndRestart();
    // An empty property counts as missing, but an empty custom value is returned as it is.
    EXPECT_EQ(DBHelper::GetUserProperty("empty", "default"), "default");
    EXPECT_EQ(DBHelper::GetUserCustom("empty", "default"), "");
    EXPECT_EQ(DBHelper::GetUserProperty("fraction"), "1.5");
    // "1.5" is not a whole number, so the default is returned rather than 1.
    EXPECT_EQ(DBHelper::GetUserPropertyInt("fraction", 3), 3);
    EXPECT_EQ(DBHelper::GetUserProperty("cleared", "default"), "default");
}

}  // namespace
