/*
 * Decides when conditional shop rows appear and end. The condition checks turn short texts into a
 * tag or operator and a number and compare that with the player's progress; CheckTimeAvail takes
 * such a result as passCondition and opens the row's window on it. From then on the stored or
 * fixed start rules, and WindowAt derives the current cycle from it for the check and the
 * countdowns alike.
 */
#include "shop/offers/shop_offer_utils.h"

#include <cmath>

#include "analytics/ads/monetization_manager.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/endless/endless_data.h"
#include "data/enums/game_mode.h"
#include "data/offers/offer_timers.h"
#include "data/quests/achievement_marks.h"
#include "data/save/game_play_count_model.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "data/shop/shop.h"
#include "engine/time/wall_clock.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "shop/catalogue/shop_utils.h"

namespace ShopOfferUtils {

namespace {

// The views point into the text that was split, so that text must outlive them.
struct OperatorSplit {
    std::string_view op;  // empty when the text holds none
    std::string_view left, right;
};

// ">=4.99" gives the operator ">=", an empty left side and "4.99" on the right. The operators are
// tried in list order, not by their place in the text.
OperatorSplit SplitAtOperator(std::string_view text) {
    for (std::string_view op : compare_op) {
        if (const size_t at = text.find(op); at != std::string_view::npos)
            return {op, text.substr(0, at), text.substr(at + op.size())};
    }
    return {};
}

// The number left once the tag is taken out of the text; 0 when none is.
int NumberAfter(std::string_view text, std::string_view tag) {
    return StringUtils::TryParseInt(StringUtils::Replace(text, tag, "")).value_or(0);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

int PlayerLevel() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->level : 0;
}

// Both bounds are inclusive: "Lvl5" and "Lvl10" accept 5 and 10 but not 11. An empty start passes
// before the end is read, so an end counts only beside a start.
bool CheckRange(int value, std::string_view a_cond, std::string_view e_cond, std::string_view tag) {
    if (a_cond.empty()) return true;
    if (value < NumberAfter(a_cond, tag)) return false;
    return e_cond.empty() || value <= NumberAfter(e_cond, tag);
}

// The offer ends at a player level, or once the best world reaches the one named.
bool CheckLoseEnd(std::string_view e_cond, int level, int best) {
    if (Contains(e_cond, "Lvl")) {
        const int endLevel = NumberAfter(e_cond, "Lvl");
        // The end level itself already ends the offer, unlike in CheckRange: "Lvl8" holds up to
        // level 7. A number that cannot be read becomes 0, which never ends it.
        return !(level >= endLevel && endLevel > 0);
    }
    if (Contains(e_cond, "Chap")) {
        const auto parts = StringUtils::Split(e_cond, ':');
        // The colon is required: "Chap5:" ends the offer at best world 5, while "Chap5" alone has
        // one part and sets no end.
        if (parts.size() >= 2) {
            const int world = NumberAfter(parts[0], "Chap");
            if (best >= world && world > 0) return false;
        }
    }
    return true;
}

// Fuse offers keep their starts apart, one for each owned pair.
struct WindowKey {
    bool isFuse;
    std::string key;
};

// A fuse row without a pair key falls back to its name code, like an ordinary row. Reading and
// storing a start both go through here, so they agree on the key.
WindowKey KeyOf(const DBShopItem& row, const std::string& fuseItemKey) {
    const bool isFuse = row.cond_type == "Fuse" && !fuseItemKey.empty();
    return {isFuse, isFuse ? fuseItemKey : row.name_code};
}

std::optional<DateTime> StartOf(const DBShopItem& row, const std::string& fuseItemKey) {
    // A start fixed in the row's data wins over the one stored for the player.
    if (row.data && row.data->start_time) return row.data->start_time;
    const WindowKey key = KeyOf(row, fuseItemKey);
    return DBHelper::GetOfferStartTime(key.isFuse, key.key);
}

// Reads row.data without a test, so callers must first rule out a row that has none.
TimeOffer RowWindow(const DBShopItem& row, DateTime start, DateTime now) {
    return WindowAt(start, now, MyUtils::ParseTime(row.data->duration), MyUtils::ParseTime(row.data->repeat));
}

bool LootHasItem(const DBShopItem& row, std::string_view item) {
    for (const auto& loot : DBHelper::GetListGachaBox(row.box)) {
        if (loot->item == item) return true;
    }
    return false;
}

}  // namespace

bool Compare(float a, float b, std::string_view op) {
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == "=") return a == b;
    return false;
}

