/*
 * Sells a skin for buttons by checking the sale rows and the balance first, then taking the price
 * and granting the shards.
 */
#include "rules/shop/skin_purchase.h"

#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "rules/frame/operation.h"
#include "rules/grant/reward_grant.h"

namespace OfflineLogic {

BaseRewardResponse BuySkin(const DBSkin& skin) {
    const int price = DBHelper::GetSkinPrice(skin.rarity);
    const int shards = DBHelper::SkinShardRequire(skin.rarity);
    // Without both rows the skin would cost nothing and give nothing.
    if (price < 0 || shards < 1) return RefusedAs<BaseRewardResponse>(Refused(ErrorCode::SKIN_NOT_ON_SALE));
    const int held = DBHelper::GetSkinButton();
    if (held < price) return RefusedAs<BaseRewardResponse>(Refused(ErrorCode::SKIN_NOT_ENOUGH_BUTTON));

    // Both refusals come before this line, so a refused sale keeps its buttons. With 120 held and
    // a price of 100, 20 remain.
    DBHelper::SetSkinButton(held - price);
    auto bundle = MakeShared<OfferData>();
    bundle->skins[skin.name_code] = shards;
    return DoneWith(GetReward(bundle, DBHelper::GetGameData(), "skin"));
}

}  // namespace OfflineLogic
