/*
 * Throws the firecrackers and prepares what they carry. UseSkill leads to ShootFirecracker, which
 * finds a target, works out size and speed once from the hero's live stats, and sends every throw
 * of the volley through the virtual SpawnFirecracker. The evolution overrides that spawn to add
 * its second split, so it needs no shooting code of its own. The cooldown is entered once, after
 * the whole volley.
 */
#include "combat/weapons/firecracker_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/weapons/firecracker_bullet.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// A prefab that is already set is kept, and a path that fails to load leaves it empty without a
// recycle bin, which is why the shooting code tests each look before use.
template <class Shot>
void Load(Prefab<Shot>& prefab, const char* path) {
    if (!prefab) prefab = Prefab<Shot>::Load(path);
    if (prefab) GamePrefabManager::CreateRecyleBin(prefab, 10);
}

}  // namespace

void FirecrackerSkill::LoadPrefabs() {
    for (int i = 0; i < 3; ++i) {
        Load(m_FirecrackerBullet[i], kBulletPaths[i]);
        Load(m_FirecrackerBullet_Small[i], kSmallPaths[i]);
    }
}

void FirecrackerSkill::LoadConfig() {
    // The present value goes in as the fallback, so the default of 3 has to be set before this
    // runs.
    m_BulletRadius = PerkData::IfPositive(m_SkillData.Get(), "bullet_radius", m_BulletRadius);
}

void FirecrackerSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    ShootFirecracker();
}

// Look 0 is the fallback but may itself be missing, so callers still have to test the prefab they
// get.
int FirecrackerSkill::DrawLook() const {
    const int drawn = Random::Range(0, 3);
    return m_FirecrackerBullet[drawn] ? drawn : 0;
}

void FirecrackerSkill::ShootFirecracker() {
    HeroController& hero = *m_Hero;
    if (!ReadyToFire()) return;
    EnemyController* target = hero.GetClosestInRadius(detect_value);
    // With nobody in range the cooldown is spent all the same, so the next search waits for a full
    // reload.
    if (!target) {
        EnterCooldown();
        hero.EndAiming();
        return;
    }
    int look = DrawLook();
    if (!m_FirecrackerBullet[look]) {
        m_IsUsingSkill = false;
        return;
    }
    hero.SetTargetAim(target->m_HitBox ? target->m_HitBox : Ref<Node>(target->GetNode()));
    hero.UpdateDirectToward();
    const Vec2 from = BodyMiddle(hero);
    const Vec2 aim = BodyMiddle(*target);
    const HeroModel& live = *hero.m_HeroDataCurrent;
    // A negative range bonus counts as zero, so it never shrinks the firecracker: at size 1, a
    // bonus of 0.5 gives 1.5 and one of -0.3 gives 1. The speed bonus below has no such floor, and
    // -0.2 there slows the throw to 0.8.
    const float scale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    const float speed = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    // Matches the small look to the thrown one by index, or takes the first when that one is
    // missing.
    const auto small = [this](int index) -> const Prefab<FirecrackerBullet_Small>& {
        return m_FirecrackerBullet_Small[index] ? m_FirecrackerBullet_Small[index] : m_FirecrackerBullet_Small[0];
    };
    hero.DoAnimAttack(1);
    SoundConfig::getInstance().PlaySoundFirecracker();
    SpawnFirecracker(m_FirecrackerBullet[look], from, Normalized(aim - from), aim, speed, scale, target, small(look));
    // Gear worth 2 makes three throws in all. The loop ends at the first draw that finds no enemy
    // or no prefab, and the throws already made stand.
    for (int extra = 0; extra < hero.m_HeroData->m_FirecrackerPlus; ++extra) {
        EnemyController* other = hero.GetRandomEnemy(detect_value);
        if (!other) break;
        look = DrawLook();
        if (!m_FirecrackerBullet[look]) break;
        const Vec2 at = BodyMiddle(*other);
        SpawnFirecracker(m_FirecrackerBullet[look], from, Normalized(at - from), at, speed, scale, target, small(look));
    }
    EnterCooldown();
}

Ref<FirecrackerBullet> FirecrackerSkill::SpawnFirecracker(const Prefab<FirecrackerBullet>& prefab, Vec2 from,
                                                          Vec2 direction, Vec2 targetPos, float speed, float scale,
                                                          EnemyController* target,
                                                          const Prefab<FirecrackerBullet_Small>& small) {
    const Ref<FirecrackerBullet> cracker = prefab.Spawn(from, AngleOf(direction));
    if (!cracker) return cracker;
    cracker->GetNode().SetLocalScale({scale, scale});
    // The node's scale changes only what is seen and touched; the burst radius is worked out from
    // m_Scale, so both have to be set. A scale of 1.5 bursts over 0.75 units.
    cracker->m_Scale = scale;
    cracker->m_Hero = m_Hero;
    cracker->m_Source = perkName;
    cracker->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    cracker->m_TrueTarget = target;
    cracker->m_Range = m_CurrentSkillStat.range;
    cracker->m_SmallBulletNum = m_CurrentSkillStat.projectileCount;
    cracker->m_SmallBulletPrefab = small;
    // Cleared on each spawn because a recycled firecracker could still hold an earlier count; the
    // evolution sets its own afterwards.
    cracker->m_SmallerNum = 0;
    cracker->m_DetectRange = m_BulletRadius;
    // Last, so that the firecracker has its hero, target and range before it moves.
    cracker->StartMove(direction, targetPos, speed);
    return cracker;
}

// Firecrackers already in the air are not touched and fly on.
void FirecrackerSkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
}

void EndlessExplosionSkill::SetSkill(const Shared<PerkModel>& perk) {
    FirecrackerSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "EndlessExplosionIg", "EndlessExplosion");
}

void EndlessExplosionSkill::LoadConfig() {
    FirecrackerSkill::LoadConfig();
    const PerkModel* perk = m_SkillData.Get();
    // A negative count keeps the present number, and a fraction is cut off, 2.7 becoming 2. Zero
    // is accepted and turns the second split off.
    if (const float count = PerkData::OrZero(perk, "smaller_bullet_num", static_cast<float>(smallerBulletNum));
        count >= 0)
        smallerBulletNum = static_cast<int>(count);
    smallerBulletScale = PerkData::OrZero(perk, "smaller_bullet_scale", smallerBulletScale);
    smallerBulletDmgScale = PerkData::OrZero(perk, "smaller_bullet_dmg", smallerBulletDmgScale);
}

Ref<FirecrackerBullet> EndlessExplosionSkill::SpawnFirecracker(const Prefab<FirecrackerBullet>& prefab, Vec2 from,
                                                               Vec2 direction, Vec2 targetPos, float speed, float scale,
                                                               EnemyController* target,
                                                               const Prefab<FirecrackerBullet_Small>& small) {
    const Ref<FirecrackerBullet> cracker =
        FirecrackerSkill::SpawnFirecracker(prefab, from, direction, targetPos, speed, scale, target, small);
    // Setting these after the launch is in time, since they are read only when the firecracker
    // bursts. With two small ones and the defaults, up to six smaller ones follow, each at half
    // the ratio and, for a size of 1, with a burst radius of 0.25.
    if (cracker) {
        cracker->m_SmallerNum = smallerBulletNum;
        cracker->m_SmallerDmgScale = smallerBulletDmgScale;
        cracker->m_SmallerScale = smallerBulletScale;
    }
    return cracker;
}

GV_SKILL(FirecrackerSkill, Firecracker);
GV_SKILL(EndlessExplosionSkill, EndlessExplosion);
