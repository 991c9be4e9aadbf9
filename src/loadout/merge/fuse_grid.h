#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_list.h"
#include "loadout/merge/fuse_wrapper.h"

// One entry of a merge grid.
template <class Item>
struct FuseGridItemModel {
    Shared<Item> equipmentModel;
    ItemFuseStatus equipmentStatus = ItemFuseStatus::Default;
    Action<const Shared<Item>&> actionClick;
    bool notice = false;  // the red dot
};

// The recycling grid of a merge screen: only the cells in view exist, each drawn again for the entry that scrolls into
// it, so hundreds of items cost what one screenful does. Cells are FuseWrapper<Item> over the kind's picture.
template <class Item>
class FuseGridAdapter : public Component {
public:
    using Model = FuseGridItemModel<Item>;

    Ref<UiList> m_List;
    std::vector<Model> Data;
    std::function<void()> onInitComplete;

    bool IsInitialized() const { return m_Initialized; }
    // Runs onInitComplete once the grid stands.
    void OnInitialized() {
        m_Initialized = true;
        if (onInitComplete) onInitComplete();
    }
    // Replaces every entry; the cells in view are drawn again.
    void SetItems(std::vector<Model> items) {
        Data = std::move(items);
        Refresh();
    }
    void Refresh() {
        if (m_List) m_List->SetCount(static_cast<int>(Data.size()));
    }
    void Fill(Node& cell, int index) {
        const Ref<FuseWrapper<Item>> wrapper = cell.Get<FuseWrapper<Item>>();
        if (!wrapper || index < 0 || index >= static_cast<int>(Data.size())) return;
        const Model& model = Data[index];
        cell.SetName("FuseCell_" + std::to_string(index));
        wrapper->ActionClick = model.actionClick;
        wrapper->SetItem(model.equipmentModel, model.notice);
        wrapper->SetStatus(model.equipmentStatus);
    }

private:
    bool m_Initialized = false;
};

using ItemFuseWrapperGridItemModel = FuseGridItemModel<EquipmentModel>;
using ItemFuseWrapperGridAdapter = FuseGridAdapter<EquipmentModel>;
using AlchemyFuseGridAdapter = FuseGridAdapter<AlchemyStoneModel>;
