#pragma once

#include <vector>

#include "foundation/scenes/my_scene.h"

class ColliderDetector;
class Collider;
class EnemyRoundController;
class GameCameraController;
class HeroController;
class HeroControlEventHandler;

// A stand-alone scene whose hero, camera and rounds are laid out in the scene itself. The hero stands still until it
// walks into the start trigger; then the player steers it. When it dies a game-over panel offers the way back. The
// rounds are only collected: the scene neither starts nor stops them.
class SceneCampaign : public MyScene {
public:
    void OnCreate() override;
    void OnStart() override;

    // Replaces any hero found in the scene with one built from the run's current hero.
    void LoadHero();
    // Once.
    void StartMission();
    void OnHeroDie();
    void OnClickHome();
    void OnClickReplay();
    void OnStartTriggerEnter(Collider& other);

    Ref<Node> m_UIGameOver;
    Ref<GameCameraController> m_CameraController;
    Ref<Node> m_ClockCameraCollider;  // what the camera follows before the start
    bool m_IsStartMission = false;
    Ref<ColliderDetector> m_TriggerDetectHero;
    Ref<Node> m_UIHeroControl;
    Ref<HeroController> m_Hero;
    Ref<Node> m_HeroStartPos;
    Ref<Node> m_HeroParent;
    Ref<HeroControlEventHandler> m_HeroControlEventHandler;
    std::vector<Ref<EnemyRoundController>> m_ListWaveSpawn;
};
