#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
class UiLabel;

// The rubies that an action lacks, with the way to the ruby packs: the home's shop, or in a run the run's own.
class PopupBuyRuby : public SingletonPopup<PopupBuyRuby> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupBuyRuby";
    static PopupBuyRuby& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBuyRuby"); }

    // `callback` runs when the player goes to the shop from home.
    static void Show(int rubyNeed, bool isIngame, Action<> callback);
    using SingletonPopup::Show;

    void ClickShop();
    void ClickShopIngame();
    void ClickCloseButton();

    Ref<UiLabel> txtDesc;
    Ref<Node> btnShop, btnShopIngame;
    Ref<ItemReward> m_ItemReward;
    Action<> _callback;
    int ruby_need = 0;
};
