#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/save/mini_event_window.h"
#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"
#include "engine/time/date_time.h"

enum class ChestSelectItemType;
enum class GameFeature;
enum class GameMode;
enum class ItemRarity;
enum class MyUserSegment;
struct AdUpgradeData;
struct Challenge7Days;
struct DailyChallengeData;
struct DailyGiftData;
struct DailyQuest;
struct DataAdRewards;
struct EndlessData;
struct GamePlayCountModel;
struct GrowthFundItem;
struct LimitedOfferUserData;
struct MiniEventData;
struct MonopolyData;
struct MonthlyCardUserData;
struct OfferAdHeroData;
struct OfferGoldData;
struct PatrolData;
struct PlayerChallengeMission;
struct PlayerDailyQuestModel;
struct PlayerGameAchievementModel;
struct PlayerWeeklyQuestModel;
struct SeasonEventData;
struct ShopDailyItem;
struct WeeklyQuest;
struct WhackAMoleData;

// The player's progress record: counters, holdings, timers and the saved state of nearly every feature. It hangs off
// the save row and is stored as its JSON, so names and order are a stored format. Its operations change memory only;
// the caller saves the row. The nested records are only declared here: include the one that you use, or
// db_user_property_records.h to convert the whole.
struct DBUserProperty {
    DBUserProperty();

    // The account, and its use of ads and the store.
    std::string login_provider;
    int login_day_count = 0;
    int is_tester = 0;
    int ad_watched = 0;
    int ad_watched_for_show_remove_ad = 0;
    int total_remove_ads_show = 0;
    int count_buy_stamina_item = 0;
    int inter_watched = 0;
    int gold_spent = 0;
    int ruby_spent = 0;
    float usd_spent = 0;
    int purchase_count = 0;

    // Mail ids, joined with commas.
    std::string mail_rewards;
    std::string mail_delete;
    std::string mail_read;

    // Streaks and first purchases. The wins since a purchase are -1 until it is made.
    int claim_first_purchase_reward = 0;
    int count_seri_lose = 0;
    int count_seri_win = 0;
    int count_win_after_purchase = -1;
    int count_win_after_purchase_10_usd = -1;

    // Revenue and counts over the player's first 3 days, first 7 days and whole life.
    float rev_ad_video_D3 = 0;
    float rev_ad_video_D7 = 0;
    float rev_ad_video_all = 0;
    int count_ad_video_D3 = 0;
    int count_ad_video_D7 = 0;
    float rev_ad_inter_D3 = 0;
    float rev_ad_inter_D7 = 0;
    float rev_ad_inter_all = 0;
    int count_ad_inter_D3 = 0;
    int count_ad_inter_D7 = 0;
    float rev_ad_banner_D3 = 0;
    float rev_ad_banner_D7 = 0;
    float rev_ad_banner_all = 0;
    int count_ad_banner_D3 = 0;
    int count_ad_banner_D7 = 0;
    float rev_iap_D3 = 0;
    float rev_iap_D7 = 0;
    int count_iap_D3 = 0;
    int count_iap_D7 = 0;

    // Play statistics.
    std::string user_segment;
    int session_count = 0;
    int game_over_count = 0;
    int win_count = 0;
    int play_story_mode_count = 0;
    int play_event_mode_count = 0;
    int play_challenge_mode_count = 0;
    int play_gold_rush_mode_count = 0;
    int play_boss_raid_mode_count = 0;
    int play_endless_count = 0;
    int play_daily_challenge_count = 0;
    int current_world = 0;
    int current_run_revived = 0;
    int current_run_core_level = 0;
    int current_resume = 0;
    int item_collected = 0;

    // Small holdings, and the counters of single features.
    int piggy_bank_point = 0;
    int piggy_bank_level = 0;
    int hero_material = 0;
    int hero_upgrade = 0;
    int rune = 0;
    int first_Patrol = 0;
    int first_Patrol_hero = 0;
    int daily_quest_chest_claim = 0;
    int add_patrol_hero_slot = 0;
    int chest_silver_open_count = 0;
    int chest_gold_open_count = 0;
    std::string loginDate;
    std::string save_game_progress;
    int count_bonus_gold_clear = 0;
    int count_bonus_token_clear = 0;
    int count_speed_up_ad = 0;
    int count_buy_speed_up = 0;
    int unlimited_speed_up = 0;
    int count_blessing_magnet_ad = 0;
    int count_blessing_magnet_ruby = 0;
    int unlimited_blessing_magnet = 0;

