#pragma once

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"
#include "rules/equipment/refunds.h"

class BasicSlotItem;
class ItemRewardHorizontalListAdapter;
class UiButton;
class UiLabel;

// Three ways to give an item back: scrap it, take it back to level 1, or trade a ranked rarity for the one below it
// and its merge materials, each tab with what it returns. It opens on the tab that fits the item and answers with the
// tab confirmed, or with None when closed; it is made for each use and goes when it answers.
class PopupEquipmentScrap : public SingletonPopup<PopupEquipmentScrap> {
public:
    // None is a closed popup.
    enum class ScrapType { None = -1, scrap = 0, leveldown = 1, downgrade = 2 };

    static PopupEquipmentScrap& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupEquipmentScrap", "PopupEquipmentScrap");
    }
    // As the item's close-up, closing it runs none of home's own popups over the loadout.
    PopupEquipmentScrap() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    static Task<ScrapType> OpenAsync(Shared<EquipmentModel> item);
    using SingletonPopup::Show;
    void Show(Shared<EquipmentModel> item, Action<ScrapType> callback);
    void UpdateUI();
    void ShowTab(ScrapType tab);
    void ShowTabScrap() { ShowTab(ScrapType::scrap); }
    void ShowTabLevelDown() { ShowTab(ScrapType::leveldown); }
    void ShowTabDowngrade() { ShowTab(ScrapType::downgrade); }
    void UpdateUI_Scrap();
    void UpdateUI_LevelDown();
    void UpdateUI_Downgrade();
    void ClickScrap();
    void ClickClose();

    Ref<BasicSlotItem> slotItem;
    Ref<Node> m_PanelScrap, m_PanelDowngrade, m_PanelLevelDown;
    Ref<Node> m_MaskTab_Scrap, m_MaskTab_LevelDown, m_MaskTab_Downgrade;
    Ref<Node> m_LockTab_Scrap, m_LockTab_LevelDown, m_LockTab_Downgrade;
    Ref<UiButton> m_BtnScrap, m_BtnLevelDown, m_BtnDowngrade;
    Ref<UiLabel> m_TxtReceive_Scrap, m_TxtScrapDesc, m_TxtReceive_LevelDown, m_TxtLevelDownDesc, m_TxtReceive_Downgrade,
        m_TxtDowngradeDesc;
    Ref<ItemRewardHorizontalListAdapter> m_GachaBoxItem_Scrap, m_GachaBoxItem_LevelDown, m_GachaBoxItem_Downgrade;
    Ref<Node> m_TxtWarningLowestLevel, m_TxtWarningLowestGrade;
    ScrapType curScrapType = ScrapType::scrap;
    Action<ScrapType> _callback;
    Shared<EquipmentModel> _equipmentModel;

private:
    void Answer(ScrapType choice);
};
