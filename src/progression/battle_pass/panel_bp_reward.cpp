/*
 * Lays a season's levels out in a row, scrolls to the one that matters, and handles the two taps
 * an item can send. LoadReward fills the items kept in listExistingItems and binds their
 * callbacks, which lead through ClickByPass and ClickClaim to the coroutines ByPass and Claim. A
 * purchase moves the points and so reloads the whole row, while a claim redraws only its own item.
 */
#include "progression/battle_pass/panel_bp_reward.h"

#include "analytics/log/progression_log.h"
#include "backend/errors/error_mgr.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/config/config_values.h"
#include "data/save/progress.h"
#include "engine/async/waits.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "progression/battle_pass/bp_reward_item.h"
#include "rewards/claim/claim_tail.h"
#include "rules/claims/pass_claims.h"
#include "shop/popups/popup_confirm_ruby.h"

namespace {

using namespace GameConstants::GameEvent;

constexpr char kHeaderTemplate[] = "Prefabs/UI/BattlePass/BPHeader";
// Where the level scrolled to comes to rest, from the left.
constexpr float kFocusX = 250;

}  // namespace

void PanelBPReward::LoadReward(int season) {
    currentSeason = season;
    const auto levels = DBHelper::GetListBPReward(season);
    // The header goes in before the first item so that it leads the row. Later loads skip this and
    // reuse the items already there.
    if (firstTime) {
        rewardList->DestroyChildren();
        GameUtils::LoadPrefabUI("BPHeader", kHeaderTemplate).Instantiate({.parent = &*rewardList});
        listExistingItems.clear();
        firstTime = false;
    }
    const Prefab<BPRewardItem> prefab =
        GameUtils::LoadPrefabUI("BPRewardItem", BPRewardItem::kTemplate).As<BPRewardItem>();
    for (int i = 0; i < std::ssize(levels); ++i) {
        if (i >= std::ssize(listExistingItems))
            listExistingItems.emplace_back(prefab.Instantiate({.parent = &*rewardList}));
        BPRewardItem& item = *listExistingItems[i];
        item.GetNode().SetActive(true);
        item.ClickPassItem = Bind(this, &PanelBPReward::ClickByPass);
        item.ClaimRewardAction = Bind(this, [this, &item](Shared<DBBattlePassReward> reward, BPRewardType type) {
            ClickClaim(item, std::move(reward), type, item.time_frame);
        });
        // Each item gets the threshold of the level after it: with thresholds 0, 10 and 25 the
        // items receive 10, 25 and -1.
        item.SetBP(levels[i], i, i + 1 < std::ssize(levels) ? levels[i + 1]->token : -1);
    }
    Ref<BPRewardItem> focus;
    // Must follow the loop above, which puts this season's levels on the items. The search skips
    // the first level: if levels 1 and 2 can be claimed and 3 cannot, 3 gets the focus.
    for (int i = 1; i < std::ssize(levels) && !focus; ++i)
        if (!listExistingItems[i]->canClaimNormal) focus = listExistingItems[i];
    // Reached when each level after the first can be claimed, or when there is only one level.
    if (!focus && !listExistingItems.empty()) focus = listExistingItems.front();
    for (int i = std::ssize(levels); i < std::ssize(listExistingItems); ++i)
        listExistingItems[i]->GetNode().SetActive(false);
    // Links each kept item to its right-hand neighbour, hidden spares included; the last gets an
    // empty Ref.
    for (int i = 0; i < std::ssize(listExistingItems); ++i)
        listExistingItems[i]->SetFollowingBPReward(i + 1 < std::ssize(listExistingItems) ? listExistingItems[i + 1]
                                                                                         : Ref<BPRewardItem>());
    if (focus) StartRoutine(ScrollLater(focus));
}

Routine PanelBPReward::ScrollLater(Ref<BPRewardItem> item) {
    // The scroll reads the item's position, so it waits a moment instead of running in the call
    // that created the items. The item may be gone by then, hence the check.
    co_await RealSeconds(0.2f);
    if (item) MoveListReward(*item);
}

void PanelBPReward::MoveListReward(BPRewardItem& item) {
    UiRect& list = UiRect::Of(*rewardList);
    const Vec2 at = list.AnchoredPosition();
    // Moves the list, not the item: an item at x 900 puts the list at 250 - 900 = -650, with its
    // height unchanged.
    list.SetAnchoredPosition({kFocusX - UiRect::Of(item.GetNode()).AnchoredPosition().x, at.y});
}

void PanelBPReward::ClickByPass(BPRewardItem& item, int index, int tokenNext, Shared<DBBattlePassReward>) {
    ByPass(item, index, tokenNext);
}

Task<> PanelBPReward::ByPass(Ref<BPRewardItem> item, int index, int tokenNext) {
    // The last level's next threshold is -1: nothing lies beyond it.
    const int missing = tokenNext - DBHelper::Progress().bp_token;
    if (missing < 1) co_return;
    // The price is the rate times the missing points, with the fraction cut off: 7 points at 2
    // cost 14 rubies, at 1.5 they cost 10.
    const int price = static_cast<int>(DBHelper::GetConfigFloat("bp_pass_pride", 2) * static_cast<float>(missing));
    if (!co_await PopupConfirmRuby::ShowAsync({}, {.quantity = missing, .ruby = price, .text_code = "buy_bp_point"}))
        co_return;
    const BaseRewardResponse response = OfflineLogic::ByPassBP(index, tokenNext, price);
    if (response.success != 1) {
        ErrorMgr::ShowError(&response);
        co_return;
    }
    MessageBus::Post(UPDATE_MONEY);
    MessageBus::Post(BP_UPDATE_NOTI);
    MessageBus::Post(UPDATE_BP_TOKEN);
    co_await ClaimTail::Finish(response.data, {});
    // The new points can change several levels and the focus, so the row is loaded again as a
    // whole.
    LoadReward(currentSeason);
}

void PanelBPReward::ClickClaim(BPRewardItem& item, Shared<DBBattlePassReward> reward, BPRewardType type,
                               std::string /*time_frame*/) {
    Claim(item, std::move(reward), type);
}

// Holds the item as a Ref because it can disappear while the reveal is awaited; the last line
// checks it before redrawing.
Task<> PanelBPReward::Claim(Ref<BPRewardItem> item, Shared<DBBattlePassReward> reward, BPRewardType type) {
    const BaseRewardResponse response = OfflineLogic::ClaimBPReward(*reward, type);
    if (response.success != 1) co_return;
    co_await ClaimTail::Finish(response.data, {});
    TKGameLog::LogClaimBPReward(*reward);
    MessageBus::Post(UPDATE_MONEY);
    MessageBus::Post(BP_UPDATE_NOTI);
    BattlePassUtils::CheckAndResetBattlePass();
    if (item) item->UpdateUI();
}
