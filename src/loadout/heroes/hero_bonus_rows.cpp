/*
 * Fills the rows that tell what a hero's level or star gives. Both rows build their text the same
 * way: a localized term has its {value} replaced by the formatted stat, and a prefix goes in front
 * when the bonus counts for all heroes. A label, lock, veil or star holder that is not set is
 * skipped.
 */
#include "loadout/heroes/hero_bonus_rows.h"

#include "data/catalogue/heroes/db_hero_config.h"
#include "engine/ui/ui_label.h"
#include "fmt/format.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/string_utils.h"
#include "rules/equipment/perk_text.h"

namespace {

// The trailing space belongs to the prefix, so a bonus with allHero at 0 starts straight with its
// own text.
std::string AllHeroPrefix(int allHero) {
    return allHero > 0 ? LanguageUtils::GetLocalizeShort("allHero", LanguageCategory::BonusLevelEvolve) + " " : "";
}

std::string Filled(std::string_view term, std::string_view category, const std::string& value) {
    return StringUtils::Replace(LanguageUtils::GetLocalizeShort(term, category), "{value}", value);
}

}  // namespace

void HeroUnlockLevelBonus::UpdateUI(const HeroLevelBonusStat& bonus, bool isUnlock) {
    if (m_ImgLock) m_ImgLock->SetActive(!isUnlock);
    if (m_TxtLevel) m_TxtLevel->SetText(LocaleFormat::Level(bonus.level));
    if (m_TxtDesc) {
        m_TxtDesc->SetText(AllHeroPrefix(bonus.allHero) +
                           Filled(bonus.stat_Type, "BonusLevelEvolve",
                                  MyUtils::GetStatValueFormat(bonus.stat_Type, bonus.stat_Value)));
    }
}

// UpdateUI only ever turns stars on, so it calls this first; otherwise a row reused for a lower
// star would keep the extra ones lit.
void HeroEvolveBonus::ResetUI() {
    if (m_PanelDisable) m_PanelDisable->SetActive(false);
    if (m_Stars)
        for (int i = 0; i < m_Stars->ChildCount(); ++i) m_Stars->Child(i).SetActive(false);
}

void HeroEvolveBonus::UpdateUI(const HeroEvolveBonusStat& bonus, int star, bool isEnable) {
    ResetUI();
    if (m_PanelDisable) m_PanelDisable->SetActive(!isEnable);
    // The smaller count wins: with five children, star 3 lights children 0 to 2 and star 7 lights
    // all five, never reading past the last.
    if (m_Stars)
        for (int i = 0; i < std::min(star, m_Stars->ChildCount()); ++i) m_Stars->Child(i).SetActive(true);
    if (!m_TxtDesc) return;
    // A star that gives nothing reads as the hero's first: the row is reused, and must not keep another's text.
    if (bonus.empty_level > 0) {
        m_TxtDesc->SetText(LanguageUtils::GetLocalizeShort("evolve_unlocked", LanguageCategory::Hero));
        return;
    }

    std::vector<std::string> parts;
    for (const EvolveBonusStat& stat : bonus.stats) {
        // A skill_lv stat, or one with ignore_des of 1 or more, is left out of the text.
        if (StringUtils::CompareStringAlphabet(stat.stat_Type, "skill_lv", true) || stat.ignore_des >= 1) continue;
        // is_ability picks both the language category and the value format: below 1 the stat reads
        // as a level bonus, from 1 on as an equipment perk.
        parts.push_back(stat.is_ability < 1
                            ? Filled(stat.stat_Type, "BonusLevelEvolve",
                                     MyUtils::GetStatValueFormat(stat.stat_Type, stat.stat_Value))
                            : Filled(stat.stat_Type, "PerkEquipment",
                                     EquipmentUtils::GetEquipmentPerkValueFormat(stat.stat_Type, stat.stat_Value)));
    }
    // The prefix stands once before the whole list, not before each part. If every stat was
    // skipped, only the prefix or an empty text remains.
    m_TxtDesc->SetText(AllHeroPrefix(bonus.allHero) + StringUtils::Join(parts, ", "));
}
