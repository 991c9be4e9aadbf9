/*
 * Raises the hero's HP and grows its stats from kills, gold, potions, perks and items. Rewards are
 * worked out from the base record and added to the live one. During play each comes as its step is
 * reached, while ApplyStatBuffs rebuilds the sum from the run's totals, so the caps of both ways
 * must agree. Healing goes through SetHPChange, and timed items and effects run as routines.
 */
#include <cmath>

#include "combat/gear/radiation_skills.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_skill_controller.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/config/config_values.h"
#include "enemies/units/enemy_controller.h"
#include "rules/field/run_field.h"

namespace {

constexpr int kKillStep = 200;
constexpr int kGoldStep = 1000;
// The most stacks each kill perk can earn. DoEffectPerkEnemyDie holds the same limits as kill
// counts: with 200 kills a step, 2199 allows 10, 3199 allows 15 and 999 allows 4. Change both
// together.
constexpr int kArmorKillCap = 10, kATKKillCap = 10, kCooldownKillCap = 15, kMobDamageKillCap = 4;
constexpr int kPotionSpeedCap = 6;
constexpr float kHPItemShare = 0.3f, kHPItemLeast = 500;
constexpr int kHPItemSteps = 8;
constexpr float kHPItemEvery = 0.25f;
constexpr float kSpeedItemBuff = 0.5f, kSpeedItemTime = 10;
constexpr float kBoomerangCooldown = 3;
constexpr float kBossKillSlowMotion = 5;

// The stacks that `kills` earn against a cap; 0 < kills is assumed.
int KillStacks(int kills, int cap) {
    // Whole steps count: 1250 kills make 6 stacks, and 4000 kills make 20, held to 10 by a cap of
    // 10.
    return std::min(kills / kKillStep, cap);
}

int GoldCap(bool doubled) {
    return doubled ? 10 : 5;
}

}  // namespace

// The base record's healing bonus is put on top, so 100 with a bonus of 0.2 heals 120. Callers
// pass the amount without it. A heal can also set off the idle radiation skill, provided that it
// is active.
void HeroController::HealHero(float value, bool showText) {
    SetHPChange(value * (1 + m_HeroData->m_Stat_BonusHealing), showText, false);
    if (m_HeroData->m_RadiationOnHeal) {
        if (RadiationFollowSkill* radiation = RadiationIdleSkill(); radiation && radiation->m_Active) {
            radiation->UseSkill();
        }
    }
}

void HeroController::HealHeroRatio(float value, bool showText) {
    HealHero(m_HeroData->m_HP * value, showText);
}

void HeroController::HealOnKill(float scale) {
    // At full HP nothing happens, so a kill then shows no number and does not set off the
    // radiation that HealHero may trigger.
    if (scale > 0 && m_HeroDataCurrent->m_HP < m_HeroData->m_HP) HealHero(m_HeroData->m_HP * scale, true);
}

// Adds the change as it stands, without the healing bonus; no limit is applied in this method
// before UpdateHP runs. The text drops the fraction, the HP keeps it.
void HeroController::SetHPChange(float valueChange, bool showTextHP, bool /*showFX*/) {
    m_HeroDataCurrent->m_HP += valueChange;
    UpdateHP(true);
    if (showTextHP) ShowNumber(TextSpawnPosition(), std::trunc(valueChange), false, false);
    FollowHalfHP();
}

void HeroController::OnEnemyDie(EnemyController& enemy) {
    DoEffectPerkEnemyDie(enemy);
}

// Stacks grow from the base value and don't compound: a base of 100 and a perk of 0.05 add 5 per
// stack, so 3 stacks add 15 whether they come at once or one by one.
void HeroController::AddStacks(float perkValue, float& liveValue, float base, int stacks) {
    liveValue += base * perkValue * static_cast<float>(stacks);
}

