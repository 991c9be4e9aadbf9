/*
 * Puts an evolved weapon's picture into both weapon slots, trying the second name only when the
 * first yields no sprite and passing on an empty sprite when neither does; without an equipment
 * manager nothing changes.
 */
#include "combat/weapons/weapon_picture.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_equipment_manager.h"
#include "data/catalogue/equipment/equip_asset.h"
#include "foundation/loaders/equipment_images.h"

void HoldEvolvedWeapon(HeroController& hero, std::string_view inHand, std::string_view plain) {
    if (!hero.m_EquipManager) return;
    Sprite picture = GameUtils::LoadWeaponSprite(inHand, true, false, false);
    if (!picture) picture = GameUtils::LoadWeaponSprite(plain, true, false, false);
    hero.m_EquipManager->EquipSlot({hero.m_WeaponSlotName, picture, hero.m_WeaponAttachmentName}, "Weapon");
    hero.m_EquipManager->EquipSlot({hero.m_WeaponSlotName2, picture, hero.m_WeaponAttachmentName2}, "Weapon");
}
