#pragma once

#include <functional>
#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "foundation/singletons/singleton_popup.h"

class AlchemySlotItem;
class UiLabel;
class UiList;

// One entry of the stone list.
struct AlchemySlotItemModel {
    Shared<AlchemyStoneModel> alchemyStoneModel;
    Action<const Shared<AlchemyStoneModel>&> OnClickAlchemySlot;
};

// The recycling grid of the stone list: only the cells in view exist, each drawn again for the entry that scrolls
// into it.
class AlchemySlotItemGridAdapter : public Component {
public:
    Ref<UiList> m_List;
    std::vector<AlchemySlotItemModel> Data;
    std::function<void()> onInitComplete;

    bool IsInitialized() const { return m_Initialized; }
    void Init();
    void SetItems(std::vector<AlchemySlotItemModel> items);
    void AddItemsAt(int index, std::vector<AlchemySlotItemModel> items);
    void RemoveItemsFrom(int index, int count);
    // Adds `count` empty entries after half a second, as a list that fetches its entries would.
    void RetrieveDataAndUpdate(int count);
    void OnDataRetrieved(std::vector<AlchemySlotItemModel> items);
    void UpdateCellViewsHolder(Node& cell, int index);

private:
    Task<> Retrieve(int count);
    void Refresh();
    bool m_Initialized = false;
};

// Every stone the player owns, by rarity or by kind, each opening its detail.
class PanelAlchemyItem : public SingletonPopup<PanelAlchemyItem> {
public:
    static PanelAlchemyItem& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PanelAlchemyItem", "PanelAlchemyItem");
    }
    // Closing it leaves the player in the loadout, where none of home's own popups is to open.
    PanelAlchemyItem() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    void Show() override;
    void Hide() override;
    void ShowItems();
    void ShowListItem();
    void OnSelectItem(const Shared<AlchemyStoneModel>& stone);
    void ClickSort();
    void UpdateSortBtn();

    Ref<Node> m_Container;
    std::vector<Ref<AlchemySlotItem>> m_ListAlchemySlotItem;
    Ref<AlchemySlotItemGridAdapter> m_AlchemyListAdapter;
    Ref<UiLabel> txtSort, txtGuide;
    EquipmentSortType _sortType = EquipmentSortType::ERarity;
};
