/*
 * Turns a cooldown into slashes and builds the parts that they need. AIUpdateAttack gathers time
 * and calls DoAttack, which turns the enemy, restarts the cooldown and strikes through SlashAlong.
 * BuildSlash and SlashAlong take their parts as arguments, so enemies outside this class can slash
 * as well.
 */
#include "enemies/units/e_melee.h"

#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kSlashOrder = 110;
constexpr Vec2 kSlashBox{0.9f, 0.8f};
constexpr float kSlashReach = 0.6f;  // the box's middle, ahead of the hand

}  // namespace

void E_Melee::OnStart() {
    E_Shooter::OnStart();
    if (m_MeleeDmgBox) m_MeleeDmgBox->ResetAnim();
}

void E_Melee::AIUpdateAttack() {
    // A cooldown of 0 or less means no attack at all. Time spent asleep or unable to move does not
    // count toward the next one.
    if (IsDying() || !CheckCanMove() || !IS_ALIVE || IS_SLEEPING || m_ZombieData->m_CoolDownATK <= 0) return;
    deltaTimeAttack += Time::Delta();
    if (deltaTimeAttack >= m_ZombieData->m_CoolDownATK) DoAttack();
}

void E_Melee::DoAttack() {
    if (IsDying() || IS_SLEEPING) return;
    DoTurnTowardTarget();
    // Restarted even if the stroke is then called off: with a cooldown of 2 and no target, the
    // next try comes 2 seconds later.
    deltaTimeAttack = 0;
    if (!CheckCanMove() || !IS_ALIVE || !m_TargetAttack) return;
    m_CurrentState = ZombieState::Attack;
    if (m_ZombieDamBox) m_ZombieDamBox->ResetData();
    DoSlash();
}

void E_Melee::DoSlash() {
    SlashAlong(m_AttackContainer, m_MeleeDmgBox, enemyDirection, m_AnimName, false);
}

void SlashAlong(const Ref<Node>& container, const Ref<E_MeleeDmgBox>& box, Vec2 direction, const std::string& anim,
                bool flipY) {
    // Turned before the box is switched on, so the stroke begins in its new direction.
    if (container) container->SetRotation(AngleOf(direction));
    if (box) box->Damage(anim, flipY);
}

E_MeleeDmgBox& BuildSlash(EnemyController& enemy, const DBEnemyLook& row, Ref<Node>& container) {
    Node& aim = enemy.GetNode().AddChild("AttackContainer", {0, row.center * row.scale});
    container = aim;
    Node& slash = aim.AddChild("Slash");
    slash.SetLayer(Layers::Hazard);
    // Reach grows with the body: at a scale of 1.5 the box's middle lies 0.9 ahead of the
    // container.
    slash.Add<BoxCollider>(kSlashBox * row.scale, Collider::Trigger, Vec2{kSlashReach * row.scale, 0});
    E_MeleeDmgBox& box = slash.Add<E_MeleeDmgBox>();
    box.m_Owner = enemy;
    Rig& effect = slash.AddChild("Effect").Add<Rig>("Enemies/EnemySlash");
    effect.SetSortingOrder(kSlashOrder);
    effect.SetScale(Vec2{row.scale, row.scale});
    box.m_Effect = effect;
    // Off until Damage switches it on, or the enemy would hurt by its slash box from the start.
    slash.SetActive(false);
    return box;
}

void BuildMeleeParts(E_Melee& enemy, const DBEnemyLook& row) {
    enemy.m_MeleeDmgBox = BuildSlash(enemy, row, enemy.m_AttackContainer);
}

GV_ENEMY_CLASS(E_Melee, BuildMeleeParts);