bool CheckSpend(std::string_view condition) {
    const OperatorSplit split = SplitAtOperator(condition);
    if (split.op.empty()) return false;
    const float number = StringUtils::TryParseFloat(split.right).value_or(0);
    return Compare(DBHelper::Progress().usd_spent, number, split.op);
}

// ">=5" with ">=20" holds from 5 up to just under 20. A text without an operator counts as not
// met, so as a start it blocks the offer and as an end it never closes it.
bool CheckSpend(std::string_view a_cond, std::string_view e_cond) {
    return (a_cond.empty() || CheckSpend(a_cond)) && (e_cond.empty() || !CheckSpend(e_cond));
}

bool CheckAchievement(const std::string& a_cond, const std::string& e_cond) {
    return AchievementUtils::CheckAchievementSuccess(a_cond) && !AchievementUtils::CheckAchievementSuccess(e_cond);
}

bool CheckLevelAccount(std::string_view a_cond, std::string_view e_cond) {
    return CheckRange(PlayerLevel(), a_cond, e_cond, "Lvl");
}

bool CheckBestChapter(std::string_view a_cond, std::string_view e_cond) {
    return CheckRange(UserData::GetBestWorld(), a_cond, e_cond, "Chap");
}

bool CheckLoseChapter(std::string_view a_cond, std::string_view e_cond) {
    const int level = PlayerLevel();
    const int best = UserData::GetBestWorld();
    // The end is tested first, so it overrules each of the ways to qualify below.
    if (!CheckLoseEnd(e_cond, level, best)) return false;
    if (a_cond.empty() || Contains(a_cond, "Lvl") || !Contains(a_cond, "Chap")) return true;
    const auto parts = StringUtils::Split(a_cond, ':');
    if (parts.size() < 2) return true;
    const int world = NumberAfter(parts[0], "Chap");
    const int losses = StringUtils::TryParseInt(parts[1]).value_or(0);
    // Losses matter only until the best world passes the one named. With "Chap3:2", a best world
    // of 4 qualifies at once, while at 3 one loss is too few and two are enough, unless the
    // endless floor below qualifies first.
    if (best > world) return true;
    DBUserProperty& progress = DBHelper::Progress();
    const int floor = progress.GetEndlessData()->local_high_score.floor;
    if (MonetizationManager::getInstance().m_EnableOfferAfterEndless && floor > world) return true;
    return progress.GetGamePlayCount(GameMode::StoryMode, world)->m_LoseCount >= losses;
}

// "hero_Knight>=10" gives the word "hero", the name code "Knight", level 10 and ">=". Only the
// first two pieces around underscores are kept. The strings are copies, so the result may outlive
// the text.
LevelHeroCondition ParseLevelHero(std::string_view condition) {
    const OperatorSplit split = SplitAtOperator(condition);
    if (split.op.empty()) return {};
    const auto parts = StringUtils::Split(split.left, '_');
    if (parts.size() < 2) return {};
    return {std::string(parts[0]), std::string(parts[1]), StringUtils::TryParseInt(split.right).value_or(0),
            std::string(split.op)};
}

