#pragma once

#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "foundation/singletons/singleton_popup.h"
#include "loadout/merge/fuse_grid.h"
#include "loadout/merge/list_fuse_slot.h"

class AlchemySlotItem;
class Rig;
class UiLabel;

using ListFuseSlotAlchemy = ListFuseSlot<AlchemyStoneModel>;

// The stone merge: pick three identical stones (one name, one rarity) from the grid of owned stones, see the stone one
// rarity up and the perk it brings, and merge them; or merge every three Common, UnCommon and Rare stones at once.
// Mythical stones are the top of the ladder, so they stay locked: three of them would make a stone no socket takes.
class PanelAlchemyFuse : public SingletonPopup<PanelAlchemyFuse> {
public:
    static PanelAlchemyFuse& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PanelAlchemyFuse", "PanelAlchemyFuse");
    }
    // Closing it leaves the player in the loadout, where none of home's own popups is to open.
    PanelAlchemyFuse() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    void Show() override;
    void Open();
    void Hide() override;
    void ClickFuse();
    void ClickFuseAll();
    void OnSelectItem(const Shared<AlchemyStoneModel>& stone);
    void OnListChange(bool updateItemStatus);
    void ResetMerge(bool updateItemStatus);
    void UpdateFuseItem();
    void UpdateListItemStatus();
    void UpdateSelectedEquipment();
    void UpdateButtonStatus();
    void UpdateListFuseSlot();

    // Whether a stone may be picked at all: below Mythical.
    static bool CanMergeRarity(int rarity);

    Ref<AlchemySlotItem> result_alchemy_stone;
    std::vector<Ref<AlchemySlotItem>> listFuseSlot;
    Ref<Node> btnFuse, btnMergeAll, m_UIBlocker;
    Ref<AlchemyFuseGridAdapter> alchemyItemFuseAdapter;
    Ref<Rig> m_AlchemyAnimation;
    Ref<UiLabel> txtNewAbility;
    std::vector<FuseGridItemModel<AlchemyStoneModel>> listItemWrapperModel;
    ListFuseSlotAlchemy _listFuseSlotEquipment;
    bool m_ReloadEquipment = false;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void DoFuse();
    Task<> DoClickFuseAll();
    void AfterMerge();
    void ResetAnimation(std::string_view name, bool loop);

    bool m_Merging = false;  // the merge waits for the first pass of its animation
};
