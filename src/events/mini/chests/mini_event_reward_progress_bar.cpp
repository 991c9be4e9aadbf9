/*
 * Builds the chests from a mini event's reward rows and keeps them and the bar in step with the
 * player's points. SetupProgressBar creates the chests but does not move the bar, so UpdateUI has
 * to follow it. A tap on a chest ready to claim goes through onClick to the bar, which claims it,
 * refreshes the strip and announces the change. Points and claims are read from DBHelper at each
 * refresh, so the flags on a chest are only as fresh as its last UpdateUI.
 */
#include "events/mini/chests/mini_event_reward_progress_bar.h"

#include <algorithm>

#include "data/mini_event/mini_events.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_claims.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/popup_tooltip_item_reward.h"

// The type, index and goal have to be stored before the closing UpdateUI, which looks up points
// and claims by them.
void MiniEventRewardChest::SetChest(MiniEventType type, const DBMiniEventReward& row) {
    chestType = type;
    rewardChestOfferData = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row.rewards);
    is_show_item = row.show_reward_item == 1;
    chest_id = row.index;
    goal_point = row.goal;
    GetNode().SetName("Chest" + std::to_string(chest_id));
    txtGoalPoint->SetText(std::to_string(goal_point));
    // The row's own first reward, not a roll of its table: a look must not draw the game's dice.
    if (!row.rewards.empty()) m_ItemReward->SetData(row.rewards.front().Clone());
    UpdateUI();
}

// A claim counts only when the goal is reached as well. For a goal of 50, 40 points give the idle
// chest, 50 give the noti animation with the badge, and a claim then opens it and removes the
// badge.
void MiniEventRewardChest::UpdateUI() {
    is_completed = DBHelper::GetPlayerMiniEventRewardPoint(chestType) >= goal_point;
    is_claimed = is_completed && DBHelper::IsMiniEventRewardChestClaim(chestType, chest_id);
    icon_notice->SetActive(is_completed && !is_claimed);
    m_ChestHolder->SetActive(!is_show_item);
    m_ItemReward->GetNode().SetActive(is_show_item);
    if (m_AnimChest) {
        // m_Opened holds the state of the last refresh, so the opening plays once when the claim
        // first shows; without it each later refresh would start it again.
        if (is_claimed && !m_Opened) m_AnimChest->Set(0, "open", false);
        if (!is_claimed) m_AnimChest->Set(0, is_completed ? "noti" : "idle", true);
    }
    m_Opened = is_claimed;
}

// A chest that is not ready or already claimed answers the tap with a look at its reward instead
// of a claim.
void MiniEventRewardChest::OnClickClaim() {
    if (!is_completed || is_claimed) return ShowToolTip();
    CallIfSet(onClick, chest_id);
    UpdateUI();
}

void MiniEventRewardChest::ShowToolTip() {
    if (is_show_item) return PopupTooltip::getInstance().ShowInfo(m_ItemReward->GetInfo(), GetNode());
    PopupTooltipItemReward::getInstance().ShowInfo(rewardChestOfferData, GetNode());
}

// Takes only rows of the progress category, compared without regard to case. The rows should come
// in order of rising goals, because UpdateUI counts reached chests from the front and stops at the
// first one that is not.
void MiniEventRewardProgressBar::SetupProgressBar(const std::vector<Shared<DBMiniEventReward>>& rows) {
    ClearRewardItems();
    _gameData = DBHelper::GetGameData();
    const std::string progress = StringUtils::ToLower(EnumName(MiniEventRewardCategory::Progress));
    const Prefab<MiniEventRewardChest> prefab =
        GameUtils::LoadPrefabUI("MiniEventRewardChest", MiniEventRewardChest::kTemplate).As<MiniEventRewardChest>();
    for (const Shared<DBMiniEventReward>& row : rows) {
        if (StringUtils::ToLower(row->category) != progress) continue;
        dbMiniEventRewards.push_back(row);
        MiniEventRewardChest& chest = prefab.Instantiate({.parent = &*rewardHolder});
        chest.SetChest(type, *row);
        chest.onClick = Bind(this, [this](int chestId) { OnClickClaimChestReward(chestId); });
        listRewardChest.emplace_back(chest);
    }
}

void MiniEventRewardProgressBar::ClearRewardItems() {
    rewardHolder->DestroyChildren();
    listRewardChest.clear();
    dbMiniEventRewards.clear();
}

// The bar reaches each chest as its goal is reached, as the chests stand in a row along it, and between two chests it
// moves with the points towards the next goal, which its text reads.
void MiniEventRewardProgressBar::UpdateUI() {
    const int count = static_cast<int>(listRewardChest.size());
    if (count == 0) return;
    for (const Ref<MiniEventRewardChest>& chest : listRewardChest) chest->UpdateUI();
    const int points = DBHelper::GetPlayerMiniEventRewardPoint(type);
    int reached = 0;
    while (reached < count && listRewardChest[reached]->is_completed) ++reached;
    // Each chest is worth 1 on the bar. With goals of 10, 30 and 60 and 20 points, one chest is
    // reached and (20 - 10) / (30 - 10) adds 0.5, so the bar stands at 1.5 of 3 and reads 20/30.
    float filled = static_cast<float>(reached);
    int goal = listRewardChest[count - 1]->goal_point;
    if (reached < count) {
        const int from = reached > 0 ? listRewardChest[reached - 1]->goal_point : 0;
        goal = listRewardChest[reached]->goal_point;
        // Keeps the division from a zero or negative span when a goal is not above the one before
        // it.
        if (goal > from)
            filled += std::clamp(static_cast<float>(points - from) / static_cast<float>(goal - from), 0.f, 1.f);
    }
    // With every chest reached the goal is the last one and the points are capped to it, so 75
    // points against 60 read 60/60.
    rewardProgressBar->SetValue(filled, static_cast<float>(count), fmt::format("{}/{}", std::min(points, goal), goal));
}

void MiniEventRewardProgressBar::OnClickClaimChestReward(int chestId) {
    Claim(chestId);
}

// A response below 1 ends here and leaves the strip unchanged. The refresh and the message come
// before the await, so the chest shows as claimed without waiting for the claim's tail to finish.
Task<> MiniEventRewardProgressBar::Claim(int chestId) {
    const BaseRewardResponse response = MiniEventClaims::ClaimChest(type, chestId);
    if (response.success < 1) co_return;
    UpdateUI();
    MessageBus::Post(GameEvent::EVENT_UPDATE_MINI_EVENT);
    co_await ClaimTail::Finish(response.data, {});
}
