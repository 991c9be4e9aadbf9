/*
 * Runs the gear merge screen: it lists the owned gear, keeps the picks, previews the merged item
 * and carries out a single merge or a merge of everything. A tap goes to OnSelectItem, which
 * changes the picks; their OnListUpdate then calls OnListChange, and that redraws the preview, the
 * grid, the buttons and the pick pictures. The picks, the merge requirement and the input and
 * output previews are shared by nearly all of these steps. UpdateListFuseSlot has to run first
 * after a change of main item, because it works out the requirement by which the grid is sorted
 * and locked.
 */
#include "loadout/merge/panel_fuse.h"

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/enums/item_rarity.h"
#include "engine/async/waits.h"
#include "engine/core/log.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/collections.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "loadout/equipment/equipment_perk_item.h"
#include "loadout/equipment/main_stat_name.h"
#include "loadout/merge/popup_fusion_all.h"
#include "loadout/merge/popup_fusion_result.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/upgrade_requirement.h"
#include "rules/facade/gear.h"
#include "rules/fusion/fusion.h"

namespace {

using Require = EquipmentUtils::EquipmentMergeInputRequire;
using ItemOrder::Ascending;
using ItemOrder::Descending;

// A token serves as a material and never as the main item: OnSelectItem refuses it as a first
// pick, and the grid locks it until there is a main item.
bool IsToken(const EquipmentModel& item) {
    return item.m_IsMergeMaterial;
}

// Epic, Epic_1 and Epic_2 are one family, Legendary to Legendary_3 another.
int Family(int rarity) {
    if (rarity >= static_cast<int>(ItemRarity::Epic) && rarity <= static_cast<int>(ItemRarity::Epic_2)) return 1;
    if (rarity >= static_cast<int>(ItemRarity::Legendary) && rarity <= static_cast<int>(ItemRarity::Legendary_3))
        return 2;
    // Zero stands for no family, so the callers must not take two zeros for a match.
    return 0;
}

// Epic and Epic_2 are of one family, while two Rare items are not, since both have family 0.
bool SameFamily(const EquipmentModel& a, const EquipmentModel& b) {
    return Family(a.m_Rarity) != 0 && Family(a.m_Rarity) == Family(b.m_Rarity);
}

void SetText(const Ref<UiLabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string Guide(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Equipment);
}

}  // namespace

// The grid's order while there is no main item: what can be merged now, then other gear, then
// tokens. Negative puts `a` first. Ties are not transitive: an Epic_2 and an Epic of one type tie,
// yet an Epic_1 of another type and name sorts between them. The order is therefore no strict weak
// order and must not be given to std::sort.
int PanelFuse::BrowseOrder(const EquipmentModel& a, const EquipmentModel& b) {
    if (a.m_CanMerge != b.m_CanMerge) return a.m_CanMerge ? -1 : 1;
    // Mergeable items are grouped by rarity and name, so that the copies that can go into one
    // merge stand side by side. Equal ones fall through to the level test below.
    if (a.m_CanMerge) {
        if (const int order = Descending(a.m_Rarity, b.m_Rarity)) return order;
        if (const int order = Descending(a.m_NameCode, b.m_NameCode)) return order;
    }
    if (IsToken(a) != IsToken(b)) return IsToken(a) ? 1 : -1;
    if (a.m_NameCode == b.m_NameCode && a.m_Rarity == b.m_Rarity) return Descending(a.m_Level, b.m_Level);
    const bool neitherToken = !IsToken(a) && !IsToken(b);
    // Past the token test above, both items are tokens or neither is. `special` decides only where
    // it differs; otherwise the later rules go on.
    if (a.m_Rarity == b.m_Rarity && a.m_Type == b.m_Type && neitherToken && a.special != b.special)
        return Descending(a.special, b.special);
    // Within a family the step is ignored here: two items of the same type return 0 even when one
    // is Epic and the other Epic_2.
    if ((a.m_NameCode == b.m_NameCode || a.m_Type == b.m_Type) && SameFamily(a, b))
        return Ascending(static_cast<int>(a.m_Type), static_cast<int>(b.m_Type));
    if (const int order = Descending(a.m_Rarity, b.m_Rarity)) return order;
    if (a.m_Type == b.m_Type && neitherToken) return Ascending(a.m_NameCode, b.m_NameCode);
    return Ascending(static_cast<int>(a.m_Type), static_cast<int>(b.m_Type));
}

