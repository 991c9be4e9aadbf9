/*
 * Switches a cast on and off around the life of the ring. UseSkill turns on the hero's immunity,
 * the ring, the bites and the bat particles, and OnDoneAttack, called when the ring ends or the
 * skill is stopped, undoes this. Between the two m_IsUsingSkill is true, which holds back both a
 * second cast and the countdown in Update. SetUpCast has to come before the cast, as it finds the
 * hero's parts by name and hands the boxes their hero and damage values.
 */
#include "combat/unique/king_of_bats_skill.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/unique/dracula_dmg_boxes.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "engine/animation/rig.h"
#include "engine/render/particle_system.h"

namespace {

// Returns the first node with exactly this name, or null when the container or the node is absent.
// Callers take null as a part to leave out, so the cast runs without it.
Node* Extra(const HeroController& hero, std::string_view name) {
    if (!hero.m_WeaponContainer) return nullptr;
    const auto* container = hero.m_WeaponContainer->Get<HeroWeaponContainer>().Get();
    if (!container) return nullptr;
    for (const Ref<Node>& node : container->customGameObjects)
        if (node && node->Name() == name) return node.Get();
    return nullptr;
}

}  // namespace

void KingOfBatsSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk);
    UseSkill();
}

void KingOfBatsSkill::SetSkill(const Shared<PerkModel>& perk, int level) {
    LoadPrefabs();
    HeroUniqueSkill::SetSkill(perk, level);
    // Has to come before UseSkill, which casts at once with the animation, particles and bites
    // found here.
    SetUpCast(level);
    UseSkill();
}

void KingOfBatsSkill::SetUpCast(int level) {
    // Levels other than 2 and 3 fall back to the first animation.
    m_AnimName = level == 3 ? "skill_5s" : level == 2 ? "skill_3s" : "skill_1s";
    // Checked once here; without the animation UseSkill skips the attack, while the ring and the
    // bites still run.
    m_Anim = m_Hero->m_SkeletonAnim && m_Hero->m_SkeletonAnim->HasAnimation(m_AnimName);
    if (Node* bat = Extra(*m_Hero, "Bat")) {
        batParticle = bat->Get<ParticleSystem>();
        if (batParticle) batParticle->Stop();
    }
    // Emptied first, because a further SetSkill would otherwise list the same boxes twice.
    m_SubDmgBoxes.clear();
    for (const char* name : {"DmgBoxSmall1", "DmgBoxSmall2", "DmgBoxSmall3"}) {
        if (Node* box = Extra(*m_Hero, name))
            if (const Ref<WeaponDamBox> bite = box->Get<WeaponDamBox>()) m_SubDmgBoxes.push_back(bite);
    }

    // Without parameters the ring pulses once a second and heals nothing; with some, a missing key reads as 0.
    float multiplier = 1, absorb = 0, interval = 1;
    if (const auto& data = m_SkillData->m_Data; !data.empty()) {
        const auto read = [&data](const std::string& key) {
            const float* value = data.Find(key);
            return value ? *value : 0;
        };
        // The level is part of the key: level 2 reads "subDmgMultiplier2" and "absorbRate2", while
        // "dmgInterval" is shared by the levels.
        multiplier = read("subDmgMultiplier" + std::to_string(level));
        absorb = read("absorbRate" + std::to_string(level));
        interval = read("dmgInterval");
    }
    if (m_MainDmgBox) {
        m_MainDmgBox->m_Hero = m_Hero;
        m_MainDmgBox->m_Source = perkName;
        m_MainDmgBox->m_AbsorbRate = absorb;
        m_MainDmgBox->m_DmgIntervals = interval;
    }
    for (const Ref<WeaponDamBox>& bite : m_SubDmgBoxes) {
        bite->m_Hero = m_Hero;
        bite->m_OwnerSkill = this;
        // A missing key reads as 0, and the bite then keeps the multiplier it already has.
        if (multiplier > 0) bite->m_MeleeDmgMultiplier = multiplier;
    }
    ShowBites(false);
}

void KingOfBatsSkill::ActivateSkill() {
    HeroUniqueSkill::ActivateSkill();
    m_IsUsingSkill = false;
}

void KingOfBatsSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsUsingSkill) return;
    HeroController& hero = *m_Hero;
    m_IsUsingSkill = true;
    hero.SetCastImmortal(true);
    if (m_OnUsingSkillForSkillBtn) m_OnUsingSkillForSkillBtn();
    if (m_Anim) hero.DoSkillAttack(m_AnimName, 1);
    if (m_MainDmgBox) {
        m_MainDmgBox->GetNode().SetActive(true);
        // A negative bonus counts as none. With a bonus of 0.5, a duration of 4 becomes 6 seconds.
        m_MainDmgBox->m_Duration =
            (1 + std::max(0.0f, hero.m_HeroDataCurrent->m_Stat_ExtendedDuration)) * m_CurrentSkillStat.duration;
        m_MainDmgBox->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        m_MainDmgBox->StartRadiating();
        // The cast has no timer of its own here: the ring's end calls OnDoneAttack, which lifts
        // the immunity.
        m_MainDmgBox->m_OnEndRing = Bind(this, &KingOfBatsSkill::OnDoneAttack);
    }
    ShowBites(true);
    for (const Ref<WeaponDamBox>& bite : m_SubDmgBoxes) bite->Refresh();
    if (batParticle) batParticle->Play();
    // The cooldown is set at the start of the cast, but Update leaves it alone until
    // m_IsUsingSkill is false again.
    EnterCooldown();
}

void KingOfBatsSkill::EnterCooldown() {
    HeroUniqueSkill::EnterCooldown();
    // Keeps the value the countdown starts from, so the button is given both the time left and the
    // whole.
    cooldownValue = currentCooldown;
}

// StopSkill calls this even when no cast is running, so the steps must be harmless when repeated.
void KingOfBatsSkill::OnDoneAttack() {
    if (m_Hero) m_Hero->SetCastImmortal(false);
    m_IsUsingSkill = false;
    ShowBites(false);
    if (batParticle) batParticle->Stop();
}

// A cast cut short ends at once; the ring's own end then has nothing more to end.
void KingOfBatsSkill::StopSkill() {
    HeroUniqueSkill::StopSkill();
    OnDoneAttack();
    if (m_MainDmgBox) {
        m_MainDmgBox->ClearCallback();
        m_MainDmgBox->End();
    }
}

void KingOfBatsSkill::Update() {
    if (!m_Hero) return;
    const HeroController& hero = *m_Hero;
    // While the hero is frozen the cooldown stands still and no cast begins.
    if (hero.m_OnFreezing) return;
    if (hero.m_CurrentState == HeroState::Die) {
        StopAllRoutines();
        return;
    }
    if (!m_Active || m_IsUsingSkill) return;
    currentCooldown -= Time::Delta();
    // Told before the cast check, so the last value the button gets may be zero or slightly below.
    if (m_OnUpdateCooldownForSkillBtn) m_OnUpdateCooldownForSkillBtn(currentCooldown, cooldownValue);
    if (currentCooldown <= 0) UseSkill();
}

// The bites are out only while the bats are.
void KingOfBatsSkill::ShowBites(bool shown) {
    for (const Ref<WeaponDamBox>& bite : m_SubDmgBoxes) bite->GetNode().SetActive(shown);
}
