#pragma once

#include <optional>
#include <string>

#include "engine/time/date_time.h"

// When each offer was last shown, and when its window first opened. None of these saves.
namespace DBHelper {

std::optional<DateTime> GetOfferPopupTime(const std::string& key);
void SetOfferPopupTime(const std::string& key, DateTime time);

// Fusion offers have timers of their own.
std::optional<DateTime> GetOfferStartTime(bool isFuse, const std::string& key);
void SetOfferStartTime(const std::string& key, bool isFuse, DateTime time);
void RemoveOfferStartTime(const std::string& key, bool isFuse);
void ClearFuseTime();

}  // namespace DBHelper
