/*
 * Lets the player pick three matching stones and merges them into one of the next rarity. A tap on
 * a grid stone or on a pick goes to OnSelectItem, which changes _listFuseSlotEquipment; the list
 * reports through OnListUpdate to OnListChange, which redraws grid, picks, buttons and preview.
 * ClickFuse plays the animation and then calls DoFuse, while ClickFuseAll leaves the choice of
 * stones to the backend call. Both end in AfterMerge, which marks that the equipment has changed,
 * and OnDisable announces that once the panel goes away.
 */
#include "loadout/alchemy/panel_alchemy_fuse.h"

#include "backend/errors/error_mgr.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/enums/item_rarity.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/collections.h"
#include "loadout/merge/popup_fusion_all.h"
#include "loadout/merge/popup_fusion_result.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rules/equipment/merge_requirement.h"
#include "rules/equipment/perk_text.h"
#include "rules/facade/gear.h"
#include "rules/fusion/fusion.h"

namespace {

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

// Two stones match by name code and rarity; the uid is left out, since different copies are
// exactly what a merge needs.
bool Identical(const AlchemyStoneModel& a, const AlchemyStoneModel& b) {
    return a.m_NameCode == b.m_NameCode && a.m_Rarity == b.m_Rarity;
}

}  // namespace

// A merge raises the rarity by one, so a Mythical stone, the highest, has nothing to become.
bool PanelAlchemyFuse::CanMergeRarity(int rarity) {
    return rarity < static_cast<int>(ItemRarity::Mythical);
}

void PanelAlchemyFuse::OnCreate() {
    SingletonPopup::OnCreate();
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelAlchemyFuse::OnListChange);
}

void PanelAlchemyFuse::Show() {
    SingletonPopup::Show();
    SetShown(m_UIBlocker, false);
    // Cleared on opening, so that OnDisable announces a merge of this visit and not of an earlier
    // one.
    m_ReloadEquipment = false;
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelAlchemyFuse::OnListChange);
    // On the first opening the grid is not ready yet, so filling it waits for its init callback;
    // later openings fill it directly.
    if (alchemyItemFuseAdapter && !alchemyItemFuseAdapter->IsInitialized()) {
        alchemyItemFuseAdapter->onInitComplete = Bind(this, &PanelAlchemyFuse::UpdateFuseItem);
        alchemyItemFuseAdapter->OnInitialized();
    } else {
        UpdateFuseItem();
    }
    ResetMerge(true);
}

void PanelAlchemyFuse::Open() {
    SetActive(true);
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelAlchemyFuse::OnListChange);
    UpdateFuseItem();
    _listFuseSlotEquipment.Clear(true);
}

void PanelAlchemyFuse::Hide() {
    SingletonPopup::Hide();
}

void PanelAlchemyFuse::OnDisable() {
    // One reload serves however many merges were made, and the exchange clears the mark so that it
    // is not sent twice.
    if (std::exchange(m_ReloadEquipment, false)) MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
}

void PanelAlchemyFuse::ResetMerge(bool updateItemStatus) {
    if (txtNewAbility) txtNewAbility->SetActive(false);
    SetShown(m_UIBlocker, false);
    _listFuseSlotEquipment.Clear(updateItemStatus);
}

void PanelAlchemyFuse::UpdateFuseItem() {
    std::vector<Shared<AlchemyStoneModel>> stones = DBHelper::GetListPlayerAlchemyItems();
    if (stones.empty()) return;
    // The counts are taken before sorting because the comparison uses them. The stable sort keeps
    // stones that compare equal in the order they were read.
    const MergeCounts counts = EquipmentUtils::GetAlchemyStoneCount(stones);
    StableSort(stones, [&counts](const Shared<AlchemyStoneModel>& a, const Shared<AlchemyStoneModel>& b) {
        return a->CompareTo(*b, counts) < 0;
    });
    listItemWrapperModel.clear();
    listItemWrapperModel.reserve(stones.size());
    for (const Shared<AlchemyStoneModel>& stone : stones)
        listItemWrapperModel.push_back(
            {.equipmentModel = stone,
             .equipmentStatus = CanMergeRarity(stone->m_Rarity) ? ItemFuseStatus::Default : ItemFuseStatus::OnLock,
             .actionClick = Bind(this, &PanelAlchemyFuse::OnSelectItem)});
    if (alchemyItemFuseAdapter) alchemyItemFuseAdapter->SetItems(listItemWrapperModel);
}

