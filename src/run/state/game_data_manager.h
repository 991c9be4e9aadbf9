#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "data/catalogue/loot/gacha_rate.h"
#include "data/enums/trap_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "rules/field/state/run_state.h"
#include "run/state/popup_perk_order.h"

enum class EnemyNameCode;
enum class PerkType;
enum class WeaponType;
struct DBEvent;
struct DBTreasure;
struct EquipmentStat;
struct SeasonEventConfigModel;
struct TrapRateConfig;
struct ZombieModel;

// The state of the current run, and the choices that launch it. A screen fills in the RunLaunch fields and opens a
// mode's scene, which calls InitRoom; from then on everything in the run reads and writes here. It outlives scenes.
class GameDataManager : public Component, public RunState {
public:
    static GameDataManager& getInstance();
    void OnCreate() override;

    // Launching (game_data_manager.cpp)
    void Normalize();
    void EquipedSkin(std::string heroSkin, std::string weaponSkin, std::string skinNameCode);
    void SetupEventMode(const DBEvent& event, EventDifficult difficulty);
    // Keeps a copy, and takes its world.
    void SetCurMission(const RoomModel& mission);
    void LoadNewGameRooms();
    static bool IsPvP() { return getInstance().m_GameMode == GameMode::PvP; }
    bool IsExpiredEvent() const { return false; }
    int GetMaxReviveCount() const;
    float GetHeroAttackBonus() const;
    // Starts a run afresh, or resumes the saved one. A test map never resumes.
    void InitRoom(bool isTest);
    void ResetData();
    // ClearAllPopupOrder cancels these.
    void CallFunc(float time, bool isRealTime, Action<> action);

    // Pickups and boons (game_data_manager_pickups.cpp)
    float GetEXPValue(EXPItem item) const;
    float GetGoldValue(GoldDropType type) const;
    void CollectCoin(float value) override;
    void CollectEventToken(float value);
    void CollectOffer(const Shared<OfferData>& offer);
    void EnemyCreated() { ++m_EnemiesCount; }
    void EnemyKilled() { --m_EnemiesCount; }
    // Traps, treasure, blessings and boosts (perks/run_draws.cpp, perks/run_lookups.cpp)
    void SetupTrapChance(const std::vector<GachaRate<TrapType>>& rows);
    void SetupTrapChance(const std::vector<TrapRateConfig>& rows);
    Shared<DBTreasure> CanShowTreasure() const;
    // None when the blessing is not configured.
    Shared<BlessingStat> GetBlessingStat(BlessingType type) override;
    bool CanUseBlessing_SpeedUp() const;
    void AddEquipmentStat(const EquipmentStat& stat);
    static Sprite GetRandomAdBoostImg();

    // Experience (game_data_manager_levels.cpp). A level is announced through m_OnLevelUp, gets its popup through
    // m_DoLevelUp, and is only raised when that closes: DoLevelUp, CheckLevelUp, DequeueOrder.
    void CollectInGameEXP(float exp);
    // Also waits for any perk popup to close.
    void CollectInGameEXP(float exp, float delay);
    void DoLevelUp();
    void CheckLevelUp();
    // May exceed 1.
    float CalcEXPPercent();
    int GetNormalizedIngameLevel(int level) const;

    // The popups that wait for the player, one at a time (game_data_manager_popups.cpp)
    void EnqueueOrder(PopupPerkType type, ChestOrderData data = {});
    void DequeueOrder();
    void ClearAllPopupOrder();

    // The saved run (saved_run.cpp)
    void SaveMission(bool isClearData, int timePlayed);
    void ClearMissionData() { SaveMission(true, 0); }
    // Updates only the number of resumes.
    void SaveMissionWithResumeTime();
    bool LoadSavedMission();
    void LoadMission() { IS_PLAY_SAVED_MISSION = LoadSavedMission(); }
    static bool IsSavedMission() { return getInstance().LoadSavedMission(); }

    // Enemies (game_data_manager_enemies.cpp). The first minute is 1.
    float CalcEnemyScaleState() override;
    EnemyStatCache GetEnemyStatCache(const Shared<ZombieModel>& enemy, int minutes) override;
    EnemyStatCache GetEnemyStatCacheEndless(const Shared<ZombieModel>& enemy, int minutes, int round) override;
    // A copy, or none.
    static Shared<ZombieModel> GetEnemyData(const std::string& nameCode);
    // Empty for an enemy without skins.
    static EnemySkinLists GetEnemySkinName(const std::string& nameCode);
    static float CalcEnemyBulletSpeed();

