#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/rewards/base_response.h"
#include "engine/core/shared.h"
#include "foundation/events/event_params.h"

struct DBGameData;

// The one way the rules take a price: check it against the balance first, answer the refusal with what is missing,
// and only then spend. A balance equal to the price is enough.
namespace OfflineLogic {

// Material is a gear slot's and a key a chest key's, each named by `stock`; hero material is the one stock that all
// heroes share.
enum class PayUnit { None, Gold, Ruby, Stamina, Material, HeroMaterial, Rune, Key };

struct Price {
    PayUnit unit = PayUnit::None;
    int amount = 0;
    int error_code = ErrorCode::NONE;  // the refusal's code when the balance is short
    std::string stock;                 // the slot, "weapon", "helmet", ..., or the key, "gold", "silver", ...
};

inline Price RubyPrice(int amount, int errorCode = ErrorCode::RUBY_NOT_ENOUGH) {
    return {PayUnit::Ruby, amount, errorCode};
}
inline Price GoldPrice(int amount, int errorCode) {
    return {PayUnit::Gold, amount, errorCode};
}
inline Price StaminaPrice(int amount, int errorCode) {
    return {PayUnit::Stamina, amount, errorCode};
}
inline Price MaterialPrice(std::string slot, int amount, int errorCode = ErrorCode::EQUIPMENT_NOT_ENOUGH_MATERIAL) {
    return {PayUnit::Material, amount, errorCode, std::move(slot)};
}
inline Price HeroMaterialPrice(int amount, int errorCode = ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_ELEMENT) {
    return {PayUnit::HeroMaterial, amount, errorCode};
}
inline Price RunePrice(int amount, int errorCode = ErrorCode::UPGRADE_NOT_ENOUGH_RUNE) {
    return {PayUnit::Rune, amount, errorCode};
}
inline Price KeyPrice(std::string kind, int amount, int errorCode = ErrorCode::SHOP_NOT_ENOUGH_KEY) {
    return {PayUnit::Key, amount, errorCode, std::move(kind)};
}

// The refusal, with the shortfall in `ruby_need` or `gold_need`, or for runes in `resourceNeed`; none when the player
// can pay. Stamina is only counted while it is gained by time: unlimited stamina always pays.
std::optional<BaseResponse> CheckPrice(const DBGameData& gameData, const Price& price);
// Takes a price that CheckPrice allowed. Gold and rubies report their own change; the other stocks report one at
// `location` unless that is empty. A stock never falls below 0.
void Pay(const Shared<DBGameData>& gameData, const Price& price, std::string_view location,
         EventParams customData = {});

// Whether the stamina record counts down.
bool IsStaminaCounted(const DBGameData& gameData);

}  // namespace OfflineLogic
