#pragma once

#include "engine/core/callback.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class UiLabel;
struct DBShopItem;

// One button of the home's offer strip: the offer's icon and name. A tap on a "Suggest" row opens the shop's
// offers; any other row calls the strip back.
class OfferItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/OfferItem";

    void OnEnable() override;
    void OnDisable() override;

    void SetShopOffer(const Shared<DBShopItem>& offer);
    void UpdateText();
    void OnClick();

    Ref<UiLabel> txtName;
    Ref<Node> offerImg;
    Shared<DBShopItem> _shopItem;
    Action<const Shared<DBShopItem>&> ClickOffer;
};
