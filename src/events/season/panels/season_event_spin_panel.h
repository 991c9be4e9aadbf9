#pragma once

#include <optional>
#include <vector>

#include "data/season_event/season_event_types.h"
#include "engine/async/task.h"
#include "engine/tween/tween.h"
#include "events/season/panels/season_event_play_panel.h"
#include "rules/season_event/season_event_rules.h"

struct DBSeasonEventItem;
struct SeasonEventConfigModel;
class ItemReward;
class Rig;
class UiLabel;

// A slot of a wheel: the prize that its spin row shows. The slot turns with its slice; the prize stands upright in it,
// so that its number reads at every angle.
class SeasonEventSpinRewardItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/SeasonEventSpinRewardItem";

    void SetReward(const Shared<DBSeasonEventItem>& row);
    void LateUpdate() override;

    Shared<DBSeasonEventItem> dataItem;
    int reward_index = 0;
    Ref<ItemReward> m_ItemReward;
};

// The first layout of the season's wheel: a round wheel turns under a fixed pointer for one token, or for an advert
// once the tokens are spent. The rules grant the prize first; the wheel only shows where it stopped, and a press
// during the turn skips to it. A turn lasts as long as the pointer's "spin_run", which ticks the wheel's sound at each
// of its "Event_Spinner" events. Below stand the spins left today with the time to midnight, and a bar that counts
// every spin towards the event chest, which hops on its "noti" once it can be claimed.
class SeasonEventSpinPanel : public SeasonEventPlayPanel {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/Panel/SeasonEventSpinPanel";
    static constexpr float kSpinRound = 5;

    SeasonEventSpinPanel() : SeasonEventPlayPanel(EventTab::Spin, true) {}
    void UpdateUISpin() override;
    void UpdateButton();
    void OnClickSpin();
    void Skip();
    // The missions' claim and go-to, which the hub's mission rows call.
    static void OnClickClaimQuest(SeasonEventQuestType questType, int point);
    static void OnClickQuestGoto(SeasonEventQuestType questType);
    // Where the wheel stops for the slot `index` of `count`: the slot's own turn cancelled after whole turns.
    static float RotationTarget(int index, int count);

    // The length of the pointer's "spin_run".
    float spinTime = 0;
    int current_reward_index = 0, current_spin_id = 0;
    float m_RotationTarget = 0;
    std::optional<SeasonEventSpinResponse> m_CurSpinResponse;
    Shared<SeasonEventConfigModel> m_SeasonEventConfig;
    std::vector<Shared<DBSeasonEventItem>> listEventItem;
    std::vector<Ref<SeasonEventSpinRewardItem>> listSpinItem;

    Ref<Node> spinWheel, iconToken, iconWatchAd, spinPriceHolder;
    // The pointer with the wheel's frame, the spin button's emblem and the chest.
    Ref<Rig> animSpiner, animBtnSpin, m_AnimNotiClaimChestSpin;
    Ref<UiLabel> txtPushToSpin, txtSkip, txtSpinProgress;

protected:
    void OnCreate() override;

private:
    void LoadSpinReward();
    void InitAnim();
    void Spin(bool byAd);
    Task<> SpinAd();
    void RunAnimSpin();
    void DoSpinEnd(int spinId);
    void OnSpinEnd();
    Tween m_Turn;
};
