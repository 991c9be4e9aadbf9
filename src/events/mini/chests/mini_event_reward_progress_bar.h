#pragma once

#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class FillBar;
class ItemReward;
class Rig;
class UiLabel;
struct DBGameData;
struct DBMiniEventReward;
struct OfferData;

// One progress chest of a mini event: its goal in the event's points, shut, shaking while it waits for its claim, or
// open once claimed; a row that shows its reward has the reward's icon in place of the chest.
class MiniEventRewardChest : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/MiniEventRewardChest";

    void SetChest(MiniEventType type, const DBMiniEventReward& row);
    void UpdateUI();
    void OnClickClaim();
    void ShowToolTip();

    MiniEventType chestType = MiniEventType::Monopoly;
    Ref<UiLabel> txtGoalPoint;
    Ref<ItemReward> m_ItemReward;
    Ref<Rig> m_AnimChest;
    Ref<Node> m_ChestHolder, icon_notice;
    int chest_id = 0, goal_point = 0;
    bool is_show_item = false, is_completed = false, is_claimed = false;
    Action<int> onClick;
    Shared<OfferData> rewardChestOfferData;

private:
    bool m_Opened = false;
};

// The strip of an event's progress chests over a bar that fills up to the last chest reached.
class MiniEventRewardProgressBar : public Component {
public:
    void SetupProgressBar(const std::vector<Shared<DBMiniEventReward>>& rows);
    void ClearRewardItems();
    void UpdateUI();
    // The claim logs the chest it paid.
    void OnClickClaimChestReward(int chestId);

    Shared<DBGameData> _gameData;
    std::vector<Shared<DBMiniEventReward>> dbMiniEventRewards;
    MiniEventType type = MiniEventType::Monopoly;
    Ref<Node> rewardHolder;
    Ref<FillBar> rewardProgressBar;
    std::vector<Ref<MiniEventRewardChest>> listRewardChest;

private:
    Task<> Claim(int chestId);
};
