/*
 * Swaps the hero on the field for one newly built from the catalogue, in the same place and at the
 * same speed. The old hero's position and velocity are read before its node is destroyed, then
 * given to the new one once it has its data, parent and control.
 */
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/room_model.h"
#include "engine/physics/body.h"
#include "foundation/loaders/templates.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

void InGameBase::ReloadHeroTest() {
    // Without a hero to replace, the new one starts at the origin, at rest.
    Vec2 position{0, 0}, velocity{0, 0};
    if (m_Hero) {
        position = m_Hero->Position();
        if (m_Hero->m_RigidBody) velocity = m_Hero->m_RigidBody->Velocity();
        m_Hero->GetNode().Destroy();
    }

    GameDataManager& run = GameDataManager::getInstance();
    // Matches by name code and takes up the catalogue's entry; without a match the run keeps the
    // hero it had.
    if (run.m_CurHero)
        for (const Shared<HeroModel>& hero : DBHelper::GetListHero())
            if (hero->m_NameCode == run.m_CurHero->m_NameCode) run.m_CurHero = hero;
    if (!run.m_CurHero) return;

    const Shared<HeroModel> data = run.m_CurHero->Clone();
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*data).As<HeroController>();
    if (!prefab) return;
    HeroController& hero = prefab.Instantiate();
    if (m_CurMission) hero.m_MissionData = m_CurMission->Clone();
    hero.IS_INGAME = true;
    hero.SetHeroControl(m_HeroControlEventHandler);
    hero.SetHeroData(*data, false);
    if (m_HeroParent) hero.GetNode().SetParent(m_HeroParent.Get());
    hero.m_OnDie.Add(this, [this] { OnHeroDeath(); });

    m_Hero = hero;
    InGameManager& manager = InGameManager::getInstance();
    // The manager holds its own references, so both must move to the new hero; the party becomes
    // this hero alone.
    manager.m_Hero = m_Hero;
    manager.m_ListHeroParty = {m_Hero};
    hero.m_Cam = m_CameraController;
    hero.StartControl(false);
    hero.SetPosition(position);
    if (hero.m_RigidBody) hero.m_RigidBody->SetVelocity(velocity);
    if (m_CameraController) m_CameraController->StartFollow(hero.GetNode());
}
