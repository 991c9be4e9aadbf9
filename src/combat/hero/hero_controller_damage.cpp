/*
 * Turns blows into lost HP and runs what follows: brief immortality, status effects, knock-back,
 * death and respawn. Both entries that take a DamModel weigh dodge and armor, while the plain
 * float one takes its amount as given. They pass the result to TakeDamage, then test the HP
 * themselves and call DoDie. m_HeroData serves as the base record and m_HeroDataCurrent as the
 * live one that is worn down. Flags such as IS_IMMORTAL and CAN_HITTED are shared with timed
 * routines and delayed calls, so whoever stops a timer must also settle its flag.
 */
#include <cmath>

#include "combat/damage/dam_fx.h"
#include "combat/gear/radiation_skills.h"
#include "combat/hero/character_alignment_manager.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hero/hero_revive_fx.h"
#include "combat/hud/blood_screen.h"
#include "combat/input/hero_control_event_handler.h"
#include "combat/input/hero_team_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/config/game_config_manager.h"
#include "data/modes/mode_row.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/notification_key.h"
#include "foundation/text/game_setting.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/fight_log.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// The reduction that a hit's attacker earns by its rank.
float RankReduction(const HeroModel& live, const EnemyController* attacker) {
    // A hit may come without an attacker, or from one without data, and then earns no rank
    // reduction.
    if (!attacker || !attacker->m_ZombieData) return 0;
    float reduction = 0;
    switch (attacker->m_ZombieData->m_EnemyRank) {
        case EnemyRank::Mob:
            reduction = live.m_Stat_ReduceDmgMob;
            break;
        case EnemyRank::Elite:
            reduction = live.m_Stat_ReduceDmgElite;
            break;
        case EnemyRank::Boss:
            reduction = live.m_Stat_ReduceDmgBoss;
            break;
    }
    // A negative stat counts as zero, so it can't eat into the other reductions it is added to.
    return std::max(reduction, 0.0f);
}

void Vibrate() {
    if (GameSetting::getInstance().VIBRATION) RunField::VibrateDevice();
}

}  // namespace

// Takes an enemy's hit, with reductions as fractions. True means that the hit was received, which
// includes one swallowed by immortality or a knock-back under way; false means that it was refused
// or dodged. Both records must be set.
bool HeroController::DoHittedByEnemies(DamModel damData, EnemyController* zombieAttack) {
    if (IS_KNOCKING_BACK || IS_IMMORTAL) return true;
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win || IsRunEnded() || !CAN_HITTED ||
        !m_CanHitted) {
        return false;
    }
    // Counts the raw damage before the dodge is drawn, so dodged hits are in this sum but not in
    // the damage totals of TakeDamage.
    m_OriginDamReceive += damData.m_Dam;
    if (DoDodge()) return false;
    // Begins after the dodge, so a dodged hit buys no immortality. The rest of this hit still
    // lands, because the flag is tested at the top alone.
    DoImmortal(GameConfigManager::getInstance().CF_HERO_IMMORTAL_AFTER_HIT);

    HeroModel& live = *m_HeroDataCurrent;
    const HeroModel& base = *m_HeroData;
    // The reductions are fractions that add up before they are applied once: 0.1 for all damage,
    // 0.1 for melee and 0.1 for the rank make 0.3.
    float reduction = std::max(live.m_Stat_ReduceDmgAll, 0.0f);
    if (damData.m_DamType == DamType::Melee) reduction += std::max(live.m_Stat_ReduceDmgMelee, 0.0f);
    if (damData.m_DamType == DamType::Bullet) reduction += std::max(live.m_Stat_ReduceDmgGunner, 0.0f);
    reduction += RankReduction(live, zombieAttack);

    // The stacks held count first and one is spent after: with 3 stacks this bullet gets 0.3 more
    // reduction and 2 remain for the next. The base record says whether the perk is owned, the
    // live one how much is left.
    if (damData.m_DamType == DamType::Bullet && base.m_ArmorBulletMode && live.m_ArmorBulletStack >= 1) {
        reduction += live.m_ArmorBulletStack * 0.1f;
        --live.m_ArmorBulletStack;
        // The flag in the live record lets the 0.1 dodge bonus be added once, however many stacks
        // are spent later.
        if (base.m_DodgeOnArmorBullet && !live.m_DodgeOnArmorBulletActivated) {
            live.m_Stat_DodgeChance += 0.1f;
            live.m_DodgeOnArmorBulletActivated = true;
        }
    }
    if (base.m_ArmorUpHP50 > 0 && live.m_HP <= 0.5f * base.m_HP) reduction += base.m_ArmorUpHP50;

    float damage = damData.m_Dam;
    const float armor = live.m_Stat_Armor;
    // Armor has falling returns: 50 halves the damage, 150 takes three quarters, and from 450 on
    // the cap of 0.9 holds. The test keeps an armor of exactly -50 from dividing by zero.
    if (armor + 50 != 0) damage *= 1 - std::min(armor / (armor + 50), 0.9f);
    // The sum is capped at 0.9 and works on what armor left. A hit of 100 against armor 50 and a
    // reduction of 0.3 goes 100, 50, 35; a perk reduction of 0.1 on the next line then makes it
    // 31.5.
    if (reduction > 0) damage = std::max(damage * (1 - std::min(reduction, 0.9f)), 0.0f);
    if (live.m_Stat_ReduceDmgAllPerk > 0) damage = std::max(damage * (1 - live.m_Stat_ReduceDmgAllPerk), 0.0f);

    // Listeners of m_OnHitted get the reduced damage. damData is this method's own copy, so the
    // caller's stays raw.
    damData.m_Dam = damage;
    TakeDamage(damage);
    ApplyHarmfulEffect(damData.m_DamEffect);
    FollowHalfHP();
    if (SHOW_BLOOD) ShowNumber(TextSpawnPosition(), -damage, damData.m_IsCrit, damData.m_DamBySkill);
    if (damData.m_IsStunned) {
        ShowMessage(TextSpawnPosition(), "Stunned!", damData.m_IsCrit, damData.m_DamBySkill);
        StartFreezing(1);
    }
    if (base.m_RadiationOnHit) {
        if (RadiationFollowSkill* radiation = RadiationIdleSkill(); radiation && radiation->m_Active) {
            radiation->UseSkill();
        }
    }
    m_OnHitted(damData);
    AnimHitted();
    // Comes after the effects, the freeze and the listeners, since DoDie takes down whatever this
    // hit has just put on the hero.
    if (live.m_HP <= 0) DoDie();
    if (damage > 0) PlayFX(m_BloodOnHitted, true, "animation", false);
    Vibrate();
    return true;
}