    // Free-form entries.
    std::optional<OrderedMap<std::string, int>> world_start;
    OrderedMap<std::string, std::string> user_property;
    OrderedMap<std::string, std::string> custom;

    // The inventory. Chests of choice are kept by rarity name.
    OrderedMap<std::string, int> material;
    OrderedMap<std::string, int> element;
    OrderedMap<std::string, int> shards;
    OrderedMap<std::string, int> chest_select_rarity;
    OrderedMap<std::string, int> chest_select_alchemy_rarity;
    OrderedMap<std::string, int> chest_S_select_rarity;

    // Timers and counters of the shop.
    OrderedMap<std::string, int> chest_world_cooldown;
    OrderedMap<std::string, DateTime> chest_time;
    OrderedMap<std::string, DateTime> offer_time;
    OrderedMap<std::string, DateTime> fuse_time;
    OrderedMap<std::string, DateTime> offer_popup_time;
    DateTime piggy_bank_full_time;
    OrderedMap<std::string, int> shop_buy;

    // The skin worn, by hero or weapon.
    OrderedMap<std::string, std::string> skins;

    OrderedMap<int, int> referral_claimed;
    int medal = 0;
    DateTime init_time;
    std::vector<std::string> endless_hero_deployed;
    int add_endless_hero_slot = 0;
    std::vector<std::string> list_hero_offer_ad;

    // Story results by world since the last opposite result, and plays by account level.
    OrderedMap<int, int> loseCount;
    OrderedMap<int, int> winCount;
    OrderedMap<int, int> play_story_count_by_level;

    OrderedMap<std::string, int> keys;
    OrderedMap<std::string, int> list_features_unlock;

    // The battle pass.
    int bp_token = 0;
    int bp_season = 0;
    std::string bp_purchase;
    std::string bp_purchase2;
    int bp_ad_skip = 3;
    std::string bp_daily_frame;
    std::vector<std::string> bp_daily_tasks;
    OrderedMap<std::string, float> bp_boost;

    // The state of each feature.
    OrderedMap<std::string, int> list_new_perk_tut;
    Shared<DailyGiftData> daily_gift;
    Shared<SeasonEventData> season_event_data;
    Shared<PatrolData> patrol_data;
    Shared<DailyChallengeData> daily_challenge_data;
    Shared<Challenge7Days> challenge_7days;
    Shared<MonthlyCardUserData> monthly_card_data;
    Shared<LimitedOfferUserData> limited_offer_data;
    Shared<EndlessData> endless_data;
    Shared<OfferGoldData> offer_gold_data;
    Shared<OfferAdHeroData> offer_ad_hero_data;
    std::vector<std::string> offer_ad_hero_used;
    OrderedMap<std::string, Shared<AdUpgradeData>> ad_upgrade_data;
    OrderedMap<std::string, int> ad_unlock_hero;
    OrderedMap<std::string, Shared<GamePlayCountModel>> game_play_count;
    Shared<GamePlayCountModel> game_play_count_endless;
    OrderedMap<std::string, Shared<PlayerChallengeMission>> challenge_missions;

    // Quests: the state of each by its id, and the counts that they share.
    OrderedMap<std::string, Shared<PlayerDailyQuestModel>> daily_quests_st;
    Shared<DailyQuest> daily_quest_record;
    OrderedMap<std::string, Shared<PlayerWeeklyQuestModel>> weekly_quests_st;
    Shared<WeeklyQuest> weekly_quest_record;
    OrderedMap<std::string, Shared<PlayerGameAchievementModel>> game_achievement_st;
    Shared<DailyQuest> game_achievement_record;
    OrderedMap<int, bool> list_game_achievement_login;

    // Today's deals and the plays left today.
    OrderedMap<std::string, Shared<ShopDailyItem>> shop_daily_item;
    int gold_mine_play_time = 0;
    int gold_mine_play_ad_time = 3;
    int boss_raid_play_time = 0;
    int boss_raid_ad_play_time = 3;

    // The growth fund, login and ad rewards, and the daily challenge.
    OrderedMap<std::string, bool> growth_fund_purchase;
    OrderedMap<int, Shared<GrowthFundItem>> growth_fund_items;
    int daily_reward_total_day = 0;
    OrderedMap<int, bool> listRewardedDailyReward;
    OrderedMap<int, bool> listRewardedChest;
    Shared<DataAdRewards> ad_reward_data;
    int daily_challenge_play_time = 0;
    int daily_challenge_cleared = 0;

