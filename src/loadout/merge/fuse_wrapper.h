#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_group.h"
#include "foundation/util/scene_utils.h"
#include "loadout/merge/item_fuse_status.h"
#include "loadout/merge/item_kinds.h"

// One cell of a merge grid: the item's picture under a filter that dims it while it is picked (with a check mark) or
// cannot be picked now, and a red dot for an item worth picking. A tap hands the item on unless the cell is locked.
template <class Item>
class FuseWrapper : public Component {
public:
    using Slot = typename ItemKind<Item>::Slot;

    Ref<Slot> slotItem;
    Ref<Node> img_check, img_lock, img_filter, statusFilter, m_Dot;
    Action<const Shared<Item>&> ActionClick;
    ItemFuseStatus status = ItemFuseStatus::Default;

    const Shared<Item>& Equipment() const { return m_Item; }

    void SetItem(const Shared<Item>& item, bool dot) {
        m_Item = item;
        m_ShowDot = dot;
        if (!slotItem) return;
        ItemKinds::Draw(*slotItem, item, true);
        ItemKinds::OnTap(*slotItem, Bind(this, [this](const Shared<Item>&) { OnClick(); }));
        MyUtils::ShowNoticeOnObject(m_Dot, dot);
    }
    void SetStatus(ItemFuseStatus value) {
        status = value;
        const bool dimmed = value != ItemFuseStatus::Default;
        if (statusFilter) statusFilter->SetActive(dimmed);
        // The badges stand out of the picture's corners, beyond the filter: they fade with it. A piece that cannot
        // be picked takes no tap, so that the keys that light a popup's buttons pass over it too.
        if (slotItem) {
            UiGroup& group = slotItem->GetNode().template GetOrAdd<UiGroup>();
            group.SetAlpha(dimmed ? kDimmedAlpha : 1);
            group.SetInteractable(value != ItemFuseStatus::OnLock);
        }
        if (img_check) img_check->SetActive(value == ItemFuseStatus::OnCheck);
        if (img_lock) img_lock->SetActive(false);
        MyUtils::ShowNoticeOnObject(m_Dot, m_ShowDot && !dimmed);
    }
    void UpdateUI() {
        SetItem(m_Item, m_ShowDot);
        SetStatus(status);
    }
    void OnClick() {
        if (static_cast<int>(status) >= static_cast<int>(ItemFuseStatus::OnLock)) return;
        if (ActionClick && m_Item) ActionClick(m_Item);
    }

private:
    static constexpr float kDimmedAlpha = 0.5f;

    Shared<Item> m_Item;
    bool m_ShowDot = false;
};

using ItemFuseWrapper = FuseWrapper<EquipmentModel>;
using AlchemyFuseWrapper = FuseWrapper<AlchemyStoneModel>;
