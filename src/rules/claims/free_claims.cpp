/*
 * Grants rewards that need no claim mark, by three routes. Ready bundles go through GrantAndStore
 * and RunClaim; the ruby ad and the gold popup change a balance directly and write their own
 * receipt; ClaimAdRewards only starts an ad and leaves the grant to its callback. Nothing here
 * tests whether a reward was already given, so each call that gets through grants again.
 */
#include "rules/claims/free_claims.h"

#include "analytics/ads/tk_ad_utils.h"
#include "backend/tasks/task_creator.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/mail/db_mail.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/currency.h"
#include "data/save/db_user_property.h"
#include "data/save/save_reward.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "rules/claims/ad_rewards_manager.h"
#include "rules/claims/claim.h"
#include "rules/frame/payment.h"
#include "rules/loot/gacha_manager.h"
#include "rules/loot/reward_words.h"

namespace OfflineLogic {

namespace {

// A claim that always grants and stores what it creates.
BaseRewardResponse GrantAndStore(const std::string& location, const Shared<OfferData>& bundle, EventParams data = {}) {
    return RunClaim({.location = location, .customData = std::move(data), .bundle = [&] { return bundle; }});
}

Shared<OfferData> RollBox(const std::string& boxId) {
    return GachaManager::OpenGachaBox(boxId, 1, 0, nullptr, 1);
}

}  // namespace

// The row is copied into the callback because the ad may end after the caller's reference has
// gone.
BaseRewardResponse ClaimAdRewards(const DBAdRewards& row) {
    // The rung pays what the ladder shows: its amounts grown with the best world, as the ladder's own claim does.
    TKAdUtils::ShowRewardedVideo("claim_ad_reward", [row = ShareCopy(row)](bool watched) {
        if (!watched) return;
        AdRewardsManager& ladder = AdRewardsManager::getInstance();
        // Called for its loading, not its result: with empty lists, ClaimLevel would otherwise
        // work out the amounts from the default m_BestChapter of 1.
        ladder.GetDBAdRewards();
        // A price of 0 marks the rung as earned by the ad, so no rubies are taken.
        ladder.ClaimLevel(*row, 0);
        // The screen that asked has answered long ago; the header learns of the new balances, level and stamina
        // here.
        MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
    });
    BaseRewardResponse answer = RefusedAs<BaseRewardResponse>(Refused());
    // The immediate answer is a refusal, but it carries an empty receipt so that a caller reading
    // its data finds an object with no reward in it.
    answer.data = MakeShared<BaseRewardData>();
    return answer;
}

WatchAdRewardResponse WatchAdReward(const std::string& location, const Shared<OfferData>& bundle) {
    // The grant is filed under one fixed location; the place that showed the ad travels in the
    // custom data.
    const auto answer = GrantAndStore("watch_ad_reward", bundle, {{"location", location}});
    return DoneWith<WatchAdRewardResponse>(CopyReceipt<WatchAdRewardData>(answer.data));
}

WatchAdsRubyResponse WatchAdsRuby(int ruby) {
    const auto gameData = DBHelper::GetGameData();
    // An amount of 0 skips the increase, yet the game is still saved and the answer is still a
    // success.
    if (ruby > 0) DBHelper::IncreaseRuby(*gameData, ruby, "home_ad_ruby");
    SaveChanged(gameData);
    auto data = MakeShared<BaseRewardData>();
    data->ruby = ruby;
    return DoneWith<WatchAdsRubyResponse>(data);
}

BuyGoldPopupResponse BuyGoldRubyPopup(int rubyPrice, int gold) {
    const auto gameData = DBHelper::GetGameData();
    // Checked before any balance changes, so a refusal leaves the game as it was.
    if (const auto refusal = CheckPrice(*gameData, RubyPrice(rubyPrice)))
        return RefusedAs<BuyGoldPopupResponse>(*refusal);
    if (rubyPrice > 0) Pay(gameData, RubyPrice(rubyPrice), "popup_buy_gold");
    if (gold > 0) DBHelper::IncreaseGold(*gameData, gold, "popup_buy_gold");
    SaveChanged(gameData);
    auto data = MakeShared<BaseRewardData>();
    data->gold = gold;
    return DoneWith<BuyGoldPopupResponse>(data);
}

BuyGoldPopupResponse BuyGoldAdPopup(int gold) {
    // The ad version is a purchase at price 0: for 500 gold, Pay is skipped, 500 is added and the
    // receipt shows 500.
    return BuyGoldRubyPopup(0, gold);
}

BaseRewardResponse ReceiveInterReward(const Shared<OfferData>& bundle, const std::string& location) {
    const auto answer = GrantAndStore("inter_reward", bundle);
    TaskCreator::AddTaskUpdateGameData();
    TKGameLog::LogEvent(TKGameLogCode::receive_inter_reward, {{"location", location}});
    return answer;
}

BaseRewardResponse GetRewardGacha(const std::string& boxId, const std::string& location) {
    const auto answer = GrantAndStore(location, RollBox(boxId));
    TaskCreator::AddTaskUpdateGameData();
    TKGameLog::LogEvent(TKGameLogCode::receive_start_chest);
    return answer;
}

BaseRewardResponse GetEndlessRewardString(const std::string& reward, const std::string& location) {
    // The loot tables are asked first, and only a name with no rows there is read as a reward
    // text.
    const bool isBox = !DBHelper::GetListGachaBox(reward).empty();
    const auto answer = GrantAndStore(location, isBox ? RollBox(reward) : GachaManager::GetBPOffer(reward));
    TaskCreator::AddTaskUpdateGameData();
    TKGameLog::LogEvent(TKGameLogCode::receive_endess_reward);
    return answer;
}

V2_MailReceiveRewardResponse ReceiveMailReward(const DBMail& mail) {
    // The gift is granted as the mail holds it, and the mail itself is not changed here.
    const auto answer = GrantAndStore("mail", mail.gift, {{"mail_id", std::to_string(mail.id)}});
    return DoneWith<V2_MailReceiveRewardResponse>(CopyReceipt<MailRewardData>(answer.data));
}

}  // namespace OfflineLogic