    // Mini events, by name.
    OrderedMap<std::string, Shared<MiniEventData>> mini_event_data;
    OrderedMap<std::string, MiniEventWindow> mini_event_time;
    Shared<MonopolyData> mini_event_monopoly_data;
    Shared<WhackAMoleData> mini_event_whackamole_data;

    int hire_hero_time = 0;
    int ad_equipment_s_watched = 0;
    int ad_equipment_s_claimed = 0;

    GV_FIELDS(NullIfEmpty(login_provider), login_day_count, is_tester, ad_watched, ad_watched_for_show_remove_ad,
              total_remove_ads_show, count_buy_stamina_item, inter_watched, gold_spent, ruby_spent, usd_spent,
              purchase_count, mail_rewards, mail_delete, mail_read, claim_first_purchase_reward, count_seri_lose,
              count_seri_win, count_win_after_purchase, count_win_after_purchase_10_usd, rev_ad_video_D3,
              rev_ad_video_D7, rev_ad_video_all, count_ad_video_D3, count_ad_video_D7, rev_ad_inter_D3, rev_ad_inter_D7,
              rev_ad_inter_all, count_ad_inter_D3, count_ad_inter_D7, rev_ad_banner_D3, rev_ad_banner_D7,
              rev_ad_banner_all, count_ad_banner_D3, count_ad_banner_D7, rev_iap_D3, rev_iap_D7, count_iap_D3,
              count_iap_D7, user_segment, session_count, game_over_count, win_count, play_story_mode_count,
              play_event_mode_count, play_challenge_mode_count, play_gold_rush_mode_count, play_boss_raid_mode_count,
              play_endless_count, play_daily_challenge_count, current_world, current_run_revived,
              current_run_core_level, current_resume, item_collected, piggy_bank_point, piggy_bank_level, hero_material,
              hero_upgrade, rune, first_Patrol, first_Patrol_hero, daily_quest_chest_claim, add_patrol_hero_slot,
              chest_silver_open_count, chest_gold_open_count, loginDate, save_game_progress, count_bonus_gold_clear,
              count_bonus_token_clear, count_speed_up_ad, count_buy_speed_up, unlimited_speed_up,
              count_blessing_magnet_ad, count_blessing_magnet_ruby, unlimited_blessing_magnet, world_start,
              NullIfEmpty(user_property), NullIfEmpty(custom), material, element, shards, chest_select_rarity,
              chest_select_alchemy_rarity, chest_S_select_rarity, chest_world_cooldown, chest_time, offer_time,
              fuse_time, offer_popup_time, piggy_bank_full_time, shop_buy, skins, referral_claimed, medal, init_time,
              endless_hero_deployed, add_endless_hero_slot, list_hero_offer_ad, loseCount, winCount,
              play_story_count_by_level, keys, list_features_unlock, bp_token, bp_season, NullIfEmpty(bp_purchase),
              NullIfEmpty(bp_purchase2), bp_ad_skip, NullIfEmpty(bp_daily_frame), NullIfEmpty(bp_daily_tasks), bp_boost,
              list_new_perk_tut, daily_gift, season_event_data, patrol_data, daily_challenge_data, challenge_7days,
              monthly_card_data, limited_offer_data, endless_data, offer_gold_data, offer_ad_hero_data,
              offer_ad_hero_used, ad_upgrade_data, ad_unlock_hero, game_play_count, game_play_count_endless,
              challenge_missions, daily_quests_st, daily_quest_record, weekly_quests_st, weekly_quest_record,
              game_achievement_st, game_achievement_record, list_game_achievement_login, shop_daily_item,
              gold_mine_play_time, gold_mine_play_ad_time, boss_raid_play_time, boss_raid_ad_play_time,
              growth_fund_purchase, growth_fund_items, daily_reward_total_day, listRewardedDailyReward,
              listRewardedChest, ad_reward_data, daily_challenge_play_time, daily_challenge_cleared, mini_event_data,
              mini_event_time, mini_event_monopoly_data, mini_event_whackamole_data, hire_hero_time,
              ad_equipment_s_watched, ad_equipment_s_claimed);

    // Each of these creates the record when the save lacks it.
    Shared<EndlessData> GetEndlessData();
    Shared<DataAdRewards> GetAdRewards();
    Shared<DailyChallengeData> GetDailyChallengeData();
    Shared<GamePlayCountModel> GetGamePlayCountEndless();
    Shared<GamePlayCountModel> GetGamePlayCount(GameMode gameMode, int chapterID);

