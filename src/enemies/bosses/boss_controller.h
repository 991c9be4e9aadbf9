#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "enemies/bosses/boss_behavior.h"
#include "enemies/bosses/boss_burst.h"
#include "enemies/bosses/rig_needs.h"
#include "enemies/units/e_shooter.h"

class BossLaser;
class Json;
class Rig;
struct DBEnemyLook;

// A boss: a shooter whose own frame AI never runs. It runs exactly one behaviour at a time, and its class chooses
// the next whenever one ends (EndSkill). The class builds its behaviours once, in OnCreate, and starts the first when
// the appearance ends (OnAppearFinish). Its body is a rig whose events time every attack, over the appear effects
// drawn in front of and behind it.
//
// boss_controller.cpp holds the cycle and the animations, boss_life.cpp the appearance, hits, death and reuse.
class BossController : public E_Shooter {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateRenderOrder() override;
    void ResetData() override;
    void Update() override;
    void FixedUpdate() override;
    void StartFreezing(float freezeTime) override;
    void EndFreezing() override;
    bool DoHitted(DamModel damData, Callback onDeath = {}, Callback onDisappear = {}) override;
    void DoDie(float dam, DamType damType, bool animDie) override;
    void PlaySoundDie() override;
    void DoAnimMove() override { DoAnimMove(1); }
    void DoAnimMove(float timeScale);
    void DoAppear(float delay) override;
    void Appear() override;
    void ActionAppearFinish() override;
    void DoIdle(bool isForce) override;

    virtual void LoadSkill() {}
    // Called by a behaviour as it ends; a class records it and, while the boss lives, starts the next.
    virtual void EndSkill(BossBehavior& usedSkill);
    // Makes `behavior` the current one and starts it; nothing when it already is.
    virtual void SwitchBehavior(BossBehavior& behavior, bool isLimitedTime, float duration);
    virtual void InitBones() {}
    virtual void InitAnim();
    // The reaction a hit plays on track 5 and its length; none for no reaction. By default "hitted".
    virtual std::optional<std::pair<std::string, float>> HitReaction() const;
    // The class's own needs of the body, beyond its behaviours': the hit and death animations, its bones.
    virtual void DeclareRig(RigNeeds& needs) const;
    // What the boss and every behaviour it owns will play and listen for on its body.
    RigNeeds DeclaredRig() const;
    // The behaviours that the boss may run in a fight: by default every one it owns.
    virtual std::vector<BossBehavior*> Repertoire();
    // Reads the values that a boss row may tune (GV_BOSS_TUNING); an unknown key or a value that does not fit throws.
    void ApplyTuning(const Json& tuning);
    virtual std::string GetAnimIdle() const { return GetAnimByGunType("idle"); }
    virtual std::string GetAnimAttack() const { return GetAnimByGunType("attack"); }
    virtual std::string GetAnimByGunType(const std::string& anim) const;
    virtual std::string GetAnimMove() const { return GetAnimByGunType("run"); }

    bool IsExistAnim(std::string_view name) const;
    void PlayAppearAnim();
    // For an appear animation's own finish event; only a unit without a boss code finishes its appearance so.
    void OnEventAppearFinish();
    // Starts `burst` as the boss's volley, turned to its target, unless another volley of it is running; false then.
    bool StartBurst(BossBurst burst);
    // The volley itself, for a class that fires it at once whatever else runs. It always finishes the attack.
    Routine IBurst(BossBurst burst);
    // The gun's cooldown of the record, for a class that fires while it walks: counts the frame and says whether it is
    // time to fire. Never while dying or when the record has no cooldown.
    bool TickGunCooldown();
    // A last slam's volley: unless a volley runs, it aims at the target for the gun's warm-up, then fires `burst`.
    void StartAimedBurst(BossBurst burst);
    // The world position of a bone of the body, or the boss's own when there is no such bone.
    Vec2 BonePosition(std::string_view bone) const;
    // What the charge uses of the shooter and the mover.
    using E_Shooter::DoAttack;
    using EnemyController::AIUpdateMove;
    using EnemyController::AIUpdateTargetAttack;
    using EnemyController::CheckCanMove;

    Ref<Rig> m_SkeletonAnim;
    bool IS_APPEAR_FINISH = false;
    Ref<BossBehavior> m_PreviousSkill;
    Ref<BossBehavior> m_CurrentSkill;
    Ref<Rig> m_AnimAppear_Front;
    Ref<Rig> m_AnimAppear_Back;
    // The charge's aim marker and dust, for a class that charges.
    Ref<Rig> m_AimPunchDirectAnimation;
    Ref<Rig> m_DustBossPunchAnimation;
    // The laser beam and the teleport's flash, for a class whose template adds them (boss_laser.h).
    Ref<BossLaser> m_Laser;
    Ref<Rig> m_TeleportFlash;
    bool hittedAnim = false;
    float m_HittedDuration = 0;
    float m_NextHittedTime = 0;

protected:
    // Owns `behavior` for the boss's whole life.
    template <class T>
    T& Own(std::unique_ptr<T> behavior) {
        T& owned = *behavior;
        m_Behaviors.push_back(std::move(behavior));
        return owned;
    }
    template <class T, class... Args>
    T& Make(Args&&... args) {
        return Own(std::make_unique<T>(*this, std::forward<Args>(args)...));
    }
    // Lists the tunable fields of the class (GV_BOSS_TUNING writes it).
    struct TuningList;
    virtual void ListTuning(TuningList& /*list*/) {}

    bool MayChooseNext() const { return IS_ALIVE && !IsDying(); }
    // Plays on a track of the body when the rig has the animation; false when it has not.
    bool PlayBody(int track, const std::string& name, bool loop, float timeScale = 1);
    // The idle with `animation` looping in place of "idle" (a static body keeps still of itself).
    void IdleWith(bool isForce, const std::string& animation);
    void HideMarks();

    // The contact factor that the template gave the damage box, for each life to start from.
    float m_TemplateTouchModifier = 1;
    std::vector<std::unique_ptr<BossBehavior>> m_Behaviors;

private:
    Routine IAimedBurst(BossBurst burst);
    RoutineHandle m_AimRoutine;
};

// The parts that every boss template adds to an enemy's: the appear effects, the charge's aim marker and dust.
void BuildBossParts(BossController& boss, const DBEnemyLook& row);

// A class with parts of its own (a laser, a damage area) adds them in a static BuildOwnParts(T&, const DBEnemyLook&).
template <class T>
void BuildBossPartsAs(T& boss, const DBEnemyLook& row) {
    BuildBossParts(boss, row);
    if constexpr (requires { T::BuildOwnParts(boss, row); }) T::BuildOwnParts(boss, row);
}

// Registers a boss class that a look row may name.
#define GV_BOSS_CLASS(Class) GV_ENEMY_CLASS(Class, BuildBossPartsAs<Class>)
