#pragma once

#include "data/levels/enemy_group_model.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class EnemyController;
class TextRenderer;
struct ZombieModel;

// One group of a subwave: it takes its members from the pool, stands one on each formation offset per batch, hands
// them the stats its subwave worked out for the minute, and tells the subwave of each member it made and of each one
// that died. Members carry the group's identity in m_GroupID, which is how their deaths find their way back.
class EnemyGroupController : public Component {
public:
    static constexpr const char* kPath = "LevelDesign/EnemyGroup";

    // Level data.
    void RefreshEnemyData();
    void LoadEnemyGroup();
    // Chooses an event skin first when the season asks for one.
    void LoadEnemyPrefab();
    // What the level tools see: the record takes the node's place, and the labels say what the group holds.
    void UpdateData();
    void LoadEnemy();

    // Stats for the next batches, each at least 0.1. The HP shield is fixed by the first HP it is given.
    void SetHPSpawn(float hp);
    void SetDmgShootSpawn(float dmg);
    void SetDmgMeleeSpawn(float dmg);
    void SetMoveSpeedSpawn(float speed);
    // Diving members head from the group's place toward `target`.
    void SetTargetDirection(Vec2 target);

    // Every batch is made now; the delays only hold back each one's appearance.
    void StartSpawn(bool isBoss);

    // Level-design display.
    void ShowInfo();
    void HideInfo();
    void ShowUIInfo();
    void HideUIInfo();
    void RemoveDisplay();

    void OnCreate() override;
    void OnDestroy() override;

    Shared<EnemyGroupModel> m_EnemyGroupData = MakeShared<EnemyGroupModel>();
    Vec2 m_TargetDirection{0, 0};
    float HP = 1, DMGShoot = 1, DMGMelee = 1, MoveSpeed = 1;
    float shieldHP = 0;
    Prefab<> m_PrefabEnemy;
    Shared<ZombieModel> m_EnemyData;

    Event<EnemyController&> m_OnEnemyDie;  // a member died or expired
    Action<EnemyController&> m_OnSpawnEnemy;

    // Set by the template.
    Ref<Node> m_Editor;
    Ref<Node> m_UIInfo;
    Ref<TextRenderer> m_LbEnemyName;
    Ref<TextRenderer> m_LbGroupInfo;

private:
    void SpawnEnemy(float delay, bool isBoss);
    void SetupMember(EnemyController& enemy, bool isBoss) const;
    void Subscribe();
    void OnEnemyDie(EnemyController& enemy);
    std::string KindName() const;

    bool m_Subscribed = false;
};
