/*
 * Turns contact with an enemy into hits on the hero and on decoys. Collision callbacks record who
 * is touched and arm the box; Update deals the blow, which disarms it, and then runs the clock
 * that arms it again. Update rests while the box is armed with nobody in contact, so code outside
 * Update that records a contact or disarms the box has to call Wake.
 */
#include "enemies/units/zombie_dam_box.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "data/config/game_config_manager.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "rules/field/run_field.h"

void ZombieDamBox::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void ZombieDamBox::ResetData() {
    m_InstanceID = RunField::NewHitID();
    m_AllowHit = false;
    Wake();
}

void ZombieDamBox::ResetContact() {
    ResetData();
    m_Hero = nullptr;
    m_Illusion = nullptr;
    currentTime = 0;
}

void ZombieDamBox::EndDamage() {
    m_Hero = nullptr;
    m_AllowHit = false;
    Wake();
}

bool ZombieDamBox::OwnerAlive() const {
    return m_ZombieController && m_ZombieController->IS_ALIVE;
}

void ZombieDamBox::OnCollisionEnter(const Collision& collision) {
    Touch(collision.other);
}

void ZombieDamBox::OnCollisionExit(const Collision& collision) {
    Leave(collision.other);
}

// A recognised contact arms the box at once, whatever the re-arm clock shows, so the next unpaused
// Update can hurt.
void ZombieDamBox::Touch(const Collider& other) {
    if (!OwnerAlive()) return;
    if (other.HasTag("Hero")) {
        if (const Ref<HeroController> hero = other.GetNode().GetInParents<HeroController>()) {
            m_Hero = hero;
            m_AllowHit = true;
            Wake();
        }
    }
    if (other.HasTag("HeroIllusion")) {
        if (const Ref<HeroIllusionHitboxController> illusion = other.Get<HeroIllusionHitboxController>()) {
            m_Illusion = illusion;
            m_AllowHit = true;
            Wake();
        }
    }
}

void ZombieDamBox::Leave(const Collider& other) {
    if (other.HasTag("Hero") && m_Hero && other.GetNode().GetInParents<HeroController>() == m_Hero) m_Hero = nullptr;
    // An exit reported by an inactive collider does not clear the decoy here; HurtIllusion lets go
    // of an inactive one.
    if (other.HasTag("HeroIllusion") && other.IsActive() && m_Illusion &&
        other.Get<HeroIllusionHitboxController>() == m_Illusion)
        m_Illusion = nullptr;
}

void ZombieDamBox::Wake() {
    SetHookResting(Hook::Update, false);
}

void ZombieDamBox::Update() {
    // Armed with nobody in contact, it has nothing to do until a touch or a new attack wakes it.
    if (m_AllowHit && !m_Hero && !m_Illusion) return SetHookResting(Hook::Update, true);
    if (RunField::IsPaused()) return;
    if (m_AllowHit) {
        // The frame of a blow is not counted towards the next one.
        if (m_Hero) HurtHero();
        // With both in contact, the decoy is hit in the same frame as the hero, although HurtHero
        // may just have disarmed the box.
        if (m_Illusion) HurtIllusion();
    } else {
        if (currentTime < GameConfigManager::getInstance().CF_ENEMY_TIME_TO_HIT) {
            currentTime += Time::Delta();
        } else {
            currentTime = 0;
            m_AllowHit = true;
        }
    }
}

// Reads the owner unchecked, so callers test OwnerAlive first. Melee damage 10 with a modifier of
// 1.5 gives a hit of 15.
DamModel ZombieDamBox::MakeHit() const {
    DamModel hit;
    hit.m_Dam = m_ZombieController->m_DMGMelee * m_DmgTouchModifier;
    hit.m_DamType = m_BeLaser ? DamType::Laser : DamType::Melee;
    hit.m_InstanceID = m_InstanceID;
    return hit;
}

void ZombieDamBox::HurtHero() {
    // A hero who cannot be hit now leaves the box armed, so the attempt repeats on the next frame.
    if (!OwnerAlive() || !m_Hero || !m_Hero->CanImpact()) return;
    const DamModel hit = MakeHit();
    const bool taken = m_Hero->DoHittedByEnemies(hit, m_ZombieController.Get());
    if (m_OnHitHero) m_OnHitHero(hit, *m_Hero, taken);
    // Spent whether or not the hit was taken, so the re-arm time runs before another try.
    m_AllowHit = false;
}

void ZombieDamBox::HurtIllusion() {
    if (!m_Illusion) return;
    if (!m_Illusion->IsActive()) {
        m_Illusion = nullptr;
        return;
    }
    if (!OwnerAlive()) return;
    m_Illusion->DoHittedByEnemies(MakeHit(), m_ZombieController.Get());
    m_AllowHit = false;
}
