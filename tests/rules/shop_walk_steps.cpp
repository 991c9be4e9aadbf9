// The shop, skin and stamina sales of the ledger walk.

#include "data/account/db_stamina_config.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/skins/db_skin.h"
#include "data/catalogue/skins/skins.h"
#include "data/config/db_game_config.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/shop/shop_daily_item.h"
#include "data/shop/shop_item.h"
#include "data/shop/shop_status.h"
#include "data/store/tables.h"
#include "engine/reflect/json.h"
#include "platform/app_store.h"
#include "rules/shop/shop_purchase.h"
#include "rules/shop/skin_purchase.h"
#include "rules/shop/stamina.h"
#include "support/ledger_walk.h"

namespace {

using namespace OfflineLogic;

// The order matters: the step for today's deal draws from the first five entries only, so that a
// deal is priced in ruby, gold or keys. Put any new unit after those five unless deals should use
// it as well.
constexpr const char* kUnits[] = {"ruby", "gold", "key_gold", "key_silver", "key_special", "free", "ad", "usd"};

// Built once, on the first call, and kept for the whole run, so references to its rows stay valid.
// The rows are handed straight to the sales; only the boxes they name have to be in the tables,
// which PrepareShop sees to.
const std::vector<DBShopItem>& Items() {
    static const std::vector<DBShopItem> items = {
        FromJson<DBShopItem>(R"({"name_code": "Chest1", "category": "Chest", "box": "WalkChest",
            "data": {"first_box": "WalkFirst", "pity_count": 4, "pity_box": "WalkPity", "alt_pity_count": 7,
                     "alt_pity_box": "WalkAlt"}})"),
        FromJson<DBShopItem>(R"({"name_code": "Chest2", "category": "SpecialChest", "box": "WalkAlt",
            "data": {"pity_count": 9, "pity_box": "WalkPity"}})"),
        FromJson<DBShopItem>(R"({"name_code": "Gold1", "category": "Gold", "box": "WalkChest"})"),
        FromJson<DBShopItem>(R"({"name_code": "Ruby1", "category": "Ruby", "box": "WalkFirst"})"),
    };
    return items;
}

// Range leaves out its upper bound, so the size itself is never drawn as an index.
const DBShopItem& AnyItem(RandomStream& random) {
    return Items()[random.Range(0, static_cast<int>(Items().size()))];
}

// Price and unit are drawn independently, so a sale may ask for 250 gold keys as readily as for 0
// ruby, and refusals are walked as well as sales. A braced list is evaluated from left to right,
// which keeps the sequence of draws fixed.
ShopSaleStatus AnyStatus(RandomStream& random) {
    return {.ads_available = random.Range(0, 2) == 0,
            .price = static_cast<float>(random.Range(0, 300)),
            .price_unit = kUnits[random.Range(0, std::size(kUnits))],
            .alt_price = static_cast<float>(random.Range(0, 2000)),
            .alt_price_unit = kUnits[random.Range(0, std::size(kUnits))]};
}

// The plain bonus of 1 is listed twice and so comes up half the time. The 0 covers the case in
// which no pity box ever falls due.
float AnyBonus(RandomStream& random) {
    constexpr float kBonuses[] = {1, 1, 1.5f, 0};
    return kBonuses[random.Range(0, std::size(kBonuses))];
}

