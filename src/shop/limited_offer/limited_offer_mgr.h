#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "foundation/singletons/singleton_object.h"

struct DBShopItem;
struct Message;

// Keeps the three limited offers that run out soonest, for the home's button and list, and pops one up on the home's
// automatic pass: no sooner than "limited_offer_interval" minutes after the last, and each offer no sooner than its
// own `ao` after its last (once only without one). The list follows the saved triggers and windows: it is taken again
// on every pass, every list showing and every update of a limited offer.
class LimitedOfferMgr : public SingletonObject<LimitedOfferMgr> {
public:
    static constexpr int kListSize = 3;
    static LimitedOfferMgr& getInstance() { return SingletonObject::getInstance("LimitedOfferMgr"); }

    void OnCreate() override;
    void OnDestroy() override;

    void LoadLimitedOfferList();
    bool HasOffer() const { return !m_ListLimitedOffers.empty(); }
    // The home's automatic step; true when a popup showed.
    bool TriggerOffer();
    // Stamps the row and the step, and shows the row alone.
    void ShowPopupOfferSingle(const Shared<DBShopItem>& shopItem);

    std::vector<Shared<DBShopItem>> m_ListLimitedOffers;

private:
    void OnShopUpdateItem(const Message& message);
};
