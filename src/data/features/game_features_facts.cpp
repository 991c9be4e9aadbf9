/*
 * Answers what a screen may show of a feature or a shop section, from enum names, saved progress
 * and config thresholds. Alchemy goes through FeatureGate instead, whose answer must be registered
 * first.
 */
#include "data/features/game_features_facts.h"

#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "foundation/text/language_utils.h"

namespace GameFeaturesUtils {

std::string GetFeatureName(GameFeature feature) {
    return LanguageUtils::GetLocalizeShort(EnumName(feature), LanguageCategory::GameFeatures);
}

std::string GetFeatureImage(GameFeature feature) {
    return "Images/GameFeatureIcon/icFeature_" + std::string(EnumName(feature));
}

bool CanUnlockShopCategory(ShopCategory shopCategory) {
    // A section with nothing to sell stays closed, whatever the player has reached.
    if (DBHelper::GetListShopItemsByCategory(shopCategory).empty()) return false;
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // Without game data there is no progress to compare, so a section that has items counts as
    // open.
    if (!game) return true;
    const auto config = [](std::string_view key, int fallback) { return DBHelper::GetConfigInt(key, fallback); };
    switch (shopCategory) {
        case ShopCategory::Daily:
            // With a threshold of 3, two plays keep it closed and the third opens it.
            return game->data->play_story_mode_count >= config("unlock_shop_daily_cond", 3);
        case ShopCategory::HeroShard:
            return game->level >= config("unlock_shop_hero_shard_cond", 5);
        case ShopCategory::Hero:
            return game->level >= config("unlock_shop_hero_cond", 5);
        case ShopCategory::Alchemy:
            return FeatureGate::IsUnlocked(GameFeature::Alchemy);
        default:
            return true;
    }
}

}  // namespace GameFeaturesUtils
