/*
 * Decides on each pass which popup the home opens by itself. TriggerHomeScene tries its steps in a
 * fixed order and returns true at the first that takes the pass, so the order of the code is the
 * priority. The marks in checkPopup, one for each key, keep a step from firing again until they
 * are cleared by Reset, by an offer's closing message or by the closing of the world popup. The
 * offers and the start chest also need OffersMayOpen.
 */
#include "home/popups/home_trigger.h"

#include <array>

#include "analytics/log/hero_log.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/quests/achievement_marks.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "foundation/scenes/home_launch.h"
#include "foundation/time/my_time_manager.h"
#include "home/features/popup_unlock_new_feature.h"
#include "home/offers/home_offer_strip.h"
#include "home/popups/popup_home_notice.h"
#include "home/scene/scene_home.h"
#include "home/talents/scene_upgrade.h"
#include "home/tutorial/tutorial_mgr.h"
#include "home/tutorial/tutorial_trigger.h"
#include "home/world_unlock/popup_unlock_world.h"
#include "progression/comeback/comeback_utils.h"
#include "progression/rate/popup_rate.h"
#include "rewards/free/popup_start_chest.h"
#include "run/core/in_game_manager.h"
#include "shop/ad_hero/popup_offer_ad_hero.h"
#include "shop/gold_offer/popup_offer_gold.h"
#include "shop/limited_offer/limited_offer_mgr.h"
#include "shop/offers/offer_column.h"

namespace {

constexpr char kPrefUnlockNewWorld[] = "pref_unlock_new_world";

// The shop's timed offers, tried in this order once nothing else is open. Each opens its popup when its interval has
// passed, and clears its key when that popup closes.
struct OfferStep {
    // Must equal the "key" that the popup sends in "OnOfferPopupClosed"; with another one the mark
    // would stay and the step would not fire again before Reset.
    const char* key;
    bool (*trigger)();
};

bool TriggerLimitedOffer() {
    return LimitedOfferMgr::getInstance().TriggerOffer();
}

bool TriggerHomeOffer() {
    SceneHome* home = SceneHome::instance();
    return home && home->offerMgr && home->offerMgr->TriggerOffer();
}

constexpr std::array kOfferSteps{
    OfferStep{"offer_ad_hero", &PopupOfferAdHero::TriggerOffer},
    OfferStep{"offer_gold", &PopupOfferGold::TriggerOffer},
    OfferStep{"limited_offer", &TriggerLimitedOffer},
    OfferStep{"offer", &TriggerHomeOffer},
};

}  // namespace

void HomeTrigger::OnEnable() {
    MessageBus::AddReceiver(this, "OnOfferPopupClosed", [this](const Message& message) {
        SetPopupShow(message.Get<std::string>("key"), false);
        RefreshOfferButtons();
    });
}

void HomeTrigger::OnDisable() {
    MessageBus::RemoveReceiver(this, "OnOfferPopupClosed");
}

void HomeTrigger::RefreshOfferButtons() {
    if (SceneHome* home = SceneHome::instance(); home && home->m_OfferColumn) home->m_OfferColumn->Refresh();
}

bool HomeTrigger::OffersMayOpen() {
    const SceneHome* home = SceneHome::instance();
    return home && home->PopupShowCount() == 0 && !PopupUnlockNewFeature::IS_WAITING_UNLOCK &&
           !InGameManager::IS_TO_GAME && !SceneUpgrade::IS_DOING_UPGRADE;
}

bool HomeTrigger::HasShowPopup(const std::string& key) const {
    const auto found = checkPopup.find(key);
    return found != checkPopup.end() && found->second;
}

