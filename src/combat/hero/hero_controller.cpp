/*
 * Sets up the hero, switches its control on and off, and keeps its state, HP display and per-frame
 * gates. SetHeroData copies a record and LoadHeroData derives the live copy from it; StartMission
 * then opens control and applies buffs and skills. Pausing and winning go through StopControl,
 * resuming through StartControl. The parts meet in m_CurrentState: HandleStateChanged ignores a
 * repeated state, so code that wants an animation replayed first sets the state to None. HP
 * changes reach the bar and the listeners through UpdateHP.
 */
#include "combat/hero/hero_controller.h"

#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hero/hero_revive_fx.h"
#include "combat/hud/blood_bar.h"
#include "combat/hud/blood_screen.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/skills/hero_active_skill.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/scene/prefab.h"
#include "foundation/util/scene_utils.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

// Links already set by the template are kept; the searches fill empty ones. The hit box is looked
// for among inactive children too, so one that starts switched off is still found.
void HeroController::OnCreate() {
    m_PlayTeam = PlayTeam::Team_A;
    m_CacheTransform = GetNode();
    if (!m_RigidBody) m_RigidBody = GetNode().Get<Body>();
    if (!m_ZombieTargetAttack) m_ZombieTargetAttack = GetNode().Get<ZombieTargetAttack>();
    if (!m_Cam) m_Cam = FindFirstOfType<GameCameraController>();
    m_HasTarget = false;
    if (m_RigidBody) m_RigidBody->m_Continuous = true;

    m_MoveDirection = {1, 0};
    m_Scale = 1;
    if (m_MovingDirector) m_MovingDirector->SetLocalRotation(0);

    if (m_SkillsController) m_SkillsController->ResetData();
    InitHeroControl();
    InitHeroAnim();

    if (!m_HitBox) m_HitBox = GetNode().GetInChildren<HeroHitboxController>(Inactive::Include);
    if (m_HitBox) m_HitBox->m_Hero = this;

    // At this point a record may not have been set yet, so ResetData tests m_HeroData before it
    // copies it.
    ResetData();
    EndFreezing();
    UpdateRenderOrder();
    ShowUIInfo(false);

    // The spawner's place relative to the hero: a hero at (2, 1) with its spawner at (2, 3) gives
    // (0, 2).
    if (m_TextDamSpawner) _SpawnTextOffset = m_TextDamSpawner->Position() - Position();
    // Computed once here, so a later change to m_MaxKnockbackSpeed does not reach the squared
    // value by itself.
    m_SqrMaxKnockbackSpeed = m_MaxKnockbackSpeed * m_MaxKnockbackSpeed;
}

void HeroController::OnStart() {
    LoadPrefabs();
}

void HeroController::LoadPrefabs() {
    LoadGunEffect();
    // The effect is made once and hangs under the hit box. A second call finds it and stops here,
    // after the gun effect has been loaded again.
    if (m_HeroReviveFX || !m_HitBox) return;
    const Prefab<HeroReviveFX> revive = Prefab<HeroReviveFX>::Load(kReviveFXPath);
    if (revive) m_HeroReviveFX = revive.Instantiate({.parent = &m_HitBox->GetNode()});
}

void HeroController::UpdateRenderOrder() {
    if (m_SkeletonAnim) m_SkeletonAnim->SetSortingOrder(100);
}

void HeroController::Update() {
    if (IS_PAUSE || IS_SLEEPING || m_CurrentState == HeroState::Die || m_OnFreezing) return;
    UpdateAiming();
    UpdateCountIdleTime();
}

void HeroController::FixedUpdate() {
    if (IS_PAUSE || IS_SLEEPING || m_CurrentState == HeroState::Die || m_OnFreezing) return;
    UpdateMoving();
    UpdateDirectToward();
    // No immortality outlasts 3 s unless the template says the hero cannot die, or a skill's cast holds it.
    if (IS_IMMORTAL && !CAN_NOT_DIE && !m_CastImmortal) {
        // Counted in physics steps that pass the gate above, so time spent paused, asleep or
        // frozen does not use up the 3 s.
        m_ImmortalTimeCount += Time::FixedDelta();
        if (m_ImmortalTimeCount > 3) {
            m_ImmortalTimeCount = 0;
            DoEndImmortal();
        }
    }
}

void HeroController::SetHeroControl(Ref<HeroControlEventHandler> handler) {
    m_HeroControlEventHandler = std::move(handler);
    InitHeroControl();
}

