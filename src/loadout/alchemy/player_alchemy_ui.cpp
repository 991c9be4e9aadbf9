/*
 * Draws the six-socket stone board from a saved loadout. LoadData fetches the loadout and SetData
 * does the full redraw: it resets the rig, fills the sockets through LoadEquipment, sets the red
 * dots, then plays links and socket glows. The results of LoadEquipment decide the dots, links and
 * glows, so the sockets must be loaded first. UpdateEquipmentItem and UpdateSlotEquipmentsStatus
 * are lighter refreshes that leave the rig alone. The socket arrays share one order: 0 to 2
 * attack, 3 to 5 health.
 */
#include "loadout/alchemy/player_alchemy_ui.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/util/scene_utils.h"
#include "loadout/alchemy/alchemy_helper.h"
#include "loadout/alchemy/popup_equip_alchemy_stone.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rules/equipment/stone_sockets.h"

namespace {

// Rig tracks are shared out by number: 0 holds idle, 1 to 6 the socket glows, and the links start
// here, so the five of them take 7 to 11. A lower value would make links replace glows.
constexpr int kTrackLinks = 7;

struct Link {
    int from, to;  // sockets numbered 1 to 6
    const char* name;
};
constexpr Link kLinks[] = {
    {1, 2, "line_1_2"}, {2, 3, "line_2_3"}, {2, 5, "line_2_5"}, {4, 5, "line_4_5"}, {5, 6, "line_5_6"}};

// Takes the zero-based array index, unlike the socket numbers in Link, which start at 1.
bool IsAttackSocket(int index) {
    return index < 3;
}

}  // namespace

void SlotAlchemy::OnClickEquipStone() {
    PopupEquipAlchemyStone::getInstance().ShowItem(m_SlotType, "");
}

void PlayerAlchemyUI::OnStart() {
    if (m_AlchemyAnim) m_AlchemyAnim->Play("idle", true);
}

void PlayerAlchemyUI::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE, &PlayerAlchemyUI::OnShopClose);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD, &PlayerAlchemyUI::OnBuyMoreGold);
}

void PlayerAlchemyUI::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

void PlayerAlchemyUI::LoadData() {
    if (const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment()) return SetData(*loadout);
    // With no saved loadout a default-built one is drawn, so the board is still reset instead of
    // keeping its last state.
    SetData(DBPlayerEquipment{});
}

void PlayerAlchemyUI::SetData(const DBPlayerEquipment& loadout) {
    if (m_AlchemyAnim) {
        // Tracks from the last draw would keep glows and links for sockets that are now empty, so
        // the rig is cleared and posed afresh before idle restarts.
        m_AlchemyAnim->ClearTracks();
        m_AlchemyAnim->SetToSetupPose();
        m_AlchemyAnim->Set(0, "idle", true);
    }
    const std::array<const std::string*, 6> uids = {&loadout.atk_alchemy_1, &loadout.atk_alchemy_2,
                                                    &loadout.atk_alchemy_3, &loadout.hp_alchemy_1,
                                                    &loadout.hp_alchemy_2,  &loadout.hp_alchemy_3};
    const std::array<Ref<SlotAlchemy>, 6> slots = Slots();
    std::array<bool, 6> filled{};
    for (int i = 0; i < 6; ++i) {
        const EquipmentType kind =
            IsAttackSocket(i) ? EquipmentType::atk_alchemy_stone : EquipmentType::hp_alchemy_stone;
        filled[i] = LoadEquipment(*uids[i], slots[i], kind);
    }

    // The save is read once for all six hints.
    std::vector<Shared<AlchemyStoneModel>> attack, health;
    for (const Shared<AlchemyStoneModel>& stone : DBHelper::GetListPlayerAlchemyItems())
        (stone->m_EquipType == EquipmentType::atk_alchemy_stone ? attack : health).push_back(stone);
    const std::vector<Shared<AlchemyStoneModel>> equipped = DBHelper::GetListEquippedAlchemyStonesWithoutNull();
    const std::vector<std::string> names = DBHelper::GetListEquippedAlchemyStonesNamecodeWithoutNull();
    const std::array<Ref<Node>, 6> dots = {dot_atk_1, dot_atk_2, dot_atk_3, dot_hp_1, dot_hp_2, dot_hp_3};
    for (int i = 0; i < 6; ++i) {
        // A socket that LoadEquipment left unfilled passes an empty uid, even when the loadout
        // still names a stone for it.
        const std::string uid = filled[i] ? *uids[i] : std::string();
        MyUtils::ShowNoticeOnObject(
            dots[i], EquipmentUtils::CheckCanEquipAlchemy(uid, IsAttackSocket(i) ? attack : health, equipped, names));
    }

    if (!m_AlchemyAnim) return;
    for (int i = 0; i < static_cast<int>(std::size(kLinks)); ++i) {
        const Link& link = kLinks[i];
        // A link needs both ends filled: line_2_5 joins attack socket 2 to health socket 2, so it
        // reads filled[1] and filled[4] and plays on track 9.
        if (filled[link.from - 1] && filled[link.to - 1]) m_AlchemyAnim->Set(kTrackLinks + i, link.name, false);
    }
    // An earlier LightSockets may still be waiting between sockets; it is stopped so that it
    // cannot light sockets from an outdated array.
    StopAllRoutines();
    StartRoutine(LightSockets(filled));
}