// The second hit entry, which takes the general reductions off as flat amounts and starts no
// immortality of its own. It asks m_DamHistory about the hit's instance ID, and a refusal there
// ends the hit before it counts anywhere.
bool HeroController::DoHitted(DamModel damData, EnemyController* /*zombieAttack*/) {
    if (IS_KNOCKING_BACK || IS_IMMORTAL) return true;
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win || IsRunEnded() ||
        !m_DamHistory.ReceiveDam(damData.m_InstanceID) || !CAN_HITTED || !m_CanHitted) {
        return false;
    }
    m_OriginDamReceive += damData.m_Dam;
    if (DoDodge()) return false;

    const HeroModel& live = *m_HeroDataCurrent;
    float damage = damData.m_Dam;
    // Armor multiplies and the reductions then subtract. A melee hit of 100 with 0.1 melee armor
    // and 0.2 armor falls to 90 and then 72, and flat reductions of 5 and 7 leave 60.
    if (damData.m_DamType == DamType::Melee) damage *= 1 - live.m_Stat_MeleeArmor;
    damage *= 1 - live.m_Stat_Armor;
    if (live.m_Stat_ReduceDmgAll > 0) damage -= live.m_Stat_ReduceDmgAll;
    if (live.m_Stat_ReduceDmgMelee > 0 && damData.m_DamType == DamType::Melee) damage -= live.m_Stat_ReduceDmgMelee;
    if (live.m_Stat_ReduceDmgGunner > 0 && damData.m_DamType == DamType::Bullet) {
        damage -= live.m_Stat_ReduceDmgGunner;
    }
    // At least a tenth of the raw damage gets through, whatever the stats: a hit of 100 costs 10
    // or more.
    damage = std::max(damage, 0.1f * damData.m_Dam);

    damData.m_Dam = damage;
    TakeDamage(damage);
    // Shows whole numbers, cut the same way as TakeDamage cuts the HP loss, so the text matches
    // the bar.
    if (SHOW_BLOOD) ShowNumber(TextSpawnPosition(), -std::trunc(damage), damData.m_IsCrit, damData.m_DamBySkill);
    if (damData.m_IsStunned) {
        ShowMessage(TextSpawnPosition(), "Stunned!", damData.m_IsCrit, damData.m_DamBySkill);
        StartFreezing(1);
    }
    m_OnHitted(damData);
    AnimHitted();
    if (m_HeroDataCurrent->m_HP <= 0) {
        // A fall that kills would leave the hero over the hole, and a revive there would drop it in again at once, fall
        // after fall: it ends on the ground that the fall would have brought it back to.
        if (damData.m_DamType == DamType::Chasm) SetPosition(m_RespawnPos);
        DoDie();
    }
    return true;
}

