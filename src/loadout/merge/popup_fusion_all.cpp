/*
 * Plays the outcome of a merge of everything: Show keeps the reward and picks the gear or stone
 * pieces, then starts the main animation after a short delay. From there the animation drives the
 * rest, its events setting off the burst and the reveal and its end closing the popup. Several
 * paths lead to ShowReward, and m_ShownReward, cleared by each Show, lets only the first one
 * through.
 */
#include "loadout/merge/popup_fusion_all.h"

#include <algorithm>

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/base_reward_data.h"
#include "engine/animation/rig.h"
#include "loadout/merge/fusion_colors.h"
#include "rewards/reveal/reward_shower.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"

namespace {

constexpr float kAnimDelay = 0.25f;
constexpr float kEmptyAfter = 3.5f;

template <class Slot>
void ShowAll(const std::vector<Ref<Slot>>& slots, bool show) {
    for (const Ref<Slot>& slot : slots)
        if (slot) slot->SetActive(show);
}

}  // namespace

void PopupFusionAll::OnCreate() {
    SingletonPopup::OnCreate();
    if (animFuseAll) animFuseAll->m_OnEvent.Add(this, &PopupFusionAll::HandleEvent);
}

void PopupFusionAll::Show(Shared<BaseRewardData> reward, bool isEquipment) {
    SingletonPopup::Show();
    m_ShownReward = false;
    ShowAll(m_ListAlchemy, !isEquipment);
    ShowAll(m_ListEquipments, isEquipment);
    if (animFuseAll) animFuseAll->SetActive(false);
    if (animFXFuse) animFXFuse->SetActive(false);
    result = std::move(reward);
    // Without the animation no event or end would ever arrive to start the reveal.
    if (!animFuseAll) return ShowReward();
    Invoke("ShowAnim", kAnimDelay, [this, isEquipment] { ShowAnim(isEquipment); });
}

void PopupFusionAll::ShowAnim(bool isEquipment) {
    if (!animFuseAll) return ShowReward();
    animFuseAll->SetActive(true);
    animFuseAll->ClearTrack(0);
    animFuseAll->SetToSetupPose();
    animFuseAll->Set(0, isEquipment ? "merge_all" : "merge_all_Alchemy")
        .OnComplete(Bind(this, &PopupFusionAll::OnAnimDone));
    Invoke("EmptyAnim", kEmptyAfter, [this] {
        if (animFuseAll) animFuseAll->ClearTrack(0);
    });
}

void PopupFusionAll::OnAnimDone() {
    Hide();
    if (animFuseAll) animFuseAll->SetActive(false);
    // Does nothing when "item_appear" has already revealed the reward; otherwise the end of the
    // animation makes up for the event.
    ShowReward();
}

void PopupFusionAll::HandleEvent(const TrackEntry&, std::string_view event) {
    if (event == "merge_effect") ShowFuseEffect();
    if (event == "item_appear") ShowReward();
}

void PopupFusionAll::ShowFuseEffect() {
    if (!animFXFuse || !result) return;
    animFXFuse->SetActive(true);
    animFXFuse->ClearTrack(0);
    animFXFuse->Set(0, GetAnimResult(*result));
}

// Starting at UnCommon gives an empty list the lowest burst. The search stops once Epic is
// reached, as nothing higher changes the colour: for UnCommon, Epic, Rare it ends before looking
// at the Rare.
std::string PopupFusionAll::GetAnimResult(const BaseRewardData& reward) {
    int highest = static_cast<int>(ItemRarity::UnCommon);
    for (const Shared<DBPlayerEquipmentItem>& item : reward.equipments) {
        if (highest >= static_cast<int>(ItemRarity::Epic)) break;
        if (item) highest = std::max(highest, item->rarity);
    }
    return FusionColors::Burst(highest);
}

void PopupFusionAll::ShowReward() {
    if (std::exchange(m_ShownReward, true) || !result) return;
    RewardShower(result, true).ShowReward(true);
}
