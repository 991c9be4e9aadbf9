/*
 * Draws one weapon sprite into both the mask and the picture, so their shapes match.
 */
#include "combat/skills/weapon_highlight.h"

#include "data/catalogue/weapons/weapon_model.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/equipment_images.h"

void WeaponHighlight::SetWeapon(const WeaponModel& weapon) {
    // The clone lets LoadWeaponSprite run again later without the caller's model.
    m_WeaponModel = weapon.Clone();
    LoadWeaponSprite();
}

void WeaponHighlight::LoadWeaponSprite() {
    if (!m_WeaponModel) return;
    const Sprite picture = GameUtils::LoadWeaponSprite(*m_WeaponModel, true);
    for (const Ref<UiImage>& image : {m_SpriteMask, m_WeaponSprite}) {
        if (image) image->SetSprite(picture);
    }
}
