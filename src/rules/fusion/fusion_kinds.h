#pragma once

// What tells a fusion of gear from one of stones: their rows, the names of their reports, and the counters and
// uploads that follow. Everything else in fusion is one mechanism over these two rows.

#include <string>
#include <vector>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"
#include "rules/fusion/fusion.h"

struct DBGameData;

namespace OfflineLogic::Fusion {

struct GearKind {
    using Model = EquipmentModel;
    using Row = DBPlayerEquipmentItem;
    static constexpr bool kHasLevel = true;
    static constexpr char kAsset[] = "equipment";
    static constexpr char kLocation[] = "merge_equipment";

    // Owned and below Epic, in the order of the item list.
    static std::vector<Shared<Model>> Pool();
    static Shared<Model> ModelOf(const Shared<Row>& row);
    // Owned, normalised as the merge screen shows it; none when the uid names no owned item.
    static Shared<Model> Stored(const std::string& uid);
    // The main item first: its materials are what its merge table asks for.
    static bool Matches(const std::vector<Shared<Model>>& items);
    static void Delete(const std::vector<std::string>& uids);
    static Task<> DeleteAsync(std::vector<std::string> uids);
    static void QueueAdded(const Row& row);
    static void QueueDeleted(const std::vector<std::string>& uids);
    static Task<> QueueAddedAsync(const Row& row);
    static Task<> QueueDeletedAsync(const std::vector<std::string>& uids);

    static std::pair<bool, MergeCounts> CanMergeAll(const std::vector<Shared<Model>>& items);
    static bool CanMergeAllAsync(std::vector<Shared<Model>>& items);
    // A chosen fuse: the offer triggers of its new rarity, and the quests.
    static void CountChosen(DBGameData& gameData, bool special, int rarity, bool ownedAlready);
    static void CountCreated() {}
    static void CountMergedAll(int fused);
    static void Answer(FuseData& data, const Shared<Row>& row);
    static void Answer(FuseAllData& data, const std::vector<Shared<Row>>& rows) { data.equipments = rows; }
};

struct StoneKind {
    using Model = AlchemyStoneModel;
    using Row = DBPlayerAlchemyStoneItem;
    static constexpr bool kHasLevel = false;
    static constexpr char kAsset[] = "alchemy";
    static constexpr char kLocation[] = "merge_alchemy";

    static std::vector<Shared<Model>> Pool();
    static Shared<Model> ModelOf(const Shared<Row>& row);
    static Shared<Model> Stored(const std::string& uid);
    // Three of one name and rarity.
    static bool Matches(const std::vector<Shared<Model>>& stones);
    static void Delete(const std::vector<std::string>& uids);
    static Task<> DeleteAsync(std::vector<std::string> uids);
    static void QueueAdded(const Row& row);
    static void QueueDeleted(const std::vector<std::string>& uids);
    static Task<> QueueAddedAsync(const Row& row);
    static Task<> QueueDeletedAsync(const std::vector<std::string>& uids);

    static std::pair<bool, MergeCounts> CanMergeAll(const std::vector<Shared<Model>>& stones);
    static bool CanMergeAllAsync(std::vector<Shared<Model>>& stones);
    static void CountChosen(DBGameData& gameData, bool special, int rarity, bool ownedAlready);
    static void CountCreated();
    static void CountMergedAll(int) {}
    static void Answer(FuseData& data, const Shared<Row>& row);
    static void Answer(FuseAllData& data, const std::vector<Shared<Row>>& rows) { data.alchemy_stones = rows; }
};

}  // namespace OfflineLogic::Fusion