// "hero_Knight>=10" with "hero_Knight>=20" holds for levels 10 to 19.
bool CheckLevelHero(std::string_view a_cond, std::string_view e_cond) {
    const auto heroLevelHolds = [](const LevelHeroCondition& condition) {
        const auto hero = DBHelper::GetDBPlayerHeroByNameCode(condition.hero_name_code);
        return hero && Compare(static_cast<float>(hero->level), static_cast<float>(condition.level), condition.op);
    };
    const LevelHeroCondition start = ParseLevelHero(a_cond);
    if (start.word.empty() || !DBHelper::GetDBPlayerHeroByNameCode(start.hero_name_code) || !heroLevelHolds(start))
        return false;
    const LevelHeroCondition end = ParseLevelHero(e_cond);
    // The hero is looked up apart from the comparison because heroLevelHolds is also false for a
    // missing hero, which the last line would take for an end not yet reached.
    if (end.word.empty() || !DBHelper::GetDBPlayerHeroByNameCode(end.hero_name_code)) return false;
    return !heroLevelHolds(end);
}

// With a duration of 20, a repeat of 60 and 150 minutes elapsed, two cycles have passed; the
// current one began at minute 120 and ended at 140, so 30 < 20 fails and the window is shut. A
// repeat of 0 leaves a single window and avoids dividing by zero.
TimeOffer WindowAt(DateTime start, DateTime now, int duration, int repeat) {
    const double elapsed = (now - start).TotalMinutes();
    const int64_t cycles = repeat != 0 ? static_cast<int64_t>(std::trunc(elapsed)) / repeat : 0;
    const double offset = static_cast<double>(repeat) * static_cast<double>(cycles);
    const DateTime cycleStart = start.AddMinutes(offset);
    const bool open = elapsed - offset < duration;
    return {open, open, cycleStart, cycleStart.AddMinutes(duration)};
}

bool CheckTimeAvail(bool passCondition, const DBShopItem& row, const std::string& fuseItemKey) {
    const DateTime now = WallClock::Now();
    const std::optional<DateTime> start = StartOf(row, fuseItemKey);
    // The condition counts only while there is no start. Once the window has begun, the offer
    // stays for its duration even if the condition no longer holds.
    if (!start) {
        if (!passCondition) return false;
        const WindowKey key = KeyOf(row, fuseItemKey);
        DBHelper::SetOfferStartTime(key.key, key.isFuse, now);
        return true;
    }
    if (!row.data || row.data->duration.empty()) return true;
    return RowWindow(row, *start, now).open;
}

TimeOffer GetTimeOffer(const DBShopItem& row, const std::string& fuseItemKey, DateTime now) {
    const std::optional<DateTime> start = StartOf(row, fuseItemKey);
    if (!start) return {false, false, now, now};
    // A row without a duration has nothing to count down to, so it is reported as not open here
    // although CheckTimeAvail lets it show.
    if (!row.data || row.data->duration.empty()) return {true, false, now, now};
    return RowWindow(row, *start, now);
}

std::string TimeRemainText(const TimeOffer& window, DateTime now, bool timeOnly) {
    if (!window.open) return "";
    // The caller may have read the clock again after working out the window, which can put the end
    // just behind now; the countdown then stays at zero.
    const int seconds = std::max(static_cast<int>((window.end - now).TotalSeconds()), 0);
    std::string time = MyUtils::FormatTimeSecondsSimple(seconds);
    if (timeOnly) return time;
    return LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " + time;
}

double GetOfferTimeRemain(const DBShopItem& row, DateTime now) {
    const TimeOffer window = ShopUtils::GetTimeOffer(row, now);
    // -1 keeps a shut window apart from one with 0 seconds left.
    return window.open ? (window.end - now).TotalSeconds() : -1;
}

std::vector<Shared<DBShopItem>> GetHomeMenuOffer() {
    std::vector<Shared<DBShopItem>> offers;
    for (auto& row : DBHelper::GetListShopItemsByCategory(ShopCategory::HomeOffers)) {
        if (ShopUtils::CanShowMenuOfferItem(*row)) offers.push_back(row);
    }
    return offers;
}

bool IsHeroOffer(const DBShopItem& row) {
    return LootHasItem(row, "Shard");
}

bool IsSkinOffer(const DBShopItem& row) {
    return LootHasItem(row, "Skin");
}

}  // namespace ShopOfferUtils
