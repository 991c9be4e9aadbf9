/*
 * Moves gold and ruby balances through one shared pair of functions, Earn and Spend, which a
 * Currency descriptor points at the right fields, names, quests and triggers. Both first store the
 * new balance, then score quests, then report to analytics, and finally record the trigger for
 * limited offers. Sums stop at the ends of their range instead of wrapping around.
 */
#include "data/save/currency.h"

#include "data/offers/offer_triggers.h"
#include "data/quests/quest_counts.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "foundation/log/tk_game_log.h"

namespace {

using LimitedOfferUtils::TriggerType;

// What tells gold from rubies.
struct Currency {
    // The balance lies in the game data itself, the total spent in the user property reached
    // through its `data` pointer, which must be set before Spend runs.
    int64_t DBGameData::* balance;
    int DBUserProperty::* spent;
    const char* name;
    const char* spentName;
    ChallengeQuestType earnChallenge;
    SeasonEventDailyQuestType earnQuest;
    TriggerType earnTrigger;
    TriggerType spendTrigger;
};

constexpr Currency kGold{&DBGameData::gold,     &DBUserProperty::gold_spent,  "gold",
                         "gold_spent",          ChallengeQuestType::GET_GOLD, SeasonEventDailyQuestType::GetGold,
                         TriggerType::EarnGold, TriggerType::SpendGold};
constexpr Currency kRuby{&DBGameData::ruby,     &DBUserProperty::ruby_spent,  "ruby",
                         "ruby_spent",          ChallengeQuestType::GET_RUBY, SeasonEventDailyQuestType::GetRuby,
                         TriggerType::EarnRuby, TriggerType::SpendRuby};

// Balances have 64 bits, but the counters that follow them only 32.
int ToCounter(int64_t amount) {
    // An amount of 5,000,000,000 is counted as 2,147,483,647. The rounding of the double does no
    // harm, as it starts far beyond the range of int.
    return TruncateToInt(static_cast<double>(amount));
}

// Stops at the ends of the range.
int64_t Sum(int64_t a, int64_t b) {
    int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum)) return b > 0 ? INT64_MAX : INT64_MIN;
    return sum;
}

void ScoreEventQuests(SeasonEventDailyQuestType type, int amount) {
    QuestCounts::SeasonDaily(type, amount);
    QuestCounts::MiniDaily(type, amount);
}

struct Change {
    const char* direction;
    int64_t amount;
    int64_t before;
    int64_t after;
};

// The fixed parameters are written after the caller's, so under an equal key the fixed one wins.
void Report(const Currency& currency, const Change& change, std::string_view location, EventParams parameters) {
    TKGameLog::SetFirebaseUserProperty(currency.name, std::to_string(change.after));
    parameters["asset_type"] = currency.name;
    parameters["location"] = location;
    parameters["change_type"] = change.direction;
    parameters["change_value"] = std::to_string(change.amount);
    parameters["change_after"] = std::to_string(change.after);
    parameters["change_before"] = std::to_string(change.before);
    TKGameLog::LogEvent("asset_change", parameters);
}

void Earn(const Currency& currency, DBGameData& gameData, int64_t amount, std::string_view location,
          EventParams customData) {
    int64_t& balance = gameData.*currency.balance;
    // `balance` is a reference, so the old value is copied here before the next line overwrites
    // it. `amount` stays as requested, even if the sum was cut off at the limit.
    const Change change{"increase", amount, balance, Sum(balance, amount)};
    balance = change.after;
    // An amount of 0, or a balance already at its upper end, scores no quest.
    if (change.after > change.before) {
        QuestCounts::Challenge(currency.earnChallenge, ToCounter(amount));
        ScoreEventQuests(currency.earnQuest, ToCounter(amount));
    }
    Report(currency, change, location, std::move(customData));
    LimitedOfferUtils::RecordTrigger(gameData, currency.earnTrigger, ToCounter(amount));
}

// The quests and achievements that count the spending hear of it before analytics does.
void Spend(const Currency& currency, DBGameData& gameData, int64_t amount, std::string_view location,
           EventParams customData, void (*countSpending)(int) = nullptr) {
    int64_t& balance = gameData.*currency.balance;
    int& spent = (*gameData.data).*currency.spent;
    // INT64_MIN has no positive counterpart, so the amount is raised to -INT64_MAX before it is
    // negated. A balance of 100 less 30 gives 70. Nothing stops at zero: 20 less 30 gives -10,
    // hence the caller's check beforehand.
    const Change change{"decrease", amount, balance, Sum(balance, -std::max(amount, -INT64_MAX))};
    balance = change.after;
    // Added up in 64 bits and then cut to int, so a total near the limit stays at 2,147,483,647
    // instead of turning negative.
    spent = ToCounter(Sum(spent, amount));
    TKGameLog::SetFirebaseUserProperty(currency.spentName, std::to_string(spent));
    // Null for gold, whose spending scores no quest or achievement here.
    if (countSpending) countSpending(ToCounter(amount));
    Report(currency, change, location, std::move(customData));
    // Comes last, so the game data passed along already holds the new balance and the new total
    // spent.
    LimitedOfferUtils::RecordTrigger(gameData, currency.spendTrigger, ToCounter(amount));
}

}  // namespace

namespace DBHelper {

void IncreaseGold(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData) {
    Earn(kGold, gameData, valueChange, location, std::move(customData));
}

void IncreaseRuby(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData) {
    Earn(kRuby, gameData, valueChange, location, std::move(customData));
}

void DecreaseGold(DBGameData& gameData, int64_t valueChange, std::string_view location, EventParams customData) {
    Spend(kGold, gameData, valueChange, location, std::move(customData));
    // Needs the balance and the total that Spend has just updated: 70 left and 230 spent give 300.
    gameData.total_gold = Sum(gameData.gold, gameData.data->gold_spent);
}

void DecreaseRuby(DBGameData& gameData, int valueChange, std::string_view location, EventParams customData) {
    // The lambda captures nothing, which is what lets it pass as a plain function pointer.
    Spend(kRuby, gameData, valueChange, location, std::move(customData), [](int spent) {
        QuestCounts::Achievement(GameAchievementVariable::SpentRuby, spent);
        ScoreEventQuests(SeasonEventDailyQuestType::SpendRuby, spent);
    });
}

}  // namespace DBHelper
