/*
 * Wears objects down by HP and lets the base class decide when they break, while the crate adds
 * animation, loses its collider and leaves an item. The crate also converts its place to and from
 * a level record. The signal has no HP: callers drive its animations directly.
 */
#include "enemies/hazards/shootable_object_controller.h"

#include "data/levels/level_json.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prefab.h"
#include "foundation/sound/sound_config.h"

bool ShootableObjectController::DoHitted(float dam) {
    if (m_HP <= 0) return false;
    m_HP -= dam;
    // Listeners see the HP already lowered, and hear of the fatal hit before the break. From 300,
    // hits of 120 leave 180, 60 and -60, so the third one breaks it.
    if (OnHitted) OnHitted(dam);
    if (m_HP <= 0) DoBreak();
    return true;
}

void ShootableObjectController::DoBreak() {
    if (OnBreak) OnBreak();
    SoundConfig::getInstance().PlaySoundWoodBreak();
}

void ItemBoxController::OnStart() {
    if (!m_Anim) return;
    m_Anim->ClearTracks();
    m_Anim->Set(0, "idle", true);
}

bool ItemBoxController::DoHitted(float dam) {
    const bool taken = ShootableObjectController::DoHitted(dam);
    if (taken && m_Anim && m_Anim->HasAnimation("hitted")) m_Anim->Set(1, "hitted");
    return taken;
}

void ItemBoxController::DoBreak() {
    ShootableObjectController::DoBreak();
    if (m_Anim) {
        m_Anim->ClearTracks();
        // No blending, so the burst cuts in at once.
        m_Anim->Set(0, "boom").SetMix(0);
    }
    if (m_Collider) m_Collider->GetNode().SetActive(false);
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    CreateItem();
}

void ItemBoxController::CreateItem() {
    const bool hp = m_ItemData.m_ItemType == ItemInGame::ItemType::ItemHP;
    // Any type other than ItemHP yields the speed item.
    const Prefab<> item = Prefab<>::Load(hp ? "LevelDesign/Items/ItemHPHolder" : "LevelDesign/Items/ItemSpeedHolder");
    if (item) item.Instantiate({.position = Position()});
}

Json ItemBoxController::UpdateData() {
    m_ItemData.m_Pos = GetNode().LocalPosition();
    m_ItemData.m_Data = m_ItemData.ToJSON().Dump();
    return m_ItemData.ToJSON();
}

// What the record cannot say stays as the box stands: a text that cannot be read leaves it where its template put it.
void ItemBoxController::ApplyData() {
    m_ItemData.m_Pos = GetNode().LocalPosition();
    // Parses a copy, because the text belongs to the record being filled.
    m_ItemData.ParseData(std::string(m_ItemData.m_Data));
    GetNode().SetLocalPosition(m_ItemData.m_Pos);
}

void ShootableSignal::OnCreate() {
    if (m_SprBG) m_SprBG->GetNode().SetActive(SHOW_BG);
}

void ShootableSignal::OnStart() {
    DoIdle();
}

void ShootableSignal::DoIdle() {
    if (m_Anim && m_Anim->HasAnimation("idle")) m_Anim->Set(1, "idle", true);
}

void ShootableSignal::DoHitted() {
    // Track 2 lies over the idle on track 1, which keeps looping beneath the flinch.
    if (m_Anim && m_Anim->HasAnimation("hitted")) m_Anim->Set(2, "hitted");
}

void ShootableSignal::DoBoom() {
    GetNode().SetActive(false);
}
