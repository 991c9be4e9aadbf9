/*
 * Fills one card from a MerchantData and hands that same data back through ClickBuy when the
 * button is tapped. SetData keeps a copy for Click, which does nothing until data has been set and
 * a listener is there.
 */
#include "run/merchant/merchant_item.h"

#include "data/catalogue/perks/perks.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/util/colors.h"
#include "rewards/slots/basic_slot_item.h"
#include "run/popups/perks/item_perk.h"

namespace {

// Any currency but rubies and gold asks nothing of the wallet.
bool CanAfford(const MerchantData& data) {
    // Without a save the good counts as too dear. A balance equal to the price is enough.
    const Shared<DBGameData> save = DBHelper::GetGameData();
    if (!save) return false;
    if (data.price_unit == "ruby") return save->ruby >= data.price;
    if (data.price_unit == "gold") return save->gold >= data.price;
    return true;
}

}  // namespace

void MerchantItem::SetData(const MerchantData& data, float /*priceReduce*/, bool bought) {
    m_Data = data;
    m_HasData = true;
    // All three views are hidden first, so that a card filled a second time does not keep the view
    // of its former good.
    slotItem->SetActive(false);
    equipmentMaterial->GetNode().SetActive(false);
    itemPerk->SetActive(false);
    btnBuyImage->SetSprite(GameUtils::LoadButtonGreen(!bought));
    if (data.item_type == "Perk") {
        itemPerk->SetActive(true);
        itemPerk->SetPerk(DBHelper::GetPerkModelByNameCode(data.item_id), false, 0, 1);
    } else if (data.item_type == "Equipment") {
        slotItem->SetActive(true);
        slotItem->SetEquipmentSmallIcon("weapon");
        if (slotItem->SetConfigEquipment(data.item_id, "weapon", data.rarity)) slotItem->ShowRarity(data.rarity);
    } else if (data.item_type == "Material" || data.item_type == "ComponentRainbow") {
        equipmentMaterial->GetNode().SetActive(true);
        equipmentMaterial->SetSprite(
            GameUtils::LoadMaterialIcon(data.item_type == "Material" ? data.item_id : "ComponentRainbow"));
    }
    txtCount->SetText(data.count > 1 ? fmt::format("x{}", data.count) : "");
    // The icons are matched by node name, so a currency without a child of that name shows no
    // icon.
    for (Node* currency : priceIcon->Children()) currency->SetActive(currency->Name() == data.price_unit);
    txtPrice->SetText(std::to_string(data.price));
    // The colour reflects the wallet at this moment; after gold or rubies change, SetData must run
    // again to refresh it.
    txtPrice->SetColor(MyUtils::GetPriceColor(CanAfford(data)));
}

void MerchantItem::Click() {
    if (m_HasData && ClickBuy) ClickBuy(m_Data);
}
