#pragma once

#include <string>

#include "engine/core/shared.h"

struct DBAdBoost;
struct DBGachaBox;
struct DBRoom;

// Whether a room offers a boost for an advert, and which. A room's loot may name ad-boost boxes, each of one row that
// holds the chance of the offer; the boost is then drawn by weight from the boost table.
namespace AdBoostManager {

// A box id that mentions "AdBoost"; enemy drops leave such boxes out.
bool IsAdBoost(const std::string& gachaBoxId);
bool IsAdBoost(const DBGachaBox& gachaBox);
// None below the configured player level, or when no box of the room wins its draw and a boost.
Shared<DBAdBoost> CanShowAdBoost(const DBRoom& dbRoom, const std::string& increaseChanceBoost);
// The boost named `increaseChanceBoost` weighs double. None when the draw lands past every weight.
Shared<DBAdBoost> RandomAdBoost(const DBRoom& dbRoom, const std::string& increaseChanceBoost);

}  // namespace AdBoostManager
