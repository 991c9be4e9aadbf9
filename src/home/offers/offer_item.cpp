/*
 * Shows one shop row as a button and sends its tap to the right place. SetShopOffer stores the row
 * and fills in picture and name; UpdateText runs again from the stored row when the language
 * changes. OnClick handles "Suggest" rows itself and hands the others to the ClickOffer callback,
 * which the owner sets.
 */
#include "home/offers/offer_item.h"

#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "home/scene/scene_home.h"
#include "rules/shop/offer_fuse.h"

namespace {

// Weapons keep their pictures apart from the other gear.
Sprite FusePicture(const OfferFuseData& fuse) {
    const bool weapon = fuse.gachaBox && StringUtils::CompareStringAlphabet(fuse.gachaBox->item, "weapon", true);
    return weapon ? GameUtils::LoadWeaponImage(fuse.itemNameCode)
                  : GameUtils::LoadEquipmentImage(fuse.itemNameCode, false, false);
}

}  // namespace

void OfferItem::OnEnable() {
    MessageBus::AddReceiver(this, "OnLocalizeChange", [this](const Message&) { UpdateText(); });
}

void OfferItem::OnDisable() {
    MessageBus::RemoveReceiver(this, "OnLocalizeChange");
}

void OfferItem::SetShopOffer(const Shared<DBShopItem>& offer) {
    _shopItem = offer;
    // A null offer leaves the old picture and name standing, but OnClick then does nothing.
    if (!_shopItem) return;
    GetNode().SetName("OfferItem_" + _shopItem->name_code);
    if (offerImg) {
        const Shared<OfferFuseData> fuse = OfferFuseMgr::offer_fuse;
        // The picture of a fuse row comes from the shared `offer_fuse`, not from the row; while
        // that is null the ordinary icon loader serves instead.
        if (_shopItem->cond_type == "Fuse" && fuse) {
            if (const Ref<UiImage> image = offerImg->Get<UiImage>()) image->SetSprite(FusePicture(*fuse));
        } else {
            GameUtils::LoadHomeOfferIcon(*offerImg, *_shopItem);
        }
    }
    UpdateText();
}

void OfferItem::UpdateText() {
    if (txtName && _shopItem)
        txtName->SetText(
            LanguageUtils::GetLocalizeString(_shopItem->name_code, _shopItem->name_code, LanguageCategory::Shop));
}

void OfferItem::OnClick() {
    if (!_shopItem) return;
    if (_shopItem->cond_type == "Suggest") {
        if (SceneHome* home = SceneHome::instance()) home->CheckShowShop(ShopCategory::Offers);
        return;
    }
    CallIfSet(ClickOffer, _shopItem);
}