// Runs both at creation and when a handler is assigned, because either can come first; without a
// handler it does nothing.
void HeroController::InitHeroControl() {
    HeroControlEventHandler* handler = m_HeroControlEventHandler.Get();
    if (!handler) return;
    handler->ResetControl();
    handler->ResetCallback();
    handler->m_InputType = HeroControlEventHandler::InputType::MobileTouch;
    handler->ActionMove.Set(this, &HeroController::OnActionMove);
    handler->ActionMoveEnd.Set(this, &HeroController::OnActionMoveEnd);
}

void HeroController::SetHeroData(const HeroModel& heroData, bool isInGame) {
    IS_INGAME = isInGame;
    // The hero works on its own copy, so the daily modifiers below do not alter the caller's
    // record.
    m_HeroData = heroData.Clone();
    if (isInGame) {
        const RunState& run = RunField::State();
        if (ModeRows::Current().dailyModifiers) {
            // Changing the base before LoadHeroData copies it raises maximum and current HP
            // together: 100 becomes 200 of 200, not 100 of 200.
            if (run.m_DailyChallengeAdvantage == DailyChallengeAdvantage::DoubleHP) m_HeroData->m_HP *= 2;
            if (run.m_DailyChallengeAdvantage == DailyChallengeAdvantage::ATKUp) {
                // The setting is a fraction added to one: 0.5 would turn a damage of 10 into 15.
                m_HeroData->m_Dmg *= 1 + GameConfigManager::getInstance().CF_DAILY_CHALLENGE_HERO_ATK_UP;
            }
        }
    }
    LoadHeroData();
}

void HeroController::LoadHeroData() {
    // The originals are taken after the daily modifiers, so they include them. The live copy below
    // starts without stacks, which is why both stack counts return to zero with it.
    SetOriginalStat();
    m_HeroDataCurrent = m_HeroData->Clone();
    m_GoldATKStacks = m_GoldArmorStacks = 0;
    m_MoveSpeed = m_HeroDataCurrent->m_MoveSpeed;
    UpdateWeapon();
    GetNode().SetLocalScale(m_HeroData->m_Stat_SizeScale);
    if (m_HeroControlEventHandler && m_HeroControlEventHandler->m_BloodScreen)
        m_HeroControlEventHandler->m_BloodScreen->SetupHP(m_HeroDataCurrent->m_HP);
    // Listeners run once both records and the weapon are in place, but before the half-HP flag and
    // the calculations below are refreshed.
    m_OnLoadHeroDataFinish();
    // The half-HP perks hold from the start: a fresh record is at full health.
    m_IsHPUpper50 = GetHeroHPRatio() >= 0.5f;
    CalcMagnetRange();
    CalcATKStat();
    CalcMovingSpeed();
}

void HeroController::SetOriginalStat() {
    if (!m_HeroData) return;
    m_OriginalHP = m_HeroData->m_HP;
    m_OriginalDmg = m_HeroData->m_Dmg;
    m_OriginalCrit = m_HeroData->m_Crit;
    m_OriginalCritChance = m_HeroData->m_CritChance;
    m_OriginalMoveSpeed = m_HeroData->m_MoveSpeed;
    m_OriginalStatCooldownReduction = m_HeroData->m_Stat_CooldownReduction;
}

void HeroController::ResetData() {
    IS_KNOCKING_BACK = m_CanControl = m_CanAttack = IS_PAUSE = IS_ACTIVE = false;
    m_SpeedBoostRadiation = m_SpeedBoostGoldCollect = m_IsSlowedDown = false;
    // None makes the change to Idle further down count as a real one. If the state were still
    // Idle, HandleStateChanged would return early and the idle animation would not restart.
    m_CurrentState = HeroState::None;
    m_CanFlipTowardDirect = true;
    m_MoveDirect = MoveDirect::None;
    m_TowardDirect = MoveDirect::Right;
    m_DamHistory = {};
    m_ZombieSortType = ZombieSortType::Distance;
    PlayFX(m_BloodOnHitted, false);
    SetOriginalStat();
    // Replacing the live record discards its damage, stacks and boosts, so the stack counts must
    // be cleared along with it.
    if (m_HeroData) m_HeroDataCurrent = m_HeroData->Clone();
    m_GoldATKStacks = m_GoldArmorStacks = 0;
    CanAttackMark(false);
    HandleStateChanged(HeroState::Idle);
    PlayFX(m_FXSpeedUp, false);
    PlayFX(m_FXHPUp, false);
    RemoveListDamFX();
    m_CountTimeDefenseDmg = 0;
}