void HeroController::DoEffectPerkEnemyDie(EnemyController& enemy) {
    const HeroModel& base = *m_HeroData;
    HeroModel& live = *m_HeroDataCurrent;
    const int kills = RunField::State().m_KilledEnemiesTotal;
    // True only at an exact multiple of 200, so the total must already include this kill, and a
    // perk pays once per step.
    const bool onStep = kills > 0 && kills % kKillStep == 0;
    if (base.m_RegenOn200Kill > 0 && onStep) HealHero(base.m_RegenOn200Kill * base.m_HP, true);
    // Steps at 200, 400 and so on up to 2000 pass this limit, which makes 10 stacks.
    if (base.m_ArmorOn200Kill > 0 && onStep && kills <= 2199) {
        AddStacks(base.m_ArmorOn200Kill, live.m_Stat_Armor, base.m_Stat_Armor, 1);
    }
    if (base.m_ATKOn200Kill > 0 && onStep && kills <= 2199) {
        AddStacks(base.m_ATKOn200Kill, live.m_Dmg, base.m_Dmg, 1);
        // The attack is worked out from m_Dmg and kept, so it has to be computed again after a
        // change; armor needs no such call here.
        CalcATKStat();
    }
    if (base.m_ReduceCD200Kill > 0 && onStep && kills <= 3199) {
        // Added as it is, not scaled by a base value, and likewise the mob damage bonus below.
        live.m_Stat_CooldownReductionPerk += base.m_ReduceCD200Kill;
    }
    if (base.m_DamageMobOn200Kill > 0 && onStep && kills <= 999) {
        live.m_Stat_BonusDmgMob += base.m_DamageMobOn200Kill;
        // The mob multiplier is cached with the attack.
        CalcATKStat();
    }
    if (base.m_RadiationOnKill) {
        RadiationSeparateSkill* radiation =
            RadiationSeparate(EquipmentPerkSkill::RadiationKill, m_RadiationOnKillSkill);
        if (radiation && radiation->m_Active) radiation->UseSkill(enemy.Position());
    }
}

// The total stacks that the run's gold has earned, not those still to be added: 3400 coins give 3,
// and 12000 give 5, or 10 with the doubled perk. Without the perk it is 0.
int HeroController::GoldStacksDue(float perkValue, bool doubled) const {
    const int thousands = static_cast<int>(RunField::State().m_CoinCollected) / kGoldStep;
    return perkValue > 0 ? std::clamp(thousands, 0, GoldCap(doubled)) : 0;
}

// Pays out the difference between the stacks due and those noted in m_GoldATKStacks and
// m_GoldArmorStacks. Gold going from 900 to 3100 in one pickup gives 3 stacks at once, and the
// next coin gives none.
void HeroController::OnHeroCollectGold() {
    const HeroModel& base = *m_HeroData;
    HeroModel& live = *m_HeroDataCurrent;
    // A pickup that jumps over a thousand still earns its stack: each adds what this record does not hold yet.
    if (const int due = GoldStacksDue(base.m_ATKOnGold, base.m_ATKOnGoldx2) - m_GoldATKStacks; due > 0) {
        AddStacks(base.m_ATKOnGold, live.m_Dmg, base.m_Dmg, due);
        m_GoldATKStacks += due;
        CalcATKStat();
    }
    if (const int due = GoldStacksDue(base.m_ArmorOnGold, base.m_ArmorOnGoldx2) - m_GoldArmorStacks; due > 0) {
        AddStacks(base.m_ArmorOnGold, live.m_Stat_Armor, base.m_Stat_Armor, due);
        m_GoldArmorStacks += due;
    }
    StartBoostSpeedGold();
}

// Heals a share of base HP: the default 0.05 plus a health kit bonus of 0.05 gives 100 of 1000 HP,
// before the healing bonus of HealHero.
void HeroController::HealthPotionPickedUp() {
    const float share =
        DBHelper::GetConfigFloat("health_kit_percent", 0.05f) + m_HeroDataCurrent->m_Stat_BonusHealthKit;
    HealHero(m_HeroData->m_HP * share, true);
    RunState& run = RunField::State();
    // Counted before the test, so the first potion is number 1 and the sixth is the last to add
    // speed.
    ++run.m_PotionPickedUp;
    if (m_HeroData->m_SpeedUpOnPotion > 0 && run.m_PotionPickedUp >= 1 && run.m_PotionPickedUp <= kPotionSpeedCap) {
        AddStacks(m_HeroData->m_SpeedUpOnPotion, m_HeroDataCurrent->m_MoveSpeed, m_HeroData->m_MoveSpeed, 1);
        CalcMovingSpeed();
    }
}

