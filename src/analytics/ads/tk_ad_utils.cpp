#include "analytics/ads/tk_ad_utils.h"

#include "data/ad_rewards/data_ad_rewards.h"
#include "data/save/db_user_property_records.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"

namespace TKAdUtils {

bool CheckRemoveAds() {
    return DBHelper::GetUserPropertyInt("remove_ad") > 0;
}

void ShowRewardedVideo(const std::string& /*placement*/, Action<bool> onFinish, const EventParams& /*extra*/) {
    if (CheckRemoveAds()) {
        const auto gameData = DBHelper::GetGameData();
        if (gameData) {
            ++gameData->data->GetAdRewards()->ad_watched_today;
            DBHelper::SaveGameData(gameData);
        }
        CallIfSet(onFinish, true);
        return;
    }
    // TODO(analytics): show the ad through the platform's ad layer and count the watch.
    CallIfSet(onFinish, false);
}

}  // namespace TKAdUtils
