/*
 * Alternates between a spinning phase and a cooldown, and m_IsUsingSkill tells Update which of the
 * two to advance. UseSkill builds the ring and sets a timer; when it runs out, FireEnvelope gives
 * the envelopes their targets and delays and calls EnterCooldown, which turns the flag off.
 * m_SpinningEnvelope lists the envelopes still on the holder and is emptied at launch, so stopping
 * the ring leaves those already sent off alone.
 */
#include "combat/unique/red_envelope_skill.h"

#include <algorithm>

#include "combat/effects/gun_effect.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/skill_template.h"
#include "combat/unique/fortune_envelope.h"
#include "combat/weapons/enemy_search.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"

void RedEnvelopeSkill::LoadPrefabs() {
    // Looked up only while unset, so repeated calls keep the holder once it has been found.
    if (!m_EnvelopeContainer && m_Hero && m_Hero->m_WeaponContainer) {
        if (const Ref<HeroWeaponContainer> container = m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>()) {
            // The loop does not stop at a match, so of several nodes with this name the last one
            // is kept.
            for (const Ref<Node>& node : container->customGameObjects)
                if (node && node->Name() == "EnvelopeContainer") m_EnvelopeContainer = node;
        }
    }
    LoadSkillTemplate(m_EnvelopeImpactPref, kImpactPath, 10);
    LoadSkillTemplate(m_EnvelopePrefab, kEnvelopePath, 10);
}

void RedEnvelopeSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk, level);
    // Must come before UseSkill, which lays out the ring at once with m_Radius.
    LoadConfig();
    UseSkill();
}

void RedEnvelopeSkill::LoadConfig() {
    // Without parameters the fields keep their present values, at first a radius of 3, a spin of 3
    // and a delay of 0.5.
    if (!m_SkillData || m_SkillData->m_Data.empty()) return;
    const auto& data = m_SkillData->m_Data;
    // A missing, zero or negative value leaves the radius as it was; the spin speed below follows
    // the same rule.
    if (const float* radius = data.Find("envelope_radius"); radius && *radius > 0) m_Radius = *radius;
    if (const float* spin = data.Find("spin_speed"); spin && *spin > 0) m_SpinSpeed = *spin;
    // Always taken once there are parameters: without this one, every envelope leaves at once.
    m_BulletDeltaTime = data.GetOr("bullet_delta_time", 0);
}

void RedEnvelopeSkill::ActivateSkill() {
    HeroUniqueSkill::ActivateSkill();
    StopSpinningEnvelope();
}

void RedEnvelopeSkill::StopSpinningEnvelope() {
    // Loops over a copy, so a change to the list while an envelope ends cannot upset the loop.
    for (const Ref<FortuneEnvelope>& envelope : std::vector(m_SpinningEnvelope))
        if (envelope) envelope->End();
    m_SpinningEnvelope.clear();
}

void RedEnvelopeSkill::StopSkill() {
    HeroUniqueSkill::StopSkill();
    StopSpinningEnvelope();
    m_IsUsingSkill = false;
}

void RedEnvelopeSkill::EnterCooldown() {
    // After a launch the list is already empty and this ends nothing; when called in mid-spin it
    // takes the ring down.
    StopSpinningEnvelope();
    m_IsUsingSkill = false;
    HeroUniqueSkill::EnterCooldown();
    cooldownValue = currentCooldown;
}

void RedEnvelopeSkill::Update() {
    if (!m_Hero || m_Hero->m_OnFreezing) return;
    if (m_Hero->m_CurrentState == HeroState::Die) {
        // With the flag off, a hero that comes back goes on with the cooldown instead of the spin.
        m_IsUsingSkill = false;
        return;
    }
    if (RunField::IsPaused() || !m_Active) return;
    if (m_IsUsingSkill) {
        // At 3 turns a second, a frame of 0.02 seconds adds -21.6 degrees. The angle is not
        // wrapped; it starts again from 0 at each cast.
        currentAngle += Time::Delta() * -360 * m_SpinSpeed;
        if (m_EnvelopeContainer) m_EnvelopeContainer->SetLocalRotation(currentAngle);
        return;
    }
    currentCooldown -= Time::Delta();
    if (m_OnUpdateCooldownForSkillBtn) m_OnUpdateCooldownForSkillBtn(currentCooldown, cooldownValue);
    if (currentCooldown <= 0) UseSkill();
}

void RedEnvelopeSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    if (m_OnUsingSkillForSkillBtn) m_OnUsingSkillForSkillBtn();
    currentAngle = 0;
    // The holder is turned back before the ring is built, so the first envelope starts at 0
    // degrees.
    if (m_EnvelopeContainer) m_EnvelopeContainer->SetLocalRotation(0);
    SoundConfig::getInstance().PlaySoundAxe();
    CreateEnvelope();
    const float longer = 1 + std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration);
    // A negative bonus counts as none; a bonus of 0.25 makes a duration of 4 last 5 seconds. The
    // launch hangs on this timer, and the cooldown is entered from there.
    WaitToCallFunc(longer * m_CurrentSkillStat.duration, false, [this] { FireEnvelope(); });
}

