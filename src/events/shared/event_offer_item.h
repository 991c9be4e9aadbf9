#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct DBShopItem;
class GachaBoxItem;
class UiButton;
class UiLabel;

// One pack of an event's offers: what its loot box gives, how many more times the event sells it, and a buy button
// with the store's price or a watch-ad button, by the pack's price unit (other units show neither). At the limit
// neither button sells any more.
class EventOfferItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Events/EventOfferItem";

    // `bought`: this event's count of the row's purchases.
    void SetOffer(const Shared<DBShopItem>& row, int bought);
    void UpdateUI(int bought);
    void OnClickBuy();

    Shared<DBShopItem> dbShopItem;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<UiButton> btnAd, btnBuy;
    Ref<UiLabel> txtPrice, txtChance;
    Action<Shared<DBShopItem>> onClickBuy;
};
