#include "shop/purchase/shop_counters.h"

#include "data/challenge/challenge_7days_rows.h"
#include "data/season_event/season_event_types.h"
#include "data/shop/shop_item.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "events/mini/mini_event_offers.h"
#include "events/mini/mini_event_utils.h"
#include "events/season/season_event_utils.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "progression/challenge/challenge_7days_util.h"
#include "progression/quests/daily_quest_utils.h"
#include "progression/quests/game_achievement_ultis.h"
#include "progression/quests/weekly_quest_utils.h"

namespace ShopCounters {

bool IsChestGroup(const DBShopItem& row) {
    for (const ShopCategory member :
         {ShopCategory::Chest, ShopCategory::SpecialChest, ShopCategory::HeroShard, ShopCategory::Alchemy})
        if (row.category == EnumName(member)) return true;
    return false;
}

void CountBuy(const DBShopItem& row, int count) {
    MiniEventOffers::CountOfferPurchase(row);
    if (IsChestGroup(row)) return CountChests(count);
    CountOtherBuys(count);
}

void CountChests(int count) {
    Challenge7DaysUtil::RecordAddChallengeQuest(ChallengeQuestType::OPEN_CHEST, count);
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::OpenChest, count);
    WeeklyQuestUtils::RecordAddWeeklyQuest(WeeklyQuestVariable::OpenChest, count);
    GameAchievementUltis::RecordAddGameAchievement(GameAchievementVariable::OpenChest, count);
    SeasonEventUtils::RecordAddQuestScore(SeasonEventQuestType::OpenChest, count);
    SeasonEventUtils::RecordAddDailyQuestScore(SeasonEventDailyQuestType::OpenChest, count);
    MiniEventUtils::RecordAddDailyQuestScore(MiniEventDailyQuestType::OpenChest, count);
}

void CountOtherBuys(int count) {
    DailyQuestUtils::RecordAddDailyQuest(DailyQuestVariable::BuyShopItem, count);
}

void LogBuyByUnit(const std::string& itemId, std::string_view unit) {
    const char* suffix = nullptr;
    if (unit == EnumName(ShopPriceUnit::ad)) suffix = TKGameLogCode::chest_shop_ads;
    if (unit == EnumName(ShopPriceUnit::ruby)) suffix = TKGameLogCode::chest_shop_ruby;
    if (unit == EnumName(ShopPriceUnit::key_silver) || unit == EnumName(ShopPriceUnit::key_gold))
        suffix = TKGameLogCode::chest_shop_key;
    if (suffix) TKGameLog::LogEvent(itemId + suffix, {{"item_id", itemId}});
}

}  // namespace ShopCounters
