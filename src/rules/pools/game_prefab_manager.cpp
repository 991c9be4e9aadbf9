/*
 * Finds the templates that a run spawns, keeps them for reuse and asks for a pool for most of
 * them. Shared templates sit in member fields filled by LoadPrefabs or on first use; enemies,
 * bullets, damage effects and status icons sit in tables keyed by name, filled when a getter
 * misses. Failed lookups are not stored, so a later request searches again. Two registered
 * functions, one for enemies and one for bullet impacts, supply what this layer cannot know about
 * a template, and must be set before the code that calls them runs. Clearing empties the tables
 * but leaves the member fields filled.
 */
#include "rules/pools/game_prefab_manager.h"

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/config/game_config_manager.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/damage_type.h"
#include "data/enums/enemy_name_code.h"
#include "foundation/loaders/templates.h"

namespace {

constexpr int kListPool = 5;
constexpr int kBossPool = 5;
constexpr int kBulletPool = 50;
// Used both by the startup table and by the blood and insta-kill getters, so those two templates
// get the same pool size whichever asks first.
constexpr int kHitEffectPool = 100;
constexpr int kDamageEffectPool = 8;
constexpr int kStatusIconPool = 4;
constexpr int kStatusEffectPool = 5;
constexpr int kTrapPool = 10;

// One row of the startup table. The pointer to member lets a constant table name the field to
// fill, which LoadSinglePrefab then resolves against the live manager.
struct AlwaysLoaded {
    Prefab<> GamePrefabManager::* field;
    const char* path;
    int pool;
};

constexpr AlwaysLoaded kAlwaysLoaded[] = {
    {&GamePrefabManager::m_PrefTextDMGNew, "Prefabs/UI/Common/TextDMGEffect", 500},
    {&GamePrefabManager::e_PoisonousSmokePrefab, "Prefabs/Gameplay/Characters/Enemy/PoisonousSmoke", 50},
    {&GamePrefabManager::e_PoisonousSmokeBigPrefab, "Prefabs/Gameplay/Characters/Enemy/BigPoisonousSmoke", 5},
    {&GamePrefabManager::e_SmallWarningPrefab, "Prefabs/Gameplay/Characters/Enemy/SmallWarning", 50},
    {&GamePrefabManager::m_PrefBlood, "Prefabs/Gameplay/Characters/Common/Blood", kHitEffectPool},
    {&GamePrefabManager::m_PrefInstaKill, "Prefabs/Gameplay/Characters/Common/InstaKill", kHitEffectPool},
    {&GamePrefabManager::m_EnemyFireAOEPrefab, "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/EnemyFireAOE", 100},
    {&GamePrefabManager::m_EnemyIceAOEPrefab, "Prefabs/Gameplay/Characters/Enemy/EnemyBulletEffect/EnemyIceAOE", 100},
    {&GamePrefabManager::m_GroundAOEBullet, "Prefabs/Gameplay/Characters/Enemy/EnemyBullet/GroundShockwave", 50},
    {&GamePrefabManager::m_ShockwaveTrail, "Prefabs/Gameplay/Characters/Enemy/TrollShockWave", 50},
};

// The trap templates, with the effects they leave; the run scene reads them by trap kind.
constexpr std::pair<Prefab<> GamePrefabManager::*, const char*> kTraps[] = {
    {&GamePrefabManager::m_BlackHoleTrap, "BlackHoleTrap"},
    {&GamePrefabManager::m_SpikeTrap, "SpikeTrap"},
    {&GamePrefabManager::m_HandcuffTrap, "HandcuffTrap"},
    {&GamePrefabManager::m_HypnoShroom, "HypnoShroom"},
    {&GamePrefabManager::m_ScarecrowTrap, "ScarecrowTrap"},
    {&GamePrefabManager::m_ThornvineTrap, "ThornvineTrap"},
    {&GamePrefabManager::m_HypnoShroomEffect, "HypnoShroomImpact"},
    {&GamePrefabManager::m_ThornvineEffect, "ThornvineTrapEffect"},
};

// An empty template is skipped here, so callers may pass on the result of a failed lookup without
// testing it first.
void Register(const Prefab<>& prefab, const PoolOptions& options) {
    if (prefab) prefab.CreatePool(options);
}

// A field's template, read and pooled the first time only.
Prefab<> LoadOnce(Prefab<>& field, std::string_view path, int count) {
    // A filled field returns at once and its count is ignored. After a failed lookup the field
    // stays empty, so the next call tries the path again.
    if (!field) {
        field = Prefab<>::Find(path);
        GamePrefabManager::CreateRecyleBin(field, count);
    }
    return field;
}

}  // namespace

void GamePrefabManager::CreateRecyleBin(const Prefab<>& prefab, int count) {
    Register(prefab, {.prefill = count});
}

