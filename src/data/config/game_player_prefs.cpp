/*
 * Reads and writes the device's preferences through one Preferences service, and builds the typed
 * values on top of it. Doubles and dates travel as text through GetString and SetString, which
 * also encrypt or decrypt the player token by key, while counters go through GetInt and SetInt.
 * SetReloadPlayerData is the one function here that reaches past the preferences, into the save.
 */
#include "data/config/game_player_prefs.h"

#include <fmt/core.h>

#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "foundation/util/string_utils.h"
#include "platform/preferences.h"
#include "platform/secret_store.h"

namespace GamePlayerPrefs {

namespace {

// A date is stored as its ticks. With the top bit set they are UTC, and read back as local time.
constexpr int64_t kLocalBit = INT64_MIN;
// The low 62 bits, so the mark in the top bit never reaches the ticks handed to DateTime.
constexpr int64_t kTicksMask = (int64_t{1} << 62) - 1;

Preferences& Store() {
    return Services::Get<Preferences>();
}

// Level 12 gives "pref_click_play_count_12".
std::string PlayCountKey(int level) {
    return PREF_PLAY_COUNT_LEVEL + std::to_string(level);
}

// A missing key reads as 0, so the first call stores 1.
void Increase(std::string_view key) {
    SetInt(key, GetInt(key) + 1);
}

}  // namespace

bool HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

// Defaults apply again afterwards: IsShouldReloadPlayerData, for one, answers true, since its
// default is 1.
void ClearAll() {
    Store().DeleteAll();
}

int GetInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void SetInt(std::string_view key, int value) {
    Store().SetInt(key, value);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    // A missing token skips Unprotect, as there is nothing to decrypt; one that Unprotect can't
    // recover also ends up as the default.
    if (key != PREF_GAME_PLAYER_TOKEN || !HasKey(key)) return Store().GetString(key, defaultValue);
    return Services::Get<SecretStore>().Unprotect(Store().GetString(key)).value_or(std::string(defaultValue));
}

void SetString(std::string_view key, std::string_view value) {
    if (key != PREF_GAME_PLAYER_TOKEN) return Store().SetString(key, value);
    Store().SetString(key, Services::Get<SecretStore>().Protect(value));
}

double GetDouble(std::string_view key, double defaultValue) {
    // The default stands in for a missing key only, hence the check before parsing.
    return HasKey(key) ? StringUtils::TryParseDouble(GetString(key)).value_or(0) : defaultValue;
}

void SetDouble(std::string_view key, double value) {
    SetString(key, fmt::format("{}", value));
}

std::optional<DateTime> GetDate(std::string_view key) {
    const std::optional<int64_t> stored = StringUtils::TryParseInt64(GetString(key));
    if (!stored) return std::nullopt;
    const DateTime time = DateTime::FromTicks(*stored & kTicksMask);
    return *stored & kLocalBit ? WallClock::ToLocal(time) : time;
}

void SetDate(std::string_view key, DateTime value) {
    SetString(key, std::to_string(value.Ticks()));
}

int CheckLastTime(std::string_view key) {
    const DateTime last = GetDate(key).value_or(DateTime::MinValue());
    // A stored MinValue counts as no time at all. With a time stored 90.7 seconds ago the answer
    // is 90.
    return last == DateTime::MinValue() ? -1 : TruncateToInt((WallClock::Now() - last).TotalSeconds());
}

void SetLastTimeNow(std::string_view key) {
    // The mark is the sign bit, so the stored text is a negative number; GetDate needs it to turn
    // the time into local time, which CheckLastTime then compares with the local clock.
    SetString(key, std::to_string(WallClock::UtcNow().Ticks() | kLocalBit));
}

// A reader takes any value above 0 as a yes, but only exactly 1 goes on to the save; 0 just clears
// the flag.
void SetReloadPlayerData(int value) {
    SetInt(PREF_SHOULD_RELOAD_PLAYER_DATA, value);
    if (value != 1) return;
    // The delayed save would find no current row, and the last second's changes would never be written.
    DBHelper::PersitGameData();
    DBHelper::SaveGameData(nullptr, true);
}

int GetPlayCountLevel(int level) {
    return GetInt(PlayCountKey(level));
}

void IncreasePlayCountLevel(int level) {
    Increase(PlayCountKey(level));
}

void IncreaseOpenGameCount() {
    Increase(PREF_OPEN_GAME_COUNT);
}

}  // namespace GamePlayerPrefs
