/*
 * Turns an accepted hit into damage, feedback and, since the box starts at zero HP, death. DoDie
 * then relies on Break to pass once, tells the observers, and either plays the death animation or
 * hides the look and leaves on a timer.
 */
#include "enemies/hazards/e_loot_box.h"

#include "combat/hero/hero_controller.h"
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/enemy_observer_center.h"
#include "engine/physics/body.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/events/notification_key.h"
#include "rules/field/run_field.h"

GV_ENEMY_CLASS(E_LootBox);

// No shield, blood, knockback, instant kill or side effect: the box only breaks.
bool E_LootBox::DoHitted(DamModel damData, Callback onDeath, Callback onDisappear) {
    if ((IsDying() || !IS_ALIVE) && !IsBoss()) return false;
    // One damage instance counts once, so a shot that touches the box again is refused.
    if (!m_DamHistory.ReceiveDam(damData.m_InstanceID) || !CAN_GET_DAM) return false;
    if (m_Hero && !m_Hero->IS_ALIVE) return false;

    const float dmg = IntakeDamage(damData);
    // From 0 HP, a hit of 5 leaves -5, and even a hit of 0 meets the test below.
    m_HP -= dmg;
    RunField::State().CountDmgCaused(dmg, damData.m_Source);
    UpdateGetDamEffect(dmg, damData.m_IsCrit);
    if (m_FlashingEffect) m_FlashingEffect->Flash();

    if (m_HP <= 0) DieOfHit(damData, std::move(onDeath), std::move(onDisappear));
    ReportHit();
    return true;
}

// No enemy-died notice, split, blast or shock wave.
void E_LootBox::DoDie(float, DamType, bool animDie) {
    const bool needAnim = IsBoss();
    if (!Break()) return;
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnBoxDestroyed, *this);
    if (animDie && m_CharacterAnimation) {
        m_CharacterAnimation->PlayAnim("Die");
    } else {
        if (m_AnimationHolder) m_AnimationHolder->SetActive(false);
        // Must come after Break, which cancels pending invokes and would drop this one too.
        Invoke("DoDisappear", m_TimeWaitDisappear, [this] { DoDisappear(); });
    }
    if (!needAnim) {
        if (m_RigidBody) m_RigidBody->SetSimulated(false);
        HideShadow();
    }
    ClearCallback(false);
    DoSleepEnd();
}
