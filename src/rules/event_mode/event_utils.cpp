/*
 * Tells when an event is open and keeps the player's state for it. The window is computed from the
 * catalogue's start date, duration and repeat each time it is asked for, so no open flag is stored
 * that could go stale. The counters and chosen difficulty live in UserData under keys built from
 * the event's name code, while best results and achievements are keyed by its world and
 * difficulty. CheckResetEvent clears the counters of every event once the day changes; ResetEvent
 * does so for one event and also clears its achievements if it is closed.
 */
#include "rules/event_mode/event_utils.h"

#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/time/wall_clock.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "rules/loot/reward_words.h"

namespace EventUtils {

namespace {

// Difficulties are numbered 0 to 2 in the stored values, the result keys and the loops below.
constexpr int kDifficulties = 3;

std::string Key(std::string_view counter, const DBEvent& event) {
    return fmt::format("{}{}{}", EVENT_PREFIX, counter, event.name_code);
}

// A zero removes the key instead of being stored, and that path saves the progress itself.
void SetOrClear(const std::string& key, int value) {
    if (value != 0) return UserData::SetDataInt(key, value);
    UserData::ClearKey(key);
    DBHelper::SaveProgress();
}

std::string WorldKey(const DBEvent& event) {
    return fmt::format("World{}", event.worldId);
}

// World 12 on difficulty 1 gives "World12.1.Times". The same string names the stored best result
// and the variable of the achievements that depend on it, so the two must not drift apart.
std::string BestResultKey(const DBEvent& event, int difficulty) {
    return fmt::format("World{}.{}.Times", event.worldId, difficulty);
}

std::vector<Shared<DBAchievement>> AchievementsOf(const DBEvent& event, int difficulty) {
    return DBHelper::GetListAchievementByVariable(BestResultKey(event, difficulty));
}

// Month and day are not padded, which is enough because the result is only compared for equality.
std::string Today() {
    const DateTime now = WallClock::Now();
    return fmt::format("{}_{}_{}", now.Year(), now.Month(), now.Day());
}

}  // namespace

Availability GetEventAvailable(const DBEvent& event) {
    const DateTime first = event.start_date;
    // The end is the last second that belongs to the window, one second before the closing day
    // begins.
    const auto window = [&](int fromDay) {
        return Availability{.start = first.AddDays(fromDay),
                            .end = first.AddDays(fromDay + event.duration).AddSeconds(-1)};
    };
    const double days = (WallClock::Now() - first).TotalDays();
    // Before the first start the answer is the first window, still closed.
    if (days < 0) return window(0);
    const int whole = static_cast<int>(days);
    // Start day of the current cycle, counted from the first start. With a repeat of 7 and a
    // duration of 3, day 9.5 falls in the cycle that starts on day 7 and is 2.5 days in, so it is
    // open; day 11 is 4 days in and gets the closed window that starts on day 14. A repeat of 0
    // means a single run and must not reach the division.
    const int cycle = event.day_repeat == 0 ? 0 : event.day_repeat * (whole / event.day_repeat);
    if (days - cycle < event.duration) {
        Availability open = window(cycle);
        open.open = true;
        return open;
    }
    // Without a repeat this is the window that has passed, returned as closed.
    return window(cycle + event.day_repeat);
}

// Sorts open events before closed ones, and the earlier start first within each group.
int CompareEvent(const DBEvent& a, const DBEvent& b) {
    const Availability first = GetEventAvailable(a);
    const Availability second = GetEventAvailable(b);
    if (first.open != second.open) return first.open ? -1 : 1;
    if (first.start == second.start) return 0;
    return first.start < second.start ? -1 : 1;
}

// The row is looked up again by name code, so an event that has left the catalogue counts as
// expired. So does one that has not started yet.
bool IsExpiredEvent(const DBEvent& event) {
    const Shared<DBEvent> row = DBHelper::GetEventByNameCode(event.name_code);
    return !row || !GetEventAvailable(*row).open;
}

std::string GetDifficultString(EventDifficult difficulty) {
    std::string term(EnumName(difficulty));
    // std::tolower is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& letter : term) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return LanguageUtils::GetLocalizeShort(term, LanguageCategory::Default);
}

void SetEventDiff(std::string_view nameCode, EventDifficult difficulty) {
    UserData::SetDataInt(fmt::format("{}_{}", EVENT_DIFFICULT, nameCode), static_cast<int>(difficulty));
}

EventDifficult GetEventDiff(std::string_view nameCode) {
    const int stored = UserData::GetDataInt(fmt::format("{}_{}", EVENT_DIFFICULT, nameCode));
    // A stored number outside 0 to 2 falls back to Easy instead of becoming an invalid enum value.
    return stored >= 0 && stored < kDifficulties ? static_cast<EventDifficult>(stored) : EventDifficult::Easy;
}

int GetAttemp(const DBEvent& event) {
    return UserData::GetDataInt(Key("attempt_", event));
}

void SetAttemp(const DBEvent& event, int value) {
    SetOrClear(Key("attempt_", event), value);
}

int GetRecharge(const DBEvent& event) {
    return UserData::GetDataInt(Key("recharge_", event));
}

void SetRecharge(const DBEvent& event, int value) {
    SetOrClear(Key("recharge_", event), value);
}

int GetShardRun(const DBEvent& event) {
    return UserData::GetDataInt(Key("sr_", event));
}

void SetShardRun(const DBEvent& event, int value) {
    // Unlike the two counters above, a zero is stored here and the key stays.
    UserData::SetDataInt(Key("sr_", event), value);
}

Shared<OfferData> GetEventPossibleReward(const DBEvent& event, EventDifficult difficulty) {
    auto bundle = MakeShared<OfferData>();
    if (!event.data) return bundle;
    const std::vector<std::string>& rewards = event.data->prewards;
    // Harder difficulties include the rewards of the easier ones: difficulty 1 gathers entries 0
    // and 1. A list shorter than that simply ends the loop.
    for (size_t i = 0; i <= static_cast<size_t>(difficulty) && i < rewards.size(); ++i) {
        if (rewards[i].empty()) continue;
        // One entry can name several rewards, separated by commas, with spaces around them
        // allowed. A name that yields no offer is skipped.
        for (const std::string& word : StringUtils::Split(rewards[i], ',')) {
            const std::string trimmed(StringUtils::Trim(word));
            if (const Shared<OfferData> reward = GachaManager::GetByBoxItemByName(trimmed, "", 1))
                bundle->AddOffer(reward);
        }
    }
    return bundle;
}

std::vector<Shared<DBAchievement>> GetEventAchievements(const DBEvent& event, EventDifficult difficulty) {
    const std::string part = fmt::format("World{}.{}", event.worldId, static_cast<int>(difficulty));
    std::vector<Shared<DBAchievement>> found;
    for (const Shared<DBAchievement>& row : DBHelper::GetListAchievementByType(WorldKey(event))) {
        if (row->achieveId.find(part) != std::string::npos) found.push_back(row);
    }
    return found;
}

// Compares the stored best result of each difficulty with its achievements and returns those met
// but not yet marked. Nothing is marked here, so the same rows come back until they are marked
// elsewhere.
std::vector<Shared<DBAchievement>> CheckEventAchievementSuccess(const DBEvent& event) {
    std::vector<Shared<DBAchievement>> reached;
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        const int best = UserData::GetDataInt(BestResultKey(event, difficulty));
        for (const Shared<DBAchievement>& row : AchievementsOf(event, difficulty)) {
            if (AchievementUtils::CheckAchievementSuccess(*row, best) &&
                !AchievementUtils::GetAchievementComplete(row->achieveId))
                reached.push_back(row);
        }
    }
    return reached;
}

