/*
 * Builds bundles that hold one kind of counted reward, such as shards, elements, keys, materials
 * or skins. Each public builder names the map to fill and either a fixed key or a list of
 * candidates; One and Spread do the filling. The result is never null, so callers can change or
 * add it directly.
 */
#include "rules/loot/item_builders.h"

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/skins/skins.h"
#include "data/store/tables.h"
#include "engine/core/random.h"

namespace GachaManager {
namespace {

// Names one of the int-valued maps in RewardAmounts, so that the same helpers can fill any of
// them.
template <class Key>
using Counts = OrderedMap<Key, int> RewardAmounts::*;

template <class Key>
Shared<OfferData> One(Counts<Key> counts, const Key& key, int count) {
    Shared<OfferData> bundle = MakeShared<OfferData>();
    ((*bundle).*counts)[key] = count;
    return bundle;
}

template <class Key>
Shared<OfferData> Spread(Counts<Key> counts, const std::vector<Key>& candidates, int count, bool each) {
    if (candidates.empty()) return MakeShared<OfferData>();
    // For a count of 5, a single draw puts all 5 on one key, while separate draws may give 3 to
    // one key and 2 to another.
    if (!each) return One(counts, Random::Pick(candidates), count);
    Shared<OfferData> bundle = MakeShared<OfferData>();
    for (int i = 0; i < count; ++i) ++((*bundle).*counts)[Random::Pick(candidates)];
    return bundle;
}

}  // namespace

Shared<OfferData> RandomShard(int count, bool each) {
    std::vector<std::string> heroes;
    for (const auto& hero : DBHelper::GetList<DBHeroConfig>()) {
        // A hero without a data block counts as available.
        if (!hero->data || hero->data->available > 0) heroes.push_back(hero->hero_name_code);
    }
    return Spread(&OfferData::shards, heroes, count, each);
}

Shared<OfferData> RandomElement(int count, bool each) {
    // The key type is spelled out because it can't be deduced from a braced list.
    return Spread<int>(&OfferData::element, {0, 1, 2, 3}, count, each);
}

Shared<OfferData> GetSkin(const std::string& tag, int count, bool each) {
    // With `each` the tag is ignored. Without it, a tag that is not in the catalogue falls through
    // to the random draw.
    if (!each && DBHelper::GetSkinByNameCode(tag)) return One(&OfferData::skins, tag, count);
    std::vector<std::string> skins;
    for (const auto& skin : DBHelper::GetListSkinsForGachaBox()) skins.push_back(skin->name_code);
    Shared<OfferData> bundle = Spread(&OfferData::skins, skins, count, each);
    // Set only when one draw from a list that was not empty chose the skin.
    bundle->EnableRandom = !each && !skins.empty();
    return bundle;
}

Shared<OfferData> GetShard(const std::string& hero, int count) {
    return One(&OfferData::shards, hero, count);
}

Shared<OfferData> GetElement(int heroClass, int count) {
    return One(&OfferData::element, heroClass, count);
}

Shared<OfferData> GetKeys(const std::string& kind, int count) {
    return One(&OfferData::keys, kind, count);
}

Shared<OfferData> RandomMaterialType(const std::string& kind, int count) {
    return One(&OfferData::material, kind, count);
}

Shared<OfferData> GetHeroSkin(const std::string& skinName, int count) {
    // Unlike GetSkin, an unknown name gives an empty bundle and never a random skin.
    return DBHelper::GetSkinByNameCode(skinName) ? One(&OfferData::skins, skinName, count) : MakeShared<OfferData>();
}

}  // namespace GachaManager