void HeroController::StartMission(bool startControl) {
    SetRespawnPos(Position(), false);
    if (startControl) {
        StartControl(true);
        if (m_SkillsController) m_SkillsController->ReActivateSkill();
    }
    // After StartControl this changes nothing, as the hero is already idle. It matters when the
    // mission starts without control.
    DoIdle(false);
    // A resumed run has set the HP it saved by now.
    FollowHalfHP();
    ApplyStatBuffs();
    if (m_SkillsController) m_SkillsController->ApplyHeroUniqueSkills();
    if (m_HeroControlEventHandler && startControl) SetUniqueSkillDisplay();
}

// Only the first skill in the record is looked up, and the first unique skill with the same perk
// name wins. With no match, null is passed on.
void HeroController::SetUniqueSkillDisplay() {
    HeroUniqueSkill* found = nullptr;
    if (m_HeroData && !m_HeroData->m_HeroSkills.empty() && m_SkillsController) {
        const PerkType wanted = m_HeroData->m_HeroSkills.front().skillName;
        for (const Ref<HeroUniqueSkill>& skill : m_SkillsController->m_UniqueSkills) {
            if (skill && skill->perkName == wanted) {
                found = skill.Get();
                break;
            }
        }
    }
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->SetHeroActiveSkill(found);
}

void HeroController::StartControl(bool resetState) {
    IS_ACTIVE = m_CanMove = m_CanHitted = m_CanControl = IS_ALIVE = CAN_FOCUS = true;
    m_AutoMove = IS_KNOCKING_BACK = false;
    // A resume passes false and so keeps the value from before the pause, which StopControl leaves
    // untouched. A hero barred from attacking stays barred.
    if (resetState) m_CanAttack = true;
    if (m_BloodBar) {
        m_BloodBar->SetColor(m_PlayTeam);
    } else {
        CanAttackMark(true);
    }
    ShowMovingDirector(false);
    DoIdle(false);
    if (m_SpineHolder) m_SpineHolder->SetActive(true);
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->StartControl();
    ShowUIInfo(true);
}

void HeroController::StopControl() {
    // A dead hero must not get past this point: the forced idle below would replace Die with Idle.
    if (m_CurrentState == HeroState::Die) return;
    DoIdle(true);
    m_CanHitted = m_CanControl = false;
    PlayFX(m_FXSpeedUp, false);
    PlayFX(m_FXHPUp, false);
    CanAttackMark(false);
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->StopControl();
    ShowUIInfo(false);
}

void HeroController::DoPause() {
    CharacterBase::DoPause();
    if (m_CurrentState != HeroState::Die) StopControl();
}

void HeroController::DoResume() {
    CharacterBase::DoResume();
    if (m_CurrentState != HeroState::Die) StartControl(false);
    // A respawn still waiting at this moment is finished now instead of being waited for.
    if (m_WaitRespawn) DoRespawnEnd(false);
    // Immortality with half a second or less left of its 3 s ends on resume. If it began at 10,
    // resuming at 12.6 leaves 0.4 and ends it, while resuming at 12 leaves 1 and keeps it.
    if (IS_IMMORTAL && !m_CastImmortal && m_TimeImmortal + 3 - Time::Now() <= 0.5f) DoEndImmortal();
}

// The state is stored before the figure is looked at, so it holds even when there is no rig or the
// animation is missing. Apart from Run and Die, every state passed here plays idle.
void HeroController::HandleStateChanged(HeroState newState, bool forceChange) {
    if (newState == m_CurrentState && !forceChange) return;
    UpdateDirectToward();
    m_CurrentState = newState;
    Rig* rig = m_SkeletonAnim.Get();
    if (!rig) return;
    if (newState != HeroState::Die) {
        const bool run = newState == HeroState::Run;
        const char* name = run ? "run" : "idle";
        if (!MyUtils::CheckExistAnim(*rig, name)) return;
        // The run animation keeps pace with the live move speed, not with the computed one.
        const float speed = run && m_HeroDataCurrent ? m_HeroDataCurrent->m_MoveSpeed : 1;
        rig->Set(0, name, true).SetSpeed(speed);
    } else if (rig->HasAnimation("die")) {
        rig->Play("die");
    }
}

