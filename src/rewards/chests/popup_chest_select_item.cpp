/*
 * Lets the player choose one item from a select chest, grants it and uses up one chest. Show
 * stores the chest, LoadData lists what it can give and UpdateUI makes a tile for each.
 * OnSelectItem keeps a single choice in m_CurItemSelected, and DoOpenSelectedItem turns that
 * choice into a reward, saves it and shows it. While chests of the same kind remain, the popup
 * builds itself again for the next one.
 */
#include "rewards/chests/popup_chest_select_item.h"

#include "backend/tasks/task_creator.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/save_reward.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/home_popups.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "rewards/chests/item_equipment_select.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/grant/reward_grant.h"

namespace {

// Normalize comes last, once the raw fields are in place. Amount and count are left alone here;
// DoOpenSelectedItem sets both to 1 for the chosen item.
ItemRewardDataConfig Pick(RewardType type, const std::string& nameCode, int rarity, int special) {
    ItemRewardDataConfig pick;
    pick.item_type = EnumName(type);
    pick.name_code = nameCode;
    pick.rarity = rarity;
    pick.special = special;
    pick.Normalize();
    return pick;
}

}  // namespace

// Also called by DoOpenSelectedItem with the popup's own members, to redraw for the next chest.
void PopupChestSelectItem::Show(ChestSelectItemType chestType, const ItemRewardData& chestItem, bool canOpen) {
    m_Type = chestType;
    m_ChestItem = chestItem;
    m_CanOpen = canOpen;
    Show();
}

// Uses the chest stored last. LoadData must come before UpdateUI, which makes its tiles from
// m_ListItemsData.
void PopupChestSelectItem::Show() {
    m_CountsInHome = true;
    SingletonPopup::Show();
    LoadData();
    UpdateUI();
}

void PopupChestSelectItem::Hide() {
    // Set before the base Hide runs, so the flag is already in place when the popup closes.
    m_CheckFeaturesOnHide = true;
    SingletonPopup::Hide();
}

void PopupChestSelectItem::LoadData() {
    m_ListItemsData.clear();
    if (m_Type == ChestSelectItemType::Equipment) {
        for (const Shared<DBEquipment>& row : DBHelper::GetListEquipment()) {
            // Only equipment with the same `special` value as the chest is offered, and it takes
            // its rarity from the chest, not from the row. Stones aren't filtered.
            if (row->special != m_ChestItem.special) continue;
            m_ListItemsData.push_back(
                Pick(RewardType::equipment, row->name_code, m_ChestItem.rarity, m_ChestItem.special));
        }
    } else {
        for (const Shared<DBAlchemyStone>& row : DBHelper::GetListAlchemyStones()) {
            m_ListItemsData.push_back(Pick(RewardType::alchemy_stone, row->name_code, m_ChestItem.rarity, 0));
        }
    }
}

void PopupChestSelectItem::UpdateUI() {
    m_CurChest->SetData(m_ChestItem);
    if (!m_PrefabItemEquipmentSelect)
        m_PrefabItemEquipmentSelect = Prefab<ItemEquipmentSelect>::Find(ItemEquipmentSelect::kTemplate);
    // Without the tile prefab there is nothing to choose from, so the popup goes away before it
    // touches the old tiles.
    if (!m_PrefabItemEquipmentSelect) return RemovePopup();
    // The old tiles go, and with them the references in m_ListItems and m_CurItemSelected, which
    // must not outlive them. Each redraw therefore starts with no choice.
    m_PanelItems->DestroyChildren();
    m_ListItems.clear();
    m_CurItemSelected = {};
    for (const ItemRewardDataConfig& pick : m_ListItemsData) {
        ItemEquipmentSelect& widget = m_PrefabItemEquipmentSelect.Instantiate({.parent = &*m_PanelItems});
        widget.SetItem(pick);
        widget.SetStatus(ItemEquipmentSelectStatus::Default);
        widget.m_OnClick = Bind(this, &PopupChestSelectItem::OnSelectItem);
        m_ListItems.emplace_back(widget);
    }
    m_BtnSelect->SetActive(false);
    const bool stones = m_Type == ChestSelectItemType::AlchemyStone;
    txtMsg->SetText(LanguageUtils::GetLocalizeShort(stones ? "select_an_alchemy_stone" : "select_an_equipment",
                                                    LanguageCategory::Common));
}

