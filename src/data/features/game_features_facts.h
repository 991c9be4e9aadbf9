#pragma once

#include <string>

enum class GameFeature;
enum class ShopCategory;

// What the screens below home tell of a feature without its rules, which home's GameFeaturesUtils keeps: its name, its
// icon, and whether a section of the shop is open.
namespace GameFeaturesUtils {

std::string GetFeatureName(GameFeature feature);
// The path of its icon.
std::string GetFeatureImage(GameFeature feature);
bool CanUnlockShopCategory(ShopCategory shopCategory);

}  // namespace GameFeaturesUtils
