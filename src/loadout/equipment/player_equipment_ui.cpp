/*
 * Binds the six worn items to their slots and sends taps on them to the equipment helper. LoadData
 * picks the saved loadout or an empty one, SetData spreads its uids over the slots, and
 * LoadEquipment fills or hides a single slot; UpdateEquipmentItem goes through the same last step
 * for one changed item. While the component is enabled, closing the shop or buying gold makes the
 * slots check their notices again.
 */
#include "loadout/equipment/player_equipment_ui.h"

#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "loadout/equipment/equipment_helper.h"
#include "rewards/slots/basic_slot_item.h"

void PlayerEquipmentUI::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE,
                            &PlayerEquipmentUI::UpdateSlotEquipmentsStatus);
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD,
                            &PlayerEquipmentUI::UpdateSlotEquipmentsStatus);
}

// Takes back both receivers added in OnEnable, so that turning the component off and on does not
// register them twice.
void PlayerEquipmentUI::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_BUY_MORE_GOLD);
}

void PlayerEquipmentUI::LoadData(const HeroModel& hero) {
    if (hero.m_IsUnlock) {
        if (const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment()) return SetData(*loadout);
    }
    // A locked hero, or a save without a loadout, gets an empty loadout, whose blank uids hide the
    // six slots.
    SetData(DBPlayerEquipment{});
}

void PlayerEquipmentUI::SetData(const DBPlayerEquipment& loadout) {
    LoadEquipment(loadout.weapon, slotWeapon, EquipmentType::weapon);
    LoadEquipment(loadout.helmet, slotHelmet, EquipmentType::helmet);
    LoadEquipment(loadout.gloves, slotGloves, EquipmentType::gloves);
    LoadEquipment(loadout.armor, slotArmor, EquipmentType::armor);
    LoadEquipment(loadout.belt, slotBelt, EquipmentType::belt);
    LoadEquipment(loadout.boots, slotBoots, EquipmentType::boots);
}

void PlayerEquipmentUI::LoadEquipment(const std::string& uid, const Ref<BasicSlotItem>& slot,
                                      EquipmentType defaultType) {
    if (!slot) return;
    // A blank uid and one that the save does not know end alike: no item, and a hidden slot.
    const Shared<EquipmentModel> item = uid.empty() ? nullptr : DBHelper::GetPlayerEquipmentItemByUid(uid);
    slot->SetActive(static_cast<bool>(item));
    if (!item) {
        // The hidden slot still learns its kind, which UpdateEquipmentItem later reads back from
        // it.
        slot->equipmentType = defaultType;
        return;
    }
    slot->SetEquipmentModel(item, true);
    slot->ActionClickEquipment = Bind(this, [this](const Shared<EquipmentModel>& clicked) {
        // The true marks the tapped item as worn; the gear list passes false for its own.
        if (equipmentHelper) equipmentHelper->ClickEquipment(clicked, true);
    });
}

void PlayerEquipmentUI::UpdateEquipmentItem(const std::string& uid) {
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    if (!loadout || uid.empty()) return;
    // The pairs refer to the strings inside the loadout instead of copying them, so the loadout
    // has to be held until the loop ends.
    const std::pair<const std::string&, Ref<BasicSlotItem>> slots[] = {
        {loadout->weapon, slotWeapon}, {loadout->helmet, slotHelmet}, {loadout->gloves, slotGloves},
        {loadout->armor, slotArmor},   {loadout->belt, slotBelt},     {loadout->boots, slotBoots}};
    // The weapon type only fills the argument for a missing slot, where LoadEquipment returns
    // before using it.
    for (const auto& [worn, slot] : slots)
        if (worn == uid) LoadEquipment(worn, slot, slot ? slot->equipmentType : EquipmentType::weapon);
}

void PlayerEquipmentUI::ShowSlots(bool show) {
    for (const Ref<BasicSlotItem>& slot : {slotWeapon, slotHelmet, slotGloves, slotArmor, slotBelt, slotBoots})
        if (slot) slot->SetActive(show);
}

void PlayerEquipmentUI::UpdateSlotEquipmentsStatus() {
    // Hiding a slot does not clear the item it held, so inactive slots are passed over as well as
    // those without a name code.
    for (const Ref<BasicSlotItem>& slot : {slotWeapon, slotHelmet, slotGloves, slotArmor, slotBelt, slotBoots})
        if (slot && slot->IsActive() && !slot->e_name_code.empty()) slot->CheckShowEquipmentNotiStatus();
}
