/*
 * Finds trial runs by their own name code, which is also their id, or by the code of the shop
 * offer they belong to.
 */
#include "data/offers/offer_trial.h"

#include "data/store/rows_by_field.h"

namespace DBHelper {

Rows<DBOfferTrial> GetListOfferTrial() {
    return GetList<DBOfferTrial>();
}

Shared<DBOfferTrial> GetOfferTrial(std::string_view nameCode) {
    return GetFirstBy(&DBOfferTrial::name_code, nameCode);
}

Shared<DBOfferTrial> GetOfferTrialByShopNamecode(std::string_view shopNameCode) {
    return GetFirstBy(&DBOfferTrial::shop_name_code, shopNameCode);
}

}  // namespace DBHelper
