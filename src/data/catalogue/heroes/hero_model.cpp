/*
 * Keeps a hero's level and stage in range, copies or refetches it, and works out its damage bonus.
 */
#include "data/catalogue/heroes/hero_model.h"

#include "data/catalogue/equipment/equipment_stat.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"

void HeroModel::Normalize() {
    m_Level = std::max(m_Level, 1);
    m_Evolve = Clamp(m_Evolve, 1, kMaxEvolve);
}

Shared<HeroModel> HeroModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

Shared<HeroModel> HeroModel::GetHeroDataFromDB() const {
    return DBHelper::GetHeroFromConfig(DBHelper::GetHeroConfigById(m_HeroConfigId));
}

void HeroModel::ReloadHeroShard() {
    m_HeroShard = DBHelper::GetHeroShard(m_NameCode);
}

// The sum is floored at 0: with m_BonusDmg at -0.3 and m_SkillDmg at 0.1, a skill gets 0, not
// -0.2. A negative m_SkillDmg is ignored.
float HeroModel::CalculateDmgBonusRatio(bool isSkill) const {
    return std::max(m_BonusDmg + (isSkill && m_SkillDmg > 0 ? m_SkillDmg : 0), 0.0f);
}

float HeroModel::CalcStatSupport(float baseStat, const EquipmentStat& stat) {
    return baseStat + stat.value;
}
