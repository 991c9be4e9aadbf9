/*
 * Builds the list of configuration tables and hands the same list to every caller. An entry ties a
 * record type to a position and to the column that serves as its primary key. Code that handles
 * rows without knowing their type works from such a Table: AuthoredRows creates rows and finds
 * their key field through it, and CacheTable asks it for the key under which a row is filed. The
 * entries name their record types directly, so a new record needs its header included above as
 * well as an entry in the list.
 */
#include "data/account/db_player_level.h"
#include "data/account/db_referral_rewards_config.h"
#include "data/account/db_stamina_config.h"
#include "data/ad_rewards/db_ad_boost.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/ad_rewards/db_watch_ad_reward.h"
#include "data/battle_pass/battle_pass_rows.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "data/catalogue/enemies/db_enemy_weapon.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_equipment_stat.h"
#include "data/catalogue/equipment/db_equipment_upgrade.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_hero_promo.h"
#include "data/catalogue/heroes/db_hero_skill.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/db_treasure.h"
#include "data/catalogue/perks/db_level_in_game.h"
#include "data/catalogue/perks/db_perk.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/talents/db_upgrade.h"
#include "data/catalogue/weapons/db_weapon_config.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/db_map_design.h"
#include "data/catalogue/worlds/db_mission_config.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/catalogue/worlds/db_tower.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/challenge/challenge_7days_rows.h"
#include "data/challenge/challenge_mode.h"
#include "data/chests/db_chest_config.h"
#include "data/config/db_config_version.h"
#include "data/config/db_data.h"
#include "data/config/db_error_code.h"
#include "data/config/db_game_config.h"
#include "data/config/db_game_language.h"
#include "data/config/db_mediation.h"
#include "data/config/db_tutorial.h"
#include "data/daily_gift/db_daily_gift.h"
#include "data/endless/endless_reward.h"
#include "data/league/db_league.h"
#include "data/mini_event/db_mini_event.h"
#include "data/offers/growth_fund.h"
#include "data/offers/offer_trial.h"
#include "data/offers/purchase_reward.h"
#include "data/quests/achievements.h"
#include "data/quests/quest_rows.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/db_season_spin.h"
#include "data/shop/merchant.h"
#include "data/shop/shop_item.h"
#include "data/store/describe_table.h"

