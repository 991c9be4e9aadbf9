/*
 * Lists the player's owned stones in a recycling grid and opens a stone's detail on a tap. Show
 * leads through ShowItems to ShowListItem, which reads the save, sorts the stones and hands the
 * adapter entries that pair a stone with its tap handler. The adapter holds those entries in Data,
 * and UpdateCellViewsHolder draws a cell from them by index. Each adapter method here that changes
 * Data ends in Refresh, so the list's count follows the vector.
 */
#include "loadout/alchemy/panel_alchemy_item.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "engine/async/waits.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/collections.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "rewards/slots/alchemy_slot_item.h"

void AlchemySlotItemGridAdapter::Init() {
    // The flag goes up before the callback runs, so code called from it already finds the adapter
    // initialized.
    m_Initialized = true;
    if (onInitComplete) onInitComplete();
}

void AlchemySlotItemGridAdapter::SetItems(std::vector<AlchemySlotItemModel> items) {
    Data = std::move(items);
    Refresh();
}

void AlchemySlotItemGridAdapter::AddItemsAt(int index, std::vector<AlchemySlotItemModel> items) {
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    Data.insert(Data.begin() + index, std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    Refresh();
}

void AlchemySlotItemGridAdapter::RemoveItemsFrom(int index, int count) {
    // Both values are clamped so the range stays inside Data: with 10 entries, index 8 and count 5
    // remove just the last 2.
    index = std::clamp(index, 0, static_cast<int>(Data.size()));
    count = std::clamp(count, 0, static_cast<int>(Data.size()) - index);
    Data.erase(Data.begin() + index, Data.begin() + index + count);
    Refresh();
}

void AlchemySlotItemGridAdapter::RetrieveDataAndUpdate(int count) {
    Retrieve(count);
}

Task<> AlchemySlotItemGridAdapter::Retrieve(int count) {
    // The component can be destroyed during the wait, so a Ref is kept and tested before a member
    // is touched. A negative count adds no entries.
    const Ref<AlchemySlotItemGridAdapter> self = *this;
    co_await Seconds(0.5f);
    if (self) OnDataRetrieved(std::vector<AlchemySlotItemModel>(std::max(count, 0)));
}

void AlchemySlotItemGridAdapter::OnDataRetrieved(std::vector<AlchemySlotItemModel> items) {
    AddItemsAt(static_cast<int>(Data.size()), std::move(items));
}

void AlchemySlotItemGridAdapter::Refresh() {
    if (m_List) m_List->SetCount(static_cast<int>(Data.size()));
}

void AlchemySlotItemGridAdapter::UpdateCellViewsHolder(Node& cell, int index) {
    const Ref<AlchemySlotItem> slot = cell.Get<AlchemySlotItem>();
    if (!slot || index < 0 || index >= static_cast<int>(Data.size())) return;
    const AlchemySlotItemModel& model = Data[index];
    slot->SetAlchemyStoneModel(model.alchemyStoneModel, true, EquipmentType::armor);
    // Cells are reused, so the handler is replaced along with the stone; otherwise a tap would run
    // the handler of the entry drawn here before.
    slot->ActionClickAlchemyStone = model.OnClickAlchemySlot;
}

void PanelAlchemyItem::Show() {
    SingletonPopup::Show();
    ShowItems();
}

void PanelAlchemyItem::Hide() {
    SingletonPopup::Hide();
}

void PanelAlchemyItem::ShowItems() {
    if (m_AlchemyListAdapter && !m_AlchemyListAdapter->IsInitialized()) {
        // The callback has to be set before Init, which calls it at once; later shows skip Init
        // and fill the list directly.
        m_AlchemyListAdapter->onInitComplete = Bind(this, &PanelAlchemyItem::ShowListItem);
        m_AlchemyListAdapter->Init();
    } else {
        ShowListItem();
    }
}

void PanelAlchemyItem::ShowListItem() {
    for (const Ref<AlchemySlotItem>& view : m_ListAlchemySlotItem)
        if (view) view->SetActive(false);
    std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
    const EquipmentSortType sort = _sortType;
    StableSort(stones, [sort](const Shared<AlchemyStoneModel>& a, const Shared<AlchemyStoneModel>& b) {
        return a->CompareTo(sort, *b) < 0;
    });
    std::vector<AlchemySlotItemModel> entries;
    entries.reserve(stones.size());
    for (Shared<AlchemyStoneModel>& stone : stones)
        entries.push_back({std::move(stone), Bind(this, &PanelAlchemyItem::OnSelectItem)});
    if (m_AlchemyListAdapter) m_AlchemyListAdapter->SetItems(std::move(entries));
    // The loop above moved the pointers out but left the elements in place, so the vector's size
    // still tells whether the player owns a stone.
    if (txtGuide) txtGuide->SetActive(stones.empty());
}

void PanelAlchemyItem::OnSelectItem(const Shared<AlchemyStoneModel>& stone) {
    if (!stone) return;
    try {
        PopupAlchemyStoneDetail::getInstance().Show(stone, false, {}, true);
    } catch (const std::exception&) {
        return;
    }
}

void PanelAlchemyItem::ClickSort() {
    // The label is set before the flip, so it names the order about to apply: from ERarity it
    // becomes "By Slot", then the sort becomes ESlot.
    UpdateSortBtn();
    _sortType = _sortType == EquipmentSortType::ERarity ? EquipmentSortType::ESlot : EquipmentSortType::ERarity;
    ShowItems();
}

void PanelAlchemyItem::UpdateSortBtn() {
    if (!txtSort) return;
    if (_sortType == EquipmentSortType::ESlot)
        txtSort->SetText(LanguageUtils::GetLocalizeString("by_rarity", "By Rarity", LanguageCategory::Equipment));
    else if (_sortType == EquipmentSortType::ERarity)
        txtSort->SetText(LanguageUtils::GetLocalizeString("by_slot", "By Slot", LanguageCategory::Equipment));
}