bool HomeTrigger::TriggerHomeScene(const std::string&) {
    // Each test of the absence moves its time on, so it runs once a visit. Like the offers it waits for a popup that
    // stands open over home, such as the remove-ads offer in front of the first advert, and comes on the pass after.
    const SceneHome* home = SceneHome::instance();
    if (!HasShowPopup(kComebackGift) && home && home->PopupShowCount() == 0) {
        // Marked before the check, so a refusal uses the step up as well, and the pass goes on
        // below.
        SetPopupShow(kComebackGift, true);
        if (ComebackUtils::CheckShowComebackGift()) return true;
    }
    if (!HasShowPopup(kUnlockNewWorld)) {
        if (GamePlayerPrefs::GetInt(kPrefUnlockNewWorld, 0) >= 1) {
            // The step takes the pass even when CheckShowUnlockNewWorld finds no world to show.
            // With the rate prompt due, that method is handed to the prompt as its callback
            // instead of being called here.
            SetPopupShow(kUnlockNewWorld, true);
            if (PopupRate::CheckShouldShow()) {
                PopupRate::getInstance().ShowRate(Bind(this, [this] { CheckShowUnlockNewWorld(); }));
            } else {
                CheckShowUnlockNewWorld();
            }
            return true;
        }
        CheckGameFeaturesStatus();
    }
    RefreshOfferButtons();
    if (!HasShowPopup(kHomeNotice)) {
        const Shared<DBGameData> game = DBHelper::GetGameData();
        // Marked only on success, unlike the comeback gift, so after a false answer the next pass
        // asks again. Level 7 asks for "home_notice_7"; without game data the level counts as 1.
        if (PopupHomeNotice::Trigger("home_notice_" + std::to_string(game ? game->level : 1))) {
            SetPopupShow(kHomeNotice, true);
            return true;
        }
    }
    // A gift goes before the sales, once each start of the game; its ad box decides whether it shows.
    if (HomeLaunch::Get().start_chest_due && OffersMayOpen()) {
        // Cleared before the chest answers, so a refusal spends it too; while OffersMayOpen is
        // false the flag stays set and the chest waits for a later pass.
        HomeLaunch::Get().start_chest_due = false;
        if (PopupStartChest::CheckShowReward()) return true;
    }
    for (const OfferStep& step : kOfferSteps) {
        // A step that is marked, held back or not due gives way to the next. If "offer_ad_hero" is
        // not due and "offer_gold" opens, only "offer_gold" is marked and the rest wait for
        // another pass.
        if (HasShowPopup(step.key) || !OffersMayOpen() || !step.trigger()) continue;
        SetPopupShow(step.key, true);
        return true;
    }
    return false;
}

void HomeTrigger::CheckShowUnlockNewWorld() {
    // Past the last world that can be played, the current one is no new world.
    const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(UserData::GetCurWorldID());
    if (world && world->type == "story" && world->index == UserData::GetBestWorld()) {
        PopupUnlockWorld::getInstance().Show(world, Bind(this, [this](int) {
                                                 // The mark falls when the popup closes, so later
                                                 // passes reach CheckGameFeaturesStatus again. The
                                                 // preference set to 0 below keeps the world popup
                                                 // from repeating.
                                                 SetPopupShow(kUnlockNewWorld, false);
                                                 CheckGameFeaturesStatus();
                                             }));
    }
    GamePlayerPrefs::SetInt(kPrefUnlockNewWorld, 0);
}

bool HomeTrigger::TriggerTutSkin(const std::string&) {
    if (!TutorialMgr::IsTutorialOpened("Equipment") || !GameConfigManager::getInstance().IsUnlockHeroList() ||
        UserData::GetDataInt("got_reward_skin") <= 0)
        return false;
    // Set before the tutorial answers, so the skin button's flag stands even when the trigger
    // returns false.
    UserData::SetDataString("show_skin_button", "1");
    if (const Shared<DBGameData> game = DBHelper::GetGameData()) TKGameLog::LogUnlockSkin(*game);
    return TutorialTrigger::Trigger("trigger_skin");
}

bool HomeTrigger::DailyLoginCheck() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return false;
    const DateTime now = MyTimeManager::Now();
    // Calendar days are compared, not hours: a reset at 23:50 is already old at 00:05.
    if (game->daily_reset_time.Date() < now.Date()) {
        AchievementUtils::ResetAchievementComplete("Login");
        UserData::SetDataString("Login", "1");
        game->daily_reset_time = now;
        DBHelper::SaveGameData(game);
    }
    return false;
}

DateTime HomeTrigger::GetNextDay() const {
    // Midnight at the start of tomorrow: 15:30 on Monday gives 00:00 on Tuesday.
    return WallClock::Now().AddDays(1).Date();
}

void HomeTrigger::CheckGameFeaturesStatus() {
    if (SceneHome* home = SceneHome::instance()) home->CheckGameFeaturesStatus();
}