// WalkChest pays gold in three rolls out of four and equipment in the fourth, by weights 3 and 1.
// FirstSilverChestAlt is named by none of the rows above, but the first ten-pull of Chest1 opens
// it.
void PrepareShop() {
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBGachaBox>>>(R"([
        {"boxId": "WalkChest", "item": "Gold", "min": 10, "max": 90, "weight": 3},
        {"boxId": "WalkChest", "item": "Equipment", "rarity": 0, "min": 1, "max": 1, "weight": 1},
        {"boxId": "WalkFirst", "item": "Ruby", "min": 5, "max": 20},
        {"boxId": "WalkPity", "item": "Equipment", "rarity": 2, "min": 1, "max": 1},
        {"boxId": "WalkAlt", "item": "Alchemy", "rarity": 1, "min": 1, "max": 1},
        {"boxId": "WalkAlt", "item": "KeySilver", "min": 1, "max": 3},
        {"boxId": "FirstSilverChestAlt", "item": "KeyGold", "min": 1, "max": 2}])"));
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBStaminaConfig>>>(R"([
        {"staminaId": 1, "type": 1, "value": 5, "price_unit": "ad"},
        {"staminaId": 2, "type": 1, "value": 15, "price_unit": "ruby", "price": 20},
        {"staminaId": 3, "type": 2, "value": 30, "price_unit": "usd", "price": 10, "count": 1,
         "iap_id": "unlimited_stamina"}])"));
    // The third skin has rarity 9, for which no cost or shard setting is added below, so buying it
    // covers the refusal of a skin that is not on sale.
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBSkin>>>(R"([{"id": 1, "name_code": "walk_a", "rarity": 0},
        {"id": 2, "name_code": "walk_b", "rarity": 1}, {"id": 3, "name_code": "walk_c", "rarity": 9}])"));
    DBHelper::AddNewItems(FromJson<std::vector<Shared<DBGameConfig>>>(R"([{"name": "skin_cost_0", "value": "40"},
        {"name": "skin_shard_0", "value": "10"}, {"name": "skin_cost_1", "value": "90"},
        {"name": "skin_shard_1", "value": "20"}])"));
    // Enough for five buys at 40, or for two at 90 with 20 left over, so the walk can reach both a
    // sale and a shortage of buttons.
    DBHelper::SetSkinButton(200);

    // Today's deal, as the shop would have rolled it.
    auto deal =
        FromJson<ShopDailyItem>(R"({"name_code": "Daily1", "reward_data": {"gold": 50, "shards": {"Knight": 2}}})");
    DBHelper::GetGameData()->data->SaveShopDailyItem("Daily1", ShareCopy(deal));
}

const bool kShopStepsAdded = AddWalkSteps({
    {"buy a shop item",
     [](RandomStream& random) {
         // Drawn in a statement of its own, so these draws come before the ones made in the
         // argument list.
         const ShopSaleStatus status = AnyStatus(random);
         return WalkOutcome::Of(BuyShopItem(AnyItem(random), status, random.Range(0, 4) == 0, AnyBonus(random)));
     },
     PrepareShop},
    {"buy a ten-pull",
     [](RandomStream& random) {
         const ShopSaleStatus status = AnyStatus(random);
         return WalkOutcome::Of(Buy10ShopItem(AnyItem(random), status, random.Range(0, 4) == 0, AnyBonus(random)));
     }},
    {"buy today's deal",
     [](RandomStream& random) {
         // The name has to match the deal saved by PrepareShop. No box is given, since the reward
         // comes from that saved deal.
         const DBShopItem row{.name_code = "Daily1", .category = "Daily"};
         return WalkOutcome::Of(BuyShopDailyItem(
             row, {.price = static_cast<float>(random.Range(0, 200)), .price_unit = kUnits[random.Range(0, 5)]}));
     }},
    {"buy from the store",
     [](RandomStream& random) {
         const DBShopItem& item = AnyItem(random);
         // The result is read straight away, which relies on the store sale being finished by the
         // time the call returns.
         return WalkOutcome::Of(
             PurchaseShopItem(AppStore::Purchase(item.name_code, 1.99), item, random.Range(0, 2) == 0, 1).Result());
     }},
    {"buy a skin",
     [](RandomStream& random) {
         return WalkOutcome::Of(BuySkin(*DBHelper::FindItem<DBSkin>(std::to_string(random.Range(1, 4)))));
     }},
    {"buy stamina",
     [](RandomStream& random) {
         // Money buys unlimited stamina for good, which would leave the other packs with nothing to do.
         const int pack = random.Range(0, 100) == 0 ? 3 : random.Range(1, 3);
         // The result arrives through a callback that writes to this local, so it has to run
         // before the step returns. Starting as refused means that a callback that never came is
         // not counted as a sale.
         WalkOutcome outcome{.refused = true};
         BuyStamina(pack, {}, [&](bool success, int, const BuyStaminaResponse&) { outcome.refused = !success; });
         return outcome;
     }},
    {"gain stamina", [](RandomStream& random) { return WalkOutcome::Of(GainStamina(random.Range(0, 6))); }},
});

}  // namespace
