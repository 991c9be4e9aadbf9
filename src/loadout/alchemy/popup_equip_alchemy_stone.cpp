/*
 * Lets the player choose a stone for one socket. ShowItem records the socket, its kind and the
 * stone now in it, then calls Show, which runs ShowListItem to build the candidate rows from those
 * three fields. Each row keeps its stone and socket and hands both back through m_OnClickEquip
 * when its button is pressed. OnClickEquipAlchemyStone then makes the change, posts the reload
 * message and closes the popup. Rows are kept between showings and reused by position.
 */
#include "loadout/alchemy/popup_equip_alchemy_stone.h"

#include <algorithm>

#include "backend/errors/error_mgr.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/enums/item_rarity.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/alchemy_perks.h"
#include "foundation/util/collections.h"
#include "loadout/alchemy/popup_alchemy_stone_detail.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rules/facade/gear.h"

namespace {

constexpr float kToastSeconds = 4;

}  // namespace

void AlchemyEquipmentItem::SetAlchemyEquipmentItem(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot) {
    alchemyStoneModel = stone;
    alchemySlotType = slot;
    if (alchemySlotItem) alchemySlotItem->SetAlchemyStoneModel(stone, true, EquipmentType::armor);
    // A row without a saved stone stops here with just its slot drawn; the name, stat, icon and
    // tap handler are for stones found in the save.
    if (!stone || !DBHelper::GetDBPlayerAlchemyFromDB(stone->m_Uid)) return;
    if (txtName) txtName->SetText(LanguageUtils::GetLocalizeShort(stone->m_NameCode, LanguageCategory::Alchemy));
    if (txtMainStat) txtMainStat->SetText(fmt::format("{}", GameUtils::GetMainAlchemyStats(*stone)));
    if (iconStat)
        iconStat->SetSprite(Sprite::Load(stone->m_EquipType == EquipmentType::atk_alchemy_stone ? "Images/UI/icon_atk"
                                                                                                : "Images/UI/icon_hp"));
    if (alchemySlotItem) alchemySlotItem->ActionClickAlchemyStone = Bind(this, &AlchemyEquipmentItem::OnSelectItem);
}

void AlchemyEquipmentItem::SetEquipState(bool equipped) {
    if (m_EquipBtn) m_EquipBtn->SetActive(!equipped);
    if (m_EquippedText) m_EquippedText->SetActive(equipped);
}

void AlchemyEquipmentItem::OnClickEquipBtn() {
    CallIfSet(m_OnClickEquip, alchemyStoneModel, alchemySlotType);
}

void AlchemyEquipmentItem::OnSelectItem(const Shared<AlchemyStoneModel>& stone) {
    if (!stone) return;
    // A std::exception from opening the detail ends the tap here instead of reaching the caller.
    try {
        PopupAlchemyStoneDetail::getInstance().Show(stone, false, {}, true);
    } catch (const std::exception&) {
        return;
    }
}

void AlchemyEquipmentItem::OnClickCannotEquipItem() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("cannot_equip", "This stone cannot go here.", LanguageCategory::Alchemy),
        kToastSeconds);
}

void PopupEquipAlchemyStone::OnCreate() {
    SingletonPopup::OnCreate();
    // The list must not go on referring to rows destroyed with the container's children, so both
    // are emptied together.
    if (m_CanEquipContainer) m_CanEquipContainer->DestroyChildren();
    m_ListAlchemyEquipItem.clear();
}

void PopupEquipAlchemyStone::ShowItem(AlchemySlotType slot, const std::string& currentUid) {
    // Cleared first because ShowListItem compares candidates with it; a stone left from an earlier
    // socket would change which rows are offered.
    m_CurrentEquippedModel = nullptr;
    m_AlchemySlotType = slot;
    const int socket = static_cast<int>(slot);
    // Socket values 0 to 2 take attack stones and 3 to 5 health stones. The kind must be settled
    // before Show, since the list is filtered by it.
    if (socket >= 0 && socket <= 2) m_AlchemyEquipType = EquipmentType::atk_alchemy_stone;
    if (socket >= 3 && socket <= 5) m_AlchemyEquipType = EquipmentType::hp_alchemy_stone;
    if (currentUid.empty()) {
        if (m_CurrentContainer) m_CurrentContainer->SetActive(false);
    } else {
        m_CurrentEquippedModel = DBHelper::GetPlayerAlchemyItemByUid(currentUid);
        if (m_CurrentEquippedModel && m_CurrentAlchemyStone) {
            m_CurrentAlchemyStone->SetAlchemyEquipmentItem(m_CurrentEquippedModel, slot);
            m_CurrentAlchemyStone->SetEquipState(true);
        }
        // A uid that matches no owned stone hides the panel, just as an empty uid does.
        if (m_CurrentContainer) m_CurrentContainer->SetActive(static_cast<bool>(m_CurrentEquippedModel));
    }
    Show();
}

