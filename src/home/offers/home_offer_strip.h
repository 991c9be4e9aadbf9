#pragma once

#include <vector>

#include "engine/core/shared.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "foundation/kit/view.h"

class OfferItem;
struct DBShopItem;
struct Message;

namespace OfferMgr {

// The home's strip of offers: the four "HomeOffers" rows of the lowest `mmp` that may show. The home's automatic pass
// pops one of them up, no sooner than "minute_between_2_home_offer" minutes after the last and each row no sooner
// than its own `ao` after its last (once only without one); the stamps are the device's local time.
class HomeStrip : public Component {
public:
    static constexpr int kStripSize = 4;
    static kit::View Describe();

    void OnEnable() override;
    void OnDisable() override;

    void UpdateOfferList();
    // The home's automatic step; true when a popup showed.
    bool TriggerOffer();
    void ShowPopupOffer(const Shared<DBShopItem>& shopItem);
    void ClickOffer(const Shared<DBShopItem>& shopItem);
    void UpdateContentFilterSize();

    Ref<Node> gridItemList;
    Prefab<OfferItem> prefab_OfferItem;
    std::vector<Shared<DBShopItem>> homeMenuOfferItems;

private:
    void OnShopUpdateItem(const Message& message);
};

// The notice of a new configuration version, once for each version that has one.
void CheckNewVersionMessage();

}  // namespace OfferMgr
