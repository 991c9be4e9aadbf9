/*
 * Turns a melee swing into fans of flying blasts. UseSkill fixes the size and speed and starts the
 * attack animation; OnStrike then calls Attack, which counts in slashCount to choose between an
 * ordinary fan and the big slash. Fans are laid out by ShootSwordBlastBatch and launched one blast
 * at a time by ShootSwordBlast, which copies the current stats onto each. The blessed blade
 * overrides Attack and its routines to throw fans in pairs, with timing held in stepSeconds and
 * fourDirSteps.
 */
#include "combat/weapons/sword_of_light_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/sword_blast.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void SwordOfLightSkill::LoadBlast(const char* path) {
    m_SwordBlastProjectile = Prefab<SwordBlast>::Load(path);
    if (m_SwordBlastProjectile) GamePrefabManager::CreateRecyleBin(m_SwordBlastProjectile, 100);
}

void SwordOfLightSkill::LoadPrefabs() {
    const Ref<HeroWeaponContainer> rack =
        m_Hero && m_Hero->m_WeaponContainer ? m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>() : nullptr;
    if (rack) m_AroundEffect = rack->swordOfLightAround;
    LoadBlast(kBlastPath);
}

void SwordOfLightSkill::ActivateSkill() {
    MeleeSwingSkill::ActivateSkill();
    slashCount = 0;
}

void SwordOfLightSkill::DeactivateSkill() {
    MeleeSwingSkill::DeactivateSkill();
    slashCount = 0;
}

void SwordOfLightSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    // Marks the attack as under way; the slash methods clear it again when the hero is dead or no
    // blast is loaded.
    m_IsUsingSkill = true;
    ScaleSwing();
    // Worked out before the animation starts, because the blasts of its strike fly at this speed.
    // A base speed of 10 with a bonus of 0.2 gives 12.
    m_SpeedScale = m_CurrentSkillStat.speed * (m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed + 1);
    m_Hero->DoAnimAttack(1);
}

void SwordOfLightSkill::OnStrike() {
    SoundConfig::getInstance().PlaySoundSwordOfLight();
    Attack();
}

void SwordOfLightSkill::Attack() {
    // The counter goes from 0 to 5: five attacks throw a fan and count up, then the sixth finds 5,
    // comes in here and starts the count again. Without the super slash the sixth is one more
    // ordinary fan.
    if (slashCount > 4) {
        if (m_Hero->m_HeroData->m_SuperSlash) {
            StartRoutine(BigSlash());
        } else {
            SlashWaveMethod();
        }
        slashCount = 0;
        return;
    }
    SlashWaveMethod();
    ++slashCount;
}

float SwordOfLightSkill::AimAngle() const {
    const Vec2 aim = m_Hero->m_MoveDirection;
    // A hero who stands still has a zero direction, which has no angle of its own, so the fan is
    // centred on 0 degrees.
    return aim == Vec2{0, 0} ? 0 : AngleOf(aim);
}

void SwordOfLightSkill::SlashWaveMethod() {
    if (!m_Hero->IS_ALIVE || !m_SwordBlastProjectile) {
        m_IsUsingSkill = false;
        return;
    }
    ShootSwordBlastBatch(AimAngle());
}

void SwordOfLightSkill::ShootSwordBlastBatch(float angle) {
    const int count = m_CurrentSkillStat.projectileCount;
    // Also keeps the division below from meeting a zero count.
    if (count < 1) return;
    // The offsets are symmetric about the angle. With a half range of 15, three blasts are 10
    // degrees apart at -10, 0 and 10, two fly at -7.5 and 7.5, and a single one goes straight
    // along the angle.
    const float step = 2 * m_HalfMaxRange / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        ShootSwordBlast(FromAngle(angle + step * (static_cast<float>(i) - static_cast<float>(count - 1) / 2)));
    }
}

Ref<SwordBlast> SwordOfLightSkill::ShootSwordBlast(Vec2 direction) {
    const Vec2 from = BodyMiddle(*m_Hero);
    const Ref<SwordBlast> blast = m_SwordBlastProjectile.Spawn(from);
    if (!blast) return blast;
    blast->GetNode().SetLocalScale(m_SizeScale);
    blast->m_Knockback = m_CurrentSkillStat.knockback;
    // Has to be set before StartMove, which reads the hero's duration bonus to lengthen the
    // flight.
    blast->m_Hero = m_Hero;
    blast->m_Source = perkName;
    blast->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    blast->StartMove(direction, m_SpeedScale);
    return blast;
}

