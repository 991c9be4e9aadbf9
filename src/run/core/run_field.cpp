/*
 * Forwards the calls that combat and enemies make on the run to the run manager and the run's
 * data, so those callers depend on this narrow set of functions instead of the managers. It holds
 * no state of its own. The functions differ in what they do without a run manager: some check for
 * one, others go straight to getInstance.
 */
#include "rules/field/run_field.h"

#include "combat/hero/hero_controller.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

// The run manager is the run's service point; combat and enemies reach it through these.
namespace RunField {

bool HasRun() {
    return InGameManager::HasInstance();
}

// Goes straight to the manager, whereas RandomHero checks that one exists and gives null
// otherwise. Both name the same hero.
HeroController* Hero() {
    return InGameManager::getInstance().m_Hero.Get();
}

HeroController* RandomHero() {
    return InGameManager::GetRandomHeroes();
}

// This is the manager's own list, not a copy, so changes to the party show through the reference.
const std::vector<Ref<HeroController>>& Party() {
    return InGameManager::getInstance().m_ListHeroParty;
}

bool SwitchHero(HeroController& hero) {
    return InGameManager::getInstance().SwitchHero(hero);
}

RunScene* Scene() {
    return InGameManager::getInstance().GetCurrentGameBase();
}

RunState& State() {
    return GameDataManager::getInstance();
}

bool IsPvP() {
    return GameDataManager::IsPvP();
}

Shared<ZombieModel> EnemyData(const std::string& nameCode) {
    return GameDataManager::GetEnemyData(nameCode);
}

EnemySkinLists EnemySkinNames(const std::string& nameCode) {
    return GameDataManager::GetEnemySkinName(nameCode);
}

float EnemyBulletSpeed() {
    return GameDataManager::CalcEnemyBulletSpeed();
}

// The time is kept in the manager, so every caller of this pair shares one limit on damage
// numbers.
float NextDamageNumberTime() {
    return InGameManager::getInstance().m_NextSpawnTime;
}

void SetNextDamageNumberTime(float time) {
    InGameManager::getInstance().m_NextSpawnTime = time;
}

// Each call uses up an id, so a hit that must be recognised later has to keep the number it was
// given.
int NewHitID() {
    return InGameManager::getInstance().GenDamInstanceID();
}

// A static flag, readable even when no run manager exists.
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

// Does nothing when there is no run scene to hold the decoy.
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

// Returns the link as it stands, which may be null; FindCamera searches the scene when the link is
// empty.
GameCameraController* Camera() {
    return InGameManager::getInstance().m_Cam.Get();
}

GameCameraController* FindCamera() {
    return InGameManager::RunCamera();
}

bool IsPointInsideCamera(Vec2 position) {
    return InGameManager::CheckPointInsideCamera(position);
}

Vec2 PointInsideCamera() {
    return InGameManager::GetPointInsideCamera();
}

// A number stored in the manager, apart from the camera's own m_WidthToView: setting it does not
// resize the view that the point checks use.
float CameraWidth() {
    return InGameManager::getInstance().CAMERA_WIDTH;
}

void SetCameraWidth(float width) {
    InGameManager::getInstance().CAMERA_WIDTH = width;
}

// Sets the engine's time scale outright: a game speed of 2 becomes 0.3, and DoSlowMotionEnd puts
// back 2.
void DoSlowMotionStart() {
    InGameManager::DoSlowMotionStart();
}

void DoSlowMotionEnd() {
    InGameManager::DoSlowMotionEnd();
}

void VibrateDevice() {
    InGameManager::VibrateDevice();
}

// With force the shake ignores the player's setting, but it still gives way to one already
// running.
void ShakeCamera(float intensity, int shakes, float speed, bool force) {
    InGameManager::ShakeCam(intensity, shakes, speed, force);
}

void ShakeCameraSmall() {
    InGameManager::ShakeCamSmall();
}

}  // namespace RunField
