/*
 * Pairs the name under which a table's version is kept with the name of the table itself. When the
 * shipped database is packed, the list is walked in order and each entry gives one version row,
 * numbered from 1: common gets id 1 and achievement id 2. Inserting or moving an entry therefore
 * shifts the ids of those after it. An entry whose table has no packed rows still gets a version.
 * The two names can differ by more than a prefix, as common and DBGameConfig do, so neither can be
 * worked out from the other.
 */
#pragma once

#include <string_view>

// A configuration table that the backend serves, and the name under which the two sides keep its version.
struct SyncedTable {
    // Copied into the version row as it stands, so it has to match the other side's spelling.
    std::string_view name;
    // Compared exactly, including case, with Table::name.
    std::string_view table;  // For FindTable.
};

// In the order in which the sync asks for them.
inline constexpr SyncedTable kSyncedTables[] = {
    {"common", "DBGameConfig"},
    {"achievement", "DBAchievement"},
    {"daily_reward", "DBDailyGift"},
    {"enemy", "DBEnemy"},
    {"enemy_weapon", "DBEnemyWeapon"},
    {"equipment", "DBEquipment"},
    {"equipment_stat", "DBEquipmentStat"},
    {"equipment_upgrade", "DBEquipmentUpgrade"},
    {"hero_upgrade", "DBHeroUpgrade"},
    {"player_level", "DBPlayerLevel"},
    {"weapon", "DBWeaponConfig"},
    {"hero", "DBHeroConfig"},
    {"perk", "DBPerk"},
    {"gacha_box", "DBGachaBox"},
    {"shop_item", "DBShopItem"},
    {"stamina", "DBStaminaConfig"},
    {"upgrade", "DBUpgrade"},
    {"upgrade_price", "DBUpgradePrice"},
    {"world", "DBWorldConfig"},
    {"level_ingame", "DBLevelInGame"},
    {"challenge_mode", "DBChallengeMode"},
    {"daily_quest", "DBDailyQuest"},
    {"weekly_quest", "DBWeeklyQuest"},
    {"game_achievement", "DBGameAchievement"},
    {"tutorial", "DBTutorial"},
    {"tutorial_action", "DBTutorialAction"},
    {"bp_seasons", "DBBattlePassSeason"},
    {"bp_rewards", "DBBattlePassReward"},
    {"growth_fund", "DBGrowthFund"},
    {"season_event_configs", "DBSeasonEventConfig"},
    {"season_event_quest", "DBSeasonEventQuest"},
    {"season_event_daily_quest", "DBSeasonEventDailyQuest"},
    {"season_event_item", "DBSeasonEventItem"},
    {"season_event_checkin", "DBSeasonEventCheckin"},
    {"season_event_shop_item", "DBSeasonEventShopItem"},
    {"ad_rewards", "DBAdRewards"},
    {"offer_trial", "DBOfferTrial"},
    {"challenge_period", "DBChallengePeriod"},
    {"challenge_period_reward", "DBChallengePeriodReward"},
    {"referral_rewards", "DBReferralRewardsConfig"},
    {"alchemy_stone", "DBAlchemyStone"},
    {"endless_reward", "DBEndlessReward"},
    {"mini_event_configs", "DBMiniEventConfig"},
    {"mini_event_daily_quest", "DBMiniEventDailyQuest"},
    {"mini_event_reward", "DBMiniEventReward"},
    {"mini_event_monopoly_spin", "DBMiniEventMonopolySpin"},
    {"mini_event_whackamole_hole", "DBMiniEventWhackAMoleHole"},
    {"ad_rewards_big", "DBAdRewardsBig"},
};
