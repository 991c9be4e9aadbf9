/*
 * A touch by a collider tagged Hero leads to a single pickup: the item disables itself, then hands
 * its type to the hero through ApplyItem.
 */
#include "combat/hero/item_base_controller.h"

#include "engine/physics/collider.h"
#include "foundation/world/layers.h"

void ItemBaseController::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
    // Virtual: a subclass puts its own type over the ItemHP default here.
    InitItemType();
}

void ItemBaseController::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    if (const Ref<HeroController> hero = other.Get<HeroController>()) ActiveItem(hero.Get());
}

void ItemBaseController::ActiveItem(HeroController* hero) {
    if (!hero || IS_ACTIVE) return;
    if (m_Collider) m_Collider->SetEnabled(false);
    // Set before ApplyItem, so a repeated call stops at the guard above.
    IS_ACTIVE = true;
    m_Hero = hero;
    SetActive(false);
    hero->ApplyItem(m_ItemType);
}

void ItemHPController::OnCreate() {
    GetNode().SetLayer(Layers::HeroWall);
    ItemBaseController::OnCreate();
}
