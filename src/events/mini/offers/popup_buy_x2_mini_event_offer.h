#pragma once

#include <string>

#include "data/mini_event/mini_event_types.h"
#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiImage;
class UiLabel;
struct DBShopItem;

// The pack that doubles the score of every game of a mini event's window, bought with money; it closes at once for
// a window that owns it.
class PopupBuyX2MiniEventOffer : public SingletonPopup<PopupBuyX2MiniEventOffer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/MiniEvent/PopupBuyX2MiniEventOffer";
    static PopupBuyX2MiniEventOffer& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBuyX2MiniEventOffer");
    }

    using SingletonPopup::Show;
    void Show(MiniEventType eventType, Action<bool> onBuySuccess);
    void InitPopup();
    void UpdateUI();
    void LoadOfferImage();
    void OnClickBuy();
    void OnBuySuccess();

    MiniEventType type = MiniEventType::Monopoly;
    std::string m_ShopItem = "X2_Mini_Event";
    Ref<UiImage> mainIconImg;
    Ref<UiLabel> txtTitle, txtDesc, txtPrice;
    bool first_load = true;
    Shared<DBShopItem> dbShopItem;
    Action<bool> m_OnBuySuccess;

private:
    Task<> ClickBuy(Shared<DBShopItem> row);
};
