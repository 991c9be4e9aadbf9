/*
 * Fills the ruby shortage popup and sends the player to a shop, with one button for home and
 * another for a run. Show stores the need and the callback for the later click, and each click
 * posts an event before the popup is removed.
 */
#include "home/topup/popup_buy_ruby.h"

#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "home/scene/scene_home.h"
#include "rewards/icons/item_reward.h"
#include "shop/popups/shop_popups.h"

// Just one of the two shop buttons is active, chosen by `isIngame`. The fields are filled first
// and the popup shown last, through the overload without arguments.
void PopupBuyRuby::Show(int rubyNeed, bool isIngame, Action<> callback) {
    PopupBuyRuby& popup = getInstance();
    popup._callback = std::move(callback);
    popup.ruby_need = rubyNeed;
    if (popup.btnShop) popup.btnShop->SetActive(!isIngame);
    if (popup.btnShopIngame) popup.btnShopIngame->SetActive(isIngame);
    if (popup.txtDesc) {
        popup.txtDesc->SetText(StringUtils::ToUpper(
            LanguageUtils::GetLocalizeString("do_you_want_buy", "Do you want to buy?", LanguageCategory::Shop)));
    }
    if (popup.m_ItemReward) popup.m_ItemReward->SetData(ItemRewardData(RewardType::ruby, rubyNeed));
    popup.Show();
}

void PopupBuyRuby::ClickShop() {
    SceneHome* home = SceneHome::instance();
    if (home && home->CurrentTab() == SceneHome::HomeSubScreen::Shop) {
        // Already in the shop: it scrolls to the ruby packs that the player came for, not to its chests.
        home->OnClickShop(ShopCategory::Ruby);
    } else {
        PopupShopInstant::Show(ruby_need, "PopupBuyRuby");
    }
    MessageBus::Post(GameEvent::EVENT_BUY_RUBY);
    CallIfSet(_callback);
    RemovePopup();
}

// The stored callback is not run on this path, though EVENT_BUY_RUBY is posted just as from home.
void PopupBuyRuby::ClickShopIngame() {
    PopupShopIngame::CheckShowPopup();
    MessageBus::Post(GameEvent::EVENT_BUY_RUBY);
    RemovePopup();
}

// Posts an event of its own, so a listener can tell closing from a trip to the shop.
void PopupBuyRuby::ClickCloseButton() {
    MessageBus::Post(GameEvent::EVENT_CLOSE_RUBY_POPUP);
    RemovePopup();
}
