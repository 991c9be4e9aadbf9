// The perks taken in a run, and what each grant gives the heroes.
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/enums/weapon_type.h"
#include "data/modes/mode_row.h"
#include "run/perks/perk_heroes.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

using namespace PerkRules;

namespace {

using PerkHeroes::Party;

// An endless run levels the whole party; elsewhere only the hero in play.
void ApplyOnce(const Shared<PerkModel>& perk, GameMode mode) {
    if (!ModeRows::Of(mode).party) {
        if (HeroController* hero = PerkHeroes::LiveHero()) PerkHeroes::Apply(*hero, *perk);
        return;
    }
    for (HeroController* hero : Party()) PerkHeroes::Apply(*hero, *perk);
}

// Apply gives one level, so a perk owned at level 3 is applied three times to each hero.
void ApplyToParty(const Shared<PerkModel>& perk, int times) {
    for (HeroController* hero : Party())
        for (int level = 0; level < times; ++level) PerkHeroes::Apply(*hero, *perk);
}

PerkType PerkOfWeapon(WeaponType weapon) {
    // Weapons and perks are matched by the names of their enum members; a value outside the enum,
    // or a name that no perk has, falls back to the crossbow.
    if (!IsEnumMember(weapon)) return PerkType::Crossbow;
    return ParseEnum<PerkType>(EnumName(weapon)).value_or(PerkType::Crossbow);
}

// Raises an owned perk, or takes a new one into a free slot. False when there is no room for it.
bool Stack(PerkList& owned, const Shared<PerkModel>& perk, int limit) {
    // Raising an owned perk takes no new slot, so this comes before the limit check: with all
    // slots full, an owned perk below its top level can still rise.
    if (const auto entry = FindType(owned, perk->m_PerkName)) {
        if (entry->currentStacking >= HighestStack(*perk)) return false;
        ++entry->currentStacking;
        return true;
    }
    if (std::ssize(owned) >= limit) return false;
    // The run counts levels on its own copy; raising the catalogue's record would change what
    // later offers and clones start from.
    auto copy = perk->Clone();
    copy->currentStacking = 1;
    owned.push_back(copy);
    return true;
}

}  // namespace

void GameDataManager::InitWeaponPerk(WeaponType weapon) {
    HeroController* hero = PerkHeroes::LiveHero();
    if (!hero) return;
    RefreshListPerks();
    if (m_CachePerkData.empty()) return;
    const PerkType type = PerkOfWeapon(weapon);
    const auto perk = FindType(m_ListAllPerks, type);
    if (!perk) return;
    // An owned perk that lists this weapon among its requirements is taken as the weapon's
    // evolution; the base must not be added back beside it.
    const bool evolved = std::ranges::any_of(m_ListPerks, [&](const auto& owned) {
        return std::ranges::find(owned->m_PerkCondition, type) != owned->m_PerkCondition.end();
    });
    if (Contains(m_ListPerks, type) || evolved) return;
    AddPerk(perk);
    const auto& heroData = hero->m_HeroData;
    // The second grant raises the crossbow from level 1 to 2.
    if (type == PerkType::Crossbow && heroData && heroData->m_CrossbowStartNextLevel) AddPerk(perk);
}

// Weapons, skills and passives reach the heroes only when Stack accepts them, so a perk without a
// free slot or already at its top changes nothing. Evolutions skip that check because they replace
// owned perks, and supplies are applied but kept in no list.
void GameDataManager::AddPerk(const Shared<PerkModel>& perk) {
    if (!perk) return;
    switch (perk->m_Category) {
        case PerkCategory::Weapon:
        case PerkCategory::ActiveSkill:
            if (IsEvolution(*perk)) {
                RemoveAndReplaceActivePerk(perk);
            } else if (Stack(m_ListPerks, perk, m_PerkLimit)) {
                ApplyOnce(perk, m_GameMode);
            }
            break;
        case PerkCategory::PassiveSkill:
            if (Stack(m_ListPassivePerks, perk, m_PerkLimit)) ApplyOnce(perk, m_GameMode);
            break;
        case PerkCategory::Supply:
            if (HeroController* hero = PerkHeroes::LiveHero()) PerkHeroes::Apply(*hero, *perk);
            break;
        case PerkCategory::none:
            break;
    }
}

void GameDataManager::RemoveAndReplaceActivePerk(const Shared<PerkModel>& newPerk) {
    const int met = CountMetRequirements(*newPerk, m_ListAllPerks, m_ListPerks, m_ListPassivePerks);
    if (met < std::ssize(newPerk->m_PerkCondition)) return;

    bool replaced = false;
    for (const PerkType base : newPerk->m_PerkCondition) {
        const auto required = FindType(m_ListAllPerks, base);
        // Passive requirements are skipped and stay owned; only active ones are used up.
        if (!required || !PerkRules::IsActive(*required)) continue;
        const auto owned = std::ranges::find_if(
            m_ListPerks, [&](const auto& entry) { return entry->m_PerkName == base && PerkRules::IsActive(*entry); });
        if (owned == m_ListPerks.end()) continue;
        // The first active base found was overwritten in place, further ones are removed: with two
        // bases and one other perk owned, three entries become two.
        if (replaced) {
            m_ListPerks.erase(owned);
            continue;
        }
        auto evolution = newPerk->Clone();
        evolution->currentStacking = 1;
        *owned = evolution;
        replaced = true;
    }
    ApplyOnce(newPerk, m_GameMode);
}

void GameDataManager::ApplyAllPerks() {
    RefreshListPerks();
    for (const auto& owned : m_ListPerks) ApplyToParty(owned, owned->currentStacking);
    // Passives are applied from a fresh record, and one whose type has no record is passed over.
    for (const auto& owned : m_ListPassivePerks)
        if (const auto fresh = DBHelper::GetPerkModelByPerkNameType(owned->m_PerkName))
            ApplyToParty(fresh, owned->currentStacking);
    // Comes after the levels are applied, so that the glows they may have started are switched
    // off.
    for (HeroController* hero : Party()) PerkHeroes::StopLevelUpEffects(*hero);
    RefreshListPerks();
}

bool GameDataManager::CheckIsFullStack(const PerkModel& perk) {
    return std::ranges::any_of(getInstance().m_ListPerks,
                               [&](const auto& owned) { return owned->m_NameCode == perk.m_NameCode; });
}
