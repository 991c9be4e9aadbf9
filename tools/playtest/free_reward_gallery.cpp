// The free rewards over a stand-in of the home screen: a button for each, and the wallets that their claims fill.

#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "engine/scene/scenes.h"
#include "foundation/device/application_manager.h"
#include "foundation/kit/kit.h"
#include "rewards/free/popup_daily_reward.h"
#include "rewards/free/popup_start_chest.h"
#include "rewards/free/popup_weekly_gift.h"
#include "rewards/free/watch_ad_reward_utils.h"
#include "rules/setup/offline_mgr.h"
#include "shop/ad_rewards/popup_ad_rewards.h"
#include "shop/remove_ads/popup_inter_rewards.h"
#include "shop/widgets/money_panel.h"

using namespace kit;

namespace {

struct Opener {
    std::string_view name;
    std::string_view text;
    Action<> open;
};

const std::vector<Opener>& Openers() {
    static const std::vector<Opener> openers = {
        {"OpenAdRewards", "Ad rewards", [] { PopupAdRewards::getInstance().Show(); }},
        {"OpenDailyReward", "Daily reward", [] { PopupDailyReward::getInstance().Show(); }},
        {"OpenWeeklyGift", "Weekly gift", [] { PopupWeeklyGift::getInstance().ShowDetail(); }},
        {"OpenStartChest", "Free chest", [] { PopupStartChest::getInstance().Show(); }},
        {"OpenInterReward", "After an ad", [] { PopupInterRewards::getInstance().ShowReward("game_win", {}); }},
        {"OpenWatchAdBonus", "Run bonus",
         [] {
             if (const auto bonus =
                     WatchAdRewardUtils::CheckReward(WatchAdRewardUtils::WATCH_AD_REWARD_CAMPAIGN, 1200, 0))
                 WatchAdRewardUtils::AskWatchAdReward(WatchAdRewardUtils::WATCH_AD_REWARD_CAMPAIGN, bonus, {});
         }},
    };
    return openers;
}

void BuildFreeRewards(Node& root) {
    // A new player, as on a first start.
    if (!DBHelper::GetGameData()) OfflineMgr::InitData();
    // The ads that a start of the app sets up; the stand-in shows a card that can be watched or closed.
    ApplicationManager::InitApp();
    Views buttons;
    for (const Opener& opener : Openers())
        buttons.push_back(SmallButton(opener.name, opener.text, Tone::Info).Width(180).OnTap(root, opener.open));
    Page(root, Make<MoneyPanel>(&MoneyPanel::Describe), Title("Free rewards"),
         Grid({.gap = 12, .columns = 3}, buttons));
}

}  // namespace

GV_SCENE("FreeRewards", BuildFreeRewards);