// Recomputes each status in place, without reading or sorting the stones again, so the grid keeps
// its order while the player picks.
void PanelAlchemyFuse::UpdateListItemStatus() {
    for (FuseGridItemModel<AlchemyStoneModel>& model : listItemWrapperModel) {
        const AlchemyStoneModel& stone = *model.equipmentModel;
        model.equipmentStatus = CanMergeRarity(stone.m_Rarity) ? _listFuseSlotEquipment.GetItemStatus(stone, Identical)
                                                               : ItemFuseStatus::OnLock;
    }
    if (alchemyItemFuseAdapter) alchemyItemFuseAdapter->SetItems(listItemWrapperModel);
}

void PanelAlchemyFuse::OnSelectItem(const Shared<AlchemyStoneModel>& stone) {
    if (!stone) return;
    try {
        // A pick view unpicks whatever it holds; a locked stone never joins.
        if (_listFuseSlotEquipment.isSelected(*stone) < 0 && !CanMergeRarity(stone->m_Rarity)) return;
        _listFuseSlotEquipment.UpdateSelectEquipment(stone);
        UpdateListFuseSlot();
    } catch (const std::exception&) {
        return;
    }
}

// The grid is the costly part and is refreshed on request; picks, buttons and preview follow each
// change.
void PanelAlchemyFuse::OnListChange(bool updateItemStatus) {
    if (updateItemStatus) UpdateListItemStatus();
    UpdateSelectedEquipment();
    UpdateButtonStatus();
    UpdateListFuseSlot();
}

void PanelAlchemyFuse::UpdateSelectedEquipment() {
    for (int i = 0; i < 3 && i < static_cast<int>(listFuseSlot.size()); ++i) {
        const Ref<AlchemySlotItem>& view = listFuseSlot[i];
        if (!view) continue;
        ItemKinds::Draw(*view, _listFuseSlotEquipment[i], false);
        // A tap on a pick goes to the same handler as a tap on the grid; as the stone is already
        // selected, that takes it out again.
        ItemKinds::OnTap(*view, Bind(this, &PanelAlchemyFuse::OnSelectItem));
    }
}

void PanelAlchemyFuse::ResetAnimation(std::string_view name, bool loop) {
    if (!m_AlchemyAnimation) return;
    // Tracks and pose are reset first, so nothing of the previous animation lingers in parts that
    // the new one does not move.
    m_AlchemyAnimation->ClearTracks();
    m_AlchemyAnimation->SetToSetupPose();
    m_AlchemyAnimation->Set(0, name, loop);
}

void PanelAlchemyFuse::UpdateButtonStatus() {
    const bool full = _listFuseSlotEquipment.CheckCanMerge();
    ResetAnimation(full ? "idle_full" : "idle", true);
    SetShown(btnFuse, full);
    if (txtNewAbility) txtNewAbility->SetActive(full || _listFuseSlotEquipment.isListAny());
    if (!btnMergeAll) return;
    // Merge all is offered for stones below Epic alone: missing entries and those of Epic or above
    // are dropped before asking whether the rest contains a merge.
    std::vector<Shared<AlchemyStoneModel>> low = DBHelper::GetListPlayerAlchemyItems();
    std::erase_if(low, [](const Shared<AlchemyStoneModel>& stone) {
        return !stone || stone->m_Rarity >= static_cast<int>(ItemRarity::Epic);
    });
    btnMergeAll->SetActive(OfflineLogic::CanFuseListAlchemy_Alt(low));
}

