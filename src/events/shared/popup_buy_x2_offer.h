#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

struct DBShopItem;
class UiImage;
class UiLabel;

// What an event's double offer is: the season's double tokens from its battle, or a mini event's double score. The
// pack is bought with money once per season or window; the event keeps the flag.
struct X2Offer {
    std::string shopItem;  // the pack's name code
    std::string title, desc;
    std::string icon;      // its picture
    std::string location;  // where the popup was opened from, for the analytics
    std::string showEvent, clickEvent, successEvent;
    std::function<bool()> isOwned;
    // Whether the event still runs: once it has ended the pack would double nothing, so it is no longer sold.
    std::function<bool()> isOpen;
    // Sets and saves the flag. Runs before anything is shown of the purchase, so a kill then keeps it.
    std::function<void()> markOwned;
};

// The popup that sells an event's double offer. It closes at once when the offer is owned; a purchase sets the flag,
// says so, runs the success action with true and closes; a failed one shows why and closes. After the event's end a
// tap on buy only closes it.
class PopupBuyX2Offer : public SingletonPopup<PopupBuyX2Offer> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Events/PopupBuyX2Offer";

    static PopupBuyX2Offer& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBuyX2Offer"); }

    PopupBuyX2Offer() { m_CountsInHome = true; }
    using SingletonPopup::Show;
    void Show(X2Offer offer, Action<bool> onBuySuccess);
    void OnClickBuy();
    void OnBuySuccess();

    Ref<UiLabel> txtTitle, txtDesc, txtPrice;
    Ref<UiImage> mainIconImg;
    X2Offer m_Offer;
    Shared<DBShopItem> dbShopItem;
    Action<bool> m_OnBuySuccess;

private:
    Task<> Buy();
    bool m_Buying = false;
};
