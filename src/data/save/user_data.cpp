/*
 * Gives typed access to the text properties of the save: numbers, counters and finished flags all
 * end in GetDataString and SetDataString, which pass to DBHelper. Numbers are written as decimal
 * text and parsed on each read, so nothing is cached here.
 */
#include "data/save/user_data.h"

#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/save/user_properties.h"
#include "data/store/tables.h"
#include "foundation/util/string_utils.h"

namespace UserData {

namespace {

std::string PopupKey(const std::string& popup) {
    return "count_show_" + popup;
}

// Null stands for an item without a flag, such as EXP: it reads as unfinished, and saving it does
// nothing.
const char* TutorialKey(TutorialItem item) {
    switch (item) {
        case TutorialItem::Bomb:
            return KEY_TUT_BOMB;
        case TutorialItem::Magnet:
            return KEY_TUT_MAGNET;
        case TutorialItem::HealingPotion:
            return KEY_TUT_POTION;
        default:
            return nullptr;
    }
}

// A missing counter starts from 0, so the first call stores and returns 1.
int CountOneMore(const std::string& key) {
    const int count = GetDataInt(key) + 1;
    SetDataInt(key, count);
    return count;
}

// The first read stores the 1, so this getter can write to the save and needs a player. A stored 0
// or negative level is raised to 1 as well.
int LevelFromOne(const char* key) {
    if (GetDataInt(key) < 1) SetDataInt(key, 1);
    return GetDataInt(key);
}

}  // namespace

// With a default of 5, a missing or empty value gives 5, but "abc" gives 0.
// DBHelper::GetUserPropertyInt differs: there "abc" gives the default too.
int GetDataInt(const std::string& key, int defaultValue) {
    const std::string text = GetDataString(key);
    return text.empty() ? defaultValue : StringUtils::TryParseInt(text).value_or(0);
}

void SetDataInt(const std::string& key, int value) {
    SetDataString(key, std::to_string(value));
}

std::string GetDataString(const std::string& key, const std::string& defaultValue) {
    return DBHelper::GetUserProperty(key, defaultValue);
}

void SetDataString(const std::string& key, const std::string& value) {
    DBHelper::SetUserProperty(key, value);
}

void ClearKey(const std::string& key) {
    DBHelper::ClearUserProperty(key);
}

// The default shows only until the first count. CountShowPopup ignores it and counts from 0.
int GetCountShowPopup(const std::string& key, int defaultValue) {
    return GetDataInt(PopupKey(key), defaultValue);
}

int CountShowPopup(const std::string& key) {
    return CountOneMore(PopupKey(key));
}

int GetPlayStoryModeCount() {
    return GetDataInt(PLAY_STORY_MODE_COUNT);
}

void SetPlayStoryModeCount() {
    CountOneMore(PLAY_STORY_MODE_COUNT);
}

int GetPlayChallengeModeCount() {
    return GetDataInt(PLAY_CHALLENGE_MODE_COUNT);
}

void SetPlayChallengeModeCount() {
    CountOneMore(PLAY_CHALLENGE_MODE_COUNT);
}

bool GetIsFinishTut() {
    return DBHelper::GetUserPropertyInt(KEY_FINISH_TUT, 0) > 0;
}

void SaveIsFinishTut(bool finished) {
    SetDataInt(KEY_FINISH_TUT, finished ? 1 : 0);
}

bool GetIsFinishTutItem(TutorialItem item) {
    const char* key = TutorialKey(item);
    return key && DBHelper::GetUserPropertyInt(key, 0) > 0;
}

void SaveIsFinishTutItem(TutorialItem item, bool finished) {
    if (const char* key = TutorialKey(item)) SetDataInt(key, finished ? 1 : 0);
}

// Gives -1 both when nothing was noted and when the text is no number.
int GetUpgradeNumber() {
    return DBHelper::GetUserPropertyInt(UPGRADE_NUMBER, -1);
}

void SetUpgradeNumber(int number) {
    SetDataInt(UPGRADE_NUMBER, number);
}

// Adds up the levels afresh at each call. Starting at -1, talents at levels 2 and 3 give 4, and no
// talents give -1, the same as an unset UPGRADE_NUMBER.
int GetUpgradeTalentNumber() {
    int number = -1;
    for (const auto& talent : DBHelper::GetList<DBPlayerUpgrade>()) number += talent->level;
    return number;
}

int GetEndlessLevel() {
    return LevelFromOne(KEY_ENDLESS_LEVEL);
}

int GetEventEndlessLevel() {
    return LevelFromOne(KEY_EVENT_ENDLESS_LEVEL);
}

int GetEventStoryLevel() {
    return LevelFromOne(KEY_EVENT_STORY_LEVEL);
}

}  // namespace UserData
