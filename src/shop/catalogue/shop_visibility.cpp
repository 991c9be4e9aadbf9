/*
 * Decides which shop sections and which offer rows the player may see right now, and gives an
 * offer row its time window. A section is gated by account level, by story plays or by a tutorial
 * named in remote config. A row goes through a chain of early refusals, and what is left is judged
 * by its condition and its time window. This code keeps no state of its own: each call reads the
 * config, the save and the current offer fuse afresh.
 */
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/tutorials.h"
#include "data/save/progress.h"
#include "data/save/tutorial_marks.h"
#include "data/season_event/season_event_manager.h"
#include "data/shop/shop.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/string_utils.h"
#include "rules/loot/gacha_manager.h"
#include "rules/shop/offer_fuse.h"
#include "shop/catalogue/shop_utils.h"

namespace ShopUtils {

namespace {

int PlayerLevel() {
    // Without game data the level counts as 0, so a section or suggestion with a positive minimum
    // stays hidden.
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

// Every kind of condition but the fuse and the suggested offers.
bool PassesCondition(const DBShopItem& row) {
    using namespace ShopOfferUtils;
    // The match is exact and case-sensitive, and a type that matches none of these hides the row.
    const std::string& type = row.cond_type;
    if (type == "Achievement") return CheckAchievement(row.a_cond, row.e_cond);
    if (type == "Spent") return CheckSpend(row.a_cond, row.e_cond);
    if (type == "Level") return CheckLevelHero(row.a_cond, row.e_cond);
    if (type == "BestChapter") return CheckBestChapter(row.a_cond, row.e_cond);
    if (type == "LevelAccount") return CheckLevelAccount(row.a_cond, row.e_cond);
    if (type == "LoseChapter") return CheckLoseChapter(row.a_cond, row.e_cond);
    return false;
}

std::string FuseKey(const DBShopItem& row) {
    const auto& fuse = OfferFuseMgr::offer_fuse;
    // Rows that are not "Fuse", and fuse rows while no fuse exists, get an empty key. The
    // visibility check and GetTimeOffer both take the key from here, so they ask about the same
    // window.
    return fuse && row.cond_type == "Fuse" ? fuse->equipmentKey : "";
}

}  // namespace

bool CanShowShopCategory(ShopCategory category) {
    if (category == ShopCategory::HeroShard) return PlayerLevel() >= DBHelper::GetConfigInt("shop_shard_level_show", 5);
    if (category == ShopCategory::Daily)
        return DBHelper::Progress().play_story_mode_count >= DBHelper::GetConfigInt("shop_daily_play_count_show", 3);
    // The key holds the lower-cased enum name, so renaming a ShopCategory value changes which
    // remote setting is read.
    const std::string tutorial =
        MyFirebase::GetRemoteConfigString("shop_lock_" + StringUtils::ToLower(EnumName(category)) + "_tut", "");
    // A section with no tutorial set, or with a code that matches no tutorial, stays open.
    if (tutorial.empty() || !DBHelper::GetTutorialByNameCode(tutorial)) return true;
    return TutorialMgr::IsTutorialOpened(tutorial);
}

bool CanShowMenuOfferItem(const DBShopItem& row) {
    if (!GameConfigManager::getInstance().IsUnlockHeroList() && ShopOfferUtils::IsHeroOffer(row)) return false;
    const int maxBuy = row.data ? row.data->max_buy : 0;
    // A max_buy of 0, or a row without data, means no limit. With max_buy 2 the row goes at the
    // second recorded buy.
    if (maxBuy >= 1 && DBHelper::GetShopBuy(row.name_code) >= maxBuy) return false;
    // Rows without a condition are accepted here, so the event and time checks below do not touch
    // them.
    if (row.cond_type.empty()) return true;
    if (CheckHasEventToken(row) && !SeasonEventManager::CheckSeasonEventAvailable()) return false;
    if (row.cond_type == "Fuse")
        return OfferFuseMgr::CanShowShopOffer(row) && ShopOfferUtils::CheckTimeAvail(true, row, FuseKey(row));
    // The suggestion comes a level before the shards' section opens: the same key, read with its own default.
    if (row.cond_type == "Suggest") return PlayerLevel() >= DBHelper::GetConfigInt("shop_shard_level_show", 4);
    return PassesCondition(row) && ShopOfferUtils::CheckTimeAvail(true, row, "");
}

bool CheckHasEventToken(const DBShopItem& row) {
    // The token is found by opening the box once and reading the result; a null result counts as
    // no token.
    const auto reward = GachaManager::OpenGachaBox(row.box, 1, 0, nullptr, 1);
    return reward && reward->event_item > 0;
}

ShopOfferUtils::TimeOffer GetTimeOffer(const DBShopItem& row, DateTime now) {
    return ShopOfferUtils::GetTimeOffer(row, FuseKey(row), now);
}

}  // namespace ShopUtils
