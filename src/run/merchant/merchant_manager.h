#pragma once

#include <string>
#include <utility>
#include <vector>

struct DBRoom;

// Whether a travelling merchant visits a room, and which. A room's loot may name a merchant box, whose first row
// holds the chance of the visit; its rows then lead by weight, through further tables, to a merchant's stock list.
namespace MerchantManager {

// A box id that mentions "Merchant", capital M; enemy drops leave such boxes out.
bool isMerchant(const std::string& boxId);
// (whether the merchant comes, the box's first item). Never below the configured player level.
std::pair<bool, std::string> CanShowMerchant(const DBRoom& room);
// A merchant id drawn through the table, or empty when the weights fall short or the tables nest four deep.
std::string OpenMerchantBox(const std::string& boxId, int depth = 0);
bool hasValue(const std::vector<int>& values);

}  // namespace MerchantManager
