#pragma once

#include <string>
#include <vector>

#include "combat/damage/dam_model.h"
#include "combat/hero/character_base.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

class Body;
class BloodBar;
class CharacterAlignmentManager;
class DamFX;
class EnemyController;
class GameCameraController;
class HeroControlEventHandler;
class HeroEquipmentManager;
class HeroHitboxController;
class HeroSkillController;
class Rig;
class ZombieTargetAttack;
struct HeroModel;
struct RoomModel;
struct WeaponModel;

// The run enters None (a passing reset), Idle, Run, Die, Win and Dance; the rest are declared and never entered.
GV_ENUM(HeroState, None, Idle, Run, Roll, RunShoot, IdleShoot, Hitted, Die, Win, WallHug, Dance);
GV_ENUM(ZombieSortType, HP, Distance);

// The hero in a run, steered by the player, or with IS_INGAME false the hero shown in menus. It owns two copies of its
// stat record: m_HeroData, the run's base (maximum HP, base damage, every perk value), and m_HeroDataCurrent, the live
// one (current HP, stacks, timed boosts). Weapons and skills read the derived caches below.
class HeroController : public CharacterBase {
public:
    // Set-up, in the order the run scene calls it.
    void SetHeroControl(Ref<HeroControlEventHandler> handler);
    void SetHeroData(const HeroModel& heroData, bool isInGame);
    virtual void LoadHeroData();
    void StartMission(bool startControl);
    void StartControl(bool resetState);
    virtual void StopControl();
    void ResetData();

    // Damage intake. True when the hit was taken or absorbed, false when it passed the hero by. The attacker may be
    // none (traps, effects).
    virtual bool DoHittedByEnemies(DamModel damData, EnemyController* zombieAttack);
    virtual bool DoHitted(DamModel damData, EnemyController* zombieAttack);
    virtual bool DoHitted(float dmg, bool vibrate);
    virtual void DoDie();
    virtual void DoDieFX() {}
    virtual void DoRespawn(float timeWait, bool force, bool autoRevive);
    void SetRespawnPos(Vec2 pos, bool force);
    virtual void DoWin();
    virtual void DoImmortal(float time, bool autoRevive, bool showLabel);

    // Kills and pickups.
    virtual void OnEnemyDie(EnemyController& enemy);
    void HealthPotionPickedUp();
    bool PickupBoomerang();

    void UpdateHP(bool updateSub);
    float GetHeroHPRatio() const;
    void ShowUIInfo(bool isShow);

    void DoPause() override;
    void DoResume() override;

    // Records.
    Shared<HeroModel> m_HeroData;
    Shared<HeroModel> m_HeroDataCurrent;
    Shared<RoomModel> m_MissionData;
    Shared<WeaponModel> m_CurrentWeapon;

    // Derived stats that weapons and skills read.
    float m_MoveSpeed = 0;
    float m_SpeedBuff = 0;
    float m_ATKCache = 1;
    float m_DmgWithBuff = 1;
    float m_DmgSkillWithBuff = 1;
    float m_MobDmgRatio = 0;
    float m_EliteDmgRatio = 0;
    float m_BossDmgRatio = 0;
    float m_Scale = 1;
    float m_BaseRangeMagnetItem = 0.65f;
    float m_CurrentRangeMagnet = 0.65f;
    float m_CurrentSqrRangeMagnet = 0.65f * 0.65f;
    int m_SkillLimit = 6;  // the most active skills, and the most passive ones, in a run

    // Flags.
    bool IS_INGAME = false;
    bool IS_ACTIVE = false;
    bool SHOW_BLOOD = true;
    bool LOCK_WEAPON = false;
    bool LOCK_MOVEMENT = false;
    bool REVERSE_MOVEMENT = false;
    bool m_CanControl = false;
    bool m_CanMove = false;
    bool m_CanHitted = true;
    bool m_WaitRespawn = false;
    bool m_CanAttack = false;
    bool m_IsRunning = false;
    bool m_OnFreezing = false;
    bool m_IsSlowedDown = false;
    bool IS_IMMORTAL = false;
    bool CAN_NOT_DIE = false;
    bool m_IsHPUpper50 = false;
    bool m_CanRecollectBoomerang = false;

    HeroState m_CurrentState = HeroState::None;
    MoveDirect m_MoveDirect = MoveDirect::Right;
    MoveDirect m_TowardDirect = MoveDirect::Right;
    Vec2 m_MoveDirection{1, 0};
    Vec2 m_RespawnPos{0, 0};

    // Room statistics, for the run's log.
    float m_StartRoomHP = 0;
    float m_ClearRoomHP = 0;
    float m_InRoomHPLoss = 0;
    float m_OriginDamReceive = 0;
    float m_QuitRoomHp = 0;

    std::vector<Ref<DamFX>> m_ListAppliedDamFX;
    DamHistory m_DamHistory;

    // Links that the template sets.
    Ref<Body> m_RigidBody;
    Ref<HeroHitboxController> m_HitBox;  // bullets, slashes and traps test this; contact and items test the body
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;
    Ref<HeroSkillController> m_SkillsController;
    Ref<CharacterAlignmentManager> m_CharacterAlignmentManager;
    Ref<HeroEquipmentManager> m_EquipManager;
    Ref<BloodBar> m_BloodBar;
    Ref<Rig> m_SkeletonAnim;
    Ref<Node> m_SpineHolder;
    Ref<Node> m_UIObject;
    Ref<Node> m_TextDamSpawner;
    Ref<Node> m_FirePoint;
    Ref<GameCameraController> m_Cam;
    Ref<HeroControlEventHandler> m_HeroControlEventHandler;

    // Handlers are called in the order they were added.
    Event<const Shared<WeaponModel>&> m_OnUpdateWeapon;
    Event<> m_OnDie;
    Event<> m_OnWin;
    Event<> m_OnStartMove;
    Event<const DamModel&> m_OnHitted;
    Event<> m_OnMoveEnd;
    Event<HeroController&> m_OnHeroDie;
    Event<> m_OnTowardDirectChange;
    Event<float> m_OnUpdateHPBar;
    std::function<bool()> m_OnRecollectBoomerang;
    Event<> m_OnLoadHeroDataFinish;
};
