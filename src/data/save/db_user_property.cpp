/*
 * Implements the progress record's operations other than quests and challenge missions: lazy
 * access to nested records, feature unlocks, daily deals, resets, win and loss streaks, and chests
 * of choice. Enum values are turned into their names before they are stored or used as map keys,
 * so renaming an enumerator would orphan saved entries. The getters that return a nested record
 * hand out the shared object itself, and edits through it change this record. The daily deal roll
 * is the one piece of state outside the record.
 */
#include "data/save/db_user_property.h"

#include <algorithm>

#include "data/config/daily_mode_plays.h"
#include "data/enums/game_feature.h"
#include "data/enums/game_mode.h"
#include "data/enums/item_rarity.h"
#include "data/save/chest_select_item_type.h"
#include "data/save/daily_deal_roll.h"
#include "data/save/db_user_property_records.h"
#include "data/save/my_user_segment.h"
#include "data/shop/shop.h"

namespace {

// Set once, before main, by the shop.
constinit DailyDealRoll::Roll gDailyDealRoll = nullptr;

using Counts = OrderedMap<std::string, int>;

// A rarity with no entry counts as zero, and a negative stored count is raised to zero.
int CountOf(const Counts& chests, ItemRarity rarity) {
    return std::max(0, chests.GetOr(EnumName(rarity)));
}

int Sum(const Counts& chests) {
    int sum = 0;
    for (const auto& [rarity, count] : chests) sum += count;
    return sum;
}

Shared<GamePlayCountModel> NewPlayCount(GameMode gameMode, int chapterID) {
    const auto count = MakeShared<GamePlayCountModel>();
    count->m_GameMode = EnumName(gameMode);
    count->m_ChapterID = chapterID;
    return count;
}

}  // namespace

// Creates each nested record held directly by a Shared field except daily_gift, which stays null.
// Code that reads daily_gift must therefore check it, while the getters below check their records
// too, since a loaded save can leave one null.
DBUserProperty::DBUserProperty()
    : season_event_data(MakeShared<SeasonEventData>()),
      patrol_data(MakeShared<PatrolData>()),
      daily_challenge_data(MakeShared<DailyChallengeData>()),
      challenge_7days(MakeShared<Challenge7Days>()),
      monthly_card_data(MakeShared<MonthlyCardUserData>()),
      limited_offer_data(MakeShared<LimitedOfferUserData>()),
      endless_data(MakeShared<EndlessData>()),
      offer_gold_data(MakeShared<OfferGoldData>()),
      offer_ad_hero_data(MakeShared<OfferAdHeroData>()),
      game_play_count_endless(MakeShared<GamePlayCountModel>()),
      daily_quest_record(MakeShared<DailyQuest>()),
      weekly_quest_record(MakeShared<WeeklyQuest>()),
      game_achievement_record(MakeShared<DailyQuest>()),
      ad_reward_data(MakeShared<DataAdRewards>()),
      mini_event_monopoly_data(MakeShared<MonopolyData>()),
      mini_event_whackamole_data(MakeShared<WhackAMoleData>()) {}

Shared<EndlessData> DBUserProperty::GetEndlessData() {
    if (!endless_data) endless_data = MakeShared<EndlessData>();
    return endless_data;
}

Shared<DataAdRewards> DBUserProperty::GetAdRewards() {
    if (!ad_reward_data) ad_reward_data = MakeShared<DataAdRewards>();
    return ad_reward_data;
}

// A record created here goes through ResetData before anyone sees it; an existing one is returned
// untouched.
Shared<DailyChallengeData> DBUserProperty::GetDailyChallengeData() {
    if (!daily_challenge_data) {
        daily_challenge_data = MakeShared<DailyChallengeData>();
        daily_challenge_data->ResetData();
    }
    return daily_challenge_data;
}

Shared<GamePlayCountModel> DBUserProperty::GetGamePlayCountEndless() {
    if (!game_play_count_endless) game_play_count_endless = NewPlayCount(GameMode::Endless, 0);
    return game_play_count_endless;
}

// The key joins the mode's name and the chapter, so chapter 3 of a mode ends in "-3". `count` is a
// reference to the map's slot, and assigning to it is what stores the new counter. A mere lookup
// thus adds an entry to the save.
Shared<GamePlayCountModel> DBUserProperty::GetGamePlayCount(GameMode gameMode, int chapterID) {
    Shared<GamePlayCountModel>& count = game_play_count[fmt::format("{}-{}", EnumName(gameMode), chapterID)];
    if (!count) count = NewPlayCount(gameMode, chapterID);
    return count;
}

// Text that names no known segment reads as Unknow instead of failing.
MyUserSegment DBUserProperty::GetUserSegement() const {
    return ParseEnum<MyUserSegment>(user_segment).value_or(MyUserSegment::Unknow);
}

void DBUserProperty::SetUserSegment(MyUserSegment segment) {
    user_segment = EnumName(segment);
}

bool DBUserProperty::IsUnlockedFeature(GameFeature feature) const {
    return list_features_unlock.GetOr(EnumName(feature)) > 0;
}

void DBUserProperty::SetUnlockedFeature(GameFeature feature) {
    list_features_unlock[EnumName(feature)] = 1;
}

