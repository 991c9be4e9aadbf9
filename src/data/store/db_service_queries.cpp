/*
 * Gives typed look-ups and saves over the store's tables: the record type in the template argument
 * picks the table, and the conditions name its columns. Look-ups go through GetList for many rows
 * or GetFirst for one, where a null result means that no row matched. List saves pass through
 * ReplaceUnlessEmpty, except for SaveHeroSkills, which hands an empty list on as well. The methods
 * keep no state of their own, so each call asks the store again.
 */
#include "data/account/db_player_gift_code.h"
#include "data/account/db_stamina_config.h"
#include "data/ad_rewards/db_watch_ad_reward.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/enemies/db_enemy.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_hero_skill.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/worlds/db_mission_config.h"
#include "data/config/db_config_version.h"
#include "data/config/db_error_code.h"
#include "data/config/db_game_language.h"
#include "data/config/db_tutorial.h"
#include "data/save/db_player.h"
#include "data/store/db_service.h"
#include "data/update_tasks/db_update_task.h"

namespace {

// Drops an empty list before it reaches ReplaceAllowEmpty, so a caller that has nothing to save,
// for example after a load that brought no rows, leaves the stored rows as they are.
template <class T>
void ReplaceUnlessEmpty(DBService& service, const Rows<T>& rows) {
    if (!rows.empty()) service.ReplaceAllowEmpty(rows);
}

// Adds the pending status to the caller's conditions, which are taken by value and so can be
// extended freely. A retryCount of 1 or more also sets an inclusive upper bound: with 3, tasks
// whose retry_count is 0 to 3 are found and one with 4 is left out. Zero or a negative number sets
// no bound, so pending tasks are found however often they were tried.
Conditions Pending(int retryCount, Conditions conditions) {
    conditions.emplace_back("status", TaskConstant::TASK_STATUS_PENDING);
    if (retryCount >= 1) conditions.emplace_back("retry_count", retryCount, Where::AtMost);
    return conditions;
}

// For names whose spelling may differ in case between the caller and the table. Other look-ups
// here use the default comparison of Where, so choose between the two deliberately when adding
// one.
Conditions AnyCase(const char* column, std::string_view text) {
    return {Where(column, text, Where::EqualsAnyCase)};
}

}  // namespace

Rows<DBPlayer> DBService::GetPlayers() {
    return GetList<DBPlayer>();
}
Shared<DBPlayer> DBService::GetPlayer(std::string_view playerUid) {
    // The check makes a closed database look like a missing player, so this can be asked before a
    // save is open.
    return IsOpen() ? GetFirst<DBPlayer>({{"uid", playerUid}}) : nullptr;
}
void DBService::SavePlayer(const Shared<DBPlayer>& player) {
    // A null player is ignored here, because the row would otherwise be read through a null
    // pointer when it is encoded.
    if (player) ReplaceAllowEmpty<DBPlayer>({player});
}
Rows<DBPlayerHero> DBService::GetPlayerHeros() {
    return GetList<DBPlayerHero>();
}
void DBService::SavePlayerHeros(const Rows<DBPlayerHero>& listPlayerHeros) {
    ReplaceUnlessEmpty(*this, listPlayerHeros);
}
Shared<DBPlayerStamina> DBService::getPlayerStaminaBy(int staminaId, std::string_view time_frame) {
    // The primary key of this table is uid, so staminaId alone need not be unique; the pair picks
    // the row.
    return GetFirst<DBPlayerStamina>({{"staminaId", staminaId}, {"time_frame", time_frame}});
}
Shared<DBPlayerGiftCode> DBService::GetPlayerGiftCode(std::string_view name_code) {
    // Case is ignored, so a code given as "abc" also finds the row stored as "ABC".
    return GetFirst<DBPlayerGiftCode>({{"name_code", name_code, Where::EqualsAnyCase}});
}
void DBService::DeletePlayerEquipmentId(const std::string& equipmentUid) {
    DeletePlayerEquipmentIds({equipmentUid});
}
void DBService::DeletePlayerEquipmentIds(const std::vector<std::string>& equipmentUids) {
    // The strings are compared with the table's primary key, which PlayerTables declares as uid
    // for equipment items and for alchemy stones alike.
    DeleteKeys(TableOf<DBPlayerEquipmentItem>(), equipmentUids);
}
void DBService::DeletePlayerAlchemyIds(const std::vector<std::string>& alchemyUids) {
    DeleteKeys(TableOf<DBPlayerAlchemyStoneItem>(), alchemyUids);
}

