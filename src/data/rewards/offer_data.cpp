/*
 * Merges, multiplies, counts and lists reward bundles, and turns them to and from JSON. Counters
 * and maps are left to the RewardAmounts base, while the code here looks after the equipment and
 * stone lists, which hold one element per item instead of a count. For display, the bundle is fed
 * step by step into a RewardEntries builder, whose finished list is handed out while the bundle
 * stays unchanged.
 */
#include "data/rewards/offer_data.h"

#include <algorithm>

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/rewards/reward_entries.h"
#include "engine/reflect/json.h"

namespace {

template <class Map>
int CountAboveZero(const Map& map) {
    return static_cast<int>(std::ranges::count_if(map, [](const auto& entry) { return entry.second > 0; }));
}

// AddItem gives null when it has only raised the count of an earlier entry. Three unnamed pieces
// of one rarity and grade thus become one entry with count 3, which keeps the level, slot and
// flags of the first.
void AddPiecesAndStones(RewardEntries& entries, const OfferData& offer) {
    for (const EquipmentItem& piece : offer.equipments) {
        if (ItemRewardData* entry =
                entries.AddItem(RewardType::equipment, piece.e_name_code, piece.rarity, piece.special)) {
            entry->level = piece.level;
            entry->select_item = piece.select_item;
            entry->is_merge_material = piece.is_merge_material;
            entry->e_slot_type = piece.slot_type;
        }
    }
    for (const AlchemyStoneItem& stone : offer.alchemy_stones) {
        if (ItemRewardData* entry = entries.AddItem(RewardType::alchemy_stone, stone.e_name_code, stone.rarity))
            entry->select_item = stone.select_item;
    }
}

}  // namespace

void OfferData::AddOffer(const OfferData& other) {
    AddAmounts(other);
    // Items are appended without looking for duplicates, so two equal pieces stay two elements.
    Append(equipments, other.equipments);
    Append(alchemy_stones, other.alchemy_stones);
    EnableRandom = other.EnableRandom;
}

// A null bundle adds nothing.
void OfferData::AddOffer(const Shared<OfferData>& other) {
    if (other) AddOffer(*other);
}

void OfferData::Multiple(int x) {
    if (x < 2) return;
    // Everything else that is counted is scaled, bp_token included, although AddOffer leaves that
    // one out.
    Scale(x, {RewardType::remove_ads});
    // The list already holds the items once, so x - 1 copies are missing: 2 pieces with x = 3 gain
    // 4 and end at 6.
    Append(equipments, equipments, x - 1);
    Append(alchemy_stones, alchemy_stones, x - 1);
}

int OfferData::CountItems() const {
    // Each counter above zero adds 1 whatever its size, so 500 gold and 20 rubies add 2.
    const auto counters = std::ranges::count_if(RewardCounters(), [this](const RewardCounter& counter) {
        return counter.type != RewardType::bp_token && this->*counter.field > 0;
    });
    return static_cast<int>(counters + std::ssize(shards) + std::ssize(equipments) + std::ssize(alchemy_stones)) +
           CountAboveZero(material) + CountAboveZero(shards) + CountAboveZero(element) + CountAboveZero(keys) +
           CountAboveZero(skins) + CountAboveZero(bp_boost);
}

std::vector<ItemRewardData> OfferData::GetListItems() const {
    using Kind = RewardType;
    RewardEntries entries;
    for (const auto& [hero, count] : shards) {
        ItemRewardData* entry = entries.AddShards(hero, count);
        const auto config = DBHelper::GetHeroConfigByNameCode(hero);
        // The entry is null for a count below 1, and a hero without a config keeps the default
        // rarity. The rarity has to be set before the next shard is added, as that may move the
        // entries.
        if (entry && config) entry->rarity = config->rarity;
    }
    AddPiecesAndStones(entries, *this);
    entries.AddMaterials(material);
    // The order of these calls is the order of the icons, which is why the counters are split over
    // several short calls.
    entries.AddNamedCounters(*this, {Kind::medal});
    entries.Add(Kind::hero_material, hero_material, "hero_material", "hero_material");
    for (const auto& [hero, count] : heroes) entries.AddHero(hero, count);
    entries.AddNamedCounters(*this, {Kind::rune});
    entries.AddElements(element);
    entries.AddNamedCounters(*this, {Kind::gold, Kind::event_item});
    entries.AddCounters(*this, {Kind::spin, Kind::event_pieces});
    entries.AddNamedCounters(*this, {Kind::health_kit, Kind::exp, Kind::ruby});
    entries.AddCounters(*this, {Kind::remove_ads});
    entries.AddNamedCounters(*this, {Kind::revive, Kind::stamina, Kind::trophy});
    entries.AddTokens(*this);
    // EnableRandom is one flag for the whole bundle, so it marks every skin in the list alike.
    entries.AddSkins(skins, EnableRandom);
    entries.AddNamedCounters(*this, {Kind::skin_button});
    return entries.Take();
}

// Lets callers pass a bundle that may be null; they get an empty list for it.
std::vector<ItemRewardData> OfferData::GetListItemRewardData(const Shared<OfferData>& offer) {
    return offer ? offer->GetListItems() : std::vector<ItemRewardData>();
}

std::string OfferData::ToString() const {
    return ToJson(*this);
}

Shared<OfferData> OfferData::FromString(std::string_view text) {
    return ShareCopy(FromJson<OfferData>(text));
}
