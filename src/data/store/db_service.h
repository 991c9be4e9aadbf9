#pragma once

#include <optional>

#include "data/store/row_store.h"
#include "data/store/sql_connection.h"
#include "engine/core/callback.h"

struct DBConfigVersion;
struct DBEnemy;
struct DBErrorCode;
struct DBGameLanguage;
struct DBHeroConfig;
struct DBHeroSkill;
struct DBMissionConfig;
struct DBPlayer;
struct DBPlayerGiftCode;
struct DBPlayerHero;
struct DBPlayerStamina;
struct DBTutorial;
struct DBTutorialAction;
struct DBUpdateTask;
struct DBWatchAdReward;

// Where a first start copies its tables from. A test provides its own.
struct ShippedDatabase {
    std::string folder;
};

// The one SQLite file that holds the configuration tables, the player's records and the update queue. Its verbs go
// straight to the file; most of the game goes through the cache in tables.h.
class DBService : public RowStore {
public:
    static constexpr std::string_view DB_FILE_NAME = "vrk_database.db";

    // The first call opens the file.
    static DBService& getInstance();

    // Opens the file again. A damaged one is set aside; one that cannot be opened for writing is a FatalError.
    void Init(const Action<>& callback = {});
    void InitDB(std::string_view DatabaseName);
    void CreateDB();

    // These throw DatabaseError.
    template <CachableObject T>
    Rows<T> GetList(const Conditions& conditions = {}) {
        return TypedRows<T>(Select(TableOf<T>(), conditions));
    }
    template <CachableObject T>
    Shared<T> GetFirst(const Conditions& conditions) {
        return TypedRow<T>(SelectFirst(TableOf<T>(), conditions));
    }
    template <CachableObject T>
    Shared<T> AddOfflineItem(const Shared<T>& item) {
        Insert(TableOf<T>(), item.Pointer(), OnError::Raise);
        return item;
    }
    template <CachableObject T>
    void AddOfflineItems(const Rows<T>& list) {
        for (const Shared<T>& item : list) AddOfflineItem(item);
    }
    template <CachableObject T>
    void ReplaceAllowEmpty(const Rows<T>& list) {
        ReplaceAll(TableOf<T>(), UntypedRows(list), OnError::Raise);
    }
    template <CachableObject T>
    void SaveConfigs(const Rows<T>& list) {
        ReplaceAllowEmpty(list);
    }

    // These log a failure and carry on.
    template <CachableObject T>
    void AddNewItem(const Shared<T>& item) {
        AddNewItems<T>({item});
    }
    template <CachableObject T>
    void AddNewItems(const Rows<T>& list) {
        Upsert(TableOf<T>(), UntypedRows(list));
    }
    template <CachableObject T>
    void InsertNew(const Shared<T>& item) {
        Insert(TableOf<T>(), item.Pointer(), OnError::Warn);
    }
    template <CachableObject T>
    void UpdateItem(const Shared<T>& item) {
        Update(TableOf<T>(), item.Pointer());
    }
    template <CachableObject T>
    void ReplaceItems(const Rows<T>& list) {
        ReplaceAll(TableOf<T>(), UntypedRows(list), OnError::Warn);
    }

    // The named verbs all throw. Of the Save verbs, only SaveHeroSkills lets an empty list empty the table.
    Rows<DBPlayer> GetPlayers();
    Shared<DBPlayer> GetPlayer(std::string_view playerUid);
    void SavePlayer(const Shared<DBPlayer>& player);
    Rows<DBPlayerHero> GetPlayerHeros();
    void SavePlayerHeros(const Rows<DBPlayerHero>& listPlayerHeros);
    Shared<DBPlayerStamina> getPlayerStaminaBy(int staminaId, std::string_view time_frame);
    // With the case of ASCII letters ignored, as the backend matches codes.
    Shared<DBPlayerGiftCode> GetPlayerGiftCode(std::string_view name_code);
    void DeletePlayerEquipmentId(const std::string& equipmentUid);
    void DeletePlayerEquipmentIds(const std::vector<std::string>& equipmentUids);
    void DeletePlayerAlchemyIds(const std::vector<std::string>& alchemyUids);

    // A retryCount of 1 or more leaves out the tasks that have failed more often than that.
    Rows<DBUpdateTask> GetPendingUpdateTask(int retryCount);
    Rows<DBUpdateTask> GetPendingTaskByNameCode(std::string_view name_code, std::string_view type, int retryCount);
    Rows<DBUpdateTask> GetPendingTaskByNameCode(std::string_view name_code, std::string_view type,
                                                std::string_view data, int retryCount);

    Rows<DBConfigVersion> GetConfigVersions();
    Shared<DBConfigVersion> GetConfigVersion(std::string_view name);
    void SaveConfigVersions(const Rows<DBConfigVersion>& configVersions);

    Rows<DBHeroConfig> GetHeros();
    Shared<DBHeroConfig> GetHeroById(int heroId);
    Rows<DBHeroSkill> GetHeroSkills(int heroId);
    void SaveHeroSkills(const Rows<DBHeroSkill>& list);

    Rows<DBMissionConfig> GetListMissionForActId(int actId);
    Shared<DBMissionConfig> GetMissionConfigById(int missionId);
    Shared<DBMissionConfig> GetMissionConfigByActAndNum(int act, int num);
    void SaveMissionConfigs(const Rows<DBMissionConfig>& missionConfigs);

    Rows<DBEnemy> GetEnemyConfigs();
    Shared<DBEnemy> GetEnemyConfigByClass(std::string_view enemy_class);
    Shared<DBEnemy> GetEnemyConfigByBossClass(std::string_view boss_class);
    Shared<DBEnemy> GetEnemyConfigByNameCode(std::string_view name_code);
    void SaveEnemyConfigs(const Rows<DBEnemy>& enemies);

    Shared<DBErrorCode> GetError(int error_code);
    Rows<DBTutorialAction> GetTutorialActions(int tutorialId);
    Rows<DBWatchAdReward> GetListWatchAdReward();
    // These ignore the case of ASCII letters.
    Shared<DBTutorial> GetTutorialByNameCode(std::string_view name_code);
    Shared<DBTutorial> GetTutorialByTrigger(std::string_view trigger);
    Shared<DBGameLanguage> GetLanguageByNameCode(std::string_view name_code);
    Shared<DBWatchAdReward> GetWatchAdReward(std::string_view location);

private:
    void Open(SqlConnection::Sharing sharing = SqlConnection::Sharing::Shared);
};
