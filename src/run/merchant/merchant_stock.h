#pragma once

#include <string>
#include <vector>

#include "data/shop/merchant_data.h"

// The goods that a merchant brings to a run: one for each line of its stock, priced from the price table. A line of
// materials or rainbow components brings between its least and most, at the price of one times the count; a piece
// is a weapon of the line's rarity; a perk is one the hero could take now, and comes only as often as its line's
// chance out of ten thousand. No two goods share an item, since the popup marks them bought by item, and none is an
// item set aside: the perks that the merchant's own cards give for nothing.
namespace MerchantStock {

// Empty for a merchant without stock. A line without a price, or without anything left to sell, brings nothing.
std::vector<MerchantData> Draw(const std::string& merchantId, const std::vector<std::string>& asideItems = {});

}  // namespace MerchantStock
