// The pieces and stones of a grant. A named entry is made as it stands; a nameless one takes the name drawn ahead for
// its key, or a fresh draw; a chest of choice makes nothing yet and leaves the player a pick of its rarity.

#include <charconv>
#include <map>

#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/enums/item_rarity.h"
#include "data/quests/quest_counts.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/save/chest_select_item_type.h"
#include "data/save/db_user_property.h"
#include "data/store/tables.h"
#include "data/timed_events/event_daily_quest_type.h"
#include "platform/crypto.h"
#include "rules/grant/grant_steps.h"
#include "rules/grant/random_item_cache.h"

namespace OfflineLogic {

namespace {

// Joins name and rarity, so "blade" of rarity 3 becomes "blade-3". CountOwned and both grant loops
// must build keys the same way, or a pair already counted would start again at 0.
std::string PairKey(std::string_view nameCode, int rarity) {
    return fmt::format("{}-{}", nameCode, rarity);
}

std::string RarityName(int rarity) {
    return std::string(EnumName(static_cast<ItemRarity>(rarity)));
}

// How many of each (name, rarity) of the bundle the player owns already. A pair that only a draw reveals starts at 0.
template <class Row, class Entry>
std::map<std::string, int> CountOwned(const std::vector<Entry>& entries) {
    std::map<std::string, int> counts;
    // The table is read once for the whole bundle. Pieces made later in the same grant are not in
    // this list, so the callers raise the counts themselves.
    const auto owned = DBHelper::GetList<Row>();
    for (const Entry& entry : entries) {
        const std::string key = PairKey(entry.e_name_code, entry.rarity);
        // A pair listed twice in the bundle is counted once. Without this, two entries of a name
        // owned 3 times would give 6.
        if (counts.contains(key)) continue;
        // The lookup creates the pair at 0, which also marks it as done for the check above when
        // the player owns none.
        int& count = counts[key];
        for (const auto& row : owned) count += row->e_name_code == entry.e_name_code && row->rarity == entry.rarity;
    }
    return counts;
}

// One more pending pick in a saved counter, reported as such.
void AddPick(Grant& grant, OrderedMap<std::string, int>& saved, int rarity, std::string_view asset, bool withLevel) {
    const std::string rarityName = RarityName(rarity);
    const int before = saved.GetOr(rarityName);
    // The counter grows by one for each chest. With 2 picks waiting, 3 is saved and the report
    // says change 1, after 3, before 2.
    saved[rarityName] = before + 1;
    EventParams data{{"item_namecode", std::string(asset)}, {"item_rarity", rarityName}};
    if (withLevel) data["item_level"] = "1";
    grant.Report(asset, 1, before + 1, before, std::move(data));
}

void ScoreAlchemyQuests(int count) {
    QuestCounts::SeasonDaily(SeasonEventDailyQuestType::GetAlchemyStone, count);
    QuestCounts::MiniDaily(MiniEventDailyQuestType::GetAlchemyStone, count);
}

// An empty answer sends the stone to the plain GetItemId. A rate of 0 is still an answer and goes
// through GetItemIdBySimilarAlchemyRate.
std::optional<double> ReadRate(const AlchemyStoneItem& stone) {
    if (!stone.custom_random) return std::nullopt;
    const std::string* text = stone.data.Find("random_similar_alchemy_rate");
    if (!text) return std::nullopt;
    double rate = 0;
    // The parse stops at the first character that does not fit, so `end` has to reach the end of
    // the text: "0.5x" reads 0.5 but is refused below.
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), rate);
    // A rate that is no number draws the stone as any other.
    if (error != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return rate;
}

}  // namespace

