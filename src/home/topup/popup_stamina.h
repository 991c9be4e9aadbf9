#pragma once

#include <string>

#include "data/account/db_stamina_config.h"
#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"
#include "rules/shop/stamina.h"

class ItemStamina;

struct PurchaseItemData;

// The stamina top-up: every stamina pack of the table, bought with rubies, earned with an advert or bought with money.
// A pack that is taken closes the popup and shows the stamina won.
class PopupStamina : public SingletonPopup<PopupStamina> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupStamina";
    static constexpr char kRowTemplate[] = "Prefabs/UI/Home/ItemStamina";
    static PopupStamina& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupStamina"); }

    // `location` names the screen that asks; `closeCallback` runs once the popup is done with, and at once while
    // stamina is unlimited, when nothing shows.
    static void Show(const std::string& location, Action<> closeCallback);
    void Open(const std::string& location, Action<> closeCallback);
    void Hide() override;
    void RemovePopup() override;
    void OnClickClose() { Hide(); }

    void WatchAds(const DBStaminaConfig& config);
    void BuyRuby(const DBStaminaConfig& config, Ref<Node> icon);
    Task<> Purchase(DBStaminaConfig config);
    void RequestStamina(const DBStaminaConfig& config, const PurchaseItemData& purchase);

    Ref<Node> gridList;
    Prefab<ItemStamina> prefab_itemStamina;
    Action<> m_OnClose;
    DBStaminaConfig m_CurStaminaConfigBuy;

private:
    void BuildList();
    void RunClose();
    static Task<> OnAnswer(DBStaminaConfig config, PurchaseItemData purchase, bool success,
                           Shared<BuyStaminaResponse> response);
};
