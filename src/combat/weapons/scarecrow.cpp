/*
 * Runs a scarecrow from its appearance to its return to the pool, driven by its rig's callbacks.
 * Deploy plays the appearance, whose end makes the scarecrow active and starts its lifetime; from
 * then on Update counts the cooldown, and Attack plays an animation whose event spawns the slash
 * and whose completion restarts the cooldown. Running out of time or hit points leads to Die, and
 * the end of that animation to End. IS_ACTIVE gates attacks and hits, so neither counts during the
 * appearance or the collapse.
 */
#include "combat/weapons/scarecrow.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/melee_projectile.h"
#include "combat/weapons/decoy_health.h"
#include "combat/weapons/enemy_search.h"
#include "combat/weapons/weapon_skill.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/pool.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void Scarecrow::OnCreate() {
    ActiveProjectile::OnCreate();
    if (m_ScarecrowAnimation) {
        m_ScarecrowAnimation->m_OnComplete.Add(this, [this](const TrackEntry& entry) { DoneAnim(entry); });
        m_ScarecrowAnimation->m_OnEvent.Add(
            this, [this](const TrackEntry& entry, std::string_view event) { SlashEvent(entry, event); });
    }
    if (m_HitboxController) {
        m_HitboxController->m_OnHitByEnemies.Add(
            this, [this](const DamModel& hit, EnemyController* enemy) { DoHittedByEnemies(hit, enemy); });
    }
    if (m_Health) m_Health->m_OnDown = Bind(this, [this] { Die(); });
    if (!m_DemonScytheProjectile) m_DemonScytheProjectile = Prefab<MeleeProjectile>::Load(kSlashPath);
    if (m_DemonScytheProjectile) GamePrefabManager::CreateRecyleBin(m_DemonScytheProjectile, 10);
}

void Scarecrow::OnDestroy() {
    if (m_HitboxController) m_HitboxController->m_OnHitByEnemies.Remove(this);
    if (m_ScarecrowAnimation) {
        m_ScarecrowAnimation->m_OnComplete.Remove(this);
        m_ScarecrowAnimation->m_OnEvent.Remove(this);
    }
}

void Scarecrow::SetHP(float hp) {
    if (m_Health) m_Health->SetHP(hp);
}

void Scarecrow::SetProvokerArea(float size) {
    const float bonus = m_Hero ? m_Hero->m_HeroData->m_Stat_Shroom_Range : 0;
    // Only a positive bonus widens the area: size 3 with 0.2 gives 3.6. The hero has to be set
    // first, or the bonus counts as 0.
    const float scale = bonus > 0 ? size * (1 + bonus) : size;
    if (m_ProvokerArea) m_ProvokerArea->SetLocalScale({scale, scale});
}

void Scarecrow::Deploy() {
    // A pooled scarecrow comes back with the state of its last life, so direction, count, cooldown
    // and flags start afresh here.
    attackDirection = {1, 0};
    if (m_SpineHolder) m_SpineHolder->SetLocalScale({1, 1});
    currentAttackCount = 0;
    currentCooldown = 0;
    isAttacking = isBackward = false;
    IS_ACTIVE = false;
    if (!m_ScarecrowAnimation) {
        IS_ACTIVE = true;
        return;
    }
    m_ScarecrowAnimation->Play("appear");
    m_ScarecrowAnimation->Queue(0, "idle", true);
}

void Scarecrow::Update() {
    if (!IS_ACTIVE || isAttacking) return;
    // The countdown stands still during an attack, so the cooldown runs from the end of one swing
    // to the start of the next.
    currentCooldown -= Time::Delta();
    if (currentCooldown <= 0) Attack();
}

