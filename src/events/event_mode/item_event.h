#pragma once

#include <string>
#include <vector>

#include "data/enums/game_mode.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
class UiImage;
class UiLabel;
struct DBAchievement;
struct DBEvent;

// One room achievement of an event's difficulty on its card: the room to reach, its reward and the claimed mark.
class EventAchievement : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Event/EventAchievement";

    void SetAchievement(const Shared<DBAchievement>& achievement);
    std::string GetAchievementId() const;
    // Marks it claimed and flies its reward to the counter of its kind.
    void DoAnimReward();

    Ref<UiLabel> txtTitle;
    Ref<ItemReward> itemReward;
    Ref<Node> imgCheck;
    Shared<DBAchievement> _achievement;
};

// The shard run of an event: the hero whose shards a run may bring, the most it brings, and a check once reached.
class EventShardRun : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Event/EventShardRun";

    void SetShard(const std::string& heroNameCode, int maximum);
    void SetCheck(bool reached);

    Ref<UiImage> iconShard;
    Ref<UiLabel> txtMax;
    Ref<Node> imgCheck;
};

// The card of a world event in the event scene: its name and description, the element whose heroes hit harder, the
// stamina a run costs, when it closes or opens, the difficulty (a tap moves to the next), what a run may bring, the
// room achievements of that difficulty, and at the bottom the play button with the runs left today, the recharge
// with its ruby price, or the word that today's runs are used up. The scene answers its play and recharge presses.
class ItemEvent : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Event/ItemEvent";

    void OnEnable() override;
    void OnDisable() override;

    void SetEvent(const Shared<DBEvent>& event);
    void UpdateHeroType();
    void OnUpdateStamina();
    void UpdateTimeStart();
    void UpdateEventDiff();
    void UpdateDailyCap();
    void SetPReward();
    void AddShardRun();
    void SetEventAchievement();
    void ClickPlay();
    void ClickEventDifficult();
    void ClickRecharge();
    // Half a second later, claims every achievement of the event that the stored results reach.
    void CheckAchivement();
    void DoCheckAchivement();
    void GetEventAchivement(const std::vector<Shared<DBAchievement>>& achievements);

    Ref<UiLabel> txtName, txtDesc, txtDifficult, txtHeroType, txtStamina, txtDailyCap, txtTimeStart, txtRecharge,
        txtRechargePrice;
    Ref<UiImage> imgElementType;
    // The achievement rows go in the holder; its layout, with their heading, hides while there are none.
    Ref<Node> achievementLayout;
    Ref<Node> layoutEnemyVulnerability, pRewardHolder, achievementHolder, uiBottom, bottomLock, bgLock,
        uiBottomRecharge, layoutMaxTry, layoutBtnPlay;
    Prefab<EventAchievement> achievementTemplate;
    Prefab<EventShardRun> shardRunTemplate;
    Action<const DBEvent&, EventDifficult> ClickPlayAction;
    Action<const DBEvent&> ClickActionRecharge;

    Shared<DBEvent> _dbEvent;
    EventDifficult _eventDifficult = EventDifficult::Easy;
    std::vector<Ref<EventAchievement>> listEventAchievements;
};

// The notice that an event the player had a stake in is over; OK removes it.
class PopupRefundEvent : public SingletonPopup<PopupRefundEvent> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Event/PopupRefundEvent";
    static PopupRefundEvent& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupRefundEvent"); }

    void ClickOk();
};
