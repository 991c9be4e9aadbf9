/*
 * Collects display entries in the order in which the adders are called. Most adders go through
 * Add, which drops counts below 1, while heroes, boosts and single items go to Append directly.
 * Adders that hand back an entry let the caller fill in further fields, such as rarity or level,
 * before the next one is added.
 */
#include "data/rewards/reward_entries.h"

#include "data/enums/item_rarity.h"

// Does not check the count. The reference points into the vector, whose storage may move with the
// next append.
ItemRewardData& RewardEntries::Append(RewardType type, int count, std::string nameCode, std::string displayName) {
    ItemRewardData& entry = m_Entries.emplace_back(type, count);
    entry.e_name_code = std::move(nameCode);
    entry.display_name_code = std::move(displayName);
    return entry;
}

ItemRewardData* RewardEntries::Add(RewardType type, int count, std::string nameCode, std::string displayName) {
    return count < 1 ? nullptr : &Append(type, count, std::move(nameCode), std::move(displayName));
}

// Each type must have a row in the counter table. For others FindRewardCounter gives null, which
// must not be applied to `amounts`.
void RewardEntries::AddCounters(const RewardAmounts& amounts, std::initializer_list<RewardType> types) {
    for (const RewardType type : types) Add(type, amounts.*FindRewardCounter(type));
}

void RewardEntries::AddNamedCounters(const RewardAmounts& amounts, std::initializer_list<RewardType> types) {
    for (const RewardType type : types) Add(type, amounts.*FindRewardCounter(type), "", EnumName(type));
}

ItemRewardData* RewardEntries::AddShards(const std::string& hero, int count) {
    return Add(RewardType::shard, count, hero, "shard_" + hero);
}

void RewardEntries::AddHero(const std::string& hero, int count) {
    Append(RewardType::hero, count, hero, "hero_" + hero);
}

// A named item gets an entry of its own each time, so two of the same code show as two entries
// with count 1.
ItemRewardData* RewardEntries::AddItem(RewardType type, const std::string& nameCode, int rarity, int special) {
    if (nameCode.empty()) {
        for (ItemRewardData& entry : m_Entries) {
            // Chests of choice have no name either and also carry a rarity. Their random_item flag
            // keeps a loose piece of the same rarity from being counted into them.
            const bool unnamedItem = entry.type == type && entry.e_name_code.empty() && !entry.random_item;
            if (unnamedItem && entry.rarity == rarity && entry.special == special) {
                ++entry.count;
                return nullptr;
            }
        }
    }
    ItemRewardData& entry = Append(type, 1, nameCode, nameCode);
    entry.rarity = rarity;
    entry.special = special;
    return &entry;
}

void RewardEntries::AddChestsOfChoice(RewardType type, const Counts& byRarityName, int special) {
    for (const auto& [rarity, count] : byRarityName) {
        if (ItemRewardData* chest = Add(type, count)) {
            // The map is keyed by the name of the rarity, while an entry holds its number. A name
            // that does not parse counts as Common.
            chest->rarity = static_cast<int>(ParseEnum<ItemRarity>(rarity).value_or(ItemRarity::Common));
            chest->special = special;
            chest->random_item = true;
            chest->select_item = true;
        }
    }
}

void RewardEntries::AddMaterials(const Counts& materials) {
    for (const auto& [name, count] : materials) Add(RewardType::material, count, name, "m_" + name);
}

void RewardEntries::AddElements(const OrderedMap<int, int>& elements) {
    for (const auto& [id, count] : elements) {
        // The id is stored twice: id 3 gives the display name "element_3", and itemId 3 is what
        // GetRewardName builds its term from.
        if (ItemRewardData* entry = Add(RewardType::element, count, "", fmt::format("element_{}", id)))
            entry->itemId = id;
    }
}

void RewardEntries::AddTokens(const RewardAmounts& amounts) {
    using enum RewardType;
    AddCounters(amounts, {bp_token, challenge_token, daily_quest_token, weekly_quest_token, season_event_token,
                          mini_event_monopoly_token, mini_event_monopoly_elective_dice, mini_event_whackamole_token,
                          season_event_coin});
    for (const auto& [stat, boost] : amounts.bp_boost) {
        // A boost has a size and no count, so it is appended with count 0, which Add would refuse.
        // Boosts of zero or less are left out here instead.
        if (boost > 0) Append(bp_boost, 0, stat, "").value = boost;
    }
    for (const auto& [kind, count] : amounts.keys) {
        // The kind of key goes into tokenName, where GetRewardName looks for it, and not into the
        // name code.
        if (ItemRewardData* entry = Add(key, count)) entry->tokenName = kind;
    }
}

void RewardEntries::AddSkins(const Counts& skins, bool random) {
    for (const auto& [skin, count] : skins) {
        if (ItemRewardData* entry = Add(RewardType::skin, count, skin, skin)) entry->random_item = random;
    }
}
