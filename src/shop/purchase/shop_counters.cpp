/*
 * Turns a shop sale into progress for quests, achievements and events, and logs the unit paid. The
 * row's category decides whether a sale counts as opened chests or as plain shop buys, never as
 * both.
 */
#include "shop/purchase/shop_counters.h"

#include "data/challenge/challenge_7days_rows.h"
#include "data/mini_event/mini_event_offers.h"
#include "data/quests/quest_counts.h"
#include "data/season_event/season_event_types.h"
#include "data/shop/shop_item.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"

namespace ShopCounters {

bool IsChestGroup(const DBShopItem& row) {
    // Rows hold their category as text, so each member is compared by its enum name.
    for (const ShopCategory member :
         {ShopCategory::Chest, ShopCategory::SpecialChest, ShopCategory::HeroShard, ShopCategory::Alchemy})
        if (row.category == EnumName(member)) return true;
    return false;
}

void CountBuy(const DBShopItem& row, int count) {
    // Counted for both kinds of row, so it comes before the chest branch returns.
    MiniEventOffers::CountOfferPurchase(row);
    if (IsChestGroup(row)) return CountChests(count);
    CountOtherBuys(count);
}

void CountChests(int count) {
    QuestCounts::Challenge(ChallengeQuestType::OPEN_CHEST, count);
    QuestCounts::Daily(DailyQuestVariable::OpenChest, count);
    QuestCounts::Weekly(WeeklyQuestVariable::OpenChest, count);
    QuestCounts::Achievement(GameAchievementVariable::OpenChest, count);
    QuestCounts::SeasonQuest(SeasonEventQuestType::OpenChest, count);
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::OpenChest, count);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::OpenChest, count);
}

void CountOtherBuys(int count) {
    QuestCounts::Daily(DailyQuestVariable::BuyShopItem, count);
}

void LogBuyByUnit(const std::string& itemId, std::string_view unit) {
    // Stays null for a unit without an event, such as usd, and then nothing is logged. Both key
    // units share one suffix. A sale of ten passes an id like "10_Chest1", which keeps its events
    // apart from single ones.
    const char* suffix = nullptr;
    if (unit == EnumName(ShopPriceUnit::ad)) suffix = TKGameLogCode::chest_shop_ads;
    if (unit == EnumName(ShopPriceUnit::ruby)) suffix = TKGameLogCode::chest_shop_ruby;
    if (unit == EnumName(ShopPriceUnit::key_silver) || unit == EnumName(ShopPriceUnit::key_gold))
        suffix = TKGameLogCode::chest_shop_key;
    if (suffix) TKGameLog::LogEvent(itemId + suffix, {{"item_id", itemId}});
}

}  // namespace ShopCounters