// For damage with no attacker or type, such as the idle penalty below. No dodge is drawn and no
// armor applies, and a knock-back does not shield the hero as it does in the other two entries.
bool HeroController::DoHitted(float dmg, bool /*vibrate*/) {
    if (IS_IMMORTAL) return true;
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win || IsRunEnded() || !CAN_HITTED ||
        !m_CanHitted) {
        return false;
    }
    m_OriginDamReceive += dmg;
    DoImmortal(GameConfigManager::getInstance().CF_HERO_IMMORTAL_AFTER_HIT);
    TakeDamage(dmg);
    FollowHalfHP();
    if (SHOW_BLOOD) ShowNumber(TextSpawnPosition(), -dmg, false, false);
    AnimHitted();
    if (m_HeroDataCurrent->m_HP <= 0) DoDie();
    PlayFX(m_BloodOnHitted, true, "animation", false);
    // The player's setting decides, whatever the caller asked.
    Vibrate();
    return true;
}

void HeroController::TakeDamage(float damage) {
    HeroModel& live = *m_HeroDataCurrent;
    live.m_HP -= std::trunc(damage);
    m_InRoomHPLoss += damage;
    RunField::State().m_DmgReceived += damage;
    // Less than one point left counts as none, so a fraction can't keep the hero alive: 10.5 HP
    // after a hit of 10 would leave 0.5 and becomes 0.
    if (live.m_HP < 1) live.m_HP = 0;
    UpdateHP(true);
}

bool HeroController::DoDodge() {
    float chance = GetDodgeChance();
    // The moving bonus is read from the base record and added for this draw alone; GetDodgeChance
    // does not include it.
    if (m_HeroData->m_DodgeOnMove > 0 && m_IsRunning) chance += m_HeroData->m_DodgeOnMove;
    // A draw of 0 dodges even at no chance: one hit in a hundred.
    return chance * 100 >= static_cast<float>(Random::Range(0, 100));
}

float HeroController::GetDodgeChance() const {
    const HeroModel& live = *m_HeroDataCurrent;
    float chance = live.m_Stat_DodgeChance;
    if (live.m_Stat_Adrenaline > 0 && m_HeroData->m_HP != 0) {
        // Adrenaline grows with the share of HP lost: a stat of 0.4 at 250 of 1000 HP adds 0.3.
        // The test above keeps a base HP of zero from being a divisor.
        chance += live.m_Stat_Adrenaline * (m_HeroData->m_HP - live.m_HP) / m_HeroData->m_HP;
    }
    return chance;
}

void HeroController::DoImmortal(float time, bool /*autoRevive*/, bool /*showLabel*/) {
    // Clears the flag first, because Immortal returns at once while it is set; without this a new
    // call could not renew a running immortality.
    DoEndImmortal();
    m_TimeImmortal = Time::Now();
    m_ImmortalTimeCount = 0;
    RestartRoutine(m_ImmortalRoutine, Immortal(time));
}

Routine HeroController::Immortal(float time) {
    if (IS_IMMORTAL) co_return;
    IS_IMMORTAL = true;
    CanAttackMark(false);
    co_await Seconds(time);
    DoEndImmortal();
}

// Immortality for as long as a cast lasts, with no timer: the caller must switch it off. Switching
// off acts only if a cast had set it, so it does not cut short the immortality that follows a hit.
void HeroController::SetCastImmortal(bool on) {
    if (!on) {
        if (m_CastImmortal) DoEndImmortal();
        return;
    }
    // A hit's short immortality still running would end the cast's with it.
    StopRoutine(m_ImmortalRoutine);
    IS_IMMORTAL = true;
    m_CastImmortal = true;
    CanAttackMark(false);
}