// The grid's order once a main item is picked: that item itself, then what fits as its material,
// then the rest. UpdateListEquipmentData has removed other types by then, so type plays no part
// here.
int PanelFuse::MainItemOrder(const EquipmentModel& main, const Require& require, const EquipmentModel& a,
                             const EquipmentModel& b) {
    const bool aMain = a.m_Uid == main.m_Uid, bMain = b.m_Uid == main.m_Uid;
    if (aMain != bMain) return aMain ? -1 : 1;
    const bool aFits = EquipmentUtils::CheckIsMergeMaterialForEquipment(main, require, a);
    const bool bFits = EquipmentUtils::CheckIsMergeMaterialForEquipment(main, require, b);
    if (aFits != bFits) return aFits ? -1 : 1;
    if (a.m_NameCode == b.m_NameCode && a.m_Rarity == b.m_Rarity) return Descending(a.m_Level, b.m_Level);
    // At equal rarity tokens come after gear, and two pieces of gear are settled by `special`
    // alone, which may tie. Two tokens go on to the rules below.
    if (a.m_Rarity == b.m_Rarity) {
        if (IsToken(a) != IsToken(b)) return IsToken(a) ? 1 : -1;
        if (!IsToken(a)) return Descending(a.special, b.special);
    }
    if (SameFamily(a, b)) return 0;
    if (const int order = Descending(a.m_Rarity, b.m_Rarity)) return order;
    return Ascending(a.m_NameCode, b.m_NameCode);
}

void PanelFuse::OnCreate() {
    SingletonPopup::OnCreate();
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelFuse::OnListChange);
}

// Starts the screen afresh, with no picks. The reload flag is cleared too, so that OnDisable
// reports only merges made since this call.
void PanelFuse::Show() {
    SingletonPopup::Show();
    m_ReloadEquipment = false;
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelFuse::OnListChange);
    // The first time, the list is filled from the adapter's completion callback, which has to be
    // set before OnInitialized is called. Later, or with no adapter, the data is worked out at
    // once.
    if (itemFuseAdapter && !itemFuseAdapter->IsInitialized()) {
        itemFuseAdapter->onInitComplete = Bind(this, &PanelFuse::UpdateFuseItem);
        itemFuseAdapter->OnInitialized();
    } else {
        UpdateFuseItem();
    }
    // False does not make this silent: Clear still calls OnListChange, which only leaves out
    // UpdateListItemStatus.
    ResetFuse(false);
}

// Brings the screen back with its picks as they were, unlike Show, which clears them.
void PanelFuse::Open() {
    SetActive(true);
    UpdateFuseItem();
    UpdateButtonStatus();
    OnListChange(true);
    _listFuseSlotEquipment.OnListUpdate = Bind(this, &PanelFuse::OnListChange);
}

void PanelFuse::Hide() {
    SingletonPopup::Hide();
}

void PanelFuse::OnDisable() {
    // The exchange reads and clears the flag in one step, so several merges lead to one message,
    // and switching the screen off again without a merge sends none.
    if (std::exchange(m_ReloadEquipment, false)) MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
}

// Clears the picks and the preview. The preview items have to become null, because
// UpdateListFuseSlot builds a new preview only when m_InputItem is null; otherwise the next main
// item would show the figures of the last one.
void PanelFuse::ResetFuse(bool updateFuse) {
    _listFuseSlotEquipment.Clear(updateFuse);
    SetShown(m_Panel_Input_Info, false);
    SetShown(m_Panel_Output_Info, false);
    if (txtGuide) txtGuide->SetActive(true);
    m_InputItem = m_OutputItem = nullptr;
}

