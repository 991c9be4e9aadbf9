#pragma once

#include <string>
#include <vector>

#include "data/rewards/offer_data.h"
#include "engine/reflect/ordered_map.h"

// Decides what a nameless piece or stone of a bundle turns out to be. An entry with a `key` can be drawn ahead of time,
// so that a preview and the later grant agree; those draws are kept in "random_cache.json". Every operation that
// answers a name code answers an empty one when the catalogue has nothing to draw.
class RandomItemCache {
public:
    enum class CacheStatus { NotHas, Cached, NotCached };
    static constexpr char _jsonFileName[] = "random_cache.json";  // in the data folder

    static RandomItemCache& getInstance();
    RandomItemCache() { LoadJson(); }

    // A file that cannot be understood is set aside.
    void LoadJson();
    void SaveJson() const;
    // Until this is called, level formulas see a `max_level` of 0.
    void UpdateMaxLevel() { max_level = kMaxLevel; }

    // Fresh draws.
    static std::string RandomId(const EquipmentItem& item);
    static std::string RandomIDAlchemyStone(const std::string& type);
    // `level` when it is set, else the formula's value, else a random level.
    static int RandomLevel(int level, const std::string& formula, int maxLevel);

    // Draws ahead for nameless entries that have a key. Only SaveJson writes the file.
    void RandomEquipment(const EquipmentItem& item);
    void RandomWeapons(const std::vector<EquipmentItem>& items);
    void RandomAlchemyStone(const AlchemyStoneItem& item);

    // What to grant: the entry's own name, else the one drawn ahead, else a fresh draw.
    std::string GetItemId(const EquipmentItem& item) const;
    std::string GetItemId(const AlchemyStoneItem& item) const;
    // With the chance `rate`, a fresh draw becomes another of the player's best stones, which helps towards a fusion.
    std::string GetItemIdBySimilarAlchemyRate(const AlchemyStoneItem& item, double rate) const;
    // 0 when neither the entry nor the cache has one.
    int GetItemLevel(const EquipmentItem& item) const;

    // Judged by the bundle's first nameless piece that has a key.
    CacheStatus IsExist(const OfferData& offer) const;

private:
    static constexpr int kMaxLevel = 10;

    std::string KnownName(const std::string& nameCode, const std::string& key) const;

    OrderedMap<std::string, std::string> randomCacheId;
    int max_level = 0;
};
