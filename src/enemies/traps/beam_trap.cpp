/*
 * Runs a beam's on and off cycle, and deals the damage of beams and chasms on contact. DoOn starts
 * a wind-up routine that ends in EnableDam; DoOff stops it and hides the beam. With AUTO_ON_OFF
 * set, each phase schedules the other through Invoke. The beam's trigger and its visible lines are
 * switched separately, so code that turns it off must handle both.
 */
#include "enemies/traps/beam_trap.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "foundation/world/tags.h"
#include "rules/field/run_field.h"

namespace {

constexpr float kBeamWidth = 0.2f;
constexpr float kLensHeight = 0.25f;  // above an emitter's foot
constexpr float kWindUp = 1;          // seconds of real time
constexpr float kLeastFall = 1;
constexpr float kRespawnWait = 1.5f;

}  // namespace

void BeamTrap::OnCreate() {
    TrapDPS::OnCreate();
    UpdateSize();
}

void BeamTrap::Update() {
    if (m_Collider && m_Collider->IsEnabled()) TrapDPS::Update();
}

void BeamTrap::UpdateSize() {
    if (BoxCollider* box = dynamic_cast<BoxCollider*>(m_Collider.Get())) {
        // The trigger is centred at half the height: a height of 4 puts the offset at 2, so it
        // covers 0 to 4, while the lines run from 0.25 to 4.25.
        box->m_Size = {kBeamWidth, m_Height};
        box->m_Offset = {0, m_Height * 0.5f};
    }
    if (m_EndPos) m_EndPos->SetLocalPosition({0, m_Height});
    // The look runs from lens to lens.
    if (m_DisplayEffect) {
        for (const Ref<LineRenderer>& line : m_DisplayEffect->GetAllInChildren<LineRenderer>(Inactive::Include)) {
            line->SetLocal(true);
            line->SetEnds({0, kLensHeight}, {0, m_Height + kLensHeight});
        }
    }
}

void BeamTrap::ActiveTrap() {
    TrapDPS::ActiveTrap();
    for (const Ref<Rig>& emitter : {m_AnimStartPos, m_AnimEndPos}) {
        if (!emitter) continue;
        emitter->ClearTracks();
        if (emitter->HasAnimation("attack")) emitter->Set(0, "attack", true);
    }
}

void BeamTrap::DeActiveTrap() {
    TrapDPS::DeActiveTrap();
    // Stopped before the trigger goes off, or a wind-up still waiting would switch the beam back
    // on.
    StopRoutine(m_SwitchingOn);
    DisableDam();
    if (m_DisplayEffect) m_DisplayEffect->SetActive(false);
}

void BeamTrap::DoOn() {
    // Restarting replaces a wind-up still under way, so two never run side by side.
    RestartRoutine(m_SwitchingOn, IDoOnSchedule());
}

Routine BeamTrap::IDoOnSchedule() {
    // Timed from before the wind-up, so m_TimeOn includes it: 2 seconds on leave about 1 second of
    // beam at normal game speed. Standing ahead of the IS_ACTIVE test, it also keeps an inactive
    // trap's cycle turning.
    if (AUTO_ON_OFF) Invoke("DoOff", m_TimeOn, [this] { DoOff(); });
    if (!IS_ACTIVE) co_return;
    PlayEmitters("start", "attack");
    co_await RealSeconds(kWindUp);
    EnableDam();
}

void BeamTrap::EnableDam() {
    if (m_DisplayEffect) m_DisplayEffect->SetActive(true);
    CancelInvoke("EnableDam");
    // The next fresh contact half a re-arm from now, not at once.
    timeCount = Time::Now();
    if (m_Collider) m_Collider->SetEnabled(true);
}

// Switches only the trigger; DoOff and DeActiveTrap hide the visible beam themselves.
void BeamTrap::DisableDam() {
    if (m_Collider) m_Collider->SetEnabled(false);
}

void BeamTrap::DoOff() {
    if (AUTO_ON_OFF) Invoke("DoOn", m_TimeOff, [this] { DoOn(); });
    // A switch-off that comes during the wind-up keeps the beam from coming on after it.
    StopRoutine(m_SwitchingOn);
    DisableDam();
    if (m_DisplayEffect) m_DisplayEffect->SetActive(false);
    if (IS_ACTIVE) PlayEmitters("end", "idle");
}

Routine BeamTrap::IDoOn() {
    co_await Seconds(m_TimeDelayStart);
    DoOn();
}

// Plays `once` and then loops `then` on both emitters. An emitter lacking the first goes straight
// to the second.
void BeamTrap::PlayEmitters(std::string_view once, std::string_view then) {
    for (const Ref<Rig>& emitter : {m_AnimStartPos, m_AnimEndPos}) {
        if (!emitter) continue;
        emitter->ClearTracks();
        if (emitter->HasAnimation(once)) emitter->Set(0, once);
        if (emitter->HasAnimation(then)) emitter->Queue(0, then, true);
    }
}

void TrapTouchDamage::OnTriggerEnter(Collider& other) {
    if (!other.IsTrigger() || !other.HasTag(GameTag::HERO_HITBOX)) return;
    const Ref<HeroHitboxController> hitBox = other.Get<HeroHitboxController>();
    if (!hitBox || !hitBox->m_Hero) return;
    DamModel hit;
    hit.m_Dam = m_Dam;
    hit.m_DamType = m_DamType;
    // A new ID for each contact makes every touch a hit of its own.
    hit.m_InstanceID = RunField::NewHitID();
    hitBox->m_Hero->DoHittedByEnemies(hit, nullptr);
}

// Armed or not, the ground is gone.
void ChasmController::OnTriggerEnter(Collider& other) {
    DamModel fall;
    fall.m_InstanceID = RunField::NewHitID();
    if (other.IsTrigger() && other.HasTag(GameTag::HERO_HITBOX)) {
        const Ref<HeroHitboxController> hitBox = other.Get<HeroHitboxController>();
        if (!hitBox || !hitBox->m_Hero) return;
        HeroController& hero = *hitBox->m_Hero;
        // A share of the hero data's m_HP, but at least 1: 25 percent of 200 takes 50, while 25
        // percent of 3 gives 0.75 and is raised to 1.
        fall.m_Dam = std::max(m_PercentHP * hero.m_HeroData->m_HP / 100, kLeastFall);
        fall.m_DamType = DamType::Chasm;
        hero.DoHitted(fall, nullptr);
        if (hero.m_BloodBar) hero.m_BloodBar->SetValue(hero.m_BloodBar->m_Value, true);
        hero.DoRespawn(kRespawnWait, false, false);
        return;
    }
    if (!other.HasTag(GameTag::ENEMY)) return;
    const Ref<EnemyController> enemy = other.Get<EnemyController>();
    if (!enemy) return;
    // Both flags are forced on before the hit, whatever state the enemy was in when it fell.
    enemy->CAN_FOCUS = enemy->CAN_GET_DAM = true;
    // Twice the m_HP in the enemy's data: 80 gives a hit of 160.
    fall.m_Dam = 2 * enemy->m_ZombieData->m_HP;
    fall.m_DamType = DamType::Bullet;
    enemy->DoHitted(fall);
}