// Reads the owned gear again, marks what can be merged and sorts it for the present picks. It
// depends on m_EquipmentMergeRequire being up to date whenever there is a main item.
void PanelFuse::UpdateListEquipmentData() {
    std::vector<Shared<EquipmentModel>> items = DBHelper::GetListPlayerEquipmentItems(false);
    std::erase_if(items, [](const Shared<EquipmentModel>& item) {
        return !item || item->m_Rarity > static_cast<int>(ItemRarity::Legendary_3);
    });
    // The counts are taken once over the owned gear and then shared by the checks of all items,
    // instead of being counted again for each.
    const MergeCounts byName = EquipmentUtils::GetEquipmentCountByNameCodeAndRarity();
    const MergeCounts bySlot = EquipmentUtils::GetEquipmentCountBySlotAndRarity();
    for (const Shared<EquipmentModel>& item : items) {
        item->Normalize();
        item->m_CanMerge = !IsToken(*item) && EquipmentUtils::CheckCanFuse(*item, byName, bySlot);
    }
    // With a main item only its own type stays in the list. The main item passes that test as
    // well, so it remains in the grid, where a second tap can take it back.
    if (HasMainItem()) {
        const EquipmentModel main = *_listFuseSlotEquipment[0];
        std::erase_if(items, [&](const Shared<EquipmentModel>& item) { return item->m_Type != main.m_Type; });
        const Require require = m_EquipmentMergeRequire;
        StableSort(items, [&](const Shared<EquipmentModel>& a, const Shared<EquipmentModel>& b) {
            return MainItemOrder(main, require, *a, *b) < 0;
        });
    } else {
        StableSort(items, [](const Shared<EquipmentModel>& a, const Shared<EquipmentModel>& b) {
            return BrowseOrder(*a, *b) < 0;
        });
    }
    m_ListEquipmentToSelect = std::move(items);
}

// Rebuilds the cells from the sorted gear. Their states are only a starting point: picked and
// unfit items are marked later by UpdateListItemStatus, so a call to this method alone shows no
// check marks.
void PanelFuse::UpdateFuseItem() {
    UpdateListEquipmentData();
    const bool main = HasMainItem();
    listItemWrapperModel.clear();
    listItemWrapperModel.reserve(m_ListEquipmentToSelect.size());
    for (const Shared<EquipmentModel>& item : m_ListEquipmentToSelect) {
        // The dot changes its meaning with the picks: without a main item it marks gear that can
        // start a merge, with one it marks what fits as a material.
        const bool dot = main ? EquipmentUtils::CheckIsMergeMaterialForEquipment(*_listFuseSlotEquipment[0],
                                                                                 m_EquipmentMergeRequire, *item)
                              : item->m_CanMerge;
        listItemWrapperModel.push_back(
            {.equipmentModel = item,
             .equipmentStatus = !main && IsToken(*item) ? ItemFuseStatus::OnLock : ItemFuseStatus::Default,
             .actionClick = Bind(this, &PanelFuse::OnSelectItem),
             .notice = dot});
    }
    if (itemFuseAdapter) itemFuseAdapter->SetItems(listItemWrapperModel);
}

// Works out the state of the cells that UpdateFuseItem has just built. GetItemStatus gives OnCheck
// to a pick, OnLock to the others once the picks are complete, and otherwise leaves open what
// matches a pick.
void PanelFuse::UpdateListItemStatus() {
    const Require require = m_EquipmentMergeRequire;
    // The rarity must be the required one in any case. The same name code then suffices, and the
    // same type does so only when the requirement does not insist on the name: with a required
    // Rare, an Epic of the same name stays locked.
    const auto matches = [require](const EquipmentModel& picked, const EquipmentModel& item) {
        return ((!require.m_RequireSameNameCode && picked.m_Type == item.m_Type) ||
                picked.m_NameCode == item.m_NameCode) &&
               item.m_Rarity == static_cast<int>(require.m_ItemRarity);
    };
    const bool main = HasMainItem();
    for (FuseGridItemModel<EquipmentModel>& model : listItemWrapperModel) {
        model.equipmentStatus = _listFuseSlotEquipment.GetItemStatus(*model.equipmentModel, matches);
        // With no picks GetItemStatus leaves everything open, so tokens have to be locked again
        // here.
        if (!main && IsToken(*model.equipmentModel)) model.equipmentStatus = ItemFuseStatus::OnLock;
    }
    if (itemFuseAdapter) itemFuseAdapter->SetItems(listItemWrapperModel);
}