// The common end for timed and cast immortality. It also makes the hero a target again, so a
// caller that wants it left alone must say so afterwards, as DoDie does.
void HeroController::DoEndImmortal() {
    IS_IMMORTAL = false;
    m_CastImmortal = false;
    CanAttackMark(true);
    if (m_HeroReviveFX) m_HeroReviveFX->HideReviveFX();
    if (GameConfigManager::getInstance().ENABLE_UI_HITTED_EFFECT) ResetBloodScreen();
    StopRoutine(m_ImmortalRoutine);
}

void HeroController::ResetBloodScreen() {
    if (!m_HeroControlEventHandler || !m_HeroControlEventHandler->m_BloodScreen || !m_HeroDataCurrent) return;
    m_HeroControlEventHandler->m_BloodScreen->UpdateHP(m_HeroDataCurrent->m_HP);
    m_HeroControlEventHandler->m_BloodScreen->ResetOpacity();
}

void HeroController::ApplyHarmfulEffect(const DamEffectModel& effect) {
    if (effect.m_Type == DamEffect::None) return;
    ApplyDmgEffect(effect);
    // Ice has a slow of its own besides the visible effect; the other types are left to their
    // DamFX.
    if (effect.m_Type == DamEffect::Ice) StartIceSlowDown(effect.m_EffectTime);
}

void HeroController::ApplyDmgEffect(const DamEffectModel& dmgEffect) {
    // One effect per type: a second hit of the same type starts the effect that is already on the
    // hero again instead of spawning another. Entries whose object has gone are passed over.
    for (const Ref<DamFX>& fx : m_ListAppliedDamFX) {
        if (fx && fx->m_DamEffect == dmgEffect.m_Type) {
            fx->StartDamFXHero(*this, nullptr, dmgEffect, false);
            return;
        }
    }
    const Prefab<DamFX> prefab = GamePrefabManager::getInstance().GetPrefabDamFX(dmgEffect.m_Type).As<DamFX>();
    if (!prefab) return;
    const Ref<DamFX> fx = prefab.Spawn(Position());
    if (!fx) return;
    if (m_HitBox) m_HitBox->GetNode().SetActive(true);
    fx->GetNode().SetParent(&GetNode());
    // Set after the parent, so the effect has the prefab's own scale relative to the hero.
    fx->GetNode().SetLocalScale(prefab->GetNode().LocalScale());
    m_ListAppliedDamFX.push_back(fx);
    fx->StartDamFXHero(*this, nullptr, dmgEffect, false);
}

void HeroController::RemoveListDamFX() {
    // The member list is emptied before the loop starts, so anything that EndFX does to it can't
    // disturb the entries being walked.
    for (const Ref<DamFX>& fx : std::exchange(m_ListAppliedDamFX, {})) {
        if (!fx) continue;
        fx->EndFX();
        Pool::Despawn(fx->GetNode());
    }
}

void HeroController::AddBuff(AlignmentStatus alignmentStatus, float time) {
    if (alignmentStatus == AlignmentStatus::None || !m_CharacterAlignmentManager) return;
    m_CharacterAlignmentManager->AddBuff(alignmentStatus, time);
}

void HeroController::StartFreezing(float timeFreezing) {
    // A second freeze during the first is ignored and does not lengthen it.
    if (m_OnFreezing) return;
    m_OnFreezing = true;
    if (m_SkeletonAnim) m_SkeletonAnim->m_TimeScale = 0;
    if (m_RigidBody) m_RigidBody->Stop();
    Invoke("EndFreezing", timeFreezing, [this] { EndFreezing(); });
}

// Serves both the timer and an early end from DoDie. Cancelling the pending call keeps an old
// timer from cutting a later freeze short.
void HeroController::EndFreezing() {
    CancelInvoke("EndFreezing");
    if (m_SkeletonAnim) m_SkeletonAnim->m_TimeScale = 1;
    m_OnFreezing = false;
}

void HeroController::DoSleepStart(float timeSleep) {
    if (m_CurrentState == HeroState::Die || !IS_ALIVE) return;
    m_CurrentState = HeroState::None;
    DoIdle(true);
    CharacterBase::DoSleepStart(timeSleep);
}

void HeroController::DoSleepEnd() {
    if (m_CurrentState != HeroState::Die) CharacterBase::DoSleepEnd();
}

void HeroController::DoBlindStart(float timeBlind) {
    CharacterBase::DoBlindStart(timeBlind);
}

