#pragma once

#include "data/enums/game_mode.h"
#include "data/rewards/item_reward_data.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ItemReward;
class UiButton;
class UiLabel;

// One difficulty of the season's battle on its panel: the difficulty's name, its stamina cost, the most it can pay and
// a lock. It offers the play button, or the play-by-advert button once the day's battles are used up and adverts
// still buy more. A locked card answers both buttons with a hint and calls nothing.
class EventDifficultyPlay : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Event/EventDifficultyPlay";

    void OnEnable() override;
    void OnDisable() override;

    // Without a reward the preview keeps what it showed.
    void SetEventPlay(const ItemRewardData* reward, bool locked);
    void UpdateText();
    void UpdateButton();
    void OnClickPlayBtn();
    void OnClickPlayAdBtn();
    void OnLocalizeChange();

    // The stamina that a battle of this difficulty costs.
    static int StaminaCost(EventDifficult difficulty);

    Ref<UiLabel> txtDifficult, txtStamina;
    Ref<UiButton> btnPlay, btnPlayByAd;
    Ref<Node> iconLock;
    Ref<ItemReward> itemReward;
    Action<EventDifficult> OnClickPlay, OnClickPlayByAd;
    bool is_locked = false;
    EventDifficult difficulty = EventDifficult::Easy;

private:
    void Press(Action<EventDifficult>& action);
};
