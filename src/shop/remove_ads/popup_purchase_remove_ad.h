#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiLabel;
struct DBShopItem;
struct DBGameData;

// The pack that switches ads off for good and grants its box. It opens from buttons, before an interstitial (which
// it replaces when taken), and by itself after every few rewarded videos; after enough of those automatic prompts it
// is offered at 25 % and then 50 % off.
class PopupPurchaseRemoveAd : public SingletonPopup<PopupPurchaseRemoveAd> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupPurchaseRemoveAd";
    static PopupPurchaseRemoveAd& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupPurchaseRemoveAd");
    }

    PopupPurchaseRemoveAd() { m_CountsInHome = true; }

    // The automatic prompt after rewarded videos: false only when remove-ads is owned or there is no save, whether or
    // not the popup opened.
    static bool CheckShouldShow(const std::string& location);
    static void Show(const std::string& location, Action<bool> continueAction = {});
    // True once the pack has been taken.
    static Task<bool> ShowAsync(std::string location);

    void Show() override;
    void Hide() override;
    void UpdateGachaBoxUI(const DBGameData& gameData);
    void OnClickBuy();
    Task<bool> ClickBuy(Shared<DBShopItem> item);

    std::string m_Location;
    Shared<DBShopItem> dbShopItem, m_BaseItem;
    Action<bool> ContinueAction;
    Ref<GachaBoxItem> m_GachaBoxItem;
    Ref<UiLabel> m_TextDesc, m_TextReduce, txtPrice;
    Ref<Node> m_SaleTag;

private:
    Task<> Buy();
    void Continue(bool taken);
    bool m_Buying = false;
};
