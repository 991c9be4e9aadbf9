#pragma once

#include <map>
#include <string>

#include "data/enums/alignment_status.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_object.h"

struct EnemyGunModel;
enum class BossNameCode;
enum class DamEffect;
enum class EnemyNameCode;

// What a run spawns by the hundred, each template read once and pooled ahead of time. Gameplay classes register their
// own templates through the static calls; the run scene loads the shared ones when it starts and clears them at its
// end.
class GamePrefabManager : public SingletonObject<GamePrefabManager> {
public:
    using Table = std::map<std::string, Prefab<>, std::less<>>;

    static GamePrefabManager& getInstance() { return SingletonObject::getInstance("GamePrefabManager"); }

    // Each does nothing for no template, or one that has its pool already.
    static void CreateRecyleBin(const Prefab<>& prefab, int count);
    static void CreateRecyleBinWithHardLimit(const Prefab<>& prefab, int count, int hardLimit);
    static void CreateRecyleBinPersist(const Prefab<>& prefab, int count);
    // A pool of 5 for each.
    static void CreateRecyleBinList(const Table& prefabs);

    // The templates every run needs, then pools for the enemies and bullets cached so far.
    void LoadPrefabs();
    void LoadHashtablePrefab();
    // How an enemy's template pools what it fires and leaves behind: the enemies register it before main, so that the
    // pools sit below them.
    using EnemyPreload = void (*)(const Prefab<>& enemy);
    static void SetEnemyPreload(EnemyPreload preload);
    // The effect that an enemy bullet's template leaves where it hits, none for a template without one; registered
    // by the enemies' bullets in the same way.
    using BulletImpact = Prefab<> (*)(const Prefab<>& bullet);
    static void SetBulletImpact(BulletImpact impact);
    // Lets every cached enemy template pool what it fires and leaves behind.
    void LoadAllPrefabs();
    void LoadPrefabsEnemies() { LoadAllPrefabs(); }

    // None for a template that does not exist; that is not remembered, so it is looked for again next time.
    Prefab<> GetPrefabEnemy(EnemyNameCode enemy, BossNameCode boss, std::string_view skinName = "");
    Prefab<> FindPrefabEnemy(std::string_view nameCode, std::string_view skinName = "");
    Prefab<> GetPrefabEnemyBullet(std::string_view nameCode);
    // By the gun's own bullet template first, then by its name code.
    Prefab<> GetPrefabEnemyBullet(const EnemyGunModel& gun);
    Prefab<> FindPrefabEnemyBullet(std::string_view nameCode);
    Prefab<> GetBloodEffect();
    Prefab<> GetInstaKillEffect();
    Prefab<> GetPrefabDamFX(DamEffect effect);
    Prefab<> GetAlignmentDmgIcon(AlignmentStatus status);
    Prefab<> GetItemRewardPrefab();
    Prefab<> LoadFXSleep();
    Prefab<> LoadFXBlind();

    void ClearAllPrefabs();
    // Between two rounds of an endless run.
    void ClearPrefabEnemy();

    Prefab<> m_PrefTextDMGNew;
    Prefab<> e_PoisonousSmokePrefab;
    Prefab<> e_PoisonousSmokeBigPrefab;
    Prefab<> e_SmallWarningPrefab;
    Prefab<> m_PrefBlood;
    Prefab<> m_PrefInstaKill;
    Prefab<> m_PrefSleepFX;
    Prefab<> m_PrefBlind;
    Prefab<> m_EnemyFireAOEPrefab;
    Prefab<> m_EnemyIceAOEPrefab;
    Prefab<> m_GroundAOEBullet;
    Shared<EnemyGunModel> m_GroundAOEBulletModel;
    Prefab<> m_ShockwaveTrail;
    Prefab<> m_ItemRewardPrefab;
    Prefab<> m_BlackHoleTrap;
    Prefab<> m_SpikeTrap;
    Prefab<> m_HandcuffTrap;
    Prefab<> m_HypnoShroom;
    Prefab<> m_ScarecrowTrap;
    Prefab<> m_ThornvineTrap;
    Prefab<> m_HypnoShroomEffect;
    Prefab<> m_ThornvineEffect;

    Table listPrefabEnemy;
    Table listPrefabEnemyBullet;
    Table listPrefabSpecialEffect;
    Table listCharacterBuffIcon;
    Table listPrefabTrap;

private:
    static inline EnemyPreload s_EnemyPreload = nullptr;
    static inline BulletImpact s_BulletImpact = nullptr;

    void LoadSinglePrefab();
    void LoadTrapPrefab();
    Prefab<> Cached(Table& table, std::string_view key, std::string_view path, int count);
};
