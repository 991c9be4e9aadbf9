/*
 * Fills the bag from the save data and filters it by tab. LoadData gathers the entries,
 * LoadListItems replaces the icons with new ones, and ShowTab then decides which are visible; the
 * order matters because each step uses the result of the one before. Changing tabs only switches
 * icons on or off and reads no data again. While enabled, the popup listens for UPDATE_MONEY and
 * repeats the three steps on the current tab.
 */
#include "loadout/inventory/popup_inventory.h"

#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/util/scene_utils.h"
#include "progression/quests/daily_quest_tab.h"
#include "rewards/chests/popup_chest_select_item.h"
#include "rewards/icons/item_reward.h"
#include "rules/pools/game_prefab_manager.h"

InventoryMgr& InventoryMgr::getInstance() {
    static InventoryMgr instance;
    return instance;
}

// Answers false while the game data or its inner data is missing, so callers need no test of their
// own.
bool InventoryMgr::HasConsumableItem() const {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData && gameData->data && gameData->data->CountTotalConsumableItems() > 0;
}

void PopupInventory::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::UPDATE_MONEY, &PopupInventory::OnUpdateMoney);
}

// Pairs with OnEnable, so the bus does not call the popup while it is disabled.
void PopupInventory::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::UPDATE_MONEY);
}

void PopupInventory::Show() {
    SingletonPopup::Show();
    for (const Ref<DailyQuestTab>& tab : listTab)
        if (tab) tab->onClick = Bind(this, [this](int id) { ShowTab(static_cast<Tab>(id), false); });
    LoadData();
    LoadListItems();
    ShowTab(Tab::All, false);
}

// The home screen's notice is checked again on closing, since the bag may have changed while it
// was open.
void PopupInventory::Hide() {
    SingletonPopup::Hide();
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_Inventory();
}

// Without game data the list is empty. Entries that have run out are dropped: counts of 3, 0 and 1
// leave two entries.
void PopupInventory::LoadData() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    m_ListItemsData = gameData ? gameData->GetListInventoryItems() : std::vector<ItemRewardData>{};
    std::erase_if(m_ListItemsData, [](const ItemRewardData& entry) { return entry.count < 1; });
}

void PopupInventory::LoadListItems() {
    for (const Ref<ItemReward>& icon : m_ListItems)
        if (icon) icon->GetNode().Destroy();
    m_ListItems.clear();
    if (!m_PanelItems) return;
    const Prefab<> prefab = GamePrefabManager::getInstance().GetItemRewardPrefab();
    for (const ItemRewardData& entry : m_ListItemsData) {
        Node& node = prefab.Instantiate({.parent = &*m_PanelItems});
        const Ref<ItemReward> icon = node.GetInChildren<ItemReward>(Inactive::Include);
        if (!icon) continue;
        icon->SetData(entry);
        // Only an entry with both flags and one of these two types can be tapped to open.
        // OnClickItem repeats the test, so a new type of select chest must be added in both
        // places.
        const bool chest = entry.random_item && entry.select_item &&
                           (entry.type == RewardType::alchemy_stone || entry.type == RewardType::equipment);
        if (chest) icon->OnClickAction = Bind(this, &PopupInventory::OnClickItem);
        m_ListItems.push_back(icon);
    }
    // The notice is worked out from the save data, not from the icons, and is refreshed with each
    // rebuild.
    CheckNoti();
}

// Without force, asking for the tab already shown does nothing. Force is for the case where the
// icons are new and the filter has not been applied to them.
void PopupInventory::ShowTab(Tab tab, bool force) {
    if (tab == currentTab && !force) return;
    currentTab = tab;
    UpdateListItems();
    UpdateUITab(tab);
}

void PopupInventory::UpdateListItems() {
    for (const Ref<ItemReward>& icon : m_ListItems) {
        if (!icon) continue;
        const bool consumable = icon->data.IsConsumableItem();
        // Items is the exact opposite of Consumables, so an icon belongs to one of the two, and
        // any other tab value shows everything.
        icon->SetActive(currentTab == Tab::Consumables ? consumable : currentTab == Tab::Items ? !consumable : true);
    }
}

void PopupInventory::UpdateUITab(Tab tab) {
    for (const Ref<DailyQuestTab>& button : listTab) {
        if (!button) continue;
        const bool shown = button->tabId == static_cast<int>(tab);
        button->SetActive(shown);
        kit::ShowTabSelected(button->GetNode(), shown);
    }
}

void PopupInventory::CheckNoti() {
    if (m_TabConsumable)
        MyUtils::ShowNoticeOnObject(m_TabConsumable->GetNode(), InventoryMgr::getInstance().HasConsumableItem());
}

void PopupInventory::OnClickItem(ItemReward& item) {
    const ItemRewardData& entry = item.data;
    if (!entry.random_item || !entry.select_item) return;
    if (entry.type != RewardType::alchemy_stone && entry.type != RewardType::equipment) return;
    // The guards above leave just two types, so whatever is not an alchemy stone is equipment
    // here.
    PopupChestSelectItem::getInstance().Show(
        entry.type == RewardType::alchemy_stone ? ChestSelectItemType::AlchemyStone : ChestSelectItemType::Equipment,
        entry, true);
}

void PopupInventory::OnUpdateMoney() {
    LoadData();
    LoadListItems();
    // The tab has not changed but its icons have, so the filter must be forced; otherwise the
    // Items tab would also show consumables.
    ShowTab(currentTab, true);
}
