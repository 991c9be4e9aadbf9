// Small services of the run state: blessings, the speed-up, ad boosts, skins and the event's attack bonus.
#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/equipment/equipment_stat.h"
#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "data/save/progress.h"
#include "engine/core/log.h"
#include "engine/reflect/json.h"
#include "foundation/util/simple_log.h"
#include "run/perks/perk_heroes.h"
#include "run/state/game_data_manager.h"

Shared<BlessingStat> GameDataManager::GetBlessingStat(BlessingType type) {
    if (type == BlessingType::None) return nullptr;
    // A cached null counts as a miss, so the configuration is read again.
    if (const auto cached = m_BlessingCache.find(type); cached != m_BlessingCache.end() && cached->second)
        return cached->second;
    const std::string key = fmt::format("cf_blessing_{}", EnumName(type));
    const std::string text = DBHelper::GetConfigString(key, "");
    // A missing or unreadable configuration is not cached: each later call reads it anew, and an
    // unreadable one is logged each time.
    if (text.empty()) return nullptr;
    const auto stat = TryFromJson<BlessingStat>(text);
    if (!stat) {
        Log::Write(Log::Level::Warning, fmt::format("The configuration {} is no blessing: {}", key, text));
        return nullptr;
    }
    // Later calls for this type return this same shared object, so a change made through one
    // result is seen by all its holders.
    return m_BlessingCache[type] = ShareCopy(*stat);
}

bool GameDataManager::CanUseBlessing_SpeedUp() const {
    // Either the lasting unlock or a watched ad is enough.
    return DBHelper::Progress().unlimited_speed_up >= 1 || m_SpeedUpAdWatched;
}

void GameDataManager::AddEquipmentStat(const EquipmentStat& stat) {
    // The boost goes straight to the hero in play. Without a live hero the stat is dropped, not
    // kept for later.
    if (HeroController* hero = PerkHeroes::LiveHero()) PerkHeroes::ApplyBoost(*hero, stat);
}

void GameDataManager::EquipedSkin(std::string heroSkin, std::string weaponSkin, std::string skinNameCode) {
    // The request and the three names are stored before LoadHeroData runs, so that the load finds
    // the new choice in place.
    m_ChangeSkinRequest = true;
    m_SelectedHeroSkin = std::move(heroSkin);
    m_SelectedWeaponSkin = std::move(weaponSkin);
    m_SelectedHeroSkinName = std::move(skinNameCode);
    LoadHeroData();
}

float GameDataManager::GetHeroAttackBonus() const {
    // Outside a season event mode the stored bonus is ignored, but it keeps its value.
    const float bonus = ModeRows::Of(m_GameMode).seasonEvent ? m_EventAttackBonus : 0;
    SimpleLog::Log("Hero Attack Bonus:", bonus);
    return bonus;
}

EnemySkinLists GameDataManager::GetEnemySkinName(const std::string& nameCode) {
    auto& cache = getInstance().m_CacheEnemySkins;
    // An empty list counts as a miss too, so a name without skins is looked up on every call.
    if (const auto cached = cache.find(nameCode); cached != cache.end() && !cached->second.empty())
        return cached->second;
    return cache[nameCode] = DBHelper::GetEnemySkinList(nameCode);
}