// Serves taps in the grid and on the pick pictures alike: an item already picked is taken out,
// another goes to the first free pick. A material that does not fit is held back earlier, by the
// OnLock state that FuseWrapper::OnClick tests.
void PanelFuse::OnSelectItem(const Shared<EquipmentModel>& item) {
    if (!item || (!HasMainItem() && IsToken(*item))) return;
    try {
        // This has to be set before the pick, since it bounds the search for a free place. With
        // one material needed, 2 places are in use: the main item and that material, so a third
        // item finds no room.
        _listFuseSlotEquipment.m_InUse = HasMainItem() && m_EquipmentMergeRequire.m_NumberMaterial == 1 ? 2 : 3;
        _listFuseSlotEquipment.UpdateSelectEquipment(item);
        UpdateListFuseSlot();
        // Materials do not outlive their main item: taking that one out empties the other picks
        // too.
        if (!HasMainItem()) ResetFuse(true);
    } catch (const std::exception& error) {
        Log::Info("Click item {} - Error: {}", item->m_NameCode, error.what());
    }
}

// The order matters. The first call brings the requirement up to date, the second sorts by it and
// rebuilds the cells with plain states, and only then can the states be refined; the other way
// round they would be overwritten.
void PanelFuse::OnListChange(bool updateItemStatus) {
    UpdateListFuseSlot();
    UpdateFuseItem();
    if (updateItemStatus) UpdateListItemStatus();
    UpdateButtonStatus();
    UpdateSelectedEquipment();
}

