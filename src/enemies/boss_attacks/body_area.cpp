/*
 * Hangs a node named after the area under the boss, on the hazard layer, with the damage box that
 * belongs to the boss.
 */
#include "enemies/boss_attacks/body_area.h"

#include "enemies/bosses/boss_controller.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "engine/animation/hit_area.h"
#include "foundation/world/layers.h"

E_DMGBoxCollider& AddBodyArea(BossController& boss, const std::string& area, DamType type, float modifier) {
    Node& node = boss.GetNode().AddChild(area);
    node.SetLayer(Layers::Hazard);
    // The body rig must be set before this call, or the node gets no hit area.
    if (boss.m_SkeletonAnim) node.Add<HitArea>(*boss.m_SkeletonAnim, area);
    E_DMGBoxCollider& damage = node.Add<E_DMGBoxCollider>();
    damage.m_Owner = boss;
    damage.damType = type;
    damage.m_DmgModifier = modifier;
    return damage;
}
