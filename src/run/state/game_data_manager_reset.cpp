/*
 * Puts the run back to its starting state and reads the configured values afresh. Progress and
 * round scales are replaced first, then the level bounds, reward, pickup values and world are
 * filled in on top. InitRoom calls this before it works out the enemy scale, loads the perks or
 * resumes a saved run, since each of those builds on the state left here.
 */
#include "analytics/tracking/game_tracking.h"
#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "foundation/text/world_scale.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"
#include "run/state/game_difficulty_manager.h"

void GameDataManager::ResetData() {
    // A flag left up by an earlier run would keep DequeueOrder from opening any popup in this one.
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    m_PopupPerkOrder.clear();
    GameDifficultyManager::getInstance().ResetEnemyScaleState();
    m_SeasonEventDataConfig = SeasonEventUtils::GetSeasonEventConfigModel();
    m_SeasonEventAvailable = SeasonEventManager::CheckSeasonEventAvailableWithoutInternet();

    // Only these two base parts are overwritten with defaults; the launch choices and caches
    // outside them are kept.
    static_cast<RoundScales&>(*this) = RoundScales();
    static_cast<RunProgress&>(*this) = RunProgress();
    m_MaxIngameLevel = DBHelper::GetConfigInt("level_ingame_max", 60);
    m_MinIngameLevel = DBHelper::GetConfigInt("level_ingame_min", 2);
    // Needs both bounds above, because the next level is clamped between them before its
    // requirement is looked up.
    m_EXPToLevelUp = NextLevelRequirement();
    // A new object, so anyone still holding the earlier run's reward does not see it change.
    m_GameReward = MakeShared<OfferData>();
    if (DBHelper::Progress().unlimited_blessing_magnet > 0) m_Blessings[BlessingType::Magnet] = kUnlimitedMagnetLevel;
    // Entries are matched by enemy kind and minute alone, so those of the last run would otherwise
    // be served again at the same minute.
    m_EnemyStatCache.clear();
    LoadPickupConfig();

    if (ModeRows::Of(m_GameMode).storyWorlds) {
        // Until the tutorial is finished the saved run is cleared here, before InitRoom tries to
        // load one.
        if (!UserData::GetIsFinishTut()) ClearMissionData();
        // Story modes take the world from the save, replacing the one that SetCurMission set;
        // other modes keep theirs.
        m_CurWorld = UserData::GetCurWorldID();
        m_WorldScale = MyUtils::GetWorldScale(m_CurWorld);
    }
    GameTracking::TrackCoreLevel(DBHelper::GetGameData(), m_Level);
    // With a count of 0 or 1 the item tutorials follow their saved flags; from 2 on all three
    // count as completed.
    m_IsFirstTimePlay = DBHelper::Progress().play_story_mode_count < 2;
    m_TutBombCompleted = !m_IsFirstTimePlay || UserData::GetIsFinishTutItem(TutorialItem::Bomb);
    m_TutMagnetCompleted = !m_IsFirstTimePlay || UserData::GetIsFinishTutItem(TutorialItem::Magnet);
    m_TutPotionCompleted = !m_IsFirstTimePlay || UserData::GetIsFinishTutItem(TutorialItem::HealingPotion);
}

// Values of the pickups, and the weights of what a loot box holds. The rare items come first, as the roll walks them.
void GameDataManager::LoadPickupConfig() {
    // The lookup returns a pair, of which only the value is used; the fallback is the default for
    // that key.
    const auto value = [](std::string_view key, float fallback) {
        return DBHelper::GetGameConfigFloat(key, fallback).second;
    };
    m_GreenExpValue = value("base_green_exp_drop", 1);
    m_BigGreenExpValue = value("base_biggreen_exp_drop", 2);
    m_BlueExpValue = value("base_blue_exp_drop", 5);
    m_YellowExpValue = value("base_yellow_exp_drop", 10);
    m_GoldValue = value("base_gold_drop", 1);
    m_PileOfGoldValue = value("base_goldpile_drop", 5);
    m_BagOfGoldValue = value("base_goldbag_drop", 10);
    m_GoldRate = value("drop_item_ingame_gold", 20);
    m_Gold2Rate = value("drop_item_ingame_gold2", 20);
    m_Gold3Rate = value("drop_item_ingame_gold3", 20);
    m_MeatRate = value("drop_item_ingame_hp", 1);
    m_MagnetRate = value("drop_item_ingame_magnet", 1);
    m_BombRate = value("drop_item_ingame_boom", 1);

    // Without the clearing, each new run would add the same items again and their weights would
    // pile up.
    m_ListBoxItemChance.clear();
    ConfigDropBoxRate(m_GoldRate, BoxItem::Gold);
    ConfigDropBoxRate(m_MeatRate, BoxItem::Meat);
    ConfigDropBoxRate(m_MagnetRate, BoxItem::Magnet);
    ConfigDropBoxRate(m_BombRate, BoxItem::Bomb);
    ConfigDropBoxRate(m_Gold2Rate, BoxItem::Gold2);
    ConfigDropBoxRate(m_Gold3Rate, BoxItem::Gold3);
    // Emptied only; SetupTrapChance supplies the rows.
    m_ListTrapTypeChance.clear();
    SortByRate(m_ListBoxItemChance);
    m_DefaultBoxItem = BoxItem::Magnet;
}

void GameDataManager::ConfigDropBoxRate(float rate, BoxItem item) {
    RewardsAtRate(m_ListBoxItemChance, rate).push_back(item);
    // This list is not cleared between runs, so the search keeps an item from being entered twice.
    if (std::ranges::find(m_ListPossibleItems, item) == m_ListPossibleItems.end()) m_ListPossibleItems.push_back(item);
}