// Puts the run's earned bonuses onto a live record that does not have them yet. It adds instead of
// setting, so a second call on the same record would count the kills, potions and gold twice.
void HeroController::ApplyStatBuffs() {
    const HeroModel& base = *m_HeroData;
    HeroModel& live = *m_HeroDataCurrent;
    const RunState& run = RunField::State();
    // The first revive grants the boost, so a run resumed after it keeps it.
    if (base.m_AutoReviveFullATK && run.m_CountSaveMe >= 1) {
        live.m_ATKBoostOnRevive = 0.15f;
        CalcATKStat();
    }
    if (const int kills = run.m_KilledEnemiesTotal; kills > 0) {
        if (base.m_ArmorOn200Kill > 0) {
            // One call adds the stacks that play would have given one at a time: 1250 kills add 6
            // here, the same as six passes through DoEffectPerkEnemyDie.
            AddStacks(base.m_ArmorOn200Kill, live.m_Stat_Armor, base.m_Stat_Armor, KillStacks(kills, kArmorKillCap));
        }
        if (base.m_ATKOn200Kill > 0) {
            AddStacks(base.m_ATKOn200Kill, live.m_Dmg, base.m_Dmg, KillStacks(kills, kATKKillCap));
            CalcATKStat();
        }
        if (base.m_ReduceCD200Kill > 0) {
            live.m_Stat_CooldownReductionPerk += base.m_ReduceCD200Kill * KillStacks(kills, kCooldownKillCap);
        }
        if (base.m_DamageMobOn200Kill > 0) {
            live.m_Stat_BonusDmgMob += base.m_DamageMobOn200Kill * KillStacks(kills, kMobDamageKillCap);
            CalcATKStat();
        }
    }
    if (base.m_SpeedUpOnPotion > 0 && run.m_PotionPickedUp > 0) {
        AddStacks(base.m_SpeedUpOnPotion, live.m_MoveSpeed, base.m_MoveSpeed,
                  std::min(run.m_PotionPickedUp, kPotionSpeedCap));
        CalcMovingSpeed();
    }
    if (run.m_CoinCollected > 0) {
        if (const int stacks = GoldStacksDue(base.m_ATKOnGold, base.m_ATKOnGoldx2); stacks > 0) {
            AddStacks(base.m_ATKOnGold, live.m_Dmg, base.m_Dmg, stacks);
            // Noting the stacks keeps OnHeroCollectGold from paying for the same thousands again
            // at the next pickup.
            m_GoldATKStacks += stacks;
            CalcATKStat();
        }
        if (const int stacks = GoldStacksDue(base.m_ArmorOnGold, base.m_ArmorOnGoldx2); stacks > 0) {
            AddStacks(base.m_ArmorOnGold, live.m_Stat_Armor, base.m_Stat_Armor, stacks);
            m_GoldArmorStacks += stacks;
        }
    }
    if (HeroSkillController* skills = m_SkillsController.Get()) {
        if (base.m_ArrowRain) skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::ArrowRain);
        if (base.m_Freeze) skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::StopBarrier);
        if (base.m_RadiationOnKill) skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationKill);
        if (base.m_RadiationOnMove) skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationMove);
        // Three perks share the one idle radiation skill, so it is applied once, whichever of them
        // are owned.
        if (base.m_RadiationWhileIdle || base.m_RadiationOnHit || base.m_RadiationOnHeal) {
            skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::RadiationIdle);
        }
        if (base.m_PirateCannon) skills->ApplyEquipmentPerkSkill(EquipmentPerkSkill::PirateCannon);
    }
    if (base.m_Stat_Boomerang_Collect) m_CanRecollectBoomerang = true;
}

void HeroController::ApplyPerk(const PerkModel& addedPerk) {
    if (HeroSkillController* skills = m_SkillsController.Get()) {
        // The skill controller is given a clone, so the perk object passed in stays the caller's
        // own.
        const Shared<PerkModel> perk = addedPerk.Clone();
        if (perk->m_Category == PerkCategory::PassiveSkill || perk->m_Category == PerkCategory::Supply) {
            skills->ApplyPassivePerk(perk);
        } else {
            skills->ApplyActivePerkSkill(perk);
        }
    }
    UpdateHP(true);
}

// Goes to both records, because heals, stacks and HP shares are figured from the base one while
// play reads the live one.
void HeroController::ApplyBoost(const EquipmentStat& stat) {
    m_HeroDataCurrent->ApplyBoost(stat);
    m_HeroData->ApplyBoost(stat);
}

void HeroController::ApplyItem(ItemInGame::ItemType itemType) {
    if (itemType == ItemInGame::ItemType::ItemHP) {
        StartRoutine(HPItem());
    } else {
        // Any item other than the HP one is taken as a speed item.
        StartRoutine(SpeedItem());
    }
}

