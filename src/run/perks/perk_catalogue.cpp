// The run's perk catalogue: loaded once a run from the perks that the player's progress has unlocked.
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perks.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "foundation/constants.h"
#include "foundation/loaders/images.h"
#include "run/perks/perk_rules.h"
#include "run/state/game_data_manager.h"

namespace {

// Unlocked perks that the player has not been shown yet, marked as shown.
PerkList TakeUnannounced(const PerkList& unlocked) {
    PerkList fresh;
    // With no perk tied to a world, the player's progress is neither read nor saved.
    if (std::ranges::none_of(unlocked, [](const auto& perk) { return perk->world_unlock > 0; })) return fresh;
    auto& shown = DBHelper::Progress().list_new_perk_tut;
    for (const auto& perk : unlocked)
        if (perk->world_unlock > 0 && shown.GetOr(perk->m_NameCode) < 1) fresh.push_back(perk);
    if (fresh.empty()) return fresh;
    // Marked and saved at once, so the next load of the catalogue does not report them again.
    for (const auto& perk : fresh) shown[perk->m_NameCode] = 1;
    DBHelper::SaveProgress();
    return fresh;
}

// The hero's own weapon is the only weapon that its offers hold.
PerkType HeroWeaponPerk(const HeroModel& hero) {
    // The two fallbacks differ: a hero without a weapon or weapon code gets the crossbow, a code
    // that names no perk gets the old sword.
    if (!hero.m_Weapon || hero.m_Weapon->m_NameCode.empty()) return PerkType::Crossbow;
    return ParseEnum<PerkType>(hero.m_Weapon->m_NameCode).value_or(PerkType::OldSword);
}

}  // namespace

void GameDataManager::LoadAllPerksData() {
    // The pictures in m_CacheImagePerks are not cleared, so a second load reuses them.
    m_CachePerkData.clear();
    m_ListAllPerks.clear();
    m_ListAllPerksCanSelect.clear();
    m_ListPerksForLevelUp.clear();

    // The higher world counts: with a best world of 3 and a current world of 5, perks are fetched
    // for 5.
    const PerkList unlocked = DBHelper::GetListPerkModelsForActUnlock(std::max(UserData::GetBestWorld(), m_CurWorld));
    for (const auto& perk : TakeUnannounced(unlocked)) m_ListNewPerks.push_back(perk);
    // The first record of a type wins, so a type stands in this list once; perks from equipment or
    // special to one hero stay out.
    for (const auto& perk : unlocked)
        if (!PerkRules::Contains(m_ListAllPerks, perk->m_PerkName) && !perk->m_IsFromEquipment && !perk->m_IsHeroUnique)
            m_ListAllPerks.push_back(perk);

    for (const auto& perk : m_ListAllPerks) {
        m_ListAllPerksCanSelect.push_back(perk);
        m_CachePerkData.try_emplace(EnumName(perk->m_PerkName), perk);
        if (!m_CacheImagePerks.contains(perk->m_PerkName))
            m_CacheImagePerks.emplace(perk->m_PerkName, GameUtils::LoadImgPerkObject(perk->m_NameCode));
    }
}

void GameDataManager::RefreshListPerks() {
    // An empty cache stands for a catalogue not loaded yet. When a load finds nothing to list it
    // stays empty, and the next refresh loads again.
    if (m_CachePerkData.empty()) LoadAllPerksData();
    m_ListPerksForLevelUp.clear();
    PerkList bases;
    for (const auto& perk : m_ListAllPerks)
        if (!PerkRules::IsEvolution(*perk)) bases.push_back(perk);
    // Without a current hero the bases of all weapons stay in.
    if (m_CurHero) {
        const PerkType weapon = HeroWeaponPerk(*m_CurHero);
        std::erase_if(bases, [&](const auto& perk) {
            return perk->m_Category == PerkCategory::Weapon && perk->m_PerkName != weapon;
        });
    }
    m_ListAllPerksCanSelect = bases;
    m_ListPerksForLevelUp = bases;
}

Shared<PerkModel> GameDataManager::GetPerkData(const std::string& nameCode) {
    auto& cache = getInstance().m_CachePerkData;
    // Callers get a clone, so they can change its level without touching the cache. A null entry
    // counts as a miss and is looked up again.
    if (const auto cached = cache.find(nameCode); cached != cache.end() && cached->second)
        return cached->second->Clone();
    Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(nameCode);
    if (!perk && Constants::Get().TEST_LOCAL_DATA) perk = DBHelper::GetConfigLocalPerk(nameCode);
    cache[nameCode] = perk;
    return perk ? perk->Clone() : nullptr;
}

// Unlike GetPerkData, this skips the cache, hands on the record without cloning it and falls back
// to the local config whatever TEST_LOCAL_DATA says.
Shared<PerkModel> GameDataManager::LoadPerkConfig(const std::string& nameCode) {
    if (auto perk = DBHelper::GetPerkModelByNameCode(nameCode)) return perk;
    return DBHelper::GetConfigLocalPerk(nameCode);
}

Sprite GameDataManager::GetPerkImg(PerkType type) {
    if (type == PerkType::None) return Sprite();
    const Sprite known = GetKnownPerkImg(type);
    // A picture loaded here is not added to the cache.
    return known ? known : GameUtils::LoadImgPerkObject(EnumName(type));
}

Sprite GameDataManager::GetKnownPerkImg(PerkType type) {
    const auto& images = getInstance().m_CacheImagePerks;
    const auto image = images.find(type);
    return image == images.end() ? Sprite() : image->second;
}
