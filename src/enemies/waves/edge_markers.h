#pragma once

#include "engine/scene/component.h"

class EnemyController;
class GameCameraController;
class Rig;

// An arrow at the edge of the view that points at a tracked enemy outside it; hidden while the enemy can be seen.
class EnemyPos : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;

    void SetEnemy(EnemyController& enemy);
    void ResetData();

    Ref<EnemyController> m_Zombie;
    Ref<GameCameraController>
        m_CamCon;        // the run's, read when first needed: the run may find it after the marker is made
    float m_Offset = 1;  // how far inside the edge it stands

private:
    void Refresh();
};

// A sign pinned to the bottom edge of the view under the place where a tracked enemy will come.
class WarningPos : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;

    void SetEnemy(EnemyController& enemy);
    void ResetData();
    // Its x stays at the point's x while the view moves.
    void ShowWarning(Vec2 point);
    // Half a second later.
    void HideWarning();
    void TurnOffWarning();

    Ref<EnemyController> m_Zombie;
    Ref<Rig> m_SkeletonAnim;
    Ref<GameCameraController> m_CamCon;
    Vec2 _ShowPos{0, 0};
    float m_Offset = 1;

private:
    void Refresh();
};