// Brings the preview panels in line with the picks. Without a main item it hides them and resets
// the requirement; with one it builds the preview once and then refreshes the highlights and the
// result picture on each call.
void PanelFuse::UpdateListFuseSlot() {
    ListFuseSlotEquipment& slots = _listFuseSlotEquipment;
    if (!HasMainItem()) {
        for (const Ref<Node>& node : {m_Panel_1_Material, m_Panel_2_Material, m_Input_Highlight, m_Output_Highlight,
                                      m_Input_1_Highlight, m_Input_2_Highlight, m_Output_line_Highlight,
                                      m_Material_line_Highlight, m_Panel_Input_Info, m_Panel_Output_Info})
            SetShown(node, false);
        if (txtGuide) txtGuide->SetActive(true);
        m_InputItem = m_OutputItem = nullptr;
        m_EquipmentMergeRequire = EquipmentUtils::GetEquipmentMergeRequireForInput(nullptr);
        // Back to three places, as the last main item may have left two, and the next one's need
        // is not known yet.
        slots.m_InUse = 3;
        if (result_equipment) result_equipment->SetActive(false);
        return;
    }
    // Null marks a preview not yet built. Adding or removing a material skips this block, as the
    // main item and its requirement stay the same.
    if (!m_InputItem) {
        const EquipmentModel& main = *slots[0];
        m_InputItem = DBHelper::GetPlayerEquipmentByLevel(main, main.m_Level);
        if (!m_InputItem) m_InputItem = main.Clone();
        m_OutputItem = DBHelper::GetPlayerEquipmentByLevel(*m_InputItem, m_InputItem->m_Level);
        if (!m_OutputItem) m_OutputItem = m_InputItem->Clone();
        // The output is the input one rarity step higher, so rarity 3 is previewed as 4. The level
        // caps, main stats and perk below are read from this raised model.
        m_OutputItem->m_Rarity += 1;
        m_EquipmentMergeRequire = EquipmentUtils::GetEquipmentMergeRequireForInput(m_InputItem.Get());
        const Require& require = m_EquipmentMergeRequire;
        slots.m_InUse = require.m_NumberMaterial == 1 ? 2 : 3;
        SetShown(m_Output_Highlight, true);
        SetShown(m_Output_line_Highlight, true);
        SetShown(m_Input_Highlight, true);
        SetShown(m_Panel_1_Material, require.m_NumberMaterial == 1);
        SetShown(m_Panel_2_Material, require.m_NumberMaterial != 1);
        SetShown(m_Panel_Input_Info, true);
        SetShown(m_Panel_Output_Info, true);
        if (txtGuide) txtGuide->SetActive(false);

        const std::string type = StringUtils::ToLower(m_InputItem->GetTypeString());
        // Just one of two hints is shown: the type's icon when any item of that type will do, or
        // the name when the material must be the same item.
        if (m_Img_Input_SlotType) {
            m_Img_Input_SlotType->SetSprite(Sprite::Load("Images/Equipment/Icon/ic_" + type));
            m_Img_Input_SlotType->SetActive(!require.m_RequireSameNameCode);
        }
        const std::string name = LanguageUtils::GetLocalizeShort(m_InputItem->m_NameCode, LanguageCategory::Equipment);
        SetText(m_Lb_Input_ItemNameRequire, name);
        if (m_Lb_Input_ItemNameRequire) m_Lb_Input_ItemNameRequire->SetActive(require.m_RequireSameNameCode);
        SetText(m_Lb_Input_NumberMaterial, std::to_string(require.m_NumberMaterial) + "x");
        SetText(m_Lb_Input_RarityRequire,
                LanguageUtils::GetLocalizeShort(EnumName(require.m_ItemRarity), LanguageCategory::ItemRarity));
        if (m_Lb_Input_RarityRequire)
            m_Lb_Input_RarityRequire->SetColor(GameUtils::GetColorOfQuality(require.m_ItemRarity));

        SetText(m_LbItemName, name);
        SetText(m_LbMaxLevelOld, std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_InputItem)));
        SetText(m_LbMaxLevelNew, std::to_string(EquipmentUtils::GetEquipmentMaxLevel(*m_OutputItem)));
        SetText(m_LbMainStatOld, std::to_string(static_cast<int>(m_InputItem->CalcMainStat())));
        SetText(m_LbMainStatNew, std::to_string(static_cast<int>(m_OutputItem->CalcMainStat())));
        SetText(m_LbMainStat_Title, MainStatName(m_InputItem->main_stat));
        const auto rarity = static_cast<ItemRarity>(m_OutputItem->m_Rarity);
        // Looked up by the raised rarity, so this is the perk of the new step. It is null when the
        // item has no perk list, and the perk view is then hidden.
        const Shared<EquipmentPerkModel> perk =
            m_OutputItem->m_ListPerks ? m_OutputItem->m_ListPerks->GetEquipmentPerkModelByRarity(rarity) : nullptr;
        if (m_Output_EquipmentPerkItem) {
            m_Output_EquipmentPerkItem->SetActive(perk && !perk->namecode.empty());
            if (perk && !perk->namecode.empty()) m_Output_EquipmentPerkItem->SetEquipmentPerk(*perk, rarity, true);
        }
    }
    SetShown(m_Input_1_Highlight, slots.Filled(1));
    SetShown(m_Input_2_Highlight, slots.Filled(2));
    // There is a separate set of pictures for one material and for two. In both, index 0 is the
    // main item and the index matches the pick's.
    const std::vector<Ref<BasicSlotItem>>& widgets =
        m_EquipmentMergeRequire.m_NumberMaterial == 1 ? listFuseSlot_1_Material : listFuseSlot_2_Material;
    bool resultShown = false;
    for (int i = 0; i < slots.m_InUse && i < static_cast<int>(widgets.size()); ++i) {
        if (widgets[i]) widgets[i]->SetActive(slots.Filled(i));
        // The result is drawn from the first filled pick, which is the main item, as the method
        // has returned above without one. Later picks only switch their own picture on or off.
        if (!slots.Filled(i) || resultShown || !result_equipment) continue;
        resultShown = true;
        // The copy keeps the raised rarity away from the picked item, which the grid shares.
        Shared<EquipmentModel> next = slots[i]->Clone();
        next->m_Rarity += 1;
        if (next->m_Rarity <= static_cast<int>(ItemRarity::Mythical)) ItemKinds::Draw(*result_equipment, next, true);
    }
    if (result_equipment) result_equipment->SetActive(resultShown);
}

// Draws the picks into the set of pictures in use. Their tap also leads to OnSelectItem, and
// because the item is already picked, a tap on its picture removes it.
void PanelFuse::UpdateSelectedEquipment() {
    const std::vector<Ref<BasicSlotItem>>& widgets =
        m_EquipmentMergeRequire.m_NumberMaterial == 1 ? listFuseSlot_1_Material : listFuseSlot_2_Material;
    for (int i = 0; i < _listFuseSlotEquipment.m_InUse && i < static_cast<int>(widgets.size()); ++i) {
        if (!widgets[i]) continue;
        ItemKinds::Draw(*widgets[i], _listFuseSlotEquipment[i], true);
        ItemKinds::OnTap(*widgets[i], Bind(this, &PanelFuse::OnSelectItem));
    }
}

