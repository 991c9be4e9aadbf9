#pragma once

#include <string>
#include <vector>

#include "combat/damage/dam_model.h"
#include "combat/hero/character_base.h"
#include "data/enums/alignment_status.h"
#include "data/enums/item_type.h"
#include "data/enums/weapon_type.h"
#include "data/save/tutorial_item.h"
#include "engine/async/routine.h"
#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"

class Body;
class BloodBar;
class CharacterAlignmentManager;
class CharacterBubbleChat;
class CharacterTutorialChat;
class DamFX;
class EnemyController;
class GameCameraController;
class HeroActiveSkill;
class HeroControlEventHandler;
class CooldownBar;
class HeroEquipmentManager;
class HeroHitboxController;
class HeroReviveFX;
class HeroSkillController;
class RunScene;
class RadiationFollowSkill;
class RadiationSeparateSkill;
class Rig;
class ZombieTargetAttack;
enum class EquipmentPerkSkill;
struct EquipmentStat;
struct HeroModel;
struct PerkModel;
struct RoomModel;
struct WeaponModel;

// The run enters None (a passing reset), Idle, Run, Die, Win and Dance; the rest are declared and never entered.
GV_ENUM(HeroState, None, Idle, Run, Roll, RunShoot, IdleShoot, Hitted, Die, Win, WallHug, Dance);
GV_ENUM(ZombieSortType, HP, Distance);

// The hero in a run, steered by the player, or with IS_INGAME false the hero shown in menus. It owns two copies of its
// stat record: m_HeroData, the run's base (maximum HP, base damage, every perk value), and m_HeroDataCurrent, the live
// one (current HP, stacks, timed boosts). Weapons and skills read the derived caches below.
//
// The body ("Hero" layer) bumps into enemies, walls and pickups; the hit box, a child on "HeroHitBox", is what bullets,
// slashes and traps look for. Its behaviour is spread by topic: hero_controller.cpp (set-up, control, HP and the
// frame), _damage (intake, death, respawn), _moving (movement, facing, aim, targets), _stats (computed stats and timed
// boosts), _healing (heals, kill and gold stacks, pickups) and _anim (tracks, weapon picture, skins, small effects).
class HeroController : public CharacterBase {
public:
    static constexpr const char* kReviveFXPath = "Prefabs/GamePlay/Characters/Heroes/Common/HeroReviveFX";

    // The template links. The hit box and the body must be different nodes.
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void FixedUpdate() override;

    // Set-up, in the order the run scene calls it.
    void SetHeroControl(Ref<HeroControlEventHandler> handler);
    void InitHeroControl();
    void SetHeroData(const HeroModel& heroData, bool isInGame);
    virtual void LoadHeroData();
    void SetOriginalStat();
    void ResetData();
    void StartMission(bool startControl);
    void SetUniqueSkillDisplay();
    void StartControl(bool resetState);
    virtual void StopControl();
    virtual void UpdateRenderOrder();
    virtual void LoadPrefabs();
    virtual void LoadGunEffect() {}
    virtual void ApplyEffectRoomStart() {}

    // State. A change to the same state without force plays nothing.
    void HandleStateChanged(HeroState newState, bool forceChange = false);
    virtual void DoIdle(bool forceIdle);
    virtual bool ResetAnim(bool needEndAim);
    virtual void DoWin();
    void AnimWin();

    // HP. The bar and m_OnUpdateHPBar show current over maximum.
    void ShowUIInfo(bool isShow);
    void UpdateHP(bool updateSub);
    void UpdateHPBar(float value, bool updateSub);
    float GetHeroHPRatio() const;
    void UpdateHeroStats() { UpdateHP(true); }
    void StartRoomReset();
    void ClearRoomReset();
    void QuitRoomReset();

    void DoPause() override;
    void DoResume() override;
    Vec2 GetTextFXPosition() const override;
    void DoSleepStart(float timeSleep) override;
    void DoSleepEnd() override;
    void DoBlindStart(float timeBlind) override;
    void DoHittedBySkillFX() override {}