// Tapping A checks it and locks B and C; tapping B moves the check to B and locks A and C; tapping
// B again sets all three back to Default.
void PopupChestSelectItem::OnSelectItem(ItemEquipmentSelect& widget) {
    const bool again = m_CurItemSelected == &widget;
    m_CurItemSelected = again ? Ref<ItemEquipmentSelect>() : Ref<ItemEquipmentSelect>(widget);
    for (const Ref<ItemEquipmentSelect>& item : m_ListItems) {
        if (again) {
            item->SetStatus(ItemEquipmentSelectStatus::Default);
        } else {
            item->SetStatus(item == &widget ? ItemEquipmentSelectStatus::OnSelect : ItemEquipmentSelectStatus::OnLock);
        }
    }
    // If the chest can't be opened, the tiles still react but the button stays hidden, as UpdateUI
    // left it.
    if (m_CanOpen) m_BtnSelect->SetActive(static_cast<bool>(m_CurItemSelected));
}

void PopupChestSelectItem::OnClickSelectItem() {
    if (!m_CanOpen) {
        m_BtnSelect->SetActive(false);
        return;
    }
    DoOpenSelectedItem();
}

Task<> PopupChestSelectItem::DoOpenSelectedItem() {
    if (!m_CurItemSelected) {
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("msg_please_select_an_item", "Please select an item!",
                                             LanguageCategory::Default),
            2);
        co_return;
    }
    // A copy, so setting amount and count leaves the tile's own data as it was.
    ItemRewardDataConfig pick = m_CurItemSelected->m_ItemRewardData;
    pick.amount = 1;
    pick.count = 1;
    const Shared<OfferData> bundle = pick.ConvertToOfferData();

    const Shared<DBGameData> game = DBHelper::GetGameData();
    // The chest's grade picks both the source name passed on with the reward and the counter that
    // goes down; the S counters are kept by rarity alone, the others by chest type too.
    const bool sGrade = m_ChestItem.special > 0;
    const Shared<BaseRewardData> reward =
        OfflineLogic::GetReward(bundle, game, sGrade ? "open_chest_select_item_S" : "open_chest_select_item");
    const auto rarity = static_cast<ItemRarity>(m_ChestItem.rarity);
    DBUserProperty& property = *game->data;
    if (sGrade) {
        // Held at zero: a counter of 2 becomes 1, and one already at 0 stays there.
        property.SetChestSSelectByRarity(rarity, std::max(0, property.GetChestSSelectByRarity(rarity) - 1));
    } else {
        property.SetChestSelectByRarity(m_Type, rarity,
                                        std::max(0, property.GetChestSelectByRarity(m_Type, rarity) - 1));
    }
    game->Normalize();
    DBHelper::SaveBaseReward(reward);
    DBHelper::SaveGameData(game);
    TaskCreator::UpdateReward(reward);
    // Posted after both saves, so listeners that read the game data find the new amounts.
    MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);

    // With two chests left the count drops to 1 and the popup is drawn again; with one it drops to
    // 0 and the popup is removed.
    --m_ChestItem.count;
    if (m_ChestItem.count < 1) {
        RemovePopup();
    } else {
        Show(m_Type, m_ChestItem, m_CanOpen);
    }
    RewardShower shower(reward, true);
    // `shower` and `reward` live in the coroutine, so they last through the reveal. Nothing after
    // this await may use the popup's members, as it may have been removed above.
    co_await shower.ShowReward(true);
}

namespace {

using namespace kit;

// UpdateUI destroys whatever is in the Picks grid, so nothing lasting may be placed there. The
// close button goes through Hide, which also asks for the feature check.
void BuildPopupChestSelectItem(PopupChestSelectItem& popup) {
    Dialog(popup, {.gap = 16}, Heading("Pick a reward").Localized("pick_a_reward", LanguageCategory::Common),
           CloseButton().OnTap(popup, &PopupChestSelectItem::Hide),
           Instance(ItemReward::kTemplate).Into(popup.m_CurChest), Paragraph().Named("Prompt").Into(popup.txtMsg),
           Well(Scroll(Grid({.gap = 10, .columns = 4, .cell = {104, 104}}).Named("Picks").Into(popup.m_PanelItems)))
               .Height(470),
           Button("BtnSelect", "Choose")
               .Localized("select", LanguageCategory::Common)
               .OnTap(popup, &PopupChestSelectItem::OnClickSelectItem)
               .Into(popup.m_BtnSelect));
}
GV_TEMPLATE(PopupChestSelectItem::kTemplate, BuildPopupChestSelectItem);

}  // namespace
