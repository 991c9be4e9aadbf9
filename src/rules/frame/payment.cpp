/*
 * Tests a price against the player's balance, and takes it in a separate step, each by a switch
 * over the price's unit. Gold and rubies are taken through DBHelper, while the other stocks share
 * Held, Take and AssetName, whose cases must agree on the units they serve. Pay does not compare
 * the balance with the price again, so CheckPrice has to pass on the same saved game first.
 */
#include "rules/frame/payment.h"

#include <algorithm>

#include "analytics/tracking/game_tracking.h"
#include "data/save/currency.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "engine/core/math.h"
#include "foundation/util/materials.h"
#include "rules/frame/operation.h"

namespace OfflineLogic {

namespace {

// Called only when the balance is below the price, so the result is positive: a price of 500
// against 120 gives 380. The subtraction runs in doubles because the balance has 64 bits and the
// price is an int.
int Shortfall(int64_t balance, int price) {
    return TruncateToInt(static_cast<double>(price) - static_cast<double>(balance));
}

// The stocks other than gold and rubies: what the player holds, and the asset name of their reports.
int Held(const DBGameData& gameData, const Price& price) {
    switch (price.unit) {
        case PayUnit::Stamina:
            return gameData.stamina ? gameData.stamina->value : 0;
        case PayUnit::Material:
            return MyUtils::GetMaterial(gameData, price.stock);
        case PayUnit::HeroMaterial:
            return gameData.data->hero_material;
        case PayUnit::Rune:
            return gameData.data->rune;
        case PayUnit::Key:
            return gameData.data->keys.GetOr(price.stock);
        default:
            return 0;
    }
}

std::string AssetName(const Price& price) {
    switch (price.unit) {
        case PayUnit::Stamina:
            return "stamina";
        case PayUnit::Material:
            return "materials_" + price.stock;
        case PayUnit::HeroMaterial:
            return "hero_material";
        case PayUnit::Key:
            return "key_" + price.stock;
        default:
            return "rune";
    }
}

void Take(DBGameData& gameData, const Price& price) {
    switch (price.unit) {
        case PayUnit::Stamina:
            // The record exists here: Pay returns before Take when the stamina is not counted, and
            // a missing record is not counted.
            gameData.stamina->value -= price.amount;
            return;
        case PayUnit::Material:
            MyUtils::AddMaterial(gameData, price.stock, -price.amount);
            return;
        case PayUnit::HeroMaterial:
            gameData.data->hero_material = std::max(0, gameData.data->hero_material - price.amount);
            return;
        case PayUnit::Key:
            gameData.data->keys[price.stock] = std::max(0, gameData.data->keys.GetOr(price.stock) - price.amount);
            return;
        default:
            // Runes are the default here and in AssetName, so a new unit without a case of its own
            // would be taken from the runes.
            gameData.data->rune = std::max(0, gameData.data->rune - price.amount);
            return;
    }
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
        case PayUnit::Stamina:
            // A missing stamina record is not counted either, so it passes like unlimited stamina,
            // before Held is asked.
            if (!IsStaminaCounted(gameData) || Held(gameData, price) >= price.amount) return std::nullopt;
            return refusal;
        case PayUnit::Rune:
            if (Held(gameData, price) >= price.amount) return std::nullopt;
            refusal.resourceType = RewardType::rune;
            refusal.resourceNeed = price.amount - Held(gameData, price);
            return refusal;
        case PayUnit::Material:
        case PayUnit::HeroMaterial:
        case PayUnit::Key:
            if (Held(gameData, price) >= price.amount) return std::nullopt;
            // These stocks, like stamina, refuse with the price's code alone and tell no
            // shortfall.
            return refusal;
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
        case PayUnit::None:
            return;
        default:
            break;
    }
    // Must stand before Take, which uses the stamina record without a check. Stamina that is not
    // counted is neither reduced nor reported.
    if (price.unit == PayUnit::Stamina && !IsStaminaCounted(*gameData)) return;
    const int before = Held(*gameData, price);
    Take(*gameData, price);
    // The stock is already taken at this point, so an empty location leaves out the report and not
    // the payment.
    if (location.empty()) return;
    customData["change_value"] = std::to_string(price.amount);
    // Read again instead of subtracted, because Take can stop at 0: 3 runes against a price of 5
    // would report 0 and not -2.
    customData["change_after"] = std::to_string(Held(*gameData, price));
    customData["change_before"] = std::to_string(before);
    GameTracking::TrackAssetDecrease(gameData, AssetName(price), location, std::move(customData));
}

}  // namespace OfflineLogic