    int GetKey_Gold() const { return keys.GetOr("gold"); }
    int GetKey_Silver() const { return keys.GetOr("silver"); }
    void SetKey_Gold(int count) { keys["gold"] = count; }
    void SetKey_Silver(int count) { keys["silver"] = count; }

    MyUserSegment GetUserSegement() const;
    void SetUserSegment(MyUserSegment segment);

    bool IsUnlockedFeature(GameFeature feature) const;
    void SetUnlockedFeature(GameFeature feature);

    // Stores the mission, or merges it into the stored one.
    void UpdateChallengeMissions(const Shared<PlayerChallengeMission>& mission);
    Shared<PlayerChallengeMission> GetChallengeMission(int chapNumber, int missionNumber) const;

    // A quest without a stored state gets a fresh one, which is not stored until it is handed to its update.
    Shared<PlayerDailyQuestModel> GetPlayerDailyQuest(const std::string& questId) const;
    void UpdatePlayerDailyQuest(const Shared<PlayerDailyQuestModel>& state);
    int GetDailyQuestPoint(const std::string& variable) const;
    void UpdateDailyQuestPoint(const std::string& variable, int point);
    void ClearDailyQuest();

    Shared<PlayerWeeklyQuestModel> GetPlayerWeeklyQuest(const std::string& questId) const;
    void UpdatePlayerWeeklyQuest(const Shared<PlayerWeeklyQuestModel>& state);
    int GetWeeklyQuestPoint(const std::string& variable) const;
    void UpdateWeeklyQuestPoint(const std::string& variable, int point);
    void ClearWeeklyQuest();

    Shared<PlayerGameAchievementModel> GetPlayerGameAchievement(const std::string& questId) const;
    void UpdateGameAchievementModel(const Shared<PlayerGameAchievementModel>& state);
    int GetGameAchievementPoint(const std::string& variable) const;
    void UpdateGameAchievementPoint(const std::string& variable, int point);
    void SetLogin(int dayIndex, bool isLogin) { list_game_achievement_login[dayIndex] = isLogin; }

    // Has the shop roll a deal that is not stored; none when the shop has no such item.
    Shared<ShopDailyItem> GetShopDailyItem(const std::string& nameCode) const;
    void SaveShopDailyItem(const std::string& nameCode, Shared<ShopDailyItem> item);
    void ClearShopDaily() { shop_daily_item.clear(); }

    void SetDailyReward(int index, bool isClaimed) { listRewardedDailyReward[index] = isClaimed; }
    void SetDailyRewardChest(int index, bool isClaimed) { listRewardedChest[index] = isClaimed; }
    bool IsClaimedReferralReward(int goal) const { return referral_claimed.GetOr(goal) > 0; }
    void SetClaimedReferralReward(int goal, bool isClaimed) { referral_claimed[goal] = isClaimed ? 1 : 0; }

    // The resets that each feature runs when its day turns.
    void ResetGoldMine();
    void ResetBossRaid();
    void ResetAdRewardData();
    void ResetAdReward();
    void ResetBigAdReward();
    void ResetDailyChallenge();
    void ResetDailyReward() { listRewardedDailyReward.clear(); }
    void ResetHireHero() { hire_hero_time = 0; }
    // Makes the player one who has never bought anything.
    void ResetPurchaseData();

    int GetLoseCountByChap(int world) const { return loseCount.GetOr(world); }
    int GetWinCountByChap(int world) const { return winCount.GetOr(world); }
    int SetLoseCountByChap(int world, int value) { return loseCount[world] = value; }
    int SetWinCountByChap(int world, int value) { return winCount[world] = value; }
    // A result ends the streaks of the opposite one.
    void AddLoseCount(int world);
    void AddWinCount(int world);

    int GetPlayCountByLevel(int level) const { return play_story_count_by_level.GetOr(level); }
    int SetPlayCountByLevel(int level, int value) { return play_story_count_by_level[level] = value; }
    void AddPlayCountByLevel(int level) { ++play_story_count_by_level[level]; }
    // Whether the story was played that many times at one account level of `level` or more.
    bool ComparePlayCountByLevel(int level, int times) const;

    int GetChestSelectByRarity(ChestSelectItemType type, ItemRarity rarity) const;
    void SetChestSelectByRarity(ChestSelectItemType type, ItemRarity rarity, int value);
    int GetChestSSelectByRarity(ItemRarity rarity) const;
    void SetChestSSelectByRarity(ItemRarity rarity, int value);
    int CountTotalChestSelect() const;
    int CountTotalChestSSelect() const;
    int CountTotalConsumableItems() const { return CountTotalChestSelect() + CountTotalChestSSelect(); }
};