void PopupEquipAlchemyStone::Show() {
    SingletonPopup::Show();
    ShowListItem();
}

void PopupEquipAlchemyStone::Hide() {
    SingletonPopup::Hide();
}

void PopupEquipAlchemyStone::ShowListItem() {
    for (const Ref<AlchemyEquipmentItem>& row : m_ListAlchemyEquipItem)
        if (row) row->SetActive(false);
    std::vector<Shared<AlchemyStoneModel>> candidates = DBHelper::GetListPlayerAlchemyItems();
    // Nulls go out here, before the sort and the loop dereference the pointers.
    std::erase_if(candidates, [this](const Shared<AlchemyStoneModel>& stone) {
        return !stone || stone->m_EquipType != m_AlchemyEquipType;
    });
    StableSort(candidates, [](const Shared<AlchemyStoneModel>& a, const Shared<AlchemyStoneModel>& b) {
        return a->CompareTo(EquipmentSortType::ERarity, *b) < 0;
    });
    const std::vector<Shared<AlchemyStoneModel>> equipped = DBHelper::GetListEquippedAlchemyStonesWithoutNull();
    const std::vector<std::string> names = DBHelper::GetListEquippedAlchemyStonesNamecodeWithoutNull();
    const std::string currentUid = m_CurrentEquippedModel ? m_CurrentEquippedModel->m_Uid : "";
    const std::string currentName = m_CurrentEquippedModel ? m_CurrentEquippedModel->m_NameCode : "";

    size_t used = 0;
    for (const Shared<AlchemyStoneModel>& stone : candidates) {
        // Worn stones are matched by uid, since several owned stones can share a name.
        const bool socketed = std::ranges::any_of(
            equipped, [&](const Shared<AlchemyStoneModel>& worn) { return worn->m_Uid == stone->m_Uid; });
        // A stone worn in another socket is not offered; the one in this socket stays in the list,
        // marked as equipped.
        if (socketed && stone->m_Uid != currentUid) continue;
        // A spare stone is left out when its name is already worn, unless the swap would free that
        // name. With Ruby in this socket and Opal in another, a spare Ruby is offered and a spare
        // Opal is not.
        if (!socketed && std::ranges::find(names, stone->m_NameCode) != names.end() && stone->m_NameCode != currentName)
            continue;
        if (stone->m_Rarity > static_cast<int>(ItemRarity::Mythical)) continue;
        if (used >= m_ListAlchemyEquipItem.size()) {
            if (!m_AlchemyEquipItemPref || !m_CanEquipContainer) break;
            m_ListAlchemyEquipItem.push_back(m_AlchemyEquipItemPref(*m_CanEquipContainer));
        }
        // The counter moves once per row taken, not per candidate, so skipped stones leave no gaps
        // and the first row is named Row0.
        const Ref<AlchemyEquipmentItem>& row = m_ListAlchemyEquipItem[used++];
        if (!row) continue;
        row->SetActive(true);
        row->GetNode().SetName("Row" + std::to_string(used - 1));
        row->SetAlchemyEquipmentItem(stone, m_AlchemySlotType);
        row->m_OnClickEquip = Bind(this, &PopupEquipAlchemyStone::OnClickEquipAlchemyStone);
        row->SetEquipState(socketed);
        // Just the node moves to the front of its container; m_ListAlchemyEquipItem keeps its
        // order, so the counter still picks the next unused row.
        if (socketed) row->GetNode().SetSiblingIndex(0);
    }
}

void PopupEquipAlchemyStone::OnClickEquipAlchemyStone(const Shared<AlchemyStoneModel>& stone, AlchemySlotType slot) {
    if (!stone) return;
    // The change is requested before the reload is posted, so that listeners read the save after
    // it. A failed request shows its error, and the reload and the closing still follow.
    const BaseResponse response = APIHelper::DoEquip(*stone, slot);
    if (response.success != 1) ErrorMgr::ShowError(&response);
    MessageBus::Post(GameConstants::GameEvent::EVENT_RELOAD_EQUIPMENT);
    RemovePopup();
}
