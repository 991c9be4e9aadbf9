/*
 * Raises a post into a solid, immovable obstacle and takes it down again without any death
 * animation. Hits are refused outright, so it falls only through DoDie, where Break lets the first
 * call pass and turns later ones away. That keeps the removal notice to one per life.
 */
#include "enemies/hazards/e_fence.h"

#include "enemies/units/enemy_classes.h"
#include "enemies/units/enemy_observer_center.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/physics/body.h"
#include "foundation/events/notification_key.h"

GV_ENEMY_CLASS(E_Fence);

void E_Fence::LoadConfig() {
    MapObjectEnemy::LoadConfig();
    if (m_ZombieDamBox) m_ZombieDamBox->SetDmgTouchModifier(1);
}

bool E_Fence::DoHitted(DamModel, Callback, Callback) {
    return false;
}

void E_Fence::ActionAppearFinish() {
    // A post brought down while still appearing must not get its colliders back.
    if (IsDying()) return;
    CAN_GET_DAM = true;
    SetColliders(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        // The appearance lets a body slide; a post stays where it was raised, so the hero cannot push through.
        m_RigidBody->SetConstraints(Constraints::FreezeAll);
    }
    DoIdle(true);
}

void E_Fence::DoDie(float, DamType, bool) {
    if (!Break()) return;
    EnemyObserverCenter::DefaultCenter().PostNotification(NotificationKey::OnFenceRemoved, *this);
    if (m_AnimationHolder) m_AnimationHolder->SetActive(false);
    ClearCallback(false);
    DoSleepEnd();
    DoDisappear();
}
