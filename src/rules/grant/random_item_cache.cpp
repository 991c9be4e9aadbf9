/*
 * Keeps names and levels drawn ahead in one map of strings and answers what an entry turns out to
 * be. The constructor fills the map from the file, the drawing methods that take an entry change
 * it in memory, and SaveJson has to follow for the draws to outlive the process. The lookups are
 * const: a fresh draw made there is not remembered, so asking twice about an entry not drawn ahead
 * can give two names.
 */
#include "rules/grant/random_item_cache.h"

#include <algorithm>
#include <system_error>

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/loot/loot_tables.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/reflect/json.h"
#include "foundation/text/formulas.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "rules/equipment/random_gear.h"

namespace {

std::filesystem::path CacheFile() {
    return Services::Get<DataFolder>().Resolve(RandomItemCache::_jsonFileName);
}

// The level shares the map with the name: key "box1" holds the name and "box1_level" the level.
std::string LevelKey(const EquipmentItem& item) {
    return item.key + "_level";
}

// A named entry has nothing to draw, and one without a key has no place in the map; nameless
// entries would otherwise overwrite each other under the empty key.
template <class Item>
bool CanDrawAhead(const Item& item) {
    return item.e_name_code.empty() && !item.key.empty();
}

}  // namespace

RandomItemCache& RandomItemCache::getInstance() {
    return Services::Get<RandomItemCache>();
}

void RandomItemCache::LoadJson() {
    // Emptied first, so that a missing, unreadable or misunderstood file leaves no older draws
    // behind.
    randomCacheId.clear();
    try {
        const std::string text = Files::Read(CacheFile()).value_or("");
        if (text.empty()) return;
        if (auto stored = TryFromJson<decltype(randomCacheId)>(text)) {
            randomCacheId = std::move(*stored);
        } else {
            Files::SetAside(CacheFile());
        }
    } catch (const std::system_error& error) {
        Log::Warning("The rewards drawn ahead could not be read: {}", error.what());
    }
}

void RandomItemCache::SaveJson() const {
    const std::string text = ToJson(randomCacheId);
    SimpleLog::Log("Save Random Cache:", text);
    // A failed write is only logged. The draws stay in memory and a later SaveJson can still store
    // them.
    try {
        Files::WriteAtomically(CacheFile(), text);
    } catch (const std::system_error& error) {
        Log::Warning("The rewards drawn ahead could not be saved: {}", error.what());
    }
}

std::string RandomItemCache::RandomId(const EquipmentItem& item) {
    const Shared<DBEquipment> piece = EquipmentUtils::GetRandomEquipment(item.special, item.slot_type);
    return piece ? piece->name_code : std::string();
}

std::string RandomItemCache::RandomIDAlchemyStone(const std::string& type) {
    const Shared<DBAlchemyStone> stone = EquipmentUtils::GetRandomAlchemyStone(type);
    return stone ? stone->name_code : std::string();
}

int RandomItemCache::RandomLevel(int level, const std::string& formula, int maxLevel) {
    if (level > 0) return level;
    if (formula.empty()) return DBHelper::randomLevel();
    // The formula's value is rounded down and kept at 1 or more: 7.8 gives 7 and 0.4 gives 1.
    return std::max(1, FloorToInt(MyUtils::ParseFunc(formula, "max_level")(maxLevel)));
}

void RandomItemCache::RandomEquipment(const EquipmentItem& item) {
    if (!CanDrawAhead(item)) return;
    // Drawing again for the same key replaces the earlier draw. An empty name from an empty
    // catalogue is stored too, but the lookups treat it as not drawn.
    randomCacheId[item.key] = RandomId(item);
    randomCacheId[LevelKey(item)] = std::to_string(RandomLevel(item.level, item.flevel, max_level));
}

void RandomItemCache::RandomWeapons(const std::vector<EquipmentItem>& items) {
    for (const EquipmentItem& item : items) RandomEquipment(item);
}

void RandomItemCache::RandomAlchemyStone(const AlchemyStoneItem& item) {
    if (CanDrawAhead(item)) randomCacheId[item.key] = RandomIDAlchemyStone({});
}

std::string RandomItemCache::KnownName(const std::string& nameCode, const std::string& key) const {
    return nameCode.empty() ? randomCacheId.GetOr(key) : nameCode;
}

std::string RandomItemCache::GetItemId(const EquipmentItem& item) const {
    const std::string known = KnownName(item.e_name_code, item.key);
    return known.empty() ? RandomId(item) : known;
}

std::string RandomItemCache::GetItemId(const AlchemyStoneItem& item) const {
    const std::string known = KnownName(item.e_name_code, item.key);
    return known.empty() ? RandomIDAlchemyStone(item.type) : known;
}

std::string RandomItemCache::GetItemIdBySimilarAlchemyRate(const AlchemyStoneItem& item, double rate) const {
    // A rate of 0.3 compares 30 with the roll, so 31 or more means the plain lookup. A name
    // already known also goes there, which keeps the grant in line with a draw made ahead.
    if (rate * 100 < Random::Range(0, 101) || !KnownName(item.e_name_code, item.key).empty()) return GetItemId(item);

    // When the entry's kind gives no type, one is rolled.
    const std::optional<int> type = EquipmentUtils::StoneTypeOfKind(item.type);
    const auto best = DBHelper::GetHighestRarityPlayerAlchemyStones(type ? *type : Random::Range(0, 2));
    // A player with no such stones still gets one, through the plain lookup.
    if (best.empty()) return GetItemId(item);
    SimpleLog::Log("Random similar Alchemy stone success with rate ", rate);
    return Random::Pick(best)->m_NameCode;
}

int RandomItemCache::GetItemLevel(const EquipmentItem& item) const {
    return item.level > 0 ? item.level : StringUtils::TryParseInt(randomCacheId.GetOr(LevelKey(item))).value_or(0);
}

// Only equipment is looked at. NotHas means that no piece needs a draw ahead, NotCached that the
// first one that does has no name stored yet.
RandomItemCache::CacheStatus RandomItemCache::IsExist(const OfferData& offer) const {
    const auto item = std::ranges::find_if(offer.equipments, CanDrawAhead<EquipmentItem>);
    if (item == offer.equipments.end()) return CacheStatus::NotHas;
    return randomCacheId.GetOr(item->key).empty() ? CacheStatus::NotCached : CacheStatus::Cached;
}