// Pushes the hero away and takes control from it until Knockback ends. Another push during that
// time is ignored.
void HeroController::DoKnockBack(float knockBackForce, Vec2 direct, bool horizontalOnly) {
    if (IS_KNOCKING_BACK) return;
    IS_KNOCKING_BACK = true;
    m_CanControl = m_CanMove = false;
    DoIdle(false);
    // The range check measures from here.
    m_KnockbackStart = Position();
    const Vec2 n = Normalized(direct);
    const float f = GameConfigManager::getInstance().CF_KNOCKBACK_FORCE * knockBackForce;
    // Without horizontalOnly the hero is lifted by half the sideways push, whichever way that
    // goes. For a direction of (3, 4) and a strength of 100 the force is (60, 30); with the flag,
    // y follows the direction and it is (60, 80).
    const float y = horizontalOnly ? n.y * f : std::abs(n.x * f * 0.5f);
    if (m_RigidBody) m_RigidBody->AddForce({n.x * f, y});
    RestartRoutine(m_KnockbackRoutine, Knockback());
    // This has a timer of its own, apart from the routine's: hits are refused for half a second,
    // and the end of the knock-back does not change that.
    CAN_HITTED = false;
    Invoke("KnockbackHittable", 0.5f, [this] { CAN_HITTED = true; });
}

// Starts the wait afresh without a new push.
void HeroController::IKnockback() {
    RestartRoutine(m_KnockbackRoutine, Knockback());
}

Routine HeroController::Knockback() {
    // Removes upward speed and keeps sideways and falling speed, so the hero does not go on
    // rising.
    if (m_RigidBody && m_RigidBody->Velocity().y > 0) m_RigidBody->SetVelocity({m_RigidBody->Velocity().x, 0});
    co_await Seconds(WeaponConstants::TIME_KNOCK_BACK);
    DoEndKnockback();
}

void HeroController::DoEndKnockback() {
    IS_KNOCKING_BACK = false;
    m_CanControl = m_CanMove = true;
    // Stops the sideways slide but leaves the vertical speed, so a hero in the air goes on
    // falling.
    if (m_RigidBody) m_RigidBody->SetVelocity({0, m_RigidBody->Velocity().y});
    StopRoutine(m_KnockbackRoutine);
}

// Drains a hero that stands still in Defense play. Once it has idled for CF_DEFENSE_IDLE_MAX_TIME,
// a second counter runs and takes a penalty each time it reaches CF_DEFENSE_IDLE_DMG_TIME.
void HeroController::UpdateCountIdleTime() {
    if (m_CurrentState != HeroState::Idle) return;
    m_CountTimeIdle += Time::Delta();
    const RunState& run = RunField::State();
    if (!RunField::IsDefenseIdleHPLoss() || run.m_GameplayType != PlayType::Defense) return;
    const GameConfigManager& config = GameConfigManager::getInstance();
    if (m_CountTimeIdle < config.CF_DEFENSE_IDLE_MAX_TIME) return;
    m_CountTimeDefenseDmg += Time::Delta();
    if (m_CountTimeDefenseDmg < config.CF_DEFENSE_IDLE_DMG_TIME) return;
    const float penalty = m_HeroData->m_HP * config.CF_DEFENSE_IDLE_DMG_RATIO;
    // With 1000 base HP and a ratio of 0.05 the penalty is 50. A hero with less than that is
    // spared unless the config allows the kill, and the counter starts again either way.
    if (m_HeroDataCurrent->m_HP >= penalty || config.CF_DEFENSE_IDLE_LOWER_HP_KILL) DoHitted(penalty, true);
    m_CountTimeDefenseDmg = 0;
}