// Starts the effect around the hero afresh, dropping whatever its tracks still held; with `twice`
// a second run is queued behind the first. Without a rig it does nothing.
void SwordOfLightSkill::PlayAround(const char* animation, bool twice) {
    if (!m_AroundEffect) return;
    m_AroundEffect->GetNode().SetActive(true);
    m_AroundEffect->ClearTracks();
    m_AroundEffect->Set(0, animation);
    if (twice) m_AroundEffect->Queue(0, animation);
}

Routine SwordOfLightSkill::SlashWave() {
    if (!m_Hero->IS_ALIVE || !m_SwordBlastProjectile) {
        m_IsUsingSkill = false;
        co_return;
    }
    ShootSwordBlastBatch(AimAngle());
    co_await Seconds(stepSeconds);
}

Routine SwordOfLightSkill::BigSlash() {
    if (!m_Hero->IS_ALIVE || !m_SwordBlastProjectile) {
        m_IsUsingSkill = false;
        co_return;
    }
    SoundConfig::getInstance().PlaySoundSwordOfLight2();
    PlayAround("Normal", false);
    ShootSwordBlastBatch(AimAngle());
    // The diagonals are 45, 135, 225 and 315 degrees, whatever the aim. The first leaves together
    // with the aimed fan, the others after 0.2, 0.4 and 0.6 s at the default step.
    for (int j = 0; j < 4; ++j) {
        ShootSwordBlastBatch(45.0f + 90.0f * static_cast<float>(j));
        co_await Seconds(stepSeconds);
    }
}

void BlessedBladeSkill::LoadPrefabs() {
    LoadBlast(kBlastPath);
}

void BlessedBladeSkill::SetSkill(const Shared<PerkModel>& perk) {
    SwordOfLightSkill::SetSkill(perk);
    // The gap between the two fans of a pair, in SlashWave and DoubleSlash alike; the big slash
    // spaces its diagonals by fourDirSteps instead.
    stepSeconds = 0.5f;
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "BlessedBladeIg", "BlessedBlade");
}

void BlessedBladeSkill::Attack() {
    if (slashCount > 4) {
        // The big slash comes on top of the double fan here, since this class's BigSlash throws
        // only the diagonals and none along the aim.
        if (m_Hero->m_HeroData->m_SuperSlash) StartRoutine(BigSlash());
        StartRoutine(SlashWave());
        slashCount = 0;
        return;
    }
    StartRoutine(SlashWave());
    ++slashCount;
}

Routine BlessedBladeSkill::SlashWave() {
    if (!m_Hero->IS_ALIVE || !m_SwordBlastProjectile) {
        m_IsUsingSkill = false;
        co_return;
    }
    aimDuringShoot = true;
    const float first = AimAngle();
    ShootSwordBlastBatch(first);
    co_await Seconds(stepSeconds);
    // The flag is read after the wait, so a change made in the meantime counts: while it is true
    // the hero's present direction is used, otherwise the angle kept from the first fan.
    ShootSwordBlastBatch(aimDuringShoot ? AimAngle() : first);
}

Routine BlessedBladeSkill::BigSlash() {
    if (!m_Hero->IS_ALIVE || !m_SwordBlastProjectile) {
        m_IsUsingSkill = false;
        co_return;
    }
    aimDuringShoot = false;
    PlayAround("Evo", true);
    SoundConfig::getInstance().PlaySoundSwordOfLight2();
    for (int j = 0; j < 4; ++j) {
        // Each pair runs as its own routine, so the loop does not wait for its second fan. First
        // fans leave at about 0, 0.05, 0.1 and 0.15 s, their seconds at 0.5, 0.55, 0.6 and 0.65 s.
        StartRoutine(DoubleSlash(45.0f + 90.0f * static_cast<float>(j)));
        co_await Seconds(fourDirSteps);
    }
}

Routine BlessedBladeSkill::DoubleSlash(float angle) {
    ShootSwordBlastBatch(angle);
    co_await Seconds(stepSeconds);
    ShootSwordBlastBatch(angle);
}

GV_SKILL(SwordOfLightSkill, SwordOfLight);
GV_SKILL(BlessedBladeSkill, BlessedBlade);
