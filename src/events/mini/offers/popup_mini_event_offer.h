#pragma once

#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "foundation/singletons/singleton_popup.h"

class EventOfferItem;
class UiImage;
class UiLabel;
struct DBShopItem;

// A mini event's offers, the packs of its "<event>Offers" rows in the events' shared offer rows. The shop's buy flow
// grants them and counts each granted purchase against the window's limit; this popup then only redraws, with the
// game's play tab.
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
    std::vector<Ref<EventOfferItem>> listOffer;
    bool first_load = true;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
