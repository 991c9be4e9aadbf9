#include "rules/field/run_field.h"

#include "combat/hero/hero_controller.h"
#include "run/core/in_game_manager.h"

// The run manager is the run's service point; combat and enemies reach it through these.
namespace RunField {

bool HasRun() {
    return InGameManager::HasInstance();
}

HeroController* Hero() {
    return InGameManager::getInstance().m_Hero.Get();
}

HeroController* RandomHero() {
    return InGameManager::GetRandomHeroes();
}

int NewHitID() {
    return InGameManager::getInstance().GenDamInstanceID();
}

bool IsPaused() {
    return InGameManager::IS_PAUSE;
}

bool IsOnGame() {
    return InGameManager::IS_ON_GAME;
}

bool CanSpawnEnemies() {
    return InGameManager::getInstance().CAN_SPAWN_ENEMY;
}

bool IsPerkPopupShowing() {
    return InGameManager::IS_SHOWING_POPUP_PERK;
}

bool IsDefenseFallen() {
    return InGameManager::IS_DEFENSE_FALLEN;
}

bool IsDefenseIdleHPLoss() {
    return InGameManager::IS_DEFENSE_IDLE_HP_LOSS;
}

void ChangeTargetAttack(EnemyController& enemy) {
    InGameManager::ChangeTargetAttack(enemy);
}

void AddHeroForcedIllusion(HeroForcedIllusionController& illusion) {
    InGameManager::AddHeroForcedIllusion(illusion);
}

void RemoveHeroForcedIllusion(HeroForcedIllusionController& illusion) {
    InGameManager::RemoveHeroForcedIllusion(illusion);
}

void AddChangeTargetNotify(const Object& owner, Action<> callback) {
    InGameManager::AddChangeTargetNotify(owner, std::move(callback));
}

void RemoveChangeTargetNotify(const Object& owner) {
    InGameManager::RemoveChangeTargetNotify(owner);
}

void NotifyChangeEnemiesTarget() {
    InGameManager::NotifyChangeEnemiesTarget();
}

Node& Enemies() {
    return InGameManager::GetEnemyParent();
}

Node& EnemyBullets() {
    return InGameManager::GetEnemyBulletParent();
}

Node& EnemyEffects() {
    return InGameManager::GetEnemyFXParent();
}

void DoSlowMotionStart() {
    InGameManager::DoSlowMotionStart();
}

void DoSlowMotionEnd() {
    InGameManager::DoSlowMotionEnd();
}

void VibrateDevice() {
    InGameManager::VibrateDevice();
}

void ShakeCamera(float intensity, int shakes, float speed, bool force) {
    InGameManager::ShakeCam(intensity, shakes, speed, force);
}

void ShakeCameraSmall() {
    InGameManager::ShakeCamSmall();
}

}  // namespace RunField
