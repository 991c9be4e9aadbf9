/*
 * Looks up merchants' stock and prices in their tables, filtering the rows anew on each call.
 */
#include "data/shop/merchant.h"

#include "data/store/rows_by_field.h"
#include "foundation/util/string_utils.h"

namespace DBHelper {

Rows<DBMerchantShop> GetListMerchantShop() {
    return GetList<DBMerchantShop>();
}

Rows<DBMerchantShop> GetListMerchantShop(std::string_view merchantId) {
    return GetListBy(&DBMerchantShop::merchant_id, merchantId);
}

// A merchant is known only by its stock, so an id without a single stock row is not a merchant's.
bool IsMerchantId(std::string_view name) {
    return !GetListMerchantShop(name).empty();
}

Shared<DBMerchantPrice> GetMerchantPrice(std::string_view type, int rarity, std::string_view priceUnit) {
    return GetFirstWhere<DBMerchantPrice>([&](const DBMerchantPrice& row) {
        return row.rarity == rarity && row.price_unit == priceUnit &&
               StringUtils::CompareStringAlphabet(row.type, type, true);
    });
}

}  // namespace DBHelper
