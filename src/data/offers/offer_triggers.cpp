/*
 * Remembers the latest value of each limited-offer trigger in the player's save and reads it back.
 * Values are kept as text under the trigger's name, so numbers and other values share one map.
 */
#include "data/offers/offer_triggers.h"

#include "data/offers/offer_state.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"

namespace LimitedOfferUtils {

void RecordTrigger(DBGameData& gameData, TriggerType triggerType, int triggerValue, bool forceSave) {
    RecordTrigger(gameData, std::string(EnumName(triggerType)), std::to_string(triggerValue), forceSave);
}

void RecordTrigger(DBGameData& gameData, const std::string& triggerName, const std::string& triggerValue,
                   bool forceSave) {
    if (!gameData.data || !gameData.data->limited_offer_data) return;
    // A repeated trigger overwrites its value, so no history is kept.
    gameData.data->limited_offer_data->trigger_limited_offer[triggerName] = triggerValue;
    // Without forceSave the value stays in memory until a later save.
    if (forceSave) DBHelper::SaveProgress();
}

std::optional<std::string> GetTriggerValue(const DBGameData& gameData, TriggerType triggerType) {
    if (!gameData.data || !gameData.data->limited_offer_data) return std::nullopt;
    const std::string* value = gameData.data->limited_offer_data->trigger_limited_offer.Find(EnumName(triggerType));
    // No value means never recorded, which differs from a recorded "0".
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace LimitedOfferUtils