// Takes the hero down in a fixed order: effects and buffs off, timers stopped, respawn point
// noted, and then the death announced. The first test lets a second fatal blow pass without a
// second death.
void HeroController::DoDie() {
    if (m_CurrentState == HeroState::Die || m_CurrentState == HeroState::Win) return;
    if (IS_BLINDING) DoBlindEnd();
    // Reset by hand, since the routine that would end the knock-back is stopped further down.
    IS_KNOCKING_BACK = IS_ALIVE = CAN_FOCUS = false;
    m_CurrentState = HeroState::None;
    m_CanResetPose = true;
    if (m_RigidBody) m_RigidBody->SetVelocity({0, 0});

    // Ends a freeze now, because CancelInvokes below would drop its timer and leave the figure at
    // a time scale of zero.
    EndFreezing();
    RemoveListDamFX();
    if (m_CharacterAlignmentManager) m_CharacterAlignmentManager->ClearAllBuff();
    ShowMovingDirector(false);
    if (m_SkillsController) m_SkillsController->DeactiveSkill();

    m_SpeedBoostRadiation = m_SpeedBoostGoldCollect = false;
    m_HeroDataCurrent->m_ATKBoostOnGoldCollect = m_HeroDataCurrent->m_ATKBoostOnRadiation = 0;

    ResetAnim(true);
    StopControl();
    StopAllRoutines();
    CancelInvokes();
    DoEndImmortal();
    // The frost goes with the hero; the slow itself is cleared at the respawn.
    PlayFX(m_IceSlowEffect, false);

    // A revive brings the hero back where it fell, unless the mode refuses unforced points. For a
    // deadly chasm, DoHitted has already moved the hero back to solid ground.
    SetRespawnPos(Position(), false);
    RunField::DoSlowMotionEnd();
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->GetNode().SetActive(false);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(false);
        m_RigidBody->SetVelocity({0, 0});
    }

    HandleStateChanged(HeroState::Die);
    // Must follow DoEndImmortal, which marks the hero as a target again.
    CanAttackMark(false);
    m_OnDie();
    m_OnHeroDie(*this);
    LogEventHeroDie();
    Vibrate();
    RunField::ShakeCameraSmall();
}

void HeroController::LogEventHeroDie() {
    const RunState& run = RunField::State();
    if (!ModeRows::Current().logsDeaths || !run.m_CurMission) return;
    TKGameLog::LogHeroDie(*run.m_CurMission, *this);
}

// Starts the return and hides the figure while it waits. A dead hero comes back only with force; a
// living one, for instance after a fall, needs none.
void HeroController::DoRespawn(float timeWait, bool force, bool /*autoRevive*/) {
    if (m_CurrentState == HeroState::Die && !force) return;
    m_CurrentState = HeroState::None;
    m_CanResetPose = true;
    DoIdle(true);
    StopControl();
    if (m_RigidBody) m_RigidBody->SetSimulated(false);
    m_WaitRespawn = true;
    if (m_SpineHolder) m_SpineHolder->SetActive(false);
    ShowMovingDirector(true);
    // Set directly with no timer started here, unlike DoImmortal. An unforced respawn clears
    // immortality instead.
    IS_IMMORTAL = force;
    if (force) MessageBus::Post(NotificationKey::OnHeroRevive, this);
    // A revive has set the HP by now.
    FollowHalfHP();
    ResetBloodScreen();
    RestartRoutine(m_RespawnRoutine, Respawn(timeWait));
    GetNode().SetLocalRotation(0);
    if (m_Cam) m_Cam->StartFollow(GetNode());
    if (m_CharacterAlignmentManager) m_CharacterAlignmentManager->SetBuffOnTakingControl();
}

Routine HeroController::Respawn(float timeWait) {
    m_CanHitted = false;
    if (m_SpineHolder) m_SpineHolder->SetActive(false);
    co_await Seconds(timeWait);
    DoRespawnEnd(false);
}

// Ends the wait, whether Respawn calls it on time or something else calls it early; stopping the
// routine first keeps a pending wait from ending the respawn twice.
void HeroController::DoRespawnEnd(bool /*autoRevive*/) {
    StopRoutine(m_RespawnRoutine);
    m_WaitRespawn = false;
    if (m_SpineHolder) m_SpineHolder->SetActive(true);
    if (m_RigidBody) {
        m_RigidBody->SetSimulated(true);
        m_RigidBody->SetVelocity({0, 0});
    }
    // The hero is moved before the message goes out, so listeners find it at its new place.
    SetPosition(m_RespawnPos);
    MessageBus::Post(NotificationKey::OnHeroRespawn, this);
    StartControl(true);
    if (RunScene* run = GetCurrentGameBase()) run->UseBombWhenRevive();
    if (m_SkillsController) m_SkillsController->ReActivateSkill();
    ResetBuff();
    if (ModeRows::Current().party && m_HeroControlEventHandler) {
        if (HeroTeamController* team = m_HeroControlEventHandler->heroTeamController.Get()) team->SelectHero(*this);
        UpdateHP(true);
    }
}

// With force a point is taken in every mode. Without it an endless event keeps the earlier point,
// so a respawn there returns to that one.
void HeroController::SetRespawnPos(Vec2 pos, bool force) {
    // Every point counts as on screen, and the hero has no zone of its own, so only the mode can refuse one.
    if (!force && ModeRows::Current().endlessEvent) return;
    m_RespawnPos = pos;
}
