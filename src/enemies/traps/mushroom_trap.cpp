/*
 * Reverses the movement of the first hero to touch the armed trap, bursts at the hero's place and
 * ends the trap in the same contact. TouchingHero yields nobody until ActiveTrap has run, and
 * EndTrap disarms through FinishTrap, so one arming gives at most one infliction.
 */
#include "enemies/traps/mushroom_trap.h"

#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/player_hero_alignment.h"
#include "data/config/game_config_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/text/game_setting.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

void MushroomTrap::ActiveTrap() {
    TrapDPS::ActiveTrap();
    if (m_Collider) m_Collider->SetEnabled(true);
    if (m_MushroomEffect) m_MushroomEffect->Play();
}

void MushroomTrap::OnTriggerEnter(Collider& other) {
    HeroController* hero = TouchingHero(other);
    if (!hero) return;
    PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::ReverseMovement,
                                               GameConfigManager::getInstance().CF_TIME_EFFECT_TRAP_HYPNO_SHROOM);
    SpawnImpact(hero->Position());
    EndTrap();
}

void MushroomTrap::EndTrap() {
    // A delayed call under this name must not outlive the trap, or it could end the pooled node's
    // next life early.
    CancelInvoke("EndTrap");
    FinishTrap();
}

void MushroomTrap::SpawnImpact(Vec2 at) {
    // The burst is for show only: the status is already inflicted, so each missing piece just ends
    // the method early.
    if (!GameSetting::getInstance().SHOW_IMPACT_EFFECT) return;
    const Prefab<>& impact = GamePrefabManager::getInstance().m_HypnoShroomEffect;
    if (!impact) return;
    const Ref<Node> node = impact.Spawn(at, 0, &RunField::EnemyEffects());
    if (!node) return;
    if (const Ref<GunEffect> effect = node->Get<GunEffect>()) effect->StartEffect({0, 0}, BulletColor::blue, false);
    node->SetLocalScale(1);
}
