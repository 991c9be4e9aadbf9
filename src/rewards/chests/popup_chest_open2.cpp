/*
 * Reveals a reward item by item or all at once, in a single popup that is reused. ShowAnimReveal
 * resets the state and queues the items, then the chest animation or a short delay leads to
 * ShowItemAfterAnim. From there ClickNext takes items from the queue until it is empty and then
 * turns to the summary in ShowAllItems, which ClickSkipAll reaches directly. ClickOk closes
 * through DoClose and FinishClose, which calls actionNext. The queue, isShowAll and okClicked
 * carry the state between taps.
 */
#include "rewards/chests/popup_chest_open2.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/game_feature.h"
#include "data/enums/item_rarity.h"
#include "data/features/feature_gate.h"
#include "engine/animation/rig.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/colors.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/icons/item_reward.h"
#include "rewards/slots/shown.h"

namespace {

// The burst behind a revealed item, by rarity; none for the others.
const char* BurstOf(int rarity, bool special) {
    // Only Epic looks at `special`. A number outside the enum also ends in the default branch, and
    // the caller takes null as no burst.
    switch (static_cast<ItemRarity>(rarity)) {
        case ItemRarity::UnCommon:
            return "UnCommon";
        case ItemRarity::Rare:
            return "Rare";
        case ItemRarity::Epic:
            return special ? "Epic_S" : "Epic";
        default:
            return nullptr;
    }
}

}  // namespace

Task<OpenNextAction> PopupChestOpen2::ShowAnimRevealAsync(std::string title, Shared<ChestResultData> data,
                                                          bool showAllItem, int sortOrder, std::string animChest,
                                                          bool forceCheckFeatures) {
    const Completion<OpenNextAction> done;
    getInstance().ShowAnimReveal(
        title, data, showAllItem, [done](OpenNextAction action) { done.Complete(action); }, sortOrder, animChest,
        forceCheckFeatures);
    // Resumes from the callback in FinishClose, when the popup is already hidden.
    co_return co_await done.GetTask();
}

// Everything left by the previous reveal is set anew here. That reveal must have closed first,
// since actionNext is overwritten without being called. The title isn't used.
void PopupChestOpen2::ShowAnimReveal(std::string_view /*title*/, const Shared<ChestResultData>& data, bool showAllItem,
                                     Action<OpenNextAction> next, int sortOrder, std::string_view animChest,
                                     bool forceCheck) {
    okClicked = false;
    m_CountsInHome = true;
    Show();
    _data = data;
    forceCheckFeatures = forceCheck;
    actionNext = std::move(next);

    // The one-by-one reveal uses the Original items; ShowAllItems later reads the Converted ones,
    // so the two lists may differ.
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data, RewardResultType::Original);
    _queueRewardData.assign(listItemRewardData.begin(), listItemRewardData.end());
    _queueRewardCount = static_cast<int>(_queueRewardData.size());
    isShowAll = showAllItem;

    SetShown(listItems, false);
    SetShown(btnSkipAll, false);
    SetShown(txtInfo, false);
    SetShown(txtRarity, false);
    if (animChest.empty()) {
        SetShown(chestAnimation, false);
        // Without a chest there is no animation event, so a delay leads to the same next step.
        CallFuncDelay::CallFunc(0.2f, true, Bind(this, &PopupChestOpen2::ShowItemAfterAnim));
    } else {
        SetShown(chestAnimation, true);
        chestAnimation->OnAnimEvent = Bind(this, &PopupChestOpen2::ShowItemAfterAnim);
        chestAnimation->ShowOpenAnim(std::string(animChest));
    }
    SoundConfig::getInstance().PlaySoundOpenShopChest();
    if (m_Canvas) m_Canvas->SetSortingOrder(sortOrder);
    SetShown(btnOk, false);
    SetShown(btnNext, true);
    SetShown(txtNext, true);
    if (txtNext) txtNext->SetText(std::to_string(_queueRewardData.size()));
}

// One item, or all at once, goes straight to OK. Several items get Skip all and keep the Next
// button from ShowAnimReveal. An empty list takes that branch too: nothing is popped, and the
// first Next goes on to ShowAllItems, which brings OK.
void PopupChestOpen2::ShowItemAfterAnim() {
    okClicked = false;
    SetShown(listItems, true);
    if (listItemRewardData.size() == 1 || isShowAll) {
        SetShown(btnOk, true);
        SetShown(btnNext, !isShowAll && listItemRewardData.size() != 1);
        SetShown(btnSkipAll, false);
        SetShown(txtNext, false);
        if (isShowAll) return ShowAllItems();
    } else {
        SetShown(btnSkipAll, true);
    }
    PopOneItemAndShow();
}

void PopupChestOpen2::PopOneItemAndShow() {
    if (_queueRewardData.empty()) return;
    // The first item is silent, as the opening sound has just played. With three items, 3 < 3
    // fails for the first, while 2 < 3 plays the sound for the second.
    if (std::ssize(_queueRewardData) < _queueRewardCount) SoundConfig::getInstance().PlaySoundOpenShopChestLoop();
    const ItemRewardData entry = _queueRewardData.front();
    _queueRewardData.pop_front();
    // The entry has already left the queue, so if drawing it throws, the error is logged and Next
    // carries on with the following item.
    try {
        ShowOneItem(entry);
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

// Returns the icon at the index, making it if the slot is missing or its icon is gone. A missing
// one is added at the end, so indexes must be asked for in rising order without gaps, as
// ShowAllItems does.
ItemReward& PopupChestOpen2::IconAt(size_t index) {
    if (index < m_ListItemReward.size() && m_ListItemReward[index]) return *m_ListItemReward[index];
    ItemReward& icon = Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &*listItems});
    icon.OnClickAction = Bind(this, &PopupChestOpen2::ClickItem);
    if (index < m_ListItemReward.size()) {
        m_ListItemReward[index] = icon;
    } else {
        m_ListItemReward.emplace_back(icon);
    }
    return icon;
}

