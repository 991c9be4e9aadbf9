/*
 * Moves the balances of the season event and the mini events up or down and reports each move as
 * an "asset_change" analytics event. One constant per currency says which record of the player's
 * data holds it, which field is the balance and what analytics calls it. The public functions only
 * pick a constant and a direction, then hand over to one shared routine. Nothing here saves, so a
 * change stays in memory until the caller stores the game data.
 */
#include "data/timed_events/event_currency.h"

#include "data/mini_event/mini_event_data.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "data/season_event/season_event_data.h"
#include "engine/core/math.h"

namespace DBHelper {
namespace {

// The direction travels apart from the amount, so a payment is passed as a positive number:
// decreasing by 20 takes 20 away, while decreasing by -20 would add it.
enum class Change { Increase, Decrease };

// Describes a currency by pointers to members instead of by an object, so one constant serves
// whichever DBGameData is passed in. The balance has to be an int field of the same Record that
// the first pointer leads to.
template <class Record>
struct Currency {
    Shared<Record> DBUserProperty::* record;
    int Record::* balance;
    const char* assetType;

    void Apply(Change change, DBGameData& gameData, int64_t amount, std::string_view location,
               EventParams& params) const {
        // Without the player data or this event's record there is no balance to change, and no
        // event is logged either.
        if (!gameData.data || !((*gameData.data).*record)) return;
        int& held = (*((*gameData.data).*record)).*balance;
        // Copied before the assignment below, because `held` refers to the field itself and will
        // show the new balance from then on.
        const int before = held;
        const int step = TruncateToInt(static_cast<double>(amount));
        // Added in double, so two large ints cannot overflow before the result is cut back to int.
        // There is no floor at zero: 5 held minus 8 gives -3, hence the caller's check that the
        // player can pay.
        held = TruncateToInt(change == Change::Increase ? double(before) + step : double(before) - step);

        // These entries replace any that the caller gave under the same keys; its others are sent
        // along. The direction does not sign change_value: paying 20 out of 50 logs "decrease",
        // 20, 30 after and 50 before.
        params["asset_type"] = assetType;
        params["location"] = location;
        params["change_type"] = change == Change::Increase ? "increase" : "decrease";
        params["change_value"] = std::to_string(step);
        params["change_after"] = std::to_string(held);
        params["change_before"] = std::to_string(before);
        TKGameLog::LogEvent("asset_change", params);
    }
};

constexpr Currency<SeasonEventData> kSeasonToken{&DBUserProperty::season_event_data,
                                                 &SeasonEventData::season_event_token, "season_event_token"};
constexpr Currency<SeasonEventData> kSeasonCoin{&DBUserProperty::season_event_data, &SeasonEventData::season_event_coin,
                                                "season_event_coin"};
constexpr Currency<MonopolyData> kMonopolyToken{&DBUserProperty::mini_event_monopoly_data,
                                                &MonopolyData::mini_event_monopoly_token, "mini_event_monopoly_token"};
// Lives in the same record as the Monopoly token, so a save without that record has neither.
constexpr Currency<MonopolyData> kMonopolyElectiveDice{&DBUserProperty::mini_event_monopoly_data,
                                                       &MonopolyData::mini_event_monopoly_elective_dice,
                                                       "mini_event_monopoly_elective_dice"};
constexpr Currency<WhackAMoleData> kWhackAMoleToken{&DBUserProperty::mini_event_whackamole_data,
                                                    &WhackAMoleData::mini_event_whackamole_token,
                                                    "mini_event_whackamole_token"};

}  // namespace

void IncreaseSeasonEventToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                              EventParams customData) {
    kSeasonToken.Apply(Change::Increase, gameData, valueChange, location, customData);
}

void DecreaseSeasonEventToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                              EventParams customData) {
    kSeasonToken.Apply(Change::Decrease, gameData, valueChange, location, customData);
}

void IncreaseSeasonEventCoin(DBGameData& gameData, int64_t valueChange, std::string_view location,
                             EventParams customData) {
    kSeasonCoin.Apply(Change::Increase, gameData, valueChange, location, customData);
}

void DecreaseSeasonEventCoin(DBGameData& gameData, int64_t valueChange, std::string_view location,
                             EventParams customData) {
    kSeasonCoin.Apply(Change::Decrease, gameData, valueChange, location, customData);
}

void IncreaseMiniEventMonopolyToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                    EventParams customData) {
    kMonopolyToken.Apply(Change::Increase, gameData, valueChange, location, customData);
}

void DecreaseMiniEventMonopolyToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                    EventParams customData) {
    kMonopolyToken.Apply(Change::Decrease, gameData, valueChange, location, customData);
}

void IncreaseMiniEventMonopolyElectiveDice(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                           EventParams customData) {
    kMonopolyElectiveDice.Apply(Change::Increase, gameData, valueChange, location, customData);
}

void DecreaseMiniEventMonopolyElectiveDice(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                           EventParams customData) {
    kMonopolyElectiveDice.Apply(Change::Decrease, gameData, valueChange, location, customData);
}

void IncreaseMiniEventWhackAMoleToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                      EventParams customData) {
    kWhackAMoleToken.Apply(Change::Increase, gameData, valueChange, location, customData);
}

void DecreaseMiniEventWhackAMoleToken(DBGameData& gameData, int64_t valueChange, std::string_view location,
                                      EventParams customData) {
    kWhackAMoleToken.Apply(Change::Decrease, gameData, valueChange, location, customData);
}

}  // namespace DBHelper