void GamePrefabManager::CreateRecyleBinWithHardLimit(const Prefab<>& prefab, int count, int hardLimit) {
    Register(prefab, {.prefill = count, .hardLimit = hardLimit});
}

void GamePrefabManager::CreateRecyleBinPersist(const Prefab<>& prefab, int count) {
    Register(prefab, {.prefill = count, .persistent = true});
}

void GamePrefabManager::CreateRecyleBinList(const Table& prefabs) {
    for (const auto& [name, prefab] : prefabs) CreateRecyleBin(prefab, kListPool);
}

void GamePrefabManager::LoadPrefabs() {
    LoadSinglePrefab();
    LoadHashtablePrefab();
}

// Templates cached through the getters were pooled when they were read, with their own sizes, and
// keep them: a bullet stays at 50. The list size of 5 matters only for an entry that has no pool
// yet.
void GamePrefabManager::LoadHashtablePrefab() {
    CreateRecyleBinList(listPrefabEnemy);
    CreateRecyleBinList(listPrefabEnemyBullet);
}

void GamePrefabManager::LoadSinglePrefab() {
    for (const AlwaysLoaded& each : kAlwaysLoaded) {
        Prefab<>& field = this->*each.field;
        // The field may be filled already, by an earlier load or by a getter such as
        // GetBloodEffect. Then the lookup is skipped, but the pool is still requested, which
        // changes nothing if it exists.
        if (!field) field = Prefab<>::Find(each.path);
        CreateRecyleBin(field, each.pool);
    }
    // A new model is made at each load, so values changed on the previous one do not carry over.
    m_GroundAOEBulletModel = MakeShared<EnemyGunModel>();
    m_GroundAOEBulletModel->m_IgnoreGround = false;
    m_GroundAOEBulletModel->m_BulletSpeed = 3;
    m_GroundAOEBulletModel->m_Range = 3;
    LoadTrapPrefab();
}

void GamePrefabManager::LoadTrapPrefab() {
    // The row "SpikeTrap" becomes "Prefabs/Gameplay/Characters/Trap/SpikeTrap". The formatted
    // string is a temporary that lives until LoadOnce returns, which is long enough for its
    // string_view parameter.
    for (const auto& [field, name] : kTraps)
        LoadOnce(this->*field, fmt::format("Prefabs/Gameplay/Characters/Trap/{}", name), kTrapPool);
}

// There is one slot for all managers, so a second registration replaces the first.
void GamePrefabManager::SetEnemyPreload(EnemyPreload preload) {
    s_EnemyPreload = preload;
}

void GamePrefabManager::SetBulletImpact(BulletImpact impact) {
    s_BulletImpact = impact;
}

void GamePrefabManager::LoadAllPrefabs() {
    // The registered function is called without a null test, so it must be set before any enemy is
    // cached. It must not clear the enemy table, because this loop is still walking it.
    for (const auto& [name, prefab] : listPrefabEnemy) s_EnemyPreload(prefab);
}

Prefab<> GamePrefabManager::GetPrefabEnemy(EnemyNameCode enemy, BossNameCode boss, std::string_view skinName) {
    // A boss code takes precedence over the enemy code. A skin is appended after an underscore, so
    // name "A" with skin "B" is cached as "A_B", apart from plain "A". FindPrefabEnemy must build
    // its key the same way.
    std::string key = boss != BossNameCode::None ? std::string(EnumName(boss)) : std::string(EnumName(enemy));
    if (!skinName.empty()) key += fmt::format("_{}", skinName);
    if (const auto found = listPrefabEnemy.find(key); found != listPrefabEnemy.end()) return found->second;

    Prefab<> prefab;
    if (boss != BossNameCode::None) {
        prefab = GameUtils::LoadPrefabBoss(boss);
        CreateRecyleBin(prefab, kBossPool);
    } else {
        prefab = GameUtils::LoadPrefabZombie(enemy, skinName);
        const int count = GameConfigManager::getInstance().CF_MAX_ENEMY_TYPE;
        // Prefill and hard limit are the same number: with a configured 30, the pool is filled
        // with 30 and limited to 30. Bosses get a small pool without a limit being passed.
        CreateRecyleBinWithHardLimit(prefab, count, count);
    }
    // Only a template that was found is cached. The key is moved from here, so it must not be read
    // afterwards.
    if (prefab) listPrefabEnemy.emplace(std::move(key), prefab);
    return prefab;
}

// Looks in the cache and never loads, so an enemy that GetPrefabEnemy has not fetched since the
// last clear comes back empty.
Prefab<> GamePrefabManager::FindPrefabEnemy(std::string_view nameCode, std::string_view skinName) {
    const std::string key = skinName.empty() ? std::string(nameCode) : fmt::format("{}_{}", nameCode, skinName);
    const auto found = listPrefabEnemy.find(key);
    return found != listPrefabEnemy.end() ? found->second : Prefab<>();
}