// Takes the array by value because the routine goes on after the SetData call that started it has
// returned.
Routine PlayerAlchemyUI::LightSockets(std::array<bool, 6> filled) {
    // Socket n lights (n - 1) tenths of a second after the first, so the glow runs round the board.
    for (int i = 0; i < 6; ++i) {
        // The wait comes before the test, so empty sockets use up their tenth too: socket 6 lights
        // after 0.5 seconds whichever others are filled.
        if (i > 0) co_await RealSeconds(0.1f);
        if (filled[i] && m_AlchemyAnim) m_AlchemyAnim->Set(i + 1, "item_" + std::to_string(i + 1), true);
    }
}

bool PlayerAlchemyUI::LoadEquipment(const std::string& uid, const Ref<SlotAlchemy>& slot, EquipmentType defaultType) {
    if (!slot) return false;
    const Shared<AlchemyStoneModel> stone = uid.empty() ? nullptr : DBHelper::GetPlayerAlchemyItemByUid(uid);
    // The stone and the choose button exclude each other, so both are set on every load, which
    // also hides a stone left from an earlier draw.
    if (slot->m_SlotItem) slot->m_SlotItem->SetActive(static_cast<bool>(stone));
    if (slot->m_ChooseAlchemyBtn) slot->m_ChooseAlchemyBtn->SetActive(!stone);
    if (!stone) return false;
    // The socket counts as filled even when there is no view to draw its stone in, so its glow and
    // links still play.
    if (!slot->m_SlotItem) return true;
    slot->m_SlotItem->SetAlchemyStoneModel(stone, true, defaultType);
    const AlchemySlotType type = slot->m_SlotType;
    slot->m_SlotItem->ActionClickAlchemyStone = Bind(this, [this, type](const Shared<AlchemyStoneModel>& clicked) {
        if (alchemyHelper) alchemyHelper->ClickAlchemyItem(clicked, type, true);
    });
    return true;
}

// Redraws the sockets that hold this uid in the saved loadout; links, glows and dots wait for the
// next SetData.
void PlayerAlchemyUI::UpdateEquipmentItem(const std::string& uid) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    if (!loadout || uid.empty()) return;
    const std::array<const std::string*, 6> uids = {&loadout->atk_alchemy_1, &loadout->atk_alchemy_2,
                                                    &loadout->atk_alchemy_3, &loadout->hp_alchemy_1,
                                                    &loadout->hp_alchemy_2,  &loadout->hp_alchemy_3};
    const std::array<Ref<SlotAlchemy>, 6> slots = Slots();
    for (int i = 0; i < 6; ++i)
        if (*uids[i] == uid)
            LoadEquipment(uid, slots[i],
                          IsAttackSocket(i) ? EquipmentType::atk_alchemy_stone : EquipmentType::hp_alchemy_stone);
}

void PlayerAlchemyUI::UpdateSlotEquipmentsStatus() {
    // LoadEquipment deactivates the slot item of an empty socket, so the active test passes over
    // sockets without a stone.
    for (const Ref<SlotAlchemy>& slot : Slots())
        if (slot && slot->m_SlotItem && slot->m_SlotItem->IsActive()) slot->m_SlotItem->CheckShowEquipmentNotiStatus();
}
