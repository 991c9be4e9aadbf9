/*
 * Offers a fallen player a way back into the run by ticket, rubies or video, against a countdown
 * that counts as a refusal when it runs out. Show and ShowEndless both go through Open for the
 * callbacks, events and countdown, then decide which buttons appear and what the revive costs. The
 * click handlers set m_PauseCountDown while a payment or video is under way. Every outcome reports
 * through one of the three callbacks handed to Open, and the outcomes that end the offer then call
 * RemovePopup.
 */
#include "run/popups/popup_revive.h"

#include <cmath>

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/monetization_manager.h"
#include "analytics/log/ad_log.h"
#include "analytics/run/run_analytics.h"
#include "analytics/run/run_facts_reader.h"
#include "backend/errors/error_mgr.h"
#include "data/config/config_values.h"
#include "data/modes/mode_row.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/scene/message_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/top_up.h"
#include "foundation/text/formulas.h"
#include "foundation/text/language_utils.h"
#include "rules/facade/runs.h"
#include "run/core/in_game_manager.h"
#include "run/core/run_advert.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr int kDefaultPrice = 150;

// The revive snapshot that goes with each of the offer's events.
void LogWithSnapshot(std::string_view event, LogParams more = {}) {
    // The event is still logged when there is no snapshot, with just the extra parameters.
    LogParams params;
    if (const std::optional<EventParams> snapshot = RunAnalytics::GetTrackReviveData(RunFactsReader::Read()))
        params = LogParams(*snapshot);
    params.Add(more);
    TKGameLog::LogEvent(event, params);
}

// Without a save the balance counts as 0, so the ruby offer shows as unaffordable for any price
// above 0.
int64_t RubiesOwned() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    return save ? save->ruby : 0;
}

int TicketsOwned() {
    const Shared<DBGameData> save = DBHelper::GetGameData();
    return save ? save->revive : 0;
}

// A formula that is missing or does not compile prices the revive as every other mode does.
int PriceOf(const std::string& key, const std::string& fallback, const char* variable, int value) {
    // Parsing and evaluation share the try block, so a FormulaError from either leads to the
    // default price. The result is rounded down to whole rubies.
    try {
        const Formula price = MyUtils::ParseConfigFunc(key, fallback, {variable});
        return static_cast<int>(std::floor(price(value)));
    } catch (const FormulaError&) {
        return DBHelper::GetConfigInt("revive_ruby_default", kDefaultPrice);
    }
}

}  // namespace

int PopupRevive::StoryPrice(int world) {
    // Modes without story worlds have no act to put into the formula, so they use the flat
    // configured price.
    if (!ModeRows::Current().storyWorlds) return DBHelper::GetConfigInt("revive_ruby_default", kDefaultPrice);
    return PriceOf("revive_ruby", "", "act_index", world);
}

int PopupRevive::EndlessPrice(int floor) {
    return PriceOf("revive_ruby_endless", "300", "floor", floor);
}

int PopupRevive::RaisedPrice(int price, int reviveCount) {
    // The rise starts at a reviveCount of 2; counts of 0 and 1 pay the plain price. Integer
    // arithmetic drops the fraction: 150 becomes 225, and 25 becomes 37.
    return reviveCount > 1 && MonetizationManager::ShouldSpendRuby() ? price * 15 / 10 : price;
}

// The fields are filled before the popup shows and before the countdown starts, because CountDown
// reads time_count on its first step. The two receivers added here are removed in Hide, so the
// pairs must be kept in step.
void PopupRevive::Open(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail,
                       Action<> onReviveSkip, int timeCount, int reviveCount) {
    m_OnReviveSuccess = std::move(onReviveSuccess);
    m_OnReviveFail = std::move(onReviveFail);
    m_OnReviveSkip = std::move(onReviveSkip);
    revive_count = reviveCount;
    _location = location;
    time_count = timeCount;
    SingletonPopup::Show();
    m_ReviveContext += EnumName(GameDataManager::getInstance().m_GameMode);
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_CLOSE, &PopupRevive::OnShopClose);
    MessageBus::AddReceiver(this, GameEvent::EVENT_CLOSE_RUBY_POPUP, &PopupRevive::OnCloseRubyPopup);
    LogWithSnapshot(TKGameLogCode::revive_show);
    // A click during an earlier showing may have left the pause set, which would freeze the new
    // countdown from its first step.
    m_PauseCountDown = false;
    RestartRoutine(m_CountDown, CountDown());
    AdMediationMgr::CheckReloadRewardVideo(false);
}

