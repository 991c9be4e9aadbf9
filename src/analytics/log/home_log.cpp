/*
 * Sends one game log event per call for taps and popups on the home scene, the terms, pausing and
 * resuming, configuration loading and account linking. A call sends either a bare event name or
 * one with a single parameter. No state is kept here, so a call made twice reaches LogEvent twice.
 */
#include "analytics/log/home_log.h"

#include "foundation/log/tk_game_log_code.h"

namespace TKGameLog {

using namespace TKGameLogCode;

void LogClickHomeStart() {
    LogEvent(button_play_click);
}

void LogClickEventStory() {
    LogEvent(button_play_event_story);
}

void LogClickEventEndless() {
    LogEvent(button_play_event_endless);
}

void ClickBtnShop() {
    LogEvent(click_shop);
}

void ShowBonusWeapon() {
    LogEvent(weapon_reward_show);
}

void BonusWeaponOk() {
    LogEvent(weapon_reward_ok);
}

void BonusWeaponCancel() {
    LogEvent(weapon_reward_cancel);
}

void ShowHomeNotice(int noticeId) {
    LogEvent(show_home_notice, {{"notice_id", noticeId}});
}

void ClickHomeNotice(int noticeId) {
    LogEvent(click_home_notice, {{"notice_id", noticeId}});
}

// The caller chooses the event name here, so the chest type travels only as a parameter.
void LogChestOpen(std::string_view chestType, std::string_view eventName) {
    LogEvent(eventName, {{"chest_type", chestType}});
}

void LogErrorCode(int errorCode) {
    LogEvent(show_error, {{"error_code", errorCode}});
}

void LogAcceptTerm() {
    LogEvent(accept_term);
}

void LogAcceptTermFail() {
    LogEvent(accept_term_fail);
}

void LogTermRetry() {
    LogEvent(retry_term);
}

void LogPauseGame() {
    LogEvent(session_pause);
}

void LogResumeGame() {
    LogEvent(session_resume);
}

void LogLoadConfig(bool success) {
    // The outcome is told by the event name alone. The cast makes both arms of the choice a
    // string_view.
    LogEvent(success ? std::string_view(load_config_success) : load_config_fail);
}

void LogLinkFbSuccess(std::string_view location) {
    LogEvent(link_fb_success, {{"location", location}});
}

void LogClickLoginFB(std::string_view location) {
    LogEvent(click_login_facebook, {{"location", location}});
}

}  // namespace TKGameLog
