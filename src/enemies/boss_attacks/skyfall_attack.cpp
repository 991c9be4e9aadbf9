#include "enemies/boss_attacks/skyfall_attack.h"

#include "enemies/boss_attacks/hero_blast.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"

void SkyfallAttack::PlayEvent() {
    const InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    if (scene && scene->IS_ENDED_GAME) return;
    Detonate();
    E_SmallWarning::PlayEvent();
}

void SkyfallAttack::Detonate() {
    if (m_Look && m_Look->HasAnimation("boom")) m_Look->Play("boom");
    if (m_Owner && m_ExplosionCollider) BlastHeroes(*m_Owner, *m_ExplosionCollider, kMostHits);
}