// Shows the merge button once the picks in use are all filled, and words the guide for the three
// stages: nothing picked, some picked, ready.
void PanelFuse::UpdateButtonStatus() {
    const bool ready = _listFuseSlotEquipment.CheckCanMerge();
    SetShown(btnFuse, ready);
    SetShown(m_Material_line_Highlight, ready);
    SetText(txtGuide, ready                                ? Guide("merge_start", "Tap merge button")
                      : _listFuseSlotEquipment.isListAny() ? Guide("select_merge_more", "Select an identical item")
                                                           : Guide("select_merge", "Select an item to merge"));
    if (!btnMergeAll) return;
    // Merging everything is offered only while there is no main item, so the check of the owned
    // gear below is skipped otherwise.
    if (HasMainItem()) return btnMergeAll->SetActive(false);
    std::vector<Shared<EquipmentModel>> low = DBHelper::GetListPlayerEquipmentItems(false);
    // Epic and above stay out of this check, so the button depends on lower gear alone.
    std::erase_if(low, [](const Shared<EquipmentModel>& item) {
        return !item || item->m_Rarity >= static_cast<int>(ItemRarity::Epic);
    });
    btnMergeAll->SetActive(OfflineLogic::CanFuseListEquipment_ForMergeAll(low).first);
}

// Merges the picks and shows the result. A refused merge returns early and leaves the picks in
// place; an accepted one always ends in AfterMerge, even when the new item cannot be found.
void PanelFuse::ClickFuse() {
    // A copy, because AfterMerge empties the picks. It also keeps the inputs alive for the result
    // popup; the third is null when one material was enough.
    const std::array<Shared<EquipmentModel>, 3> picks = _listFuseSlotEquipment.listSelectedEquipments;
    const FuseResponse response = APIHelper::DoFuse(picks);
    if (response.success != 1) return;
    const Shared<EquipmentModel> made = response.data && response.data->new_item
                                            ? DBHelper::GetPlayerEquipmentItemByUid(response.data->new_item->uid)
                                            : nullptr;
    if (made) {
        SoundConfig::getInstance().PlaySoundUpgradeEquipment();
        TKGameLog::LogEvent("item_upgrade", {{"upgrade_type", "fuse"},
                                             {"item_name", made->m_NameCode},
                                             {"item_level", made->m_Level},
                                             {"item_rarity", made->m_Rarity}});
        // The stat texts are taken from the preview's labels, so the popup shows the same figures
        // as this screen did. A missing label gives an empty text.
        PopupFusionResult::getInstance().Show(made, picks[0], picks[1], picks[2],
                                              {{"main_stat_before", m_LbMainStatOld ? m_LbMainStatOld->Text() : ""},
                                               {"main_stat_after", m_LbMainStatNew ? m_LbMainStatNew->Text() : ""}});
    }
    AfterMerge();
}

void PanelFuse::ClickFuseAll() {
    DoClickFuseAll();
}

// The loading popup covers the wait, and it is hidden before the answer is tested so that a
// refused merge does not leave it up. The method resumes after its waits, so the panel has to
// exist until it ends.
Task<> PanelFuse::DoClickFuseAll() {
    PopupLoading::Show("Loading");
    const FuseAllResponse response = co_await APIHelper::DoFuseAllAsync();
    PopupLoading::Hide();
    if (response.success != 1) co_return;
    PopupFusionAll::getInstance().Show(response.data, true);
    // The screen behind the result lists its gear again in a frame of its own.
    co_await NextFrame();
    AfterMerge();
}

// The picks go first, as they still hold the items given to the merge; the list is then read anew
// from the save. The flag makes OnDisable announce the change when the screen goes away, not at
// each merge.
void PanelFuse::AfterMerge() {
    HeaderBar::Redraw();
    _listFuseSlotEquipment.Clear(false);
    UpdateFuseItem();
    m_ReloadEquipment = true;
}