// Shows the filled picks and previews the result from the first of them, which is enough because
// the picks match. With no pick the result is hidden.
void PanelAlchemyFuse::UpdateListFuseSlot() {
    bool previewed = false;
    for (int i = 0; i < 3; ++i) {
        const bool filled = _listFuseSlotEquipment.Filled(i);
        if (i < static_cast<int>(listFuseSlot.size()) && listFuseSlot[i]) listFuseSlot[i]->SetActive(filled);
        if (!filled || previewed) continue;
        previewed = true;
        // The rarity is raised on a clone, so the picked stone keeps its own.
        Shared<AlchemyStoneModel> next = _listFuseSlotEquipment[i]->Clone();
        next->m_Rarity += 1;
        if (next->m_Rarity > static_cast<int>(ItemRarity::Mythical)) continue;
        if (result_alchemy_stone) ItemKinds::Draw(*result_alchemy_stone, next, false);
        const Shared<EquipmentPerkModel> perk =
            next->m_ListPerks
                ? next->m_ListPerks->GetEquipmentPerkModelByRarity(static_cast<ItemRarity>(next->m_Rarity))
                : nullptr;
        if (txtNewAbility && perk && !perk->namecode.empty())
            txtNewAbility->SetText(EquipmentUtils::GetEquipmentPerkDesc(*perk));
    }
    if (result_alchemy_stone) result_alchemy_stone->SetActive(previewed);
}

void PanelAlchemyFuse::ClickFuse() {
    if (!_listFuseSlotEquipment.CheckCanMerge()) return;
    SetShown(m_UIBlocker, true);
    if (!m_AlchemyAnimation || !m_AlchemyAnimation->HasAnimation("merge")) return DoFuse();
    ResetAnimation("merge", true);
    m_Merging = true;
    // Current(0) is the track that ResetAnimation has just started, so the handler has to be
    // attached after that call.
    m_AlchemyAnimation->Current(0)->OnComplete(Bind(this, [this] {
        // Only the first pass merges; the loop goes on until the picks change.
        if (!std::exchange(m_Merging, false)) return;
        SetShown(m_UIBlocker, false);
        DoFuse();
    }));
}

void PanelAlchemyFuse::DoFuse() {
    // A copy of the picks keeps the three stones for the result popup, independent of later
    // changes to the list.
    const std::array<Shared<AlchemyStoneModel>, 3> picks = _listFuseSlotEquipment.listSelectedEquipments;
    const FuseResponse response = APIHelper::DoFuse(std::span<const Shared<AlchemyStoneModel>>(picks));
    if (response.success != 1) {
        // Nothing changed: the picks are read again from the save.
        ErrorMgr::ShowError(&response);
        _listFuseSlotEquipment.Clear(false);
        UpdateFuseItem();
        UpdateListItemStatus();
        return;
    }
    // The response is used for the uid; the stone itself is read from the player's items. If it is
    // not found, sound, log and result popup are skipped, but the panel still refreshes.
    const Shared<AlchemyStoneModel> made =
        response.data && response.data->new_alchemy_item
            ? DBHelper::GetPlayerAlchemyItemByUid(response.data->new_alchemy_item->uid)
            : nullptr;
    if (made) {
        SoundConfig::getInstance().PlaySoundUpgradeEquipment();
        TKGameLog::LogEvent(
            "item_upgrade",
            {{"upgrade_type", "fuse_alchemy"}, {"item_name", made->m_NameCode}, {"item_rarity", made->m_Rarity}});
        PopupFusionAlchemyResult::getInstance().Show(made, picks[0], picks[1], picks[2]);
    }
    AfterMerge();
}

void PanelAlchemyFuse::ClickFuseAll() {
    DoClickFuseAll();
}

Task<> PanelAlchemyFuse::DoClickFuseAll() {
    const Ref<PanelAlchemyFuse> self = *this;
    PopupLoading::Show("Loading");
    const FuseAllResponse response = co_await APIHelper::DoFuseAllAlchemyAsync();
    // Hidden before the checks below, so the loading popup goes away even if the panel is gone or
    // the merge was refused.
    PopupLoading::Hide();
    if (!self || response.success != 1) co_return;
    PopupFusionAll::getInstance().Show(response.data, false);
    AfterMerge();
}

void PanelAlchemyFuse::AfterMerge() {
    HeaderBar::Redraw();
    // The used stones leave the picks before the grid is read again, so that the new statuses are
    // not computed against them. The buttons come last because another merge may or may not be
    // possible now.
    _listFuseSlotEquipment.Clear(false);
    UpdateFuseItem();
    UpdateListItemStatus();
    UpdateButtonStatus();
    m_ReloadEquipment = true;
}