// Walks the bundle's pieces in order. A chest of choice only raises counters; any other entry
// becomes a new row in the receipt, with its name and level settled by RandomItemCache.
void GrantEquipment(Grant& grant) {
    const auto& pieces = grant.offer.equipments;
    if (pieces.empty()) return;
    std::map<std::string, int> owned = CountOwned<DBPlayerEquipmentItem>(pieces);
    const std::string& playerUid = DBHelper::GetPlayerId();
    for (const EquipmentItem& piece : pieces) {
        if (piece.select_item) {
            const bool special = piece.special >= 1;
            // Both are references, so the increments land in the saved game and in the receipt.
            // The saved counter adds up over grants, while the receipt's holds what this grant
            // gave.
            auto& saved = special ? grant.progress.chest_S_select_rarity : grant.progress.chest_select_rarity;
            auto& shown = special ? grant.result.chest_S_select_rarity : grant.result.chest_select_rarity;
            AddPick(grant, saved, piece.rarity, special ? "chest_select_item_S" : "chest_select_item", true);
            ++shown[RarityName(piece.rarity)];
            continue;
        }
        auto item = MakeShared<DBPlayerEquipmentItem>();
        item->uid = Crypto::NewGuid();
        item->playerUid = playerUid;
        // Name and level are looked up from the same entry, so a piece drawn ahead gets both
        // halves of its draw. Either lookup falls back on its own when the cache has nothing.
        item->e_name_code = RandomItemCache::getInstance().GetItemId(piece);
        item->level = RandomItemCache::getInstance().GetItemLevel(piece);
        // GetItemLevel answers 0 when neither the entry nor the cache has a level, and only then
        // is one rolled here.
        if (item->level < 1) item->level = DBHelper::randomLevel();
        item->rarity = piece.rarity;
        item->onNew = 1;
        grant.result.equipments.push_back(item);
        // The key uses the name as drawn, which may differ from the entry's empty one; a name
        // CountOwned did not meet starts at 0. The reference lets the next equal piece go on from
        // here: with 2 owned, two new ones report 2 to 3, then 3 to 4.
        int& count = owned[PairKey(item->e_name_code, item->rarity)];
        grant.Report("equipment", 1, count + 1, count,
                     {{"item_namecode", item->e_name_code},
                      {"item_id", item->uid},
                      {"item_rarity", std::to_string(item->rarity)},
                      {"item_level", std::to_string(item->level)}});
        ++count;
    }
    // Counts entries of the bundle, chests of choice included, and is sent once after the loop.
    GameTracking::TrackItemCollected(grant.gameData, static_cast<int>(pieces.size()));
}

// Works like GrantEquipment, except that stones have no level and a chest of choice raises the
// saved counter alone, with no counter in the receipt.
void GrantAlchemyStones(Grant& grant) {
    const auto& stones = grant.offer.alchemy_stones;
    if (stones.empty()) return;
    std::map<std::string, int> owned = CountOwned<DBPlayerAlchemyStoneItem>(stones);
    const std::string& playerUid = DBHelper::GetPlayerId();
    for (const AlchemyStoneItem& stone : stones) {
        if (stone.select_item) {
            AddPick(grant, grant.progress.chest_select_alchemy_rarity, stone.rarity, "chest_select_item", false);
            continue;
        }
        auto item = MakeShared<DBPlayerAlchemyStoneItem>();
        item->uid = Crypto::NewGuid();
        item->playerUid = playerUid;
        const RandomItemCache& cache = RandomItemCache::getInstance();
        const std::optional<double> rate = ReadRate(stone);
        // The rate matters only for a stone whose name is still open. A name of its own or one
        // drawn ahead wins inside either call.
        item->e_name_code = rate ? cache.GetItemIdBySimilarAlchemyRate(stone, *rate) : cache.GetItemId(stone);
        item->rarity = stone.rarity;
        item->onNew = 1;
        grant.result.alchemy_stones.push_back(item);
        int& count = owned[PairKey(item->e_name_code, item->rarity)];
        grant.Report("alchemy", 1, count + 1, count,
                     {{"item_namecode", item->e_name_code},
                      {"item_id", item->uid},
                      {"item_rarity", std::to_string(item->rarity)}});
        ++count;
    }
    GameTracking::TrackItemCollected(grant.gameData, static_cast<int>(stones.size()));
    // The quests advance by the number of entries, so a bundle of 3 stones scores 3 at once.
    ScoreAlchemyQuests(static_cast<int>(stones.size()));
}

}  // namespace OfflineLogic