void RedEnvelopeSkill::CreateEnvelope() {
    m_SpinningEnvelope.clear();
    if (!m_EnvelopeContainer || !m_EnvelopePrefab) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const int count = m_CurrentSkillStat.projectileCount;
    const float size = (1 + std::max(0.0f, live.m_Stat_BonusBulletRange)) * m_CurrentSkillStat.size;
    // With a count of zero the body is never entered, which also keeps 360 / count from dividing
    // by zero.
    for (int i = 0; i < count; ++i) {
        const Ref<FortuneEnvelope> envelope = m_EnvelopePrefab.Spawn({0, 0});
        // A failed spawn leaves a gap in the ring; the others keep their places, since the angle
        // comes from i.
        if (!envelope) continue;
        envelope->m_Hero = m_Hero;
        envelope->m_Source = perkName;
        Node& node = envelope->GetNode();
        node.SetParent(m_EnvelopeContainer.Get(), Node::Keep::Local);
        node.SetLocalRotation(0);
        // Whole degrees apart, as the ring has always stood: seven stand at 0, 51, 102 and on.
        const int wholeDegrees = 360 / count;
        // The remainder of the division falls in the last gap: the seventh envelope stands at 306,
        // 54 degrees short of a full turn.
        const float degrees = static_cast<float>(i * wholeDegrees);
        // The ring widens with the envelopes: size 1.5 and radius 3 put them 4.5 units out.
        node.SetLocalPosition(FromAngle(degrees) * (size * m_Radius));
        envelope->m_Knockback = m_CurrentSkillStat.knockback;
        envelope->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        envelope->m_ImpactEffect = m_EnvelopeImpactPref;
        // Has to be set before StartEnvelope, which divides the range by it to get the flight
        // time.
        envelope->m_Speed = m_CurrentSkillStat.speed * (1 + live.m_Stat_BonusBulletSpeed);
        envelope->StartEnvelope(size);
        m_SpinningEnvelope.push_back(envelope);
    }
}

void RedEnvelopeSkill::FireEnvelope() {
    const int count = static_cast<int>(m_SpinningEnvelope.size());
    // Asks for as many enemies as there are envelopes, so with enough in reach no two share a
    // target.
    GetEnemiesClosestInRadius(detect_value, count);
    const int found = static_cast<int>(m_PossibleTargets.size());
    for (int i = 0; i < count; ++i) {
        const Ref<FortuneEnvelope>& envelope = m_SpinningEnvelope[i];
        if (!envelope) continue;
        // With five envelopes and three enemies, the first three take one enemy each, nearest
        // first, and the last two each pick one of the three at random. With none found the target
        // stays empty.
        const Ref<EnemyController> target =
            found == 0 ? Ref<EnemyController>() : m_PossibleTargets[i < found ? i : Random::Range(0, found)];
        Ref<Node> aim;
        if (target) aim = target->m_HitBox ? target->m_HitBox : Ref<Node>(target->GetNode());
        // The delay grows with the place in the ring: at 0.5 the envelopes wait 0, 0.5, 1 second
        // and so on.
        envelope->PrepareToLaunch(aim, m_BulletDeltaTime * i);
    }
    // Must be emptied before EnterCooldown, whose StopSpinningEnvelope would otherwise end the
    // envelopes just sent off.
    m_SpinningEnvelope.clear();
    EnterCooldown();
}

void RedEnvelopeSkill::GetEnemiesClosestInRadius(float radius, int count) {
    // Emptied before the hero check, so no targets from an earlier cast remain when there is no
    // hero.
    m_PossibleTargets.clear();
    if (!m_Hero) return;
    for (EnemyController* enemy : EnemySearch::Nearest(m_Hero->Position(), radius, count, {}, false))
        m_PossibleTargets.emplace_back(enemy);
}

namespace {

// The holder turns at the hero's middle and is never mirrored with the figure.
void AddRedEnvelope(Node& skills, PerkType perk) {
    SkillCatalogue::Add<RedEnvelopeSkill>(skills, perk);
    HeroController* hero = skills.Parent() ? skills.Parent()->Get<HeroController>().Get() : nullptr;
    if (!hero || !hero->m_WeaponContainer) return;
    const Ref<HeroWeaponContainer> container = hero->m_WeaponContainer->Get<HeroWeaponContainer>();
    // The holder hangs on the hero's own node but is listed in the weapon container, because that
    // list is where LoadPrefabs looks for it.
    if (container) container->customGameObjects.emplace_back(hero->GetNode().AddChild("EnvelopeContainer", {0, 0.5f}));
}

}  // namespace

GV_SKILL_SETUP(RedEnvelope, AddRedEnvelope);
