/*
 * Turns one reward entry into the text shown for it, choosing by its kind. Named items look up a
 * term of their own, while unnamed ones fall back on a generic text, for equipment one built from
 * the entry's other fields. Kinds without a case are looked up by their enum name.
 */
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/rewards/item_reward_data.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

std::string ItemRewardData::GetRewardName() const {
    using enum RewardType;
    using LanguageUtils::GetLocalizeShort;
    switch (type) {
        case hero:
            // The name comes straight from the hero's config, without a lookup here. A code that
            // finds no config gets the generic text below.
            if (const auto config = DBHelper::GetHeroConfigByNameCode(e_name_code)) return config->hero_name;
            return LanguageUtils::GetLocalizeString("new_hero", "New hero", LanguageCategory::Equipment);
        case equipment:
            if (!e_name_code.empty()) return GetLocalizeShort(e_name_code, LanguageCategory::Equipment);
            // An unnamed piece of rarity 2 with special 1 that the player picks looks up
            // "equipment_select_2_S"; with special 0 and no pick it is "equipment_random_2".
            return GetLocalizeShort(
                fmt::format("equipment_{}_{}{}", select_item ? "select" : "random", rarity, special >= 1 ? "_S" : ""));
        case material:
            // A material without a name is one chosen on grant, as its icon shows.
            return GetLocalizeShort("m_" + (e_name_code.empty() ? "random" : e_name_code), LanguageCategory::Equipment);
        case element:
            return GetLocalizeShort(fmt::format("element_{}", itemId), LanguageCategory::Equipment);
        case key:
            return GetLocalizeShort("key_" + tokenName, LanguageCategory::Currency);
        // The term is a format text that takes the size of the boost. That size is in `value`,
        // since RewardEntries::AddTokens leaves the count of a boost at 0.
        case bp_boost:
            return StringUtils::Format(GetLocalizeShort("info_" + e_name_code, LanguageCategory::Equipment), value);
        case skin:
            // A skin row names its skin by the term of its text, as the skin screens show it.
            if (const auto row = DBHelper::GetSkinByNameCode(e_name_code)) return GetLocalizeShort(row->name);
            return GetLocalizeShort(e_name_code);
        case alchemy_stone:
            return e_name_code.empty() ? "mystery stone" : GetLocalizeShort(e_name_code, LanguageCategory::Alchemy);
        // These kinds have no text. They must be listed, because as enum members they would
        // otherwise reach the default and be looked up.
        case arena_token:
        case arena_ticket:
        case shop_token:
        case attack_boost:
        case hp_boost:
        case defense_boost:
        case skin_button:
        case magnet:
        case bomb:
        case perk_chest:
        case gold_chest:
        case gacha_box:
        case gold_magnet:
        case equipment_special:
        case merge_material:
            return "";
        default:
            // A new kind lands here and needs a Currency term under its enum name, or a case
            // above. A number outside the enum gives an empty text.
            return IsEnumMember(type) ? GetLocalizeShort(EnumName(type), LanguageCategory::Currency) : "";
    }
}
