#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "foundation/singletons/singleton_object.h"

class EnemyController;
class GameCameraController;
class HeroController;
class HeroForcedIllusionController;
class InGameBase;
class ZombieTargetAttack;

// The run singleton, where everything inside a run meets: the run's flags, game speed, pause and resume, the hero in
// play and its party, how enemies pick what to attack, the hit-identity counter, and the containers that pooled
// objects live under. It outlives scenes and finds the current run scene for everyone else.
//
// The engine's time scale is 0 while paused, GAME_SPEED while running and GAME_SPEED x 0.15 in slow motion. A pause
// belongs half to the run scene: it pauses the characters, hides the controls and runs the resume countdown.
class InGameManager : public SingletonObject<InGameManager> {
public:
    static constexpr float kSlowMotionScale = 0.15f;

    static InGameManager& getInstance();
    // A run manager exists; none outside a run and before the first one.
    static bool HasInstance();
    void OnCreate() override;

    inline static bool IS_SHOWING_POPUP_PERK = false;
    inline static bool IS_PAUSE = false;
    inline static bool IS_ON_GAME = false;
    inline static bool IS_SHOWING_AD = false;
    inline static bool IS_TO_GAME = false;
    inline static bool IS_DEFENSE_FALLEN = false;
    inline static bool IS_DEFENSE_IDLE_HP_LOSS = false;
    inline static bool IS_ENDLESS_PREPARE_TRANSITIONING = false;
    inline static bool IS_ENDLESS_TRANSITIONING = false;

    // Finds the camera and the hero in the scene when they are not set.
    void Normalize();
    // Cached; searched again once the cached scene is gone.
    InGameBase* GetCurrentGameBase();

    // Pause and speed (in_game_manager_pause.cpp). A pause during the resume countdown stops the countdown, so the run
    // waits for the next resume.
    static void PauseGame();
    // Resumes after a countdown of whole seconds, on real time. With no pause to hand over, it also ends slow motion.
    static void ResumeGame(float timeWait);
    static void DoSlowMotionStart();
    static void DoSlowMotionEnd();

    // The party (in_game_manager_party.cpp). False, changing nothing, for a dead hero, one outside the party or the
    // one in play.
    bool SwitchHero(HeroController& newHero);
    static HeroController* GetRandomHeroes();
    // Sets up the perk of the controlled hero's weapon; an unknown weapon is the first kind.
    void InitHeroWeaponSkillPerk();
    // Queues an instant perk offer while any is owed; the number is added to what is owed first.
    void CallInstantPerk();
    void CallInstantPerk(int number);

    // What enemies attack (in_game_manager_targets.cpp).
    static void ChangeTargetAttack(EnemyController& enemy);
    // Mobs go for the nearest decoy, then every enemy of a defence run for the nearest defended target, then the hero.
    // Distances are squared, and on a tie the later candidate wins.
    static ZombieTargetAttack* FindTargetAttack(EnemyController& enemy);
    static void AddHeroForcedIllusion(HeroForcedIllusionController& illusion);
    static void RemoveHeroForcedIllusion(HeroForcedIllusionController& illusion);
    // Callbacks that make enemies pick their target again; each goes with its owner.
    static void AddChangeTargetNotify(const Object& owner, Action<> callback);
    static void RemoveChangeTargetNotify(const Object& owner);
    static void NotifyChangeEnemiesTarget();

    // The camera and the device (in_game_manager_camera.cpp).
    // The run's camera, looked for when the manager has not found it yet; null without a run manager or a camera.
    static GameCameraController* RunCamera();
    static void ShakeCam(float intensity, int shakes, float speed, bool forceShake);
    static void ShakeCamSmall() { ShakeCam(0.2f, 4, 5, false); }
    static void VibrateDevice();
    static bool CheckPointInsideCamera(Vec2 position);
    static bool CheckPointInsideCamera(Vec2 position, float disOffset);
    // Every point counts as on the screen.
    static bool CheckPointInsideScreen(Vec2 position, float delta);
    // The origin without a camera.
    static Vec2 GetPointInsideCamera();

    // Ids start at 1 and are never reset while the manager lives.
    int GenDamInstanceID() { return ++m_DamInstanceID; }
    void ResetInstance() { m_DamInstanceID = 0; }

    // Containers made on first request.
    static Node& GetEnemyParent();
    static Node& GetEnemyBulletParent();
    static Node& GetPetBulletParent();
    static Node& GetBulletParent();
    static Node& GetHeroFXParent();
    static Node& GetEnemyFXParent();
    static Node& GetItemDropParent();
    static Node& GetLootBoxesParent();

    bool CAN_SPAWN_ENEMY = true;
    bool WAIT_SHOW_MISSION_COMPLETE = false;
    float GAME_SPEED = 1;
    float CAMERA_WIDTH = 6;
    Ref<GameCameraController> m_Cam;
    Ref<HeroController> m_Hero;
    std::vector<Ref<HeroController>> m_ListHeroParty;
    Ref<InGameBase> m_CurrentGameBase;
    int m_DamInstanceID = 0;
    float m_NextSpawnTime = 0;  // no ordinary enemy damage number before this engine time

private:
    Node& Container(Ref<Node>& slot, const char* name);

    Event<> m_ListNotifyChangeTarget;
    Ref<Node> m_EnemyParent, m_EnemyBulletParent, m_PetBulletParent, m_BulletParent, m_HeroFXParent, m_EnemyFXParent,
        m_ItemDropParent, m_LootBoxesParent;
};