    // Damage intake (hero_controller_damage.cpp). True when the hit was taken or absorbed, false when it passed the
    // hero by. The attacker may be none (traps, effects).
    virtual bool DoHittedByEnemies(DamModel damData, EnemyController* zombieAttack);
    // Flat reductions, and each hit identity once.
    virtual bool DoHitted(DamModel damData, EnemyController* zombieAttack);
    // A plain amount, without dodge or reductions.
    virtual bool DoHitted(float dmg, bool vibrate);
    virtual bool DoDodge();
    virtual float GetDodgeChance() const;
    void ApplyHarmfulEffect(const DamEffectModel& effect);
    virtual void ApplyDmgEffect(const DamEffectModel& dmgEffect);
    virtual void RemoveListDamFX();
    void AddBuff(AlignmentStatus alignmentStatus, float time);
    // The two flags change nothing.
    virtual void DoImmortal(float time, bool autoRevive = false, bool showLabel = false);
    void DoEndImmortal();
    // Immortal for as long as a skill's cast lasts: no hit's timer, cap or resume ends it, only this or DoEndImmortal.
    void SetCastImmortal(bool on);
    virtual void StartFreezing(float timeFreezing);
    virtual void EndFreezing();
    virtual void DoKnockBack(float knockBackForce, Vec2 direct, bool horizontalOnly);
    virtual void IKnockback();
    virtual void DoEndKnockback();
    virtual void DoDie();
    virtual void DoDieFX() {}
    void LogEventHeroDie();
    // Refused while dead unless forced; forced, it revives.
    virtual void DoRespawn(float timeWait, bool force, bool autoRevive);
    void DoRespawnEnd(bool autoRevive);
    void SetRespawnPos(Vec2 pos, bool force);
    void SetCanHitted(bool canHitted) { m_CanHitted = canHitted; }
    void UpdateCountIdleTime();
    void AnimHitted();

    // Movement, facing, aim and targets (hero_controller_moving.cpp). The joystick calls the two handlers each physics
    // step.
    void OnActionMove();
    void OnActionMoveEnd();
    void DoStartControlMove();
    void DoStartControlMove(MoveDirect direct);
    void DoStartMove(bool forceChangeState);
    void DoStartMove(MoveDirect direct);
    void ApplyMoveVelocity(Vec2 velocity);
    void UpdateMoving();
    void UpdateMovingAuto();
    virtual bool CheckCanMove();
    bool CheckIsStandStill() const;
    void SetDirectMove(MoveDirect direct) { m_MoveDirect = direct; }
    virtual void UpdateDirectToward();
    void DoUpdateDirectToward();
    void FlipAnimByTowardDirect();
    void UpdateAiming();
    void SetAim(Vec2 point);
    void SetTargetAim(Ref<Node> target);
    void EndAiming();
    bool IsEmptyAim() const;
    // Living, hittable, focusable enemies strictly within the radius; fences never.
    EnemyController* GetClosestInRadius(float radius) const;
    EnemyController* GetRandomEnemy(float radius) const;
    void SwitchZombieSortType();
    void SetRigidbodyStatic();
    void SetRigidbodyDynamic();

    // Computed stats and timed boosts (hero_controller_stats.cpp).
    void CalcATKStat();
    void CalcMovingSpeed();
    // Both give the squared range.
    float CalcMagnetRange();
    float GetMagnetRange() const { return m_CurrentSqrRangeMagnet; }
    void ReCalcStat();
    void OnReloadBlessing() { CalcMagnetRange(); }
    void StartRegenerate();
    void StopRegenerate();
    void StartBoostATKRadiation();
    void StartBoostSpeedRadiation();
    void StartBoostSpeedGold();
    void StartIceSlowDown(float slowTime);
    void ResetBuff();
    virtual void DoApllySpeed(float speed);

    // Heals, kill and gold stacks, pickups (hero_controller_healing.cpp).
    void HealHero(float value, bool showText);
    void HealHeroRatio(float value, bool showText);
    virtual void HealOnKill(float scale);
    void SetHPChange(float valueChange, bool showTextHP, bool showFX);
    virtual void OnEnemyDie(EnemyController& enemy);
    void DoEffectPerkEnemyDie(EnemyController& enemy);
    void OnHeroCollectGold();
    void HealthPotionPickedUp();
    void ApplyStatBuffs();
    void ApplyPerk(const PerkModel& addedPerk);
    void ApplyBoost(const EquipmentStat& stat);
    void ApplyItem(ItemInGame::ItemType itemType);
    void ShowFXHPUp(int value, float time);
    void HideFxHpUp();
    // The HP-up or speed-up effect alone, for a time.
    void PlayFXHPUpFor(float time);
    void PlayFXSpeedUpFor(float time);
    bool PickupBoomerang();
    bool DoCanKillBossEffect(float dam);