void PopupRevive::Show(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail,
                       Action<> onReviveSkip, int timeCount, int reviveCount) {
    Open(location, std::move(onReviveSuccess), std::move(onReviveFail), std::move(onReviveSkip), timeCount,
         reviveCount);
    const GameDataManager& run = GameDataManager::getInstance();
    // The video button is offered only while m_CountSaveByAd is 0; OnAdFinished raises it after a
    // rewarded video.
    m_BtnReviveAds->SetActive(run.m_CountSaveByAd < 1);
    const int tickets = TicketsOwned();
    // A ticket takes the place of the ruby offer, and only when reviveCount is 0. This branch
    // returns early, so ruby_require is not updated, which is why the ruby button is switched off.
    if (tickets >= 1 && reviveCount < 1) {
        m_BtnRevive->SetActive(true);
        m_BtnRuby->SetActive(false);
        m_LbMsg->SetText(LanguageUtils::GetLocalizeString("revive_ticket", "Use a revive ticket to fight on?"));
        m_LbReviveTicket->SetText(fmt::format("<color='#00ff00'>{0}</color>/{1}", tickets, 1));
        return;
    }
    m_BtnRevive->SetActive(false);
    ruby_require = RaisedPrice(StoryPrice(run.m_CurWorld), reviveCount);
    ShowRubyOffer();
}

void PopupRevive::ShowEndless(const std::string& location, Action<> onReviveSuccess, Action<> onReviveFail,
                              Action<> onReviveSkip, int timeCount, int reviveCount) {
    Open(location, std::move(onReviveSuccess), std::move(onReviveFail), std::move(onReviveSkip), timeCount,
         reviveCount);
    m_BtnRevive->SetActive(false);
    m_BtnReviveAds->SetActive(false);
    // The price is worked out for floor 1 when there is no scene or mission controller. Otherwise
    // it is one above currentRound, so a currentRound of 4 is priced as floor 5.
    int floor = 1;
    if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase(); scene && scene->m_MissionController) {
        floor = scene->m_MissionController->currentRound + 1;
    }
    ruby_require = RaisedPrice(EndlessPrice(floor), reviveCount);
    ShowRubyOffer();
}

void PopupRevive::ShowRubyOffer() {
    m_BtnRuby->SetActive(true);
    m_LbMsg->SetText(LanguageUtils::GetLocalizeString("save_me_desc_ruby", "Spend rubies to fight on?"));
    UpdateRubyLabel();
}

void PopupRevive::UpdateRubyLabel() {
    const int64_t owned = RubiesOwned();
    // With 40 rubies against a price of 150, the 40 is shown in red; a balance equal to the price
    // counts as enough.
    m_txtRuby->SetText(owned < ruby_require ? fmt::format("<color=red>{0}</color>/{1}", owned, ruby_require)
                                            : fmt::format("{0} / {1}", owned, ruby_require));
}

void PopupRevive::Hide() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_CLOSE_RUBY_POPUP);
    SingletonPopup::Hide();
}

// One-second steps on real time, so it runs while the run is paused behind it.
Routine PopupRevive::CountDown() {
    m_TimeCount = time_count;
    while (true) {
        // While paused the loop keeps waking each second without counting, so clearing the flag is
        // enough to resume, at the next step.
        if (!m_PauseCountDown) {
            // With a time_count of 5 the label reads 4 at once, reaches 0 after four seconds, and
            // the skip follows a second later, five seconds in all.
            if (m_TimeCount < 1) {
                TKGameLog::LogAdEvent("Asb", m_ReviveContext);
                OnReviveSkip();
                co_return;
            }
            --m_TimeCount;
            DrainRing();
        }
        ShowCount();
        co_await RealSeconds(1);
    }
}

void PopupRevive::ShowCount() {
    m_LbCoolDown->SetText(fmt::format("{0}", m_TimeCount));
}

// Over the second that has just begun, the ring loses that second's share.
void PopupRevive::DrainRing() {
    // A time_count below 1 would make the divisions below divide by zero or run backwards.
    if (!m_CountDownRing || time_count < 1) return;
    UiImage& ring = *m_CountDownRing;
    Tweens::Kill(ring);
    // CountDown has already lowered m_TimeCount, so the +1 restores the second's start: with 5
    // seconds, the first step runs from 5/5 to 4/5.
    const float from = static_cast<float>(m_TimeCount + 1) / static_cast<float>(time_count);
    const float to = static_cast<float>(m_TimeCount) / static_cast<float>(time_count);
    Tweens::Value(ring, from, to, 1, [&ring](float amount) { ring.SetFillAmount(amount); })
        .SetEase(Ease::Linear)
        .InRealTime();
}

