/*
 * Decides when a placement offers a bonus for an ad and carries the offer through to its end.
 * CheckReward returns the bonus or null, AskWatchAdReward shows it in the popup, and
 * CheckGetAdReward grants it once the ad was watched. The caller's callback waits in one shared
 * slot meanwhile and hears true after the reveal, or false on a refusal or a failed grant. Watch
 * counts and chance counts are kept in the player prefs.
 */
#include "rewards/free/watch_ad_reward_utils.h"

#include "analytics/log/ad_log.h"
#include "backend/errors/error_mgr.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "foundation/popups/popup_loading.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/free/popup_watch_ad_reward.h"
#include "rules/claims/free_claims.h"

namespace WatchAdRewardUtils {
namespace {

// Prefix of the counter behind data.cycle. It counts chances to offer, apart from the ads watched
// that CountKey stands for.
constexpr char kChanceCount[] = "watch_ads_count_";

// Holds the callback of the ask in progress. There is one slot, so a new ask replaces the callback
// of the one before.
struct PendingBonus {
    Action<bool> finish;
};

// Under the row's own spelling, so that a placement named in another case counts towards the same limit.
std::string CountKey(const std::string& location) {
    const Shared<DBWatchAdReward> row = DBHelper::GetWatchAdReward(location);
    return GamePlayerPrefs::PREF_WATCH_ADS_COUNT + (row ? row->location : location);
}

// Ends the ask once the player has seen what it gave.
Task<> ShowGranted(Shared<BaseRewardData> reward) {
    co_await FreeRewards::RevealGranted(std::move(reward));
    OnShowFinish(OpenNextAction::None);
}

}  // namespace

Action<bool>& FinishWatchReward() {
    return Services::Get<PendingBonus>().finish;
}

// Returns null when there is nothing to offer. Calling it is not free of effects: with a cycle
// set, a call that gets that far uses up one chance, so call it once per real occasion and not
// just to peek.
Shared<OfferData> CheckReward(const std::string& location, int gold, int ruby) {
    const Shared<DBWatchAdReward> row = DBHelper::GetWatchAdReward(location);
    if (!row || !row->enable || !row->data) return nullptr;
    const WatchRewardData& data = *row->data;
    // With max_time at 3, counts 0 to 2 pass and 3 refuses.
    if (GetWatchCount(location) >= data.max_time) return nullptr;
    if (DBHelper::GetGameData()->level < row->level) return nullptr;

    int bonusGold = 0;
    // Gold below min_require earns no gold bonus, though rubies may still earn theirs. Otherwise
    // the share is rounded up and lifted to min_gold: 101 gold at 0.5 gives 50.5, so 51, or 60 if
    // min_gold is 60.
    if (gold >= data.min_require)
        bonusGold = std::max(data.min_gold, CeilToInt(data.gold_percent * static_cast<float>(gold)));
    // Offers on the first chance and then once per cycle. With a cycle of 3, chances 0 and 3 pass
    // while 1 and 2 return null. The counter is saved before the test, or a refused chance would
    // never move on.
    if (data.cycle >= 1) {
        const std::string key = kChanceCount + row->location;
        const int chance = GamePlayerPrefs::GetInt(key);
        GamePlayerPrefs::SetInt(key, chance + 1);
        if (chance % data.cycle >= 1) return nullptr;
    }
    auto bonus = MakeShared<OfferData>();
    bonus->gold = bonusGold;
    bonus->ruby = CeilToInt(data.ruby_percent * static_cast<float>(ruby));
    if (bonus->gold <= 0 && bonus->ruby <= 0) return nullptr;
    return bonus;
}

// The reward must not be null, as it is read for the log at once. The callback is stored before
// the popup opens, so that either answer finds it.
void AskWatchAdReward(const std::string& location, const Shared<OfferData>& reward, Action<bool> onFinish) {
    FinishWatchReward() = std::move(onFinish);
    TKGameLog::LogAskWatchAdReward(location, *reward);
    PopupWatchAdReward::getInstance().Show(location, reward, [location, reward](bool accepted) {
        if (accepted) {
            TKGameLog::LogAskWatchAdOk(location, *reward);
            CheckGetAdReward(location, reward);
        } else {
            TKGameLog::LogAskWatchAdCancel(location, *reward);
            CallIfSet(FinishWatchReward(), false);
        }
    });
}

void CheckGetAdReward(const std::string& location, const Shared<OfferData>& reward) {
    PopupLoading::Show("Loading...");
    const WatchAdRewardResponse answer = OfflineLogic::WatchAdReward(location, reward);
    PopupLoading::Hide();
    // A failed grant reports false and leaves the watch count as it was, so it does not use up the
    // placement's limit.
    if (!answer.success) {
        CallIfSet(FinishWatchReward(), false);
        ErrorMgr::ShowError(&answer);
        return;
    }
    TKGameLog::LogWatchAdReward(location, *reward);
    IncreaseWatchCount(location);
    ShowGranted(answer.data);
}

int GetWatchCount(const std::string& location) {
    return GamePlayerPrefs::GetInt(CountKey(location));
}

void IncreaseWatchCount(const std::string& location) {
    GamePlayerPrefs::SetInt(CountKey(location), GetWatchCount(location) + 1);
}

// Resets the watch counts of the configured placements; the chance counters keep their place in
// the cycle.
void ClearWatchCounts() {
    for (const Shared<DBWatchAdReward>& row : DBHelper::GetListWatchAdReward())
        GamePlayerPrefs::SetInt(CountKey(row->location), 0);
}

void OnShowFinish(OpenNextAction) {
    CallIfSet(FinishWatchReward(), true);
}

}  // namespace WatchAdRewardUtils