    // Animation, weapon picture, skins and small effects (hero_controller_anim.cpp).
    virtual void InitHeroAnim();
    virtual void SetAnimPose();
    virtual std::string GetWeaponAnimByPose() const;
    virtual std::string GetDanceByPose() const;
    virtual std::string GetPoseAnim() const;
    virtual void DoAnimAttack(float timeScale);
    virtual void DoSkillAttack(const std::string& name, float timeScale);
    virtual void DoSkillAttack(const std::string& name, Action<> done, float timeScale);
    virtual void DoSkillAttack(const std::string& animation, bool loop, float timeScale);
    virtual void DoSkillAttack(const std::string& animation, Action<> complete, Action<> end, bool loop,
                               float timeScale);
    virtual void EndSkillAttack();
    void UpdateWeapon();
    virtual void UpdateWeaponImage();
    virtual void ReplaceWeaponImage(const WeaponModel& weaponModel, const std::string& skin);
    HeroController& ReLoadSkinData();
    void ReloadSkin(const std::string& heroSkinName, const std::string& weaponSkinName,
                    const std::string& heroSkinNameCode);
    void SetSkinName(const std::string& skinName, const std::string& skinNameCode);
    void ReloadSkinWeapon(const WeaponModel& currentWeapon, const std::string& weaponSkinName);
    // Dresses the figure in m_SkinName.
    void ApplyFigureSkin();
    Vec2 GetFirePoint() const;
    void StopWeaponEffect();
    void DoAppearAndDance();
    void DoDance();
    virtual void DoMagnetFX();
    virtual void DoLevelUpFX();
    void ShowTextBubble(const std::string& txt, float timeLife);
    void ShowTextBubbleTutorial(TutorialItem tutItem, float timeLife);
    void SetHitboxScale(float scale);
    virtual bool CheckCanSpawnGunFire() { return true; }

    // Records.
    Shared<HeroModel> m_HeroData;
    Shared<HeroModel> m_HeroDataCurrent;
    Shared<RoomModel> m_MissionData;
    Shared<WeaponModel> m_CurrentWeapon;
    Sprite m_WeaponImg;

    // Starting stats, from m_HeroData.
    float m_OriginalHP = 0;
    float m_OriginalDmg = 0;
    float m_OriginalCrit = 0;
    float m_OriginalCritChance = 0;
    float m_OriginalStatCooldownReduction = 0;
    float m_OriginalMoveSpeed = 0;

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
    // Cleared whenever a hero's own template is loaded; shared by every hero.
    inline static bool IS_SKIN_PREFAB = false;
    bool IS_INGAME = false;
    bool IS_ACTIVE = false;
    bool SHOW_BLOOD = true;
    // Set and cleared by the statuses: a locked weapon does not fire.
    bool LOCK_WEAPON = false;
    bool LOCK_MOVEMENT = false;
    bool REVERSE_MOVEMENT = false;
    bool m_AutoMove = false;
    bool m_CanControl = false;
    bool m_CanMove = false;
    bool m_CanResetPose = true;
    bool m_CanHitted = true;
    bool m_WaitRespawn = false;
    bool m_CanFlipTowardDirect = true;
    bool m_CanAttack = false;
    bool m_IsRunning = false;
    bool m_IsMoveBack = false;
    bool m_OnFreezing = false;
    bool m_IsSlowedDown = false;
    bool m_HasTarget = false;
    bool m_AutoAim = false;
    bool m_ManualAim = false;
    bool IS_IMMORTAL = false;
    bool CAN_NOT_DIE = false;  // lifts the 3 s cap on immortality
    bool m_CastImmortal = false;
    bool m_SpeedBoostRadiation = false;
    bool m_SpeedBoostGoldCollect = false;
    bool m_IsHPUpper50 = false;  // current HP is at least half of the maximum
    bool m_CanRecollectBoomerang = false;

    // State and motion.
    HeroState m_CurrentState = HeroState::None;
    MoveDirect m_MoveDirect = MoveDirect::Right;
    MoveDirect m_TowardDirect = MoveDirect::Right;  // the side the hero faces
    Vec2 m_MoveDirection{1, 0};
    ZombieSortType m_ZombieSortType = ZombieSortType::Distance;
    Vec2 m_RespawnPos{0, 0};
    Ref<Node> m_CurAimTarget;

    // Timers.
    float m_CountTimeIdle = 0;
    float m_CountTimeDefenseDmg = 0;
    float m_CountTimeMoving = 0;
    float m_TimeImmortal = 0;  // game time at which the last immortality began
    float m_ImmortalTimeCount = 0;

    // Room statistics, for the run's log.
    float m_StartRoomHP = 0;
    float m_ClearRoomHP = 0;
    float m_InRoomHPLoss = 0;
    float m_OriginDamReceive = 0;  // raw damage, before reductions
    float m_QuitRoomHp = 0;

    std::vector<Ref<DamFX>> m_ListAppliedDamFX;
    DamHistory m_DamHistory;

