/*
 * Gathers the player's account, currencies and progress, and hands them out in two ways: as user
 * properties set on the analytics service, or as event parameters returned to the caller. The
 * first way needs player, save and progress record and sets nothing if one is missing; GetUserData
 * instead returns as much as it is given. Both collect the values in LogParams, which supplies
 * them as text.
 */
#include "analytics/log/player_properties.h"
#include "analytics/segments/user_segment_manager.h"
#include "data/config/config_values.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "foundation/constants.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/user_property.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/util/game_utils.h"
#include "platform/analytics_service.h"

namespace TKGameLog {

using namespace UserProperty;

void SetFirebaseUserProperty(Shared<DBPlayer> player, Shared<DBGameData> gameData) {
    if (!IsAvailable()) return;
    if (!player) player = DBHelper::GetPlayer();
    if (!gameData) gameData = DBHelper::GetGameData();
    // After the fallback, a missing player, save or progress record stops the whole update, user
    // id included, so no partial set goes out.
    if (!player || !gameData || !gameData->data) return;

    const DBUserProperty& progress = *gameData->data;
    const LogParams properties = {
        {PLAYER_ID, player->uid},
        {USERNAME, player->username},
        {CONFIG_SET_NAME, MyFirebase::GetConfigSetName()},
        {EXP, gameData->exp},
        {GOLD, gameData->gold},
        {RUBY, gameData->ruby},
        {RUBY_SPENT, progress.ruby_spent},
        {GOLD_SPENT, progress.gold_spent},
        {ITEM_COLLECTED, progress.item_collected},
        {LEVEL, gameData->level},
        {VERSION_CODE, Constants::CONFIG_VERSION},
        {PURCHASE_COUNT, progress.purchase_count},
        {PURCHASE_SUM, fmt::format("{}", progress.usd_spent)},
        {STAMINA, gameData->stamina ? gameData->stamina->value : 0},
        {AD_WATCHED, progress.ad_watched},
        {INTER_WATCHED, progress.inter_watched},
    };
    SetFirebaseUserProperty_UserSegment(*gameData);
    for (const auto& [key, value] : properties.Entries()) SetFirebaseUserProperty(key, value.Text());
    Services::Get<AnalyticsService>().SetUserId(player->uid);
}

void SetFirebaseUserProperty_UserSegment(const DBGameData& gameData) {
    // Checked here as well because this can also be called on its own.
    if (!IsAvailable()) return;
    // A tester is labelled Tester whatever the save holds, which keeps testers out of the real
    // segments.
    SetFirebaseUserProperty(USER_SEGMENT,
                            GameUtils::IsTester() ? "Tester" : EnumName(UserSegmentManager::GetUserSegment(gameData)));
}

EventParams GetUserData(const Shared<DBPlayer>& player, const Shared<DBGameData>& gameData) {
    // Unlike in the setter above, a null player is not replaced by the current one: the result is
    // empty even if a save is given.
    if (!player) return {};
    LogParams data;
    if (!player->uid.empty()) data.Add(PLAYER_ID, player->uid);
    data.Add(CONFIG_SET_NAME, DBHelper::GetConfigSetName());
    if (!player->os_type.empty()) data.Add("os_type", player->os_type);
    data.Add({{USERNAME, player->username}, {VERSION_CODE, Constants::CONFIG_VERSION}});
    if (!gameData) return data.AsText();

    data.Add({{EXP, gameData->exp}, {GOLD, gameData->gold}, {RUBY, gameData->ruby}, {LEVEL, gameData->level}});
    // A save without its progress record still reports experience, currencies and level, just not
    // the four counters.
    if (const Shared<DBUserProperty>& progress = gameData->data) {
        data.Add({{AD_WATCHED, progress->ad_watched},
                  {RUBY_SPENT, progress->ruby_spent},
                  {GOLD_SPENT, progress->gold_spent},
                  {LOGIN_DAY_COUNT, progress->login_day_count}});
    }
    return data.AsText();
}

}  // namespace TKGameLog