// A stored deal wins. Otherwise the shop row is rolled, and the result is not kept: a second call
// rolls again until the caller passes a deal to SaveShopDailyItem. The result is null when there
// is no such row or no roll has been registered.
Shared<ShopDailyItem> DBUserProperty::GetShopDailyItem(const std::string& nameCode) const {
    if (auto stored = shop_daily_item.GetOr(nameCode)) return stored;
    const auto row = DBHelper::GetShopItemByNameCode(nameCode);
    return row && gDailyDealRoll ? gDailyDealRoll(*row) : nullptr;
}

// The pointer is constinit, so its null is in place before any dynamic initializer runs and cannot
// overwrite a roll that another file's initializer has already set.
void DailyDealRoll::Set(Roll roll) {
    gDailyDealRoll = roll;
}

void DBUserProperty::SaveShopDailyItem(const std::string& nameCode, Shared<ShopDailyItem> item) {
    shop_daily_item[nameCode] = std::move(item);
}

void DBUserProperty::ResetGoldMine() {
    gold_mine_play_time = GoldMineUtils::GetDailyGoldMinePlay();
    gold_mine_play_ad_time = GoldMineUtils::GetDailyGoldMineAdPlay();
}

void DBUserProperty::ResetBossRaid() {
    boss_raid_play_time = BossRaidUtils::GetDailyBossRaidPlay();
    boss_raid_ad_play_time = BossRaidUtils::GetDailyBossRaidAdPlay();
}

// Assigns defaults into the existing object instead of replacing it, so code that already holds
// the pointer sees the reset as well.
void DBUserProperty::ResetAdRewardData() {
    *GetAdRewards() = {};
}

// Restarts only the normal reward track at level 1; the big reward has its own level and its own
// reset.
void DBUserProperty::ResetAdReward() {
    GetAdRewards()->current_level = 1;
}

void DBUserProperty::ResetBigAdReward() {
    GetAdRewards()->current_level_big_reward = 1;
}

void DBUserProperty::ResetDailyChallenge() {
    daily_challenge_play_time = 0;
    daily_challenge_cleared = 0;
    GetDailyChallengeData()->ResetData();
}

// limited_offer_data is replaced by a new object here, so a pointer fetched earlier keeps showing
// the old offers. Fetch it again after the call.
void DBUserProperty::ResetPurchaseData() {
    limited_offer_data = MakeShared<LimitedOfferUserData>();
    offer_popup_time.clear();
    offer_time.clear();
    shop_buy.clear();
    usd_spent = rev_iap_D3 = rev_iap_D7 = 0;
    purchase_count = count_iap_D3 = count_iap_D7 = 0;
}

// The per-world counts and the overall streak end differently. After two wins in world 1 and one
// in world 2, a loss in world 2 sets winCount[2] and count_seri_win to 0, but winCount[1] stays 2.
void DBUserProperty::AddLoseCount(int world) {
    ++loseCount[world];
    ++count_seri_lose;
    winCount[world] = 0;
    count_seri_win = 0;
}

void DBUserProperty::AddWinCount(int world) {
    ++winCount[world];
    ++count_seri_win;
    loseCount[world] = 0;
    count_seri_lose = 0;
    // At -1 no purchase has been made and the counter must not move. Once it is set to 0, each win
    // raises it.
    if (count_win_after_purchase >= 0) ++count_win_after_purchase;
    if (count_win_after_purchase_10_usd >= 0) ++count_win_after_purchase_10_usd;
}

// A single level has to meet both conditions, as plays are not summed across levels. With 2 plays
// at level 5 and 2 at level 6, asking for level 5 and 3 times gives false.
bool DBUserProperty::ComparePlayCountByLevel(int level, int times) const {
    return std::ranges::any_of(play_story_count_by_level,
                               [&](const auto& plays) { return plays.first >= level && plays.second >= times; });
}

int DBUserProperty::GetChestSelectByRarity(ChestSelectItemType type, ItemRarity rarity) const {
    if (type == ChestSelectItemType::Equipment) return CountOf(chest_select_rarity, rarity);
    if (type == ChestSelectItemType::AlchemyStone) return CountOf(chest_select_alchemy_rarity, rarity);
    return 0;
}

// Overwrites the count instead of adding to it. A type other than the two handled is ignored here
// and reads as 0 in the getter.
void DBUserProperty::SetChestSelectByRarity(ChestSelectItemType type, ItemRarity rarity, int value) {
    if (type == ChestSelectItemType::Equipment) chest_select_rarity[EnumName(rarity)] = value;
    if (type == ChestSelectItemType::AlchemyStone) chest_select_alchemy_rarity[EnumName(rarity)] = value;
}

int DBUserProperty::GetChestSSelectByRarity(ItemRarity rarity) const {
    return CountOf(chest_S_select_rarity, rarity);
}

void DBUserProperty::SetChestSSelectByRarity(ItemRarity rarity, int value) {
    chest_S_select_rarity[EnumName(rarity)] = value;
}

// Leaves out the S chests, which are kept in a separate map and counted by the next method.
// CountTotalConsumableItems adds the two totals.
int DBUserProperty::CountTotalChestSelect() const {
    return Sum(chest_select_rarity) + Sum(chest_select_alchemy_rarity);
}

int DBUserProperty::CountTotalChestSSelect() const {
    return Sum(chest_S_select_rarity);
}