// The table packer links this list without the rest of the game, so these records keep getId in their headers.
const std::vector<Table>& ConfigTables() {
    // The positions rise but leave gaps, so a position is not an index: DBWeaponConfig has
    // position 3 and sits at index 1. Each position is used once. The key is matched against
    // column names, and it need not be what getId returns: DBShopItem has the primary key id,
    // while its getId gives name_code. DBPerk, DBPlayerLevel and DBPerkChance have an empty key.
    // For a table without a key field, AuthoredRows numbers no rows and compares cache keys alone,
    // so two of its rows may not share a cache key even though no primary key is checked.
    static const std::vector<Table> tables = {
        // Position, record, primary key.
        GV_TABLE(1, DBConfigVersion, "name"),
        GV_TABLE(3, DBWeaponConfig, "id"),
        GV_TABLE(4, DBHeroConfig, "id"),
        GV_TABLE(5, DBHeroSkill, "id"),
        GV_TABLE(6, DBMissionConfig, "id"),
        GV_TABLE(7, DBEnemy, "id"),
        GV_TABLE(9, DBGameConfig, "id"),
        GV_TABLE(10, DBChestConfig, "id"),
        GV_TABLE(11, DBEndlessReward, "id"),
        GV_TABLE(12, DBErrorCode, "id"),
        GV_TABLE(16, DBLevelInGame, "id"),
        GV_TABLE(17, DBChallengeMode, "id"),
        GV_TABLE(18, DBTutorial, "id"),
        GV_TABLE(19, DBTutorialAction, "id"),
        GV_TABLE(20, DBGameLanguage, "id"),
        GV_TABLE(21, DBWatchAdReward, "id"),
        GV_TABLE(22, DBStaminaConfig, "id"),
        GV_TABLE(27, DBWorldConfig, "id"),
        GV_TABLE(28, DBRoom, "id"),
        GV_TABLE(29, DBGachaBox, "id"),
        GV_TABLE(30, DBAchievement, "id"),
        GV_TABLE(31, DBAlchemyStone, "id"),
        GV_TABLE(32, DBAdBoost, "id"),
        GV_TABLE(33, DBEnemyWeapon, "id"),
        GV_TABLE(34, DBPerk, ""),
        GV_TABLE(35, DBEquipment, "id"),
        GV_TABLE(36, DBEquipmentStat, "id"),
        GV_TABLE(37, DBEquipmentUpgrade, "id"),
        GV_TABLE(41, DBUpgrade, "id"),
        GV_TABLE(42, DBUpgradePrice, "id"),
        GV_TABLE(44, DBHeroPromo, "id"),
        GV_TABLE(45, DBHeroUpgrade, "id"),
        GV_TABLE(46, DBShopItem, "id"),
        GV_TABLE(47, DBShopCategory, "id"),
        GV_TABLE(48, DBMerchantShop, "id"),
        GV_TABLE(49, DBMerchantPrice, "id"),
        GV_TABLE(50, DBMediation, "id"),
        GV_TABLE(51, DBPlayerLevel, ""),
        GV_TABLE(52, DBPerkChance, ""),
        GV_TABLE(53, DBBattlePassSeason, "id"),
        GV_TABLE(54, DBBattlePassTask, "id"),
        GV_TABLE(55, DBBattlePassReward, "id"),
        GV_TABLE(56, DBEvent, "id"),
        GV_TABLE(57, DBTower, "id"),
        GV_TABLE(58, DBLeaderBoardUser, "id"),
        GV_TABLE(59, DBLeagueCycle, "id"),
        GV_TABLE(60, DBTreasure, "id"),
        GV_TABLE(61, DBSkin, "id"),
        GV_TABLE(62, DbPurchaseReward, "id"),
        GV_TABLE(63, DBDailyGift, "id"),
        GV_TABLE(64, DBSeasonEventConfig, "id"),
        GV_TABLE(65, DBSeasonEventQuest, "id"),
        GV_TABLE(66, DBSeasonEventDailyQuest, "id"),
        GV_TABLE(67, DBSeasonEventItem, "id"),
        GV_TABLE(68, DBSeasonEventReward, "id"),
        GV_TABLE(69, DBSeasonEventCheckin, "id"),
        GV_TABLE(70, DBSeasonEventShopItem, "id"),
        GV_TABLE(71, DBSeasonSpinItem, "id"),
        GV_TABLE(72, DBSeasonSpinPrice, "id"),
        GV_TABLE(73, DBChallengePeriod, "id"),
        GV_TABLE(74, DBChallengePeriodReward, "id"),
        GV_TABLE(75, DBDailyQuest, "id"),
        GV_TABLE(76, DBWeeklyQuest, "id"),
        GV_TABLE(77, DBGameAchievement, "id"),
        GV_TABLE(78, DBGrowthFund, "id"),
        GV_TABLE(79, DBAdRewards, "id"),
        GV_TABLE(80, DBAdRewardsBig, "id"),
        GV_TABLE(81, DBOfferTrial, "id"),
        GV_TABLE(82, DBReferralRewardsConfig, "id"),
        GV_TABLE(83, DBMiniEventConfig, "id"),
        GV_TABLE(84, DBMiniEventDailyQuest, "id"),
        GV_TABLE(85, DBMiniEventReward, "id"),
        GV_TABLE(86, DBMiniEventMonopolySpin, "id"),
        GV_TABLE(87, DBMiniEventWhackAMoleHole, "id"),
        GV_TABLE(88, DBEnemyLook, "id"),
        GV_TABLE(89, DBMapDesign, "id"),
    };
    // The list is built on the first call and then lives until the program ends, and being const
    // it never moves its entries. Callers may therefore hold on to an entry's address, as
    // AuthoredRows does with its reference and CacheTable with its pointer. Taking a copy of the
    // list gives entries with addresses of their own, which are gone when the copy is. C++ runs
    // the initialiser of a local static once and makes other threads wait for it, so a caller on
    // another thread gets the complete list too.
    return tables;
}
