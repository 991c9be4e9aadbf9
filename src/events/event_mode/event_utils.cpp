/*
 * Keeps each event's counters as integers in UserData, under keys made from the counter's name and
 * the event's name_code, so two events with the same name_code would share them.
 */
#include "events/event_mode/event_utils.h"

#include "data/catalogue/worlds/db_event.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"

namespace EventUtils {

namespace {

std::string Key(std::string_view counter, const DBEvent& event) {
    return fmt::format("event_{}{}", counter, event.name_code);
}

// Zero clears the key instead of storing it. That path calls SaveProgress itself, while any other
// value returns straight after SetDataInt.
void Set(const std::string& key, int value) {
    if (value != 0) return UserData::SetDataInt(key, value);
    UserData::ClearKey(key);
    DBHelper::SaveProgress();
}

}  // namespace

int GetAttemp(const DBEvent& event) {
    return UserData::GetDataInt(Key("attempt_", event));
}

void SetAttemp(const DBEvent& event, int value) {
    Set(Key("attempt_", event), value);
}

int GetRecharge(const DBEvent& event) {
    return UserData::GetDataInt(Key("recharge_", event));
}

void SetRecharge(const DBEvent& event, int value) {
    Set(Key("recharge_", event), value);
}

}  // namespace EventUtils
