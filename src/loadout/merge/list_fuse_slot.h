#pragma once

#include <array>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "loadout/merge/item_fuse_status.h"

// The three picks of a merge screen, gear or stones: the main item first, then its materials. A merge takes the first
// `InUse` picks (three, or two when the main item needs a single material). Every change reaches OnListUpdate, with
// whether the grid's cell states must be worked out again.
template <class Item>
class ListFuseSlot {
public:
    std::array<Shared<Item>, 3> listSelectedEquipments;
    Action<bool> OnListUpdate;
    int m_InUse = 3;

    const Shared<Item>& operator[](int index) const { return listSelectedEquipments.at(index); }
    void Set(int index, Shared<Item> item) {
        listSelectedEquipments.at(index) = std::move(item);
        Save(true);
    }
    void Save(bool updateItemStatus) { CallIfSet(OnListUpdate, updateItemStatus); }

    // The pick that holds an item of the same uid, else -1.
    int isSelected(const Item& item) const {
        for (int i = 0; i < 3; ++i)
            if (Filled(i) && listSelectedEquipments[i]->m_Uid == item.m_Uid) return i;
        return -1;
    }
    bool Filled(int index) const {
        const Shared<Item>& pick = listSelectedEquipments.at(index);
        return pick && !pick->m_NameCode.empty();
    }
    bool CheckCanMerge() const {
        for (int i = 0; i < m_InUse; ++i)
            if (!Filled(i)) return false;
        return true;
    }
    bool isListAny() const {
        for (int i = 0; i < m_InUse; ++i)
            if (Filled(i)) return true;
        return false;
    }
    void Clear(bool updateItemStatus) {
        listSelectedEquipments = {};
        Save(updateItemStatus);
    }

    // A picked item leaves its pick; another takes the first free one. With every pick taken nothing changes.
    void UpdateSelectEquipment(const Shared<Item>& item) {
        if (!item) return;
        if (const int index = isSelected(*item); index >= 0 && index < m_InUse) return Set(index, nullptr);
        for (int i = 0; i < m_InUse; ++i)
            if (!Filled(i)) return Set(i, item);
    }

    // `matches` (picked, candidate) says whether the candidate may join that pick.
    template <class Matches>
    ItemFuseStatus GetItemStatus(const Item& item, Matches matches) const {
        if (isSelected(item) >= 0) return ItemFuseStatus::OnCheck;
        if (CheckCanMerge()) return ItemFuseStatus::OnLock;
        bool any = false;
        for (int i = 0; i < m_InUse; ++i) {
            if (!Filled(i)) continue;
            any = true;
            if (matches(*listSelectedEquipments[i], item)) return ItemFuseStatus::Default;
        }
        return any ? ItemFuseStatus::OnLock : ItemFuseStatus::Default;
    }
};
