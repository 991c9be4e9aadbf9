#include "shop/catalogue/shop_utils.h"

#include "data/shop/shop_daily_item.h"
#include "data/shop/shop_item.h"

namespace ShopUtils {

Shared<ShopDailyItem> GenNewShopDailyItem(const DBShopItem& shopItem) {
    // TODO(shop): roll the deal's content and discount, then store and save it.
    return ShareCopy(ShopDailyItem{.name_code = shopItem.name_code, .reward_data = MakeShared<OfferData>()});
}

}  // namespace ShopUtils
