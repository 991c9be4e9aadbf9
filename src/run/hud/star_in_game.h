#pragma once

#include "data/rewards/item_reward_model.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class UiLabel;
class UiToggle;

// One quest of a run beside its star: done, failed or still open.
class StarInGame : public Component {
public:
    GV_NESTED_ENUM(QuestState, Able, Finish, Fail);

    void OnCreate() override { m_State = QuestState::Able; }

    void SetQuestState(QuestState state);
    void SetQuestData(const ItemRewardModel& quest);

    Shared<ItemRewardModel> m_QuestData;
    Ref<UiToggle> m_ToggleStar;
    Ref<UiLabel> m_LbQuest;
    Ref<Node> m_StarCheck;
    Ref<Node> m_StarUnCheck;
    QuestState m_State = QuestState::Able;
};
