/*
 * Turns skill rows into HeroSkill objects. GetHeroSkillFromDB copies the columns, takes the PvP
 * cooldowns from the row's data map and lets Normalize fill the gaps; Clone runs Normalize on its
 * copy too.
 */
#include "data/catalogue/heroes/hero_skills.h"

#include "data/catalogue/catalogue_query.h"
#include "engine/reflect/json.h"
#include "foundation/util/simple_log.h"

void DBHeroSkill::PrintData() const {
    // Leaves before ToJson, so nothing is serialised while logging is off.
    if (!SimpleLog::IsOn()) return;
    SimpleLog::Log(ToJson(data));
    for (const auto& [key, value] : data) SimpleLog::Log(fmt::format("Data {}:{}", key, value));
}

void HeroSkill::Normalize() {
    if (m_Energy <= 0) m_Energy = 150;
    // Needs m_CoolDown to be set already: a cooldown of 8 with no PvP values gives 8 for both
    // bounds.
    if (m_CoolDownPvPMin == 0) m_CoolDownPvPMin = m_CoolDown;
    if (m_CoolDownPvPMax == 0) m_CoolDownPvPMax = m_CoolDown;
}

Shared<HeroSkill> HeroSkill::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

namespace DBHelper {

std::vector<Shared<DBHeroSkill>> getListSkills(int heroId) {
    return Catalogue::AllWith(&DBHeroSkill::hero_ref_id, heroId);
}

Shared<HeroSkill> GetHeroSkillFromDB(const DBHeroSkill& row) {
    auto skill = MakeShared<HeroSkill>();
    skill->m_Name = row.name;
    skill->m_NameCode = Catalogue::Named<HeroSkill::NameCode>(row.name_code);
    skill->m_Desc = row.desc;
    skill->m_CoolDown = row.cool_down;
    skill->m_CoolDownPvPMin = row.data.GetOr("cd_pvp_min");
    skill->m_CoolDownPvPMax = row.data.GetOr("cd_pvp_max");
    skill->m_Charge = TruncateToInt(row.charge);
    skill->m_RequireAim = row.require_aim;
    skill->m_RequireJoystick = row.require_joystick;
    skill->m_SkillData = row.data;
    // Nothing above sets m_Energy, so each skill built here gets 150 from this call.
    skill->Normalize();
    return skill;
}

Sprite LoadIconHeroSkill(PerkType perk, int evolve) {
    // The perk and the stage are joined without a separator, so the file name ends in the stage
    // number.
    return Sprite::Find(fmt::format("Images/Character/Heroes/IconSkill/{}{}", perk, evolve));
}

}  // namespace DBHelper
