/*
 * Finds or supplies the one run manager and fills its links to the camera, the hero and the
 * current run scene by searching for them on demand. Links and containers share one pattern: an
 * empty slot is filled on request and then reused. The container getters all go through the
 * manager, so the nodes they hand out belong to its slots.
 */
#include "run/core/in_game_manager.h"

#include "combat/hero/hero_controller.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/scene/in_game_base.h"

InGameManager& InGameManager::getInstance() {
    // A manager already placed in a scene, even an inactive one, is registered first, so the base
    // class finds it instead of an empty slot.
    if (!InstanceOf<InGameManager>()) {
        if (const Ref<InGameManager> found = FindFirstOfType<InGameManager>(Inactive::Include)) {
            InstanceOf<InGameManager>() = found;
        }
    }
    return SingletonObject::getInstance("InGameManager");
}

bool InGameManager::HasInstance() {
    return static_cast<bool>(InstanceOf<InGameManager>());
}

void InGameManager::OnCreate() {
    SingletonObject::OnCreate();
    // A copy that is not the registered instance skips the search.
    if (IsInstance()) Normalize();
}

void InGameManager::Normalize() {
    // A link set beforehand is kept, so this can be called again at no risk to it.
    if (!m_Cam) m_Cam = FindFirstOfType<GameCameraController>();
    if (!m_Hero) m_Hero = FindFirstOfType<HeroController>();
}

InGameBase* InGameManager::GetCurrentGameBase() {
    if (!m_CurrentGameBase) m_CurrentGameBase = FindFirstOfType<InGameBase>();
    return m_CurrentGameBase.Get();
}

Node& InGameManager::Container(Ref<Node>& slot, const char* name) {
    // The slot is a reference to the member itself, so the new node is remembered for the next
    // request.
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
