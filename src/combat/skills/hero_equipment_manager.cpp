/*
 * Dresses a hero's rig with a whole template skin or with single pictures for its slots, and
 * leaves the figure as it is when the rig, skin, slot or picture is absent.
 */
#include "combat/skills/hero_equipment_manager.h"

#include "data/catalogue/equipment/equip_asset.h"
#include "engine/animation/rig.h"
#include "engine/core/log.h"

void HeroEquipmentManager::OnCreate() {
    if (!skeletonAnimation) skeletonAnimation = GetNode().Get<Rig>();
    SetupSkin();
}

void HeroEquipmentManager::SetupSkin() {
    if (skeletonAnimation && !templateSkinName.empty() && skeletonAnimation->HasSkin(templateSkinName)) {
        skeletonAnimation->SetSkin(templateSkinName);
    }
}

void HeroEquipmentManager::SetSkin(const std::string& templateSkin) {
    // The name is kept even without a rig, so a call made before OnCreate takes effect once
    // OnCreate has found one.
    templateSkinName = templateSkin;
    SetupSkin();
}

void HeroEquipmentManager::EquipSlot(const EquipAsset& asset, std::string_view templateAttachmentName) {
    if (!skeletonAnimation || !skeletonAnimation->FindBone(asset.m_SlotName)) {
        // Heroes differ in the slots they have: one without it keeps its own picture.
        Log::Warning("Equip: the figure has no slot {} for {}", asset.m_SlotName, templateAttachmentName);
        return;
    }
    Equip(asset.m_SlotName, asset.m_Sprite);
}

void HeroEquipmentManager::Equip(const std::string& slot, Sprite attachment) {
    if (attachment && skeletonAnimation) skeletonAnimation->SetAttachment(slot, attachment);
}
