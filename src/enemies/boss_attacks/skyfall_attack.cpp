/*
 * Lands the rock when the warning's event comes: the blast first, then the base class's event, and
 * neither once the run has ended.
 */
#include "enemies/boss_attacks/skyfall_attack.h"

#include "enemies/boss_attacks/hero_blast.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

void SkyfallAttack::PlayEvent() {
    const RunScene* scene = RunField::Scene();
    if (scene && scene->IS_ENDED_GAME) return;
    Detonate();
    E_SmallWarning::PlayEvent();
}

void SkyfallAttack::Detonate() {
    if (m_Look && m_Look->HasAnimation("boom")) m_Look->Play("boom");
    // The damage does not depend on the look having a "boom" animation.
    if (m_Owner && m_ExplosionCollider) BlastHeroes(*m_Owner, *m_ExplosionCollider, kMostHits);
}
