/*
 * Declares one function per report, each to be called at the moment it describes. They return
 * nothing, so a caller cannot learn from them whether an event was sent.
 */
#pragma once

#include "foundation/log/tk_game_log.h"

// Reports on the home scene, the terms and the session.
namespace TKGameLog {

void LogClickHomeStart();
void LogClickEventStory();
void LogClickEventEndless();
void ClickBtnShop();
void ShowBonusWeapon();
void BonusWeaponOk();
void BonusWeaponCancel();
void ShowHomeNotice(int noticeId);
void ClickHomeNotice(int noticeId);
void LogChestOpen(std::string_view chestType, std::string_view eventName);
void LogErrorCode(int errorCode);

void LogAcceptTerm();
void LogAcceptTermFail();
void LogTermRetry();
void LogPauseGame();
void LogResumeGame();
void LogLoadConfig(bool success);
void LogLinkFbSuccess(std::string_view location);
void LogClickLoginFB(std::string_view location);

}  // namespace TKGameLog
