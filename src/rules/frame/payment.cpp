#include "rules/frame/payment.h"

#include "analytics/tracking/game_tracking.h"
#include "data/save/currency.h"
#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "rules/frame/operation.h"

namespace OfflineLogic {

namespace {

int Shortfall(int64_t balance, int price) {
    return TruncateToInt(static_cast<double>(price) - static_cast<double>(balance));
}

}  // namespace

bool IsStaminaCounted(const DBGameData& gameData) {
    return gameData.stamina && gameData.stamina->type == DBStamina::kCounted;
}

std::optional<BaseResponse> CheckPrice(const DBGameData& gameData, const Price& price) {
    BaseResponse refusal = Refused(price.error_code);
    switch (price.unit) {
        case PayUnit::Gold:
            if (gameData.gold >= price.amount) return std::nullopt;
            refusal.gold_need = Shortfall(gameData.gold, price.amount);
            return refusal;
        case PayUnit::Ruby:
            if (gameData.ruby >= price.amount) return std::nullopt;
            refusal.ruby_need = Shortfall(gameData.ruby, price.amount);
            return refusal;
        case PayUnit::Stamina: {
            if (!IsStaminaCounted(gameData)) return std::nullopt;
            if (gameData.stamina->value >= price.amount) return std::nullopt;
            return refusal;
        }
        case PayUnit::None:
            return std::nullopt;
    }
    return std::nullopt;
}

void Pay(const Shared<DBGameData>& gameData, const Price& price, std::string_view location, EventParams customData) {
    switch (price.unit) {
        case PayUnit::Gold:
            DBHelper::DecreaseGold(*gameData, price.amount, location, std::move(customData));
            return;
        case PayUnit::Ruby:
            DBHelper::DecreaseRuby(*gameData, price.amount, location, std::move(customData));
            return;
        case PayUnit::Stamina: {
            if (!IsStaminaCounted(*gameData)) return;
            DBStamina& stamina = *gameData->stamina;
            const int before = stamina.value;
            stamina.value -= price.amount;
            if (location.empty()) return;
            customData["change_value"] = std::to_string(price.amount);
            customData["change_after"] = std::to_string(stamina.value);
            customData["change_before"] = std::to_string(before);
            GameTracking::TrackAssetDecrease(gameData, "stamina", location, std::move(customData));
            return;
        }
        case PayUnit::None:
            return;
    }
}

}  // namespace OfflineLogic
