#include "run/core/in_game_manager.h"

#include "combat/hero/hero_controller.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "run/scene/in_game_base.h"

// TODO(run): pause and resume with the countdown, game speed, switching heroes, decoys and defended targets, the
// camera; until then the flags, the hit identities and the containers.

InGameManager& InGameManager::getInstance() {
    return SingletonObject::getInstance("InGameManager");
}

bool InGameManager::HasInstance() {
    return static_cast<bool>(InstanceOf<InGameManager>());
}

void InGameManager::Normalize() {}

InGameBase* InGameManager::GetCurrentGameBase() {
    return m_CurrentGameBase.Get();
}

void InGameManager::PauseGame() {
    IS_PAUSE = true;
}

void InGameManager::ResumeGame(float) {
    IS_PAUSE = false;
}

void InGameManager::DoSlowMotionStart() {}

void InGameManager::DoSlowMotionEnd() {}

bool InGameManager::SwitchHero(HeroController&) {
    return false;
}

HeroController* InGameManager::GetRandomHeroes() {
    return HasInstance() ? getInstance().m_Hero.Get() : nullptr;
}

void InGameManager::ChangeTargetAttack(EnemyController& enemy) {
    if (HeroController* hero = GetRandomHeroes()) enemy.m_Hero = hero;
    enemy.m_TargetAttack = FindTargetAttack(enemy);
}

ZombieTargetAttack* InGameManager::FindTargetAttack(EnemyController&) {
    HeroController* hero = GetRandomHeroes();
    return hero ? hero->m_ZombieTargetAttack.Get() : nullptr;
}

void InGameManager::AddHeroForcedIllusion(HeroForcedIllusionController&) {}

void InGameManager::RemoveHeroForcedIllusion(HeroForcedIllusionController&) {}

void InGameManager::AddChangeTargetNotify(const Object& owner, Action<> callback) {
    getInstance().m_ListNotifyChangeTarget.Add(&owner, std::move(callback));
}

void InGameManager::RemoveChangeTargetNotify(const Object& owner) {
    if (HasInstance()) getInstance().m_ListNotifyChangeTarget.Remove(&owner);
}

void InGameManager::NotifyChangeEnemiesTarget() {
    if (HasInstance()) getInstance().m_ListNotifyChangeTarget();
}

void InGameManager::ShakeCam(float, int, float, bool) {}

void InGameManager::VibrateDevice() {}

bool InGameManager::CheckPointInsideCamera(Vec2) {
    return false;
}

bool InGameManager::CheckPointInsideCamera(Vec2, float) {
    return false;
}

Vec2 InGameManager::GetPointInsideCamera() {
    return {0, 0};
}

Node& InGameManager::Container(Ref<Node>& slot, const char* name) {
    if (!slot) slot = Node::Create(name);
    return *slot;
}

Node& InGameManager::GetEnemyParent() {
    return getInstance().Container(getInstance().m_EnemyParent, "Enemies");
}
Node& InGameManager::GetEnemyBulletParent() {
    return getInstance().Container(getInstance().m_EnemyBulletParent, "EnemyBullets");
}
Node& InGameManager::GetPetBulletParent() {
    return getInstance().Container(getInstance().m_PetBulletParent, "PetBullets");
}
Node& InGameManager::GetBulletParent() {
    return getInstance().Container(getInstance().m_BulletParent, "BulletParent");
}
Node& InGameManager::GetHeroFXParent() {
    return getInstance().Container(getInstance().m_HeroFXParent, "HeroFX");
}
Node& InGameManager::GetEnemyFXParent() {
    return getInstance().Container(getInstance().m_EnemyFXParent, "EnemyFXParent");
}
Node& InGameManager::GetItemDropParent() {
    return getInstance().Container(getInstance().m_ItemDropParent, "ItemDrop");
}
Node& InGameManager::GetLootBoxesParent() {
    return getInstance().Container(getInstance().m_LootBoxesParent, "LootBoxesParent");
}
