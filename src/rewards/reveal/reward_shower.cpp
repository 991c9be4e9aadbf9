/*
 * Plays a reward's popups in sequence as one coroutine and returns the chest reveal's answer.
 * ShowReward hands a copy of the shower to Reveal, which waits for each popup before it opens the
 * next. The hero popup is reached through a registered function pointer, and a static initialiser
 * here registers the reveal with OfflineLogic.
 */
#include "rewards/reveal/reward_shower.h"

#include "data/save/game_data.h"
#include "foundation/popups/popup_order.h"
#include "rewards/chests/popup_chest_open2.h"
#include "rewards/reveal/chest_result_data.h"
#include "rewards/reveal/popup_player_level_up.h"
#include "rules/season_event/season_event_rules.h"

namespace {

// Set once, before main, by loadout.
constinit RewardShower::HeroUnlock gHeroUnlock = nullptr;

}  // namespace

// The pointer is constinit, so it is null before dynamic initialisers run, and a registration from
// another unit's initialiser is not overwritten later.
void RewardShower::SetHeroUnlock(HeroUnlock show) {
    gHeroUnlock = show;
}

Shared<ChestResultData> RewardShower::GetChestResultData(const BaseRewardData& reward) {
    auto result = MakeShared<ChestResultData>();
    result->ImportFrom(reward);
    return result;
}

Task<OpenNextAction> RewardShower::ShowReward(bool showAllItem) const {
    return Reveal(*this, showAllItem);
}

// Takes the shower by value so that the coroutine owns the reward and the flags across its waits;
// a reference would dangle once a temporary shower is gone.
Task<OpenNextAction> RewardShower::Reveal(RewardShower shower, bool showAllItem) {
    if (!shower.data) co_return OpenNextAction::None;
    const Shared<ChestResultData> result = GetChestResultData(*shower.data);
    result->disableGoToChest = shower.disableGoToChest;
    OpenNextAction answer = OpenNextAction::None;
    if (!shower.disableChest) {
        answer = co_await PopupChestOpen2::ShowAnimRevealAsync("result", result, showAllItem,
                                                               static_cast<int>(PopupOrder::Noti), shower.animChest,
                                                               shower.forceCheckFeatures);
    }
    if (shower.data->is_next_level) {
        const Shared<DBGameData> game = DBHelper::GetGameData();
        co_await PopupPlayerLevelUp::OpenAsync(game ? game->level : 0, shower.data->level_up_rewards);
    }
    if (!shower.data->unlock_heros.empty()) {
        co_await gHeroUnlock(shower.data->unlock_heros);
    }
    co_return answer;
}

namespace {

// The temporary shower dies when this lambda returns, while Reveal's own copy keeps the reward
// alive.
[[maybe_unused]] const bool kExchangeReveal = (OfflineLogic::SetExchangeReveal([](Shared<BaseRewardData> reward) {
                                                   RewardShower(std::move(reward), true).ShowReward(true);
                                               }),
                                               true);

}  // namespace