Routine HeroController::HPItem() {
    // The whole amount is 0.3 of base HP but at least 500, in 8 equal steps: 4000 HP gives 1200,
    // or 150 a step, and 1000 HP gives 500, or 62.5 a step. It is fixed at the start, so a later
    // change of base HP does not alter it.
    const float step = std::max(kHPItemShare * m_HeroData->m_HP, kHPItemLeast) / kHPItemSteps;
    PlayFX(m_FXHPUp, true);
    for (int i = 0; i < kHPItemSteps; ++i) {
        SetHPChange(step, true, false);
        // No wait follows the last step, so the effect goes off with it, after 7 waits or 1.75
        // seconds.
        if (i + 1 < kHPItemSteps) co_await Seconds(kHPItemEvery);
    }
    PlayFX(m_FXHPUp, false);
}

// The buff feeds no speed: the item shows its effect and changes nothing else.
Routine HeroController::SpeedItem() {
    PlayFX(m_FXSpeedUp, true);
    m_SpeedBuff += kSpeedItemBuff;
    co_await Seconds(kSpeedItemTime);
    m_SpeedBuff = std::max(m_SpeedBuff - kSpeedItemBuff, 0.0f);
    // Items may overlap: two bring the buff to 1, the first to end leaves 0.5 and the effect
    // stays, and the second brings it to 0 and hides it.
    if (m_SpeedBuff < kSpeedItemBuff) PlayFX(m_FXSpeedUp, false);
}

void HeroController::ShowFXHPUp(int /*value*/, float time) {
    PlayFX(m_FXHPUp, true);
    // Drops the earlier hide, so the latest call decides how long the effect stays. PlayFXHPUpFor
    // works differently: each of its calls hides the effect at its own time.
    CancelInvoke("HideFxHpUp");
    Invoke("HideFxHpUp", time, [this] { HideFxHpUp(); });
}

void HeroController::HideFxHpUp() {
    PlayFX(m_FXHPUp, false);
}

void HeroController::PlayFXHPUpFor(float time) {
    StartRoutine(FXFor(m_FXHPUp, time));
}

void HeroController::PlayFXSpeedUpFor(float time) {
    StartRoutine(FXFor(m_FXSpeedUp, time));
}

// The rig is taken by value, so the routine holds its own reference through the wait.
Routine HeroController::FXFor(Ref<Rig> fx, float time) {
    PlayFX(fx, true);
    co_await Seconds(time);
    PlayFX(fx, false);
}

// The callback is asked last, once the perk and the cooldown allow it, and its refusal starts no
// cooldown.
bool HeroController::PickupBoomerang() {
    if (!m_HeroData->m_Stat_Boomerang_Collect || !m_OnRecollectBoomerang || !m_CanRecollectBoomerang ||
        !m_OnRecollectBoomerang()) {
        return false;
    }
    RestartRoutine(m_BoomerangRoutine, BoomerangCooldown());
    return true;
}

Routine HeroController::BoomerangCooldown() {
    m_CanRecollectBoomerang = false;
    co_await Seconds(kBoomerangCooldown);
    m_CanRecollectBoomerang = true;
}

bool HeroController::DoCanKillBossEffect(float /*dam*/) {
    RunField::DoSlowMotionStart();
    // A second boss kill within the 5 seconds starts the wait again. DoDie stops this routine
    // along with the others, which is why it ends the slow motion itself.
    RestartRoutine(m_SlowMotionRoutine, EndSlowMotion());
    return true;
}

// In real time: the slow motion itself would stretch a game-time wait.
Routine HeroController::EndSlowMotion() {
    co_await RealSeconds(kBossKillSlowMotion);
    RunField::DoSlowMotionEnd();
}

// Finds the skill at first need and keeps it. Until it exists the search runs again on each call
// and gives null, as does a skill of another type, so callers must test the result.
RadiationFollowSkill* HeroController::RadiationIdleSkill() {
    if (!m_RadiationOnHitSkill && m_SkillsController) {
        m_RadiationOnHitSkill = dynamic_cast<RadiationFollowSkill*>(m_SkillsController->GetSkill("RadiationIdle"));
    }
    return m_RadiationOnHitSkill.Get();
}

// The same lookup for the separate kind, with the caller's own member as the cache. A filled cache
// is returned without a look at the name, so each name needs its own.
RadiationSeparateSkill* HeroController::RadiationSeparate(EquipmentPerkSkill name, Ref<RadiationSeparateSkill>& cache) {
    if (!cache && m_SkillsController) {
        cache = dynamic_cast<RadiationSeparateSkill*>(m_SkillsController->GetSkill(EnumName(name)));
    }
    return cache.Get();
}
