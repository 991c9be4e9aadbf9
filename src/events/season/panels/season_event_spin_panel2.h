#pragma once

#include <optional>
#include <vector>

#include "engine/async/task.h"
#include "events/season/panels/season_event_play_panel.h"
#include "rules/season_event/season_event_rules.h"

struct DBSeasonEventItem;
class Rig;
class SeasonEventSpinRewardItem2;

// The second layout of the season's wheel: a light runs round a fixed board of slots, four times round and on to the
// slot of the prize that the rules have granted, while the board shakes; each slot it passes bursts into sparks. A
// press during the run skips to it. The highlight then rests on that slot until the next spin, and the board opens on
// the prize, which shows once its "Open" has played. Spins take a token; this layout has no spins for an advert, and
// no chest.
class SeasonEventSpinPanel2 : public SeasonEventPlayPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventSpinPanel2";

    SeasonEventSpinPanel2() : SeasonEventPlayPanel(EventTab::Spin, false) {}
    void UpdateUISpin() override;
    void UpdateCurrency(bool updateEventCoin);
    void OnClickSpin();
    void Skip();
    // The steps of a run from the slot where the light rests to `target` on a board of `count` slots.
    static int Steps(int from, int target, int count);

    float spinDuration = 3;
    int current_reward_index = 2, current_anim_reward_index = 2, next_reward_index = 0;
    std::optional<SeasonEventSpinResponse> m_CurSpinResponse;
    std::vector<Shared<DBSeasonEventItem>> listDBReward;
    std::vector<Ref<SeasonEventSpinRewardItem2>> list_reward;
    Ref<Node> txtPushToSpin, txtSkip;
    // The frame that marks the slot where the light rests; hidden while the light runs.
    Ref<Node> selectedSlotEffect;
    // The board's frame and the spin button's emblem.
    Ref<Rig> animSpiner, animBtnSpin;

protected:
    void OnCreate() override;

private:
    void Spin();
    void RunAnimSpin(int target);
    Routine IDecide(int steps, float duration, int target);
    void DoSpinEnd(int slot);
    void OnSpinEnd();
    void MoveHighlight(int slot);
    RoutineHandle m_Light;
};
