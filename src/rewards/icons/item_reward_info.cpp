// What a tap on a reward icon tells the player.

#include "data/catalogue/heroes/heroes.h"
#include "engine/assets/package.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "rewards/icons/item_reward.h"

namespace {

using enum RewardType;
using LanguageUtils::GetLocalizeShort;

// Kinds whose icon says enough by itself.
constexpr RewardType kWordless[] = {
    arena_token, arena_ticket, shop_token, attack_boost, hp_boost,    defense_boost, skin_button,       magnet,
    bomb,        perk_chest,   gold_chest, gacha_box,    gold_magnet, remove_ads,    equipment_special, merge_material};

std::string Info(std::string_view key) {
    return GetLocalizeShort(key, LanguageCategory::Info_Item);
}

// For equipment of rarity 3 that the player may select, the key is "info_equipment_select_3";
// without select_item it is "info_equipment_random_3". A special of 1 or more adds " S" to the
// translated text, not to the key.
std::string PickOrRandom(std::string_view kind, const ItemRewardData& entry) {
    std::string text = Info(fmt::format("info_{}_{}_{}", kind, entry.select_item ? "select" : "random", entry.rarity));
    if (entry.special >= 1) text += " S";
    return text;
}

}  // namespace

std::string ItemReward::GetInfo() const {
    // Relies on the order of the RewardType enum: a kind declared after
    // mini_event_whackamole_token has no text, even if the switch below has a case for it.
    if (static_cast<int>(data.type) > static_cast<int>(mini_event_whackamole_token)) return {};
    if (std::ranges::count(kWordless, data.type) > 0) return {};
    switch (data.type) {
        case shard: {
            std::string text =
                LanguageUtils::GetLocalizeString("info_hero_shard", "Hero shard", LanguageCategory::Info_Item);
            // A hero that isn't found leaves just the general words for a hero shard.
            if (const Shared<HeroModel> hero = DBHelper::GetHeroByNameCode(data.e_name_code))
                text += " " + hero->GetName();
            return text;
        }
        case hero: {
            if (const Shared<HeroModel> hero = DBHelper::GetHeroByNameCode(data.e_name_code)) return hero->GetName();
            return LanguageUtils::GetLocalizeString("hero", "Hero", LanguageCategory::Equipment);
        }
        case equipment:
            if (!data.e_name_code.empty()) return GetLocalizeShort(data.e_name_code, LanguageCategory::Equipment);
            return PickOrRandom("equipment", data);
        case alchemy_stone:
            if (!data.e_name_code.empty()) return GetLocalizeShort(data.e_name_code, LanguageCategory::Alchemy);
            return PickOrRandom("alchemy_stone", data);
        case material:
            return Info("info_m_" + (data.e_name_code.empty() ? "random" : data.e_name_code));
        case element:
            // The item id is part of the key: id 2 looks up "info_element_2".
            return Info(fmt::format("info_element_{}", data.itemId));
        case key:
            return Info("info_key_" + data.tokenName);
        case bp_boost:
            // The translated text is itself the format string, and the boost's value goes into its
            // placeholder.
            return StringUtils::Format(Info("info_" + data.e_name_code), data.value);
        case skin:
            return Info("skin_" + data.e_name_code);
        default:
            // The key comes from the enumerator's name, so renaming a RewardType changes which
            // translation is looked up.
            return Info("info_" + Package::Key(EnumName(data.type)));
    }
}

void ItemReward::ClickItem() {
    SimpleLog::Log("Reward item click", data.itemId, OnClickAction ? "not_null" : "null");
    // The owner's action replaces the tooltip entirely and receives this icon, so one handler can
    // serve many icons and read `data` from it.
    if (OnClickAction) return OnClickAction(*this);
    const std::string info = GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, GetNode());
}