Prefab<> GamePrefabManager::GetPrefabEnemyBullet(std::string_view nameCode) {
    if (const Prefab<> cached = FindPrefabEnemyBullet(nameCode)) return cached;
    const Prefab<> prefab = GameUtils::LoadPrefabEnemyBullet(nameCode);
    if (!prefab) return {};
    listPrefabEnemyBullet.emplace(std::string(nameCode), prefab);
    CreateRecyleBin(prefab, kBulletPool);
    // The impact effect is pooled along with its bullet, on the first read only, so the first hit
    // finds it ready. A bullet without an impact yields an empty template, which gets no pool.
    CreateRecyleBin(s_BulletImpact(prefab), kBulletPool);
    return prefab;
}

Prefab<> GamePrefabManager::GetPrefabEnemyBullet(const EnemyGunModel& gun) {
    // A named bullet template that cannot be found also falls through to the name code, so a gun
    // may still get a bullet when its own entry leads nowhere.
    if (!gun.m_BulletPrefab.empty())
        if (const Prefab<> prefab = GetPrefabEnemyBullet(gun.m_BulletPrefab)) return prefab;
    return GetPrefabEnemyBullet(gun.m_NameCode);
}

Prefab<> GamePrefabManager::FindPrefabEnemyBullet(std::string_view nameCode) {
    // The table's transparent comparison accepts the string_view directly, so a hit builds no
    // string; one is made only when a new bullet is stored.
    const auto found = listPrefabEnemyBullet.find(nameCode);
    return found != listPrefabEnemyBullet.end() ? found->second : Prefab<>();
}

Prefab<> GamePrefabManager::GetBloodEffect() {
    return LoadOnce(m_PrefBlood, "Prefabs/Gameplay/Characters/Common/Blood", kHitEffectPool);
}

Prefab<> GamePrefabManager::GetInstaKillEffect() {
    return LoadOnce(m_PrefInstaKill, "Prefabs/Gameplay/Characters/Common/InstaKill", kHitEffectPool);
}

// Shared by the getters whose template path follows from the key. The count applies only when the
// entry is first stored; later calls return the stored template whatever count they pass.
Prefab<> GamePrefabManager::Cached(Table& table, std::string_view key, std::string_view path, int count) {
    if (const auto found = table.find(key); found != table.end()) return found->second;
    const Prefab<> prefab = Prefab<>::Find(path);
    if (!prefab) return {};
    table.emplace(std::string(key), prefab);
    CreateRecyleBin(prefab, count);
    return prefab;
}

Prefab<> GamePrefabManager::GetPrefabDamFX(DamEffect effect) {
    // The key doubles as the file name at the end of the path, so changing its format also changes
    // which template is read.
    const std::string key = fmt::format("FX_{}", effect);
    return Cached(listPrefabSpecialEffect, key, "Prefabs/Gameplay/Effect/PerkFX/" + key, kDamageEffectPool);
}

Prefab<> GamePrefabManager::GetAlignmentDmgIcon(AlignmentStatus status) {
    // Returns before a key is built, so having no alignment status never causes a lookup.
    if (status == AlignmentStatus::None) return {};
    const std::string key = fmt::format("StatusAlignment_{}", status);
    return Cached(listCharacterBuffIcon, key, "Prefabs/Gameplay/StatusAlignmentIcon/" + key, kStatusIconPool);
}

// Unlike the effect getters, this one requests no pool.
Prefab<> GamePrefabManager::GetItemRewardPrefab() {
    if (!m_ItemRewardPrefab) m_ItemRewardPrefab = Prefab<>::Find("Prefabs/UI/Items/ItemReward");
    return m_ItemRewardPrefab;
}

Prefab<> GamePrefabManager::LoadFXSleep() {
    return LoadOnce(m_PrefSleepFX, "Prefabs/GamePlay/Characters/CommonEffect/FX_Sleep", kStatusEffectPool);
}

Prefab<> GamePrefabManager::LoadFXBlind() {
    return LoadOnce(m_PrefBlind, "Prefabs/GamePlay/Characters/CommonEffect/FX_Blind", kStatusEffectPool);
}

// The member fields keep their templates, so the next LoadPrefabs need not look those up again.
void GamePrefabManager::ClearAllPrefabs() {
    listCharacterBuffIcon.clear();
    ClearPrefabEnemy();
    listPrefabSpecialEffect.clear();
}

void GamePrefabManager::ClearPrefabEnemy() {
    // Enemies and bullets go together, and the next request for either reads its template anew.
    // Damage effects and status icons stay cached between rounds.
    listPrefabEnemy.clear();
    listPrefabEnemyBullet.clear();
    listPrefabTrap.clear();
}