// The routine itself is not restarted; the loop that is already running carries on from the
// refilled count at its next step. The ring's tween is killed first, or it would go on overwriting
// the full ring.
void PopupRevive::RestartCountDown() {
    m_TimeCount = time_count;
    m_PauseCountDown = false;
    if (m_CountDownRing) {
        Tweens::Kill(*m_CountDownRing);
        m_CountDownRing->SetFillAmount(1);
    }
    ShowCount();
}

void PopupRevive::OnReviveSkip() {
    CallIfSet(m_OnReviveSkip);
    // The skip callback has already run and may have left the scene, so the snapshot is logged
    // only if a scene is still there.
    if (InGameManager::getInstance().GetCurrentGameBase()) LogWithSnapshot(TKGameLogCode::revive_cancel);
    RemovePopup();
}

void PopupRevive::OnRequestReviveSuccess() {
    PopupLoading::Hide();
    CallIfSet(m_OnReviveSuccess);
    TKGameLog::LogAdEvent("As6", m_ReviveContext);
    RemovePopup();
}

void PopupRevive::OnRequestReviveFail() {
    PopupLoading::Hide();
    m_PauseCountDown = false;
    CallIfSet(m_OnReviveFail);
    RemovePopup();
}

// The revive happens at once and does not wait for the reply to the ticket request.
void PopupRevive::ClickRevive() {
    m_PauseCountDown = true;
    // Copied first, because OnRequestReviveSuccess removes the popup and the request still needs
    // the location.
    const std::string location = _location;
    OnRequestReviveSuccess();
    // The popup is gone by the time the ticket is spent: the counters belong to the run.
    APIHelper::UsingRevive(location, [](bool, int, const UsingReviveResponse&) {
        GameDataManager& run = GameDataManager::getInstance();
        ++run.m_ReviveCount;
        ++run.m_CountSaveByTicket;
        TKGameLog::LogEvent(TKGameLogCode::revive_free);
    });
}

void PopupRevive::ClickRuby() {
    m_PauseCountDown = true;
    const int64_t owned = RubiesOwned();
    if (owned < ruby_require) {
        // Asks only for the missing amount: with 100 owned and a price of 150, that is 50. The
        // countdown stays paused until a shop or ruby popup close event restarts it.
        TopUp::BuyRuby(static_cast<int>(ruby_require - owned), true, {});
        return;
    }
    PopupLoading::Show("Loading");
    // Fixes the amount for this request, so the sum charged and the sum recorded in the reply
    // agree even if ruby_require changes in between.
    const int price = ruby_require;
    APIHelper::UsingReviveRuby(price, revive_count,
                               Bind(this, [this, price](bool success, int, const UsingReviveResponse& response) {
                                   PopupLoading::Hide();
                                   if (!success) {
                                       ErrorMgr::ShowError(&response, {}, {}, true);
                                       return;
                                   }
                                   TKGameLog::LogAdEvent("As5", m_ReviveContext);
                                   GameDataManager& run = GameDataManager::getInstance();
                                   // The run's counters are raised before the snapshot is read for
                                   // the log, and the popup is removed last because the steps
                                   // before it still use its fields.
                                   run.m_ReviveRuby += price;
                                   ++run.m_ReviveCountByRuby;
                                   ++run.m_CountSaveByRuby;
                                   CallIfSet(m_OnReviveSuccess);
                                   LogWithSnapshot(TKGameLogCode::revive_gem, {{"ruby_spend", std::to_string(price)}});
                                   RemovePopup();
                               }));
}

void PopupRevive::ClickWatchAds() {
    TKGameLog::LogAdEvent("As1", m_ReviveContext);
    // Holds the countdown during the video, so the offer cannot expire under it; OnAdFinished
    // releases it if no reward was earned.
    m_PauseCountDown = true;
    ShowRunRewardedVideo("revive", Bind(this, &PopupRevive::OnAdFinished));
}

void PopupRevive::OnAdFinished(bool rewarded) {
    if (rewarded) {
        PopupSettingInGame::HideIfShown();
        CallIfSet(m_OnReviveSuccess);
        ++GameDataManager::getInstance().m_CountSaveByAd;
        LogWithSnapshot(TKGameLogCode::revive_ads);
        RemovePopup();
        return;
    }
    // The offer stays open, so the run stays paused behind it rather than going on under it.
    m_PauseCountDown = false;
    CallIfSet(m_OnReviveFail);
}

// The balance may have changed in the shop, so the label is redrawn, and the player gets the full
// time again to decide.
void PopupRevive::OnShopClose() {
    UpdateRubyLabel();
    RestartCountDown();
}

void PopupRevive::OnCloseRubyPopup() {
    UpdateRubyLabel();
    RestartCountDown();
}
