#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "rules/frame/operation.h"

struct QuestKind;
class FillBar;
class PopupDailyQuest;
class QuestChest;
class QuestItem;
class UiLabel;

// One tab of the quest popup, the same for the daily quests, the weekly quests and the lifetime achievements (told
// apart by their QuestKind): the period's token total on a bar with its chests, the time left, and the rows, those
// waiting for a claim first. Each claim goes through the rules, then the panel redraws and the reward is revealed.
class QuestPanel : public Component {
public:
    static constexpr char kRowTemplate[] = "Prefabs/UI/Quest/QuestItem";

    void UpdateUI();
    void LoadProgress();
    void LoadQuestFirstTime();
    void UpdateListQuest();
    void ClearListQuest();
    void SortListQuest();
    void CheckTimeQuest();

    void OnClaimQuest(QuestItem& item);
    void OnReClaimQuest(QuestItem& item);
    void OnClaimChest(const std::string& questId);
    void OnClickGoto(QuestItem& item);

    const QuestKind* kind = nullptr;
    Ref<PopupDailyQuest> popupDaily;
    Ref<Node> m_TokenBar, rowHolder;
    Ref<UiLabel> txtToken, txtTime;
    Ref<FillBar> tokenBar;
    std::vector<Ref<QuestChest>> chests;
    std::vector<Ref<QuestItem>> items;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Claim(BaseRewardResponse (*claim)(const std::string&), std::string questId);
    Task<> ReClaim(std::string questId);
    static void NameRow(QuestItem& item);
    bool m_Loaded = false;
};