    // Links that the template sets; the creation step fills the body, hit box, marker and camera when empty.
    Ref<Body> m_RigidBody;
    Ref<HeroHitboxController> m_HitBox;
    Ref<Node> m_MovingDirector;
    Ref<ZombieTargetAttack> m_ZombieTargetAttack;
    Ref<HeroSkillController> m_SkillsController;
    Ref<CharacterAlignmentManager> m_CharacterAlignmentManager;
    Ref<Node> m_WeaponContainer;
    Ref<Node> m_UIObject;
    Ref<BloodBar> m_BloodBar;
    Ref<CooldownBar> m_CooldownBar;
    Ref<CharacterBubbleChat> m_BubbleChat;
    Ref<CharacterTutorialChat> m_TutorialChat;
    Ref<Node> m_TextDamSpawner;
    // Effects: each plays while its node is on.
    Ref<Rig> m_FXHPUp;
    Ref<Rig> m_FXSpeedUp;
    Ref<Rig> m_IceSlowEffect;
    Ref<Rig> m_BloodOnHitted;
    Ref<Rig> m_Magnet;
    Ref<Rig> m_LevelUpAnimation;
    Ref<Rig> m_SkeletonAnim;
    Ref<HeroEquipmentManager> m_EquipManager;
    Ref<Node> m_SpineHolder;  // carries the figure; flipped to face
    Ref<Node> m_DefaultAimTarget;
    Ref<Node> m_FirePoint;
    Ref<GameCameraController> m_Cam;
    Ref<HeroReviveFX> m_HeroReviveFX;
    Ref<HeroControlEventHandler> m_HeroControlEventHandler;
    Vec2 _SpawnTextOffset{0, 0};

    // Handlers are called in the order they were added.
    Event<const Shared<WeaponModel>&> m_OnUpdateWeapon;
    Event<> m_OnDie;
    Event<> m_OnWin;
    Event<> m_OnStartMove;
    Event<const DamModel&> m_OnHitted;
    Event<> m_OnEndShoot;
    Event<> m_OnMoveEnd;
    Event<HeroController&> m_OnHeroDie;
    Event<> m_OnTowardDirectChange;
    Event<float> m_OnUpdateHPBar;
    // Answers whether a returning boomerang may be caught.
    std::function<bool()> m_OnRecollectBoomerang;
    Event<> m_OnLoadHeroDataFinish;

    // Skins and the weapon picture.
    std::string m_SkinNameCode;
    std::string m_SkinName = "default";
    std::string m_WeaponSkinName = "default";
    std::string m_WeaponSpriteName;
    std::string m_WeaponSlotName = "Weapon";
    std::string m_WeaponSlotName2 = "Weapon_melee_2_dance";
    std::string m_WeaponAttachmentName = "Weapon";
    std::string m_WeaponAttachmentName2 = "Weapon";

private:
    RunScene* GetCurrentGameBase() const;
    bool IsRunEnded() const;
    void CanAttackMark(bool canAttack);
    void ShowMovingDirector(bool show);
    void ShowNumber(Vec2 position, float value, bool isCrit, bool isSkill) const;
    void ShowMessage(Vec2 position, const std::string& message, bool isCrit, bool isSkill) const;
    Vec2 TextSpawnPosition() const;
    void TakeDamage(float damage);
    void ResetBloodScreen();
    void FollowHalfHP();
    // Takes the hero out of play for a dance and puts its figure in the weapon's pose; the figure, if it has one.
    Rig* StandToDance();
    // Shows the effect and plays its animation from the start, or hides it.
    static void PlayFX(const Ref<Rig>& fx, bool play, const char* animation = "animation", bool loop = true);
    RadiationFollowSkill* RadiationIdleSkill();
    RadiationSeparateSkill* RadiationSeparate(EquipmentPerkSkill name, Ref<RadiationSeparateSkill>& cache);
    // Each stack adds perkValue x base to the live value.
    static void AddStacks(float perkValue, float& liveValue, float base, int stacks);
    // The stacks that the run's gold earns a perk: a thousand each, up to its cap.
    int GoldStacksDue(float perkValue, bool doubled) const;

    Routine Immortal(float time);
    Routine Knockback();
    Routine Respawn(float timeWait);
    Routine Regenerate();
    Routine BoostATKRadiation();
    Routine BoostSpeedRadiation();
    Routine BoostSpeedGold(bool withAttack);
    Routine IceSlowDown(float slowTime);
    Routine HPItem();
    Routine SpeedItem();
    Routine FXFor(Ref<Rig> fx, float time);
    Routine BoomerangCooldown();
    Routine EndSlowMotion();

    RoutineHandle m_ImmortalRoutine, m_KnockbackRoutine, m_RegenerateRoutine, m_ATKRadiationRoutine,
        m_SpeedRadiationRoutine, m_SpeedGoldRoutine, m_IceSlowRoutine, m_BoomerangRoutine, m_RespawnRoutine,
        m_SlowMotionRoutine;

    Ref<RadiationFollowSkill> m_RadiationOnHitSkill;
    Ref<RadiationSeparateSkill> m_RadiationOnMoveSkill;
    Ref<RadiationSeparateSkill> m_RadiationOnKillSkill;

    // The gold stacks that this live record holds, so that a pickup adds only those still due.
    int m_GoldATKStacks = 0;
    int m_GoldArmorStacks = 0;
};