void Scarecrow::Attack() {
    if (!IS_ACTIVE || isAttacking) return;
    isAttacking = true;
    // With nobody in reach it still swings, in the direction of its last attack, or to the right
    // after Deploy.
    if (EnemyController* enemy = EnemySearch::ClosestTouching(Position(), kSearch)) {
        attackDirection = Normalized(BodyMiddle(*enemy) - Position());
        if (m_SpineHolder) m_SpineHolder->SetLocalScale({attackDirection.x < 0 ? -1.0f : 1.0f, 1});
    }
    isBackward = attackDirection.x < 0;
    if (!m_ScarecrowAnimation) {
        isAttacking = false;
        return;
    }
    m_ScarecrowAnimation->ClearTrack(2);
    // With attackCountNum at 3, attacks 1 to 3 are plain; the fourth may be the spin, and the
    // count returns to 0 whether it was or not.
    if (++currentAttackCount <= attackCountNum) {
        m_ScarecrowAnimation->Set(2, "attack_normal");
        return;
    }
    m_ScarecrowAnimation->Set(2, allowCircularSlash ? "attack_evo" : "attack_normal");
    currentAttackCount = 0;
}

void Scarecrow::SlashEvent(const TrackEntry&, std::string_view event) {
    if (event == m_NormalEventName) {
        SoundConfig::getInstance().PlaySoundDemonScythe();
        Slash(m_AnimName);
    } else if (event == m_EvoEventName) {
        SoundConfig::getInstance().PlaySoundDemonScytheSpin();
        Slash(m_AnimEXName);
    }
}

void Scarecrow::Slash(const std::string& animation) {
    if (!m_DemonScytheProjectile || !skillStat) return;
    const Vec2 at = m_AttackPos ? m_AttackPos->Position() : Position();
    const Ref<MeleeProjectile> slash = m_DemonScytheProjectile.Spawn(at, AngleOf(attackDirection));
    if (!slash) return;
    slash->GetNode().SetLocalScale({1, 1});
    slash->m_Knockback = skillStat->m_CurrentSkillStat.knockback;
    slash->m_Hero = m_Hero;
    slash->m_Source = m_Source;
    if (slash->m_MeleeDmgBox) {
        slash->m_MeleeDmgBox->SetOwnerSkill(*skillStat);
        slash->m_MeleeDmgBox->m_MeleeDmgMultiplier = dmgMultiplier;
    }
    // A scarecrow's kills leave no scarecrows.
    slash->ResetCallback();
    slash->StartMove(animation, isBackward);
}

void Scarecrow::DoneAnim(const TrackEntry& entry) {
    // maxHP has to be above 0 by now, or the scarecrow stays inactive and its lifetime does not
    // start.
    if (entry.Name() == "appear" && !IS_ACTIVE && m_Health && m_Health->maxHP > 0) {
        IS_ACTIVE = true;
        CancelInvoke("Die");
        // The lifetime counts from the end of the appearance, not from Deploy.
        Invoke("Die", m_Duration, [this] { Die(); });
    } else if (entry.Name() == "attack_normal" || entry.Name() == "attack_evo") {
        isAttacking = false;
        currentCooldown = skillStat ? skillStat->m_CurrentSkillStat.cooldown : 1;
    } else if (entry.Name() == "die") {
        End();
    }
}

bool Scarecrow::DoHittedByEnemies(const DamModel& hit, EnemyController*) {
    if (!IS_ACTIVE) return false;
    return !m_Health || m_Health->TakeHit(hit);
}

void Scarecrow::DoImmortal(float seconds) {
    if (m_Health) m_Health->DoImmortal(seconds);
}

void Scarecrow::Die() {
    IS_ACTIVE = false;
    // A scarecrow struck down early would otherwise have the timer call Die again and restart the
    // collapse.
    CancelInvoke("Die");
    if (m_ScarecrowAnimation) {
        m_ScarecrowAnimation->Play("die");
    } else {
        End();
    }
}

void Scarecrow::End() {
    CancelInvoke("Die");
    StopAllRoutines();
    if (m_ScarecrowAnimation) m_ScarecrowAnimation->ClearTrack(0);
    if (m_Health) m_Health->EndImmortal();
    IS_ACTIVE = false;
    // The listener is told before the despawn, while the scarecrow is still out of the pool.
    if (m_OnScarecrowDone) m_OnScarecrowDone(*this);
    Pool::Despawn(GetNode());
}
