/*
 * Shows a ruby amount that grows with the player's level and grants it for a watched advert. Show
 * fixes the amount, ClickWatch requests that same amount after the advert, and OnGranted reveals
 * the reward, refreshes the home and removes the popup.
 */
#include "home/topup/popup_home_ads_ruby.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/text/formulas.h"
#include "home/header/ui_header.h"
#include "home/popups/home_utils.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/rewards.h"

void PopupHomeAdsRuby::Show() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    const int level = game ? game->level : 1;
    // The formula's result is cut to a whole number. The default gives 120 at level 12, and 10
    // without a save, where the level counts as 1.
    rubyCanClaim =
        static_cast<int>(MyUtils::ParseConfigFunc("home_ads_ruby", "player_level*10", {"player_level"})(level));
    if (txtRuby) txtRuby->SetText(std::to_string(rubyCanClaim));
    TKGameLog::LogEvent(TKGameLogCode::show_home_ads_ruby);
    SingletonPopup::Show();
}

void PopupHomeAdsRuby::ClickWatch() {
    TKGameLog::LogEvent(TKGameLogCode::watch_home_ads_ruby);
    TKAdUtils::ShowRewardedVideo(
        "home_ads", Bind(this, [this](bool watched) {
            // An advert that was not watched to its reward sends no request and leaves the popup
            // open.
            if (!watched) return;
            APIHelper::WatchAdsRuby(rubyCanClaim,
                                    [](bool, int, const WatchAdsRubyResponse& response) { OnGranted(response.data); });
        }));
}

Task<> PopupHomeAdsRuby::OnGranted(Shared<BaseRewardData> reward) {
    co_await RewardShower(reward).ShowReward();
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    // Runs before the event is posted, so a listener that refreshes the button finds the state
    // this call leaves.
    HomeUtils::TrackRubyAdsOpen();
    MessageBus::Post(GameEvent::EVENT_UPDATE_RUBY_ADS_BTN);
    if (const Ref<PopupHomeAdsRuby> popup = InstanceOf<PopupHomeAdsRuby>()) popup->RemovePopup();
}