Rows<DBUpdateTask> DBService::GetPendingUpdateTask(int retryCount) {
    return GetList<DBUpdateTask>(Pending(retryCount, {}));
}
Rows<DBUpdateTask> DBService::GetPendingTaskByNameCode(std::string_view name_code, std::string_view type,
                                                       int retryCount) {
    return GetList<DBUpdateTask>(Pending(retryCount, {{"name_code", name_code}, {"type", type}}));
}
// Also compares the data column, which tells apart tasks that share a name code and type but carry
// different contents. The text has to be equal in full, so build it the same way as when the task
// was queued.
Rows<DBUpdateTask> DBService::GetPendingTaskByNameCode(std::string_view name_code, std::string_view type,
                                                       std::string_view data, int retryCount) {
    return GetList<DBUpdateTask>(Pending(retryCount, {{"name_code", name_code}, {"type", type}, {"data", data}}));
}

Rows<DBConfigVersion> DBService::GetConfigVersions() {
    return GetList<DBConfigVersion>();
}
Shared<DBConfigVersion> DBService::GetConfigVersion(std::string_view name) {
    return GetFirst<DBConfigVersion>({{"name", name}});
}
void DBService::SaveConfigVersions(const Rows<DBConfigVersion>& configVersions) {
    ReplaceUnlessEmpty(*this, configVersions);
}

Rows<DBHeroConfig> DBService::GetHeros() {
    return GetList<DBHeroConfig>();
}
Shared<DBHeroConfig> DBService::GetHeroById(int heroId) {
    return GetFirst<DBHeroConfig>({{"heroId", heroId}});
}
Rows<DBHeroSkill> DBService::GetHeroSkills(int heroId) {
    return GetList<DBHeroSkill>({{"hero_ref_id", heroId}});
}
void DBService::SaveHeroSkills(const Rows<DBHeroSkill>& list) {
    // An empty list is passed on here, unlike in the other list saves, so callers must not use one
    // to mean "no change".
    ReplaceAllowEmpty(list);
}

Rows<DBMissionConfig> DBService::GetListMissionForActId(int actId) {
    return GetList<DBMissionConfig>({{"act_ref_id", actId}});
}
Shared<DBMissionConfig> DBService::GetMissionConfigById(int missionId) {
    return GetFirst<DBMissionConfig>({{"missionId", missionId}});
}
Shared<DBMissionConfig> DBService::GetMissionConfigByActAndNum(int act, int num) {
    // The number is looked up within its act, so act 2 with number 3 finds the third-numbered
    // mission of that act and not the mission whose missionId is 3.
    return GetFirst<DBMissionConfig>({{"act_ref_id", act}, {"number", num}});
}
void DBService::SaveMissionConfigs(const Rows<DBMissionConfig>& missionConfigs) {
    ReplaceUnlessEmpty(*this, missionConfigs);
}

Rows<DBEnemy> DBService::GetEnemyConfigs() {
    return GetList<DBEnemy>();
}
Shared<DBEnemy> DBService::GetEnemyConfigByClass(std::string_view enemy_class) {
    return GetFirst<DBEnemy>({{"enemy_class", enemy_class}});
}
Shared<DBEnemy> DBService::GetEnemyConfigByBossClass(std::string_view boss_class) {
    // Bosses are looked up by the name_code column, so the argument is compared with that and not
    // with enemy_class.
    return GetEnemyConfigByNameCode(boss_class);
}
Shared<DBEnemy> DBService::GetEnemyConfigByNameCode(std::string_view name_code) {
    return GetFirst<DBEnemy>({{"name_code", name_code}});
}
void DBService::SaveEnemyConfigs(const Rows<DBEnemy>& enemies) {
    ReplaceUnlessEmpty(*this, enemies);
}

Shared<DBErrorCode> DBService::GetError(int error_code) {
    return GetFirst<DBErrorCode>({{"error_code", error_code}});
}
Rows<DBTutorialAction> DBService::GetTutorialActions(int tutorialId) {
    return GetList<DBTutorialAction>({{"tutorialId", tutorialId}});
}
Rows<DBWatchAdReward> DBService::GetListWatchAdReward() {
    return GetList<DBWatchAdReward>();
}
Shared<DBTutorial> DBService::GetTutorialByNameCode(std::string_view name_code) {
    return GetFirst<DBTutorial>(AnyCase("name_code", name_code));
}
Shared<DBTutorial> DBService::GetTutorialByTrigger(std::string_view trigger) {
    return GetFirst<DBTutorial>(AnyCase("trigger", trigger));
}
Shared<DBGameLanguage> DBService::GetLanguageByNameCode(std::string_view name_code) {
    return GetFirst<DBGameLanguage>(AnyCase("name_code", name_code));
}
Shared<DBWatchAdReward> DBService::GetWatchAdReward(std::string_view location) {
    return GetFirst<DBWatchAdReward>(AnyCase("location", location));
}