// Forcing goes through ResetAnim, which sets the state to None so that idle plays again even from
// Idle or Die. If m_CanResetPose is false the state stays, and an idle hero then replays nothing.
// Win is left alone even when forced.
void HeroController::DoIdle(bool forceIdle) {
    if (m_CurrentState == HeroState::Win) return;
    if (forceIdle) {
        ResetAnim(false);
    } else if (m_CurrentState == HeroState::Idle || m_CurrentState == HeroState::Die) {
        return;
    }
    m_IsRunning = false;
    HandleStateChanged(HeroState::Idle);
    if (m_HitBox) m_HitBox->GetNode().SetLocalScale(1);
    // Knockback and freezing keep the velocity they have; zeroing it here would cut a knockback
    // short.
    if (m_RigidBody && !IS_KNOCKING_BACK && !m_OnFreezing) m_RigidBody->SetVelocity({0, 0});
}

bool HeroController::ResetAnim(bool /*needEndAim*/) {
    if (!m_CanResetPose) return false;
    m_CurrentState = HeroState::None;
    m_CanFlipTowardDirect = true;
    m_IsRunning = false;
    return true;
}

void HeroController::DoWin() {
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    // Set before AnimWin is scheduled, so a second call returns above and m_OnWin is not raised
    // twice.
    m_CurrentState = HeroState::Win;
    Invoke("AnimWin", 0, [this] { AnimWin(); });
}

void HeroController::AnimWin() {
    StopControl();
    // DoIdle refuses to act in Win, so the state is None just for the next call. Win is then put
    // back, which makes later idle requests do nothing.
    m_CurrentState = HeroState::None;
    DoIdle(true);
    m_CurrentState = HeroState::Win;
    m_OnWin();
}

void HeroController::ShowUIInfo(bool isShow) {
    if (m_UIObject) m_UIObject->SetActive(isShow);
    UpdateHP(true);
}

// Current HP is capped at the maximum before the ratio is shown: 120 of 100 becomes 100 and fills
// the bar. A negative maximum is replaced by 100.
void HeroController::UpdateHP(bool updateSub) {
    if (!m_HeroData || !m_HeroDataCurrent) return;
    if (m_HeroData->m_HP < 0) m_HeroData->m_HP = 100;
    m_HeroDataCurrent->m_HP = std::min(m_HeroDataCurrent->m_HP, m_HeroData->m_HP);
    UpdateHPBar(GetHeroHPRatio(), updateSub);
}

void HeroController::UpdateHPBar(float value, bool updateSub) {
    if (m_BloodBar) m_BloodBar->SetValue(value, updateSub);
    // Listeners get the ratio even when the hero has no bar of its own.
    m_OnUpdateHPBar(value);
}

float HeroController::GetHeroHPRatio() const {
    // No record or a zero maximum counts as empty, which also avoids a division by zero. Otherwise
    // 50 of 200 gives 0.25.
    if (!m_HeroData || !m_HeroDataCurrent || m_HeroData->m_HP == 0) return 0;
    return m_HeroDataCurrent->m_HP / m_HeroData->m_HP;
}

// The room counters read the live record directly, so hero data must be loaded before any of these
// three calls.
void HeroController::StartRoomReset() {
    m_StartRoomHP = m_HeroDataCurrent->m_HP;
    m_ClearRoomHP = m_InRoomHPLoss = m_OriginDamReceive = 0;
}

void HeroController::ClearRoomReset() {
    m_ClearRoomHP = m_HeroDataCurrent->m_HP;
}

void HeroController::QuitRoomReset() {
    m_QuitRoomHp = m_HeroDataCurrent->m_HP;
}

Vec2 HeroController::GetTextFXPosition() const {
    return TextSpawnPosition();
}

RunScene* HeroController::GetCurrentGameBase() const {
    return RunField::HasRun() ? RunField::Scene() : nullptr;
}

// Outside a run there is no scene, and the answer is false.
bool HeroController::IsRunEnded() const {
    const RunScene* run = GetCurrentGameBase();
    return run && run->IS_ENDED_GAME;
}

void HeroController::CanAttackMark(bool canAttack) {
    if (m_ZombieTargetAttack) m_ZombieTargetAttack->CAN_ATTACK = canAttack;
}

void HeroController::ShowMovingDirector(bool show) {
    if (m_MovingDirector) m_MovingDirector->SetActive(show);
}

void HeroController::PlayFX(const Ref<Rig>& fx, bool play, const char* animation, bool loop) {
    if (!fx) return;
    fx->GetNode().SetActive(play);
    // If the named animation is missing, the node stays on until a later call hides it, because no
    // completion handler is attached.
    if (!play || !fx->HasAnimation(animation)) return;
    TrackEntry& entry = fx->Set(0, animation, loop);
    // A burst goes away once it has played.
    if (!loop)
        entry.OnComplete([node = Ref<Node>(fx->GetNode())] {
            // This runs later, when the node may be gone, hence the test.
            if (node) node->SetActive(false);
        });
}
