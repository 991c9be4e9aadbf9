/*
 * Replaces the scene's hero on creation, holds the new one still and keeps the camera on a fixed
 * node until the hero's hit box enters the trigger. OnCreate hooks up the trigger, whose callback
 * runs StartMission: that hands over control, turns the camera to the hero and shows the controls.
 * m_Hero links these steps and stays empty when the run has no current hero or its prefab does not
 * load, so the later steps test it first.
 */
#include "run/modes/story/scene_campaign.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/prefab.h"
#include "foundation/loaders/templates.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/scene_config.h"
#include "rules/field/camera/collider_detector.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/state/game_data_manager.h"

void SceneCampaign::OnCreate() {
    if (m_UIHeroControl) m_UIHeroControl->SetActive(false);
    m_ListWaveSpawn = FindAllOfType<EnemyRoundController>(Inactive::Include);
    if (m_TriggerDetectHero) m_TriggerDetectHero->m_OnTriggerEnter2D = Bind(this, &SceneCampaign::OnStartTriggerEnter);
    LoadHero();
    if (m_CameraController && m_ClockCameraCollider) m_CameraController->StartFollow(*m_ClockCameraCollider);
}

void SceneCampaign::OnStart() {
    MyScene::OnStart();
    if (m_UIGameOver) m_UIGameOver->SetActive(false);
    HeaderBar::ForceHide();
}

void SceneCampaign::LoadHero() {
    if (!m_Hero) m_Hero = FindFirstOfType<HeroController>(Inactive::Include);
    if (m_Hero) m_Hero->GetNode().DestroyNow();
    // Emptied before the early returns below, so that none of them leaves m_Hero on the destroyed
    // hero.
    m_Hero = {};
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->ResetControl();

    const Shared<HeroModel>& current = GameDataManager::getInstance().m_CurHero;
    if (!current) return;
    // The new hero is set up from a clone, not from the run's own record.
    const Shared<HeroModel> data = current->Clone();
    const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*data).As<HeroController>();
    if (!prefab) return;
    HeroController& hero = prefab.Instantiate({.parent = m_HeroParent ? m_HeroParent.Get() : nullptr});
    m_Hero = hero;
    hero.SetHeroControl(m_HeroControlEventHandler);
    hero.SetHeroData(*data, false);
    if (m_HeroStartPos) hero.SetPosition(m_HeroStartPos->Position());
    hero.m_OnDie.Add(this, &SceneCampaign::OnHeroDie);
    hero.StopControl();
}

void SceneCampaign::OnStartTriggerEnter(Collider& other) {
    if (other.HasTag("HeroHitBox")) StartMission();
}

void SceneCampaign::StartMission() {
    // The exchange sets the flag and hands back its old value: the first call gets false and goes
    // on, a second trigger hit gets true and returns.
    if (std::exchange(m_IsStartMission, true)) return;
    if (m_Hero) {
        m_Hero->StartControl(false);
        if (m_CameraController) m_CameraController->StartFollow(m_Hero->GetNode());
    }
    if (m_TriggerDetectHero) m_TriggerDetectHero->GetNode().SetActive(false);
    if (m_Hero) m_Hero->DoIdle(true);
    if (m_UIHeroControl) m_UIHeroControl->SetActive(true);
}

void SceneCampaign::OnHeroDie() {
    if (m_UIGameOver) m_UIGameOver->SetActive(true);
}

void SceneCampaign::OnClickHome() {
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
}

void SceneCampaign::OnClickReplay() {
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_EQUIPMENT, true, false);
}
