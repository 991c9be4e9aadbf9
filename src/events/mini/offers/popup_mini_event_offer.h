#pragma once

#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiButton;
class UiImage;
class UiLabel;
struct DBShopItem;

// One pack of a mini event's offers: what it holds, how many the window still sells, and its buy or advert button,
// both of which stop selling once the window's limit is reached.
class MiniEventOfferItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/MiniEventOfferItem";

    void SetOffer(MiniEventType type, const Shared<DBShopItem>& row);
    void UpdateUI();
    void OnClickBuy();

    MiniEventType type = MiniEventType::Monopoly;
    std::string eventName;
    Shared<DBShopItem> dbShopItem;
    Ref<GachaBoxItem> gachaBoxItem;
    Ref<UiButton> btnAd, btnBuy;
    Ref<UiLabel> txtChance, txtPrice;
    Action<const Shared<DBShopItem>&> onClickBuy;
};

// A mini event's offers, the packs of its "<event>Offers" rows. The shop's buy flow grants them and counts each
// granted purchase against the window's limit; this popup then only redraws, with the game's play tab.
class PopupMiniEventOffer : public SingletonPopup<PopupMiniEventOffer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/PopupMiniEventOffer";
    static PopupMiniEventOffer& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupMiniEventOffer"); }

    PopupMiniEventOffer() { m_CountsInHome = true; }
    using SingletonPopup::Show;
    void Show(MiniEventType eventType);
    void Hide() override;
    void LoadOfferData();
    void LoadBackground();
    void UpdateUI();
    void ClearAllOfferItems();
    void OnClickBuyOffer(const Shared<DBShopItem>& row);
    void OnShopUpdateItem();
    void UpdateMiniEventPopup();

    MiniEventType type = MiniEventType::Monopoly;
    Ref<UiLabel> txtTitle, txtTimeRemain;
    Ref<UiImage> bgImage;
    Ref<Node> offerHolder;
    std::vector<Shared<DBShopItem>> listShopOfferData;
    std::vector<Ref<MiniEventOfferItem>> listOffer;
    bool first_load = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