    // The run's catalogue and the owned perks (perks/perk_catalogue.cpp, perks/owned_perks.cpp)
    void LoadAllPerksData();
    void RefreshListPerks();
    // A copy, or none.
    static Shared<PerkModel> GetPerkData(const std::string& nameCode);
    static Shared<PerkModel> LoadPerkConfig(const std::string& nameCode);
    // The perk's own picture, for its card, also of a perk that the worlds reached have not brought.
    static Sprite GetPerkImg(PerkType type);
    // None for a perk that the worlds reached have not brought: an evolution's partner shows locked.
    static Sprite GetKnownPerkImg(PerkType type);
    void InitWeaponPerk(WeaponType weapon);
    // Does nothing for a perk at its highest level, one without a free slot, or an evolution that is not ready.
    void AddPerk(const Shared<PerkModel>& perk);
    // Gives the party of a resumed run every owned level again.
    void ApplyAllPerks();
    static bool CheckIsFullStack(const PerkModel& perk);

    // Draws (perks/perk_draws.cpp). They give the catalogue's own records.
    // Up to three cards: a ready evolution first, or else a weapon or skill.
    static PerkList GetRandomPerkForLevelUp();
    static PerkList GetRandomPerkForLevelUp(int worldId, int count, const PerkList& excluded);
    static PerkList GetRandomPerkList(int count);
    static PerkList GetAllPerkCanSelect() { return getInstance().m_ListAllPerks; }
    static PerkList GetAllPossiblePerk();
    static PerkList GetAllWeaponPerk();
    // Only raises what is owned.
    static PerkList GetPerkForLuckyWheel();
    static PerkList GetPerkForLuckyWheelGold();
    static PerkList GetRandomPerkForAngel(int /*worldId*/, int /*count*/) { return {}; }
    static PerkList GetRandomPerkForAds(int /*worldId*/, int /*count*/) { return {}; }

    Event<float> m_OnUpdateCoin;        // with the new total
    Event<float> m_OnUpdateEventToken;  // likewise
    Event<> m_OnUpdateEXP;
    Event<int> m_OnLevelUp;  // with the level before the raise
    Event<> m_DoLevelUp;

    // Kept up by the scene and its round controller.
    bool IS_PLAY_SAVED_MISSION = false;
    int m_TimePlayed = 0;          // seconds that a resumed run had already lasted
    float m_TimeStartMission = 0;  // when the scene woke
    float m_TimeStartRoom = 0;     // when the mission started
    float m_TotalTimeMission = 0;  // over the run and its resumes

    // Read afresh for every run.
    int m_MinIngameLevel = 1, m_MaxIngameLevel = 1;
    float m_GreenExpValue = 0, m_BigGreenExpValue = 0, m_BlueExpValue = 0, m_YellowExpValue = 0;
    float m_GoldValue = 0, m_PileOfGoldValue = 0, m_BagOfGoldValue = 0;
    float m_GoldRate = 0, m_Gold2Rate = 0, m_Gold3Rate = 0, m_MeatRate = 0, m_MagnetRate = 0, m_BombRate = 0;
    std::vector<GachaRate<BoxItem>> m_ListBoxItemChance;
    std::vector<BoxItem> m_ListPossibleItems;
    BoxItem m_DefaultBoxItem = BoxItem::None;
    std::vector<GachaRate<TrapType>> m_ListTrapTypeChance;
    bool m_IsFirstTimePlay = false;
    bool m_TutBombCompleted = false, m_TutMagnetCompleted = false, m_TutPotionCompleted = false;

    PerkList m_ListAllPerksCanSelect;  // without evolutions and other heroes' weapons
    PerkList m_ListPerksForLevelUp;
    std::deque<PopupPerkOrderData> m_PopupPerkOrder;

private:
    Routine WaitToCallFunc(float time, bool isRealTime, Action<> action);
    void LoadPickupConfig();
    void ConfigDropBoxRate(float rate, BoxItem item);
    float NextLevelRequirement() const;
    void AnnounceLevelUp(float delay);
    void OnStartPerkClosed();
    void OnInstantPerkClosed();
    void RemoveAndReplaceActivePerk(const Shared<PerkModel>& newPerk);

    std::map<EnemyNameCode, EnemyStatCache> m_EnemyStatCache;
    std::map<std::string, Shared<ZombieModel>> m_CacheEnemyStats;
    std::map<std::string, EnemySkinLists> m_CacheEnemySkins;
    std::map<std::string, Shared<PerkModel>> m_CachePerkData;  // a miss is an empty entry, and asked again
    std::map<PerkType, Sprite> m_CacheImagePerks;
    std::map<BlessingType, Shared<BlessingStat>> m_BlessingCache;
};