void ClearAchivement(const DBEvent& event) {
    UserData::ClearEventRoomComplete(event);
    for (int difficulty = 0; difficulty < kDifficulties; ++difficulty) {
        for (const Shared<DBAchievement>& row : AchievementsOf(event, difficulty))
            AchievementUtils::ResetAchievementComplete(row->achieveId);
    }
    DBHelper::SaveProgress();
}

void ResetEvent(const DBEvent& event) {
    SetAttemp(event, 0);
    SetRecharge(event, 0);
    SetShardRun(event, 0);
    // While the event is open, its achievement marks and completed rooms survive the reset.
    if (!GetEventAvailable(event).open) ClearAchivement(event);
}

void CheckResetEvent() {
    if (!DBHelper::GetGameData()) return;
    const std::string today = Today();
    // Any difference counts as a new day, also a clock set back. All events are reset, not just
    // the open ones.
    if (UserData::GetDataString(std::string(EVENT_DAILY_TIME)) != today) {
        for (const Shared<DBEvent>& event : DBHelper::GetListEvents()) {
            SetAttemp(*event, 0);
            SetRecharge(*event, 0);
            SetShardRun(*event, 0);
        }
        // Written after the loop, so later calls on the same day leave the counters alone.
        UserData::SetDataString(std::string(EVENT_DAILY_TIME), today);
    }
    // Runs on each call that gets past the save check, even when the day has not changed.
    DBHelper::PersitGameData();
}

}  // namespace EventUtils
