/*
 * Lets the player choose between scrapping an item, taking its level back and lowering its rarity,
 * and hands that choice to whoever opened the popup. `OpenAsync` wraps the callback form of `Show`
 * in a task; `Show` looks the item up again, picks the opening tab and draws it. `ShowTab` is the
 * centre of the drawing: it records the tab in `curScrapType`, switches the panels and calls the
 * matching `UpdateUI_` method. Both click handlers end in `Answer`, which passes on the choice and
 * removes the popup. The item itself isn't changed here; acting on the answer is up to the opener.
 */
#include "loadout/equipment/popup_equipment_scrap.h"

#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/item_reward_data.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/widgets/reward_list.h"

namespace {

constexpr float kLayoutDelaySeconds = 0.05f;

// Used for the opening tab and for the downgrade tab's button, so the two agree on which rarities
// have a step to go down.
bool IsRanked(int rarity) {
    const auto r = static_cast<ItemRarity>(rarity);
    return r == ItemRarity::Epic_1 || r == ItemRarity::Epic_2 || r == ItemRarity::Legendary_1 ||
           r == ItemRarity::Legendary_2 || r == ItemRarity::Legendary_3;
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Each reward is moved into a shared object of its own, which the list's item model then holds. An
// offer without rewards gives the view an empty list, which replaces what an earlier tab drew.
void ShowRewards(const Ref<ItemRewardHorizontalListAdapter>& view, const Shared<OfferData>& offer) {
    if (!view) return;
    std::vector<ItemRewardItemModel> items;
    for (ItemRewardData& reward : OfferData::GetListItemRewardData(offer))
        items.push_back({.rewardData = MakeShared<ItemRewardData>(std::move(reward))});
    view->SetItems(std::move(items));
}

}  // namespace

Task<PopupEquipmentScrap::ScrapType> PopupEquipmentScrap::OpenAsync(Shared<EquipmentModel> item) {
    Completion<ScrapType> answer;
    // The callback carries a copy of `answer`. When the item is gone, `Show` answers None before
    // it returns, so the task is already complete by the time it is awaited.
    getInstance().Show(std::move(item), [answer](ScrapType choice) { answer.Complete(choice); });
    co_return co_await answer.GetTask();
}

void PopupEquipmentScrap::Show(Shared<EquipmentModel> item, Action<ScrapType> callback) {
    // Stored before the item is looked up, because the early exit below answers through it.
    _callback = std::move(callback);
    _equipmentModel = item ? DBHelper::GetPlayerEquipmentItemByUid(item->m_Uid) : nullptr;
    if (!_equipmentModel) return Answer(ScrapType::None);
    // Rank is tested before level: a ranked item at level 5 opens on downgrade, an unranked one at
    // level 5 on leveldown, and an unranked one at level 1 on scrap.
    curScrapType = IsRanked(_equipmentModel->m_Rarity) ? ScrapType::downgrade
                   : _equipmentModel->m_Level > 1      ? ScrapType::leveldown
                                                       : ScrapType::scrap;
    SingletonPopup::Show();
    UpdateUI();
}

void PopupEquipmentScrap::UpdateUI() {
    if (slotItem) slotItem->SetEquipmentModel(_equipmentModel, true);
    ShowTab(curScrapType);
}

void PopupEquipmentScrap::ShowTab(ScrapType tab) {
    // `ClickScrap` answers with this field, so it has to follow the tab on screen.
    curScrapType = tab;
    const auto mark = [tab](ScrapType own, const Ref<Node>& panel, const Ref<Node>& mask, const Ref<Node>& lock) {
        SetShown(panel, tab == own);
        SetShown(mask, tab != own);
        SetShown(lock, tab != own);
    };
    mark(ScrapType::scrap, m_PanelScrap, m_MaskTab_Scrap, m_LockTab_Scrap);
    mark(ScrapType::leveldown, m_PanelLevelDown, m_MaskTab_LevelDown, m_LockTab_LevelDown);
    mark(ScrapType::downgrade, m_PanelDowngrade, m_MaskTab_Downgrade, m_LockTab_Downgrade);
    // The `UpdateUI_` methods below dereference the item without a check of their own. With no
    // item the tabs still switch, but nothing is filled in.
    if (!_equipmentModel) return;
    // Depends on rarity alone: 0 gives "x10", 3 gives "x40". All three tabs show the same text.
    const std::string receive = "x" + std::to_string(_equipmentModel->m_Rarity * 10 + 10);
    for (const Ref<UiLabel>& label : {m_TxtReceive_Scrap, m_TxtReceive_LevelDown, m_TxtReceive_Downgrade})
        if (label) label->SetText(receive);
    if (tab == ScrapType::scrap) UpdateUI_Scrap();
    if (tab == ScrapType::leveldown) UpdateUI_LevelDown();
    if (tab == ScrapType::downgrade) UpdateUI_Downgrade();
    // The tab's rewards are laid out again once they have settled.
    CallFuncDelay::CallFunc(kLayoutDelaySeconds, true, Bind(this, [this, tab] {
                                // Chosen by the captured `tab`, not by `curScrapType`, so a quick
                                // switch to another tab doesn't change which list this call lays
                                // out.
                                const Ref<ItemRewardHorizontalListAdapter>& view =
                                    tab == ScrapType::scrap       ? m_GachaBoxItem_Scrap
                                    : tab == ScrapType::leveldown ? m_GachaBoxItem_LevelDown
                                                                  : m_GachaBoxItem_Downgrade;
                                if (!view) return;
                                if (const Ref<UiRect> rect = view->GetNode().Get<UiRect>()) rect->MarkDirty();
                                UiRect::RebuildLayout();
                            }));
}

void PopupEquipmentScrap::UpdateUI_Scrap() {
    ShowRewards(m_GachaBoxItem_Scrap, EquipmentUtils::GetOfferReward_Scrap(*_equipmentModel));
}

void PopupEquipmentScrap::UpdateUI_LevelDown() {
    if (m_TxtLevelDownDesc) {
        // The cast drops the fraction: a rate of 0.755 shows as 75.
        const int percent =
            static_cast<int>(100 * EquipmentUtils::GetLevelDownRate(EquipmentUtils::ScrapType::leveldown));
        m_TxtLevelDownDesc->SetText(StringUtils::Replace(
            LanguageUtils::GetLocalizeString("level_down_desc",
                                             "Back to level 1 with [VALUE]% of what its levels cost.",
                                             LanguageCategory::Equipment),
            "[VALUE]", std::to_string(percent)));
    }
    // The same limit as in `Show`: level 2 can go down, level 1 can't. At level 1 the warning
    // takes the place of the reward list and the button is disabled, so the refund isn't worked
    // out at all.
    const bool possible = _equipmentModel->m_Level >= 2;
    SetShown(m_TxtWarningLowestLevel, !possible);
    if (m_GachaBoxItem_LevelDown) m_GachaBoxItem_LevelDown->SetActive(possible);
    if (m_BtnLevelDown) m_BtnLevelDown->SetInteractable(possible);
    if (possible) ShowRewards(m_GachaBoxItem_LevelDown, EquipmentUtils::GetOfferReward_LevelDown(*_equipmentModel));
}

void PopupEquipmentScrap::UpdateUI_Downgrade() {
    const bool possible = IsRanked(_equipmentModel->m_Rarity);
    SetShown(m_TxtWarningLowestGrade, !possible);
    if (m_GachaBoxItem_Downgrade) m_GachaBoxItem_Downgrade->SetActive(possible);
    if (m_BtnDowngrade) m_BtnDowngrade->SetInteractable(possible);
    if (possible) ShowRewards(m_GachaBoxItem_Downgrade, EquipmentUtils::GetOfferReward_Downgrade(*_equipmentModel));
}

// Confirms whichever tab is in front, not just the scrap one.
void PopupEquipmentScrap::ClickScrap() {
    Answer(curScrapType);
}

void PopupEquipmentScrap::ClickClose() {
    Answer(ScrapType::None);
}

void PopupEquipmentScrap::Answer(ScrapType choice) {
    // Emptying the field first means that a second click before the popup is gone finds no
    // callback, so the opener hears one answer per `Show`.
    const Action<ScrapType> callback = std::exchange(_callback, {});
    // The opener hears the choice while the popup still shows, then it goes.
    CallIfSet(callback, choice);
    RemovePopup();
}
