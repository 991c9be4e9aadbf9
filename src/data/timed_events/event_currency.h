#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/log/tk_game_log.h"

struct DBGameData;

// The currencies of the timed events. Each of these changes a balance in memory and tells analytics; the caller checks
// that the player can pay, and saves. A save without that event's record is left alone.
namespace DBHelper {

void IncreaseSeasonEventToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                              EventParams customData = {});
void DecreaseSeasonEventToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                              EventParams customData = {});
void IncreaseSeasonEventCoin(DBGameData& gameData, int64_t valueChange, std::string_view location,
                             EventParams customData = {});
void DecreaseSeasonEventCoin(DBGameData& gameData, int64_t valueChange, std::string_view location,
                             EventParams customData = {});

void IncreaseMiniEventMonopolyToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                    EventParams customData = {});
void DecreaseMiniEventMonopolyToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                    EventParams customData = {});
void IncreaseMiniEventMonopolyElectiveDice(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                           EventParams customData = {});
void DecreaseMiniEventMonopolyElectiveDice(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                           EventParams customData = {});
void IncreaseMiniEventWhackAMoleToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                      EventParams customData = {});
void DecreaseMiniEventWhackAMoleToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                      EventParams customData = {});

}  // namespace DBHelper