void PopupChestOpen2::ShowOneItem(const ItemRewardData& entry) {
    okClicked = false;
    ItemReward& icon = IconAt(0);
    // An earlier summary may have left more icons showing; a single reveal uses only the first.
    for (const Ref<ItemReward>& other : m_ListItemReward) {
        if (other && other != &icon) other->GetNode().SetActive(false);
    }
    icon.GetNode().SetActive(true);
    icon.SetData(entry);
    TweenItemIn(icon.GetNode(), 0.1f);

    const std::string title = icon.GetNameTitle();
    SetShown(txtInfo, !title.empty());
    if (txtInfo) txtInfo->SetText(title);

    const bool gear = entry.type == RewardType::equipment;
    SetShown(txtRarity, gear);
    if (gear && txtRarity) {
        txtRarity->SetColor(GameUtils::GetColorOfQuality(entry.rarity));
        txtRarity->SetOutlineColor(Color::Hex(0x000000));
        txtRarity->SetText(LanguageUtils::GetLocalizeShort(EnumName(static_cast<ItemRarity>(entry.rarity)),
                                                           LanguageCategory::ItemRarity));
    }

    // A reward whose code has no equipment row gives null here and counts as not special.
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(entry.e_name_code);
    if (const char* burst = BurstOf(entry.rarity, row && row->special == 1); burst && animChestOpenEffect) {
        animChestOpenEffect->GetNode().SetActive(true);
        animChestOpenEffect->ClearTrack(0);
        animChestOpenEffect->Set(0, burst, false);
    }
    // The entry was popped beforehand, so this is what is still to come: of three items, 2 after
    // the first and 0 after the last.
    if (txtNext) txtNext->SetText(std::to_string(_queueRewardData.size()));
}

void PopupChestOpen2::ShowAllItems() {
    okClicked = false;
    listItemRewardData = BaseRewardData::GetListItemRewardData(_data, RewardResultType::Converted);
    // Covers both the icons that exist and the items to show. With five icons and three items, the
    // first three are filled and the icons at 3 and 4 are hidden.
    const size_t count = std::max(m_ListItemReward.size(), listItemRewardData.size());
    for (size_t i = 0; i < count; ++i) {
        ItemReward& icon = IconAt(i);
        if (i < listItemRewardData.size()) {
            icon.GetNode().SetActive(true);
            icon.SetData(listItemRewardData[i]);
            TweenItemIn(icon.GetNode(), 0.05f * static_cast<float>(i));
        } else {
            icon.GetNode().SetActive(false);
        }
    }
    SetShown(btnOk, true);
    // Nothing is left for Next to bring.
    SetShown(btnNext, false);
    SetShown(btnSkipAll, false);
    SetShown(txtNext, false);
    SetShown(txtInfo, false);
    SetShown(txtRarity, false);
    if (animChestOpenEffect) animChestOpenEffect->GetNode().SetActive(false);
    // Marks the summary as shown, so ClickNext with an empty queue doesn't build it again.
    isShowAll = true;
}

void PopupChestOpen2::ClickNext() {
    if (!_queueRewardData.empty()) return PopOneItemAndShow();
    if (!isShowAll) ShowAllItems();
}

void PopupChestOpen2::ClickSkipAll() {
    // Emptied first, so that ClickNext has no item left to put over the summary.
    _queueRewardData.clear();
    ShowAllItems();
}

void PopupChestOpen2::ClickOk() {
    // Stays set through the 0.25 s wait in DoClose, so a second tap can't start another close.
    // FinishClose clears it for the next reveal.
    if (okClicked) return;
    okClicked = true;
    DoClose();
}

void PopupChestOpen2::ClickItem(ItemReward& icon) {
    const std::string info = icon.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}

void PopupChestOpen2::DoClose() {
    const bool counting = CountFXManager::ShowFXCountRewards(GetNode());
    // Must be decided before FinishClose, because that is where Hide is called. The check is asked
    // for when the caller forces it or while Loadout is still locked.
    m_CheckFeaturesOnHide = forceCheckFeatures || !FeatureGate::IsUnlocked(GameFeature::Loadout);
    if (counting) {
        CallFuncDelay::CallFunc(0.25f, true, Bind(this, &PopupChestOpen2::FinishClose));
    } else {
        FinishClose();
    }
}

void PopupChestOpen2::FinishClose() {
    // Hidden first: whoever waits on the answer may open the next reveal at once, in this same instance.
    Hide();
    okClicked = false;
    // Emptied before the call: the callback may start a new reveal that sets its own actionNext,
    // and clearing it afterwards would wipe that one.
    if (const Action<OpenNextAction> next = std::exchange(actionNext, {})) next(OpenNextAction::None);
}

// The scale goes to 0 at once, so the icon is unseen while it waits. In a summary the fourth icon
// waits 0.15 s, grows to 1.3 by 0.35 s and settles at 1 by 0.55 s.
void TweenItemIn(Node& icon, float delay) {
    icon.SetLocalScale(0);
    Tweens::Sequence(icon)
        .AppendInterval(delay)
        .Append(Tweens::Scale(icon, 1.3f, 0.2f))
        .Append(Tweens::Scale(icon, 1, 0.2f))
        .InRealTime();
}
