/*
 * Opens and closes the ruby shops that live outside the shop tab, and fills the shop token's card.
 * Opening a shop refreshes its money panel and packs, registers its node as the current shop popup
 * and switches the header to its popup state; closing removes it, posts the shop's close event and
 * restores the header. While enabled, both shops listen for item updates and refresh their packs.
 */
#include "shop/popups/shop_popups.h"

#include "engine/render/sprite.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/text/language_utils.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "shop/tab/shop_sections.h"
#include "shop/widgets/money_panel.h"

namespace {

// Paired with the `HideAPopup` in `CloseShop`; a screen without a header is skipped.
void ShowOnlyMoney() {
    if (HeaderView* header = HeaderBar::Find()) header->ShowAPopup();
}

void CloseShop() {
    MessageBus::Post(GameEvent::EVENT_SHOP_CLOSE);
    if (HeaderView* header = HeaderBar::Find()) header->HideAPopup();
}

}  // namespace

// The need is stored before the popup opens, because the override below reads it to choose the
// packs.
void PopupShopInstant::Show(int rubyNeed, std::string_view location) {
    PopupShopInstant& popup = getInstance();
    popup.m_RubyNeed = rubyNeed;
    popup.Show();
    TKGameLog::LogEvent("show_shop_instant", {{"location", location}});
}

void PopupShopInstant::Show() {
    SingletonPopup::Show();
    if (moneyPanel) moneyPanel->UpdateUI();
    if (shopGem) shopGem->UpdateUI({}, m_RubyNeed);
    // Rubies that a pack gives fly to this panel's ruby.
    if (moneyPanel && moneyPanel->iconRuby)
        CountFXManager::getInstance().SetTargetTransform(moneyPanel->iconRuby->GetNode(),
                                                         CountFXManager::CountType::Ruby);
    // Lets other code reach the shop that is open now through the popup manager.
    PopupManager::getInstance().m_PopupShop = GetNode();
    ShowOnlyMoney();
}

void PopupShopInstant::ClickClose() {
    RemovePopup();
    CloseShop();
}

// The message is ignored: whichever item changed, the packs are chosen again for the stored need.
void PopupShopInstant::UpdateItem(const Message&) {
    if (shopGem) shopGem->UpdateUI({}, m_RubyNeed);
}

void PopupShopInstant::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM, &PopupShopInstant::UpdateItem);
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, [] {});
}

// Removes what `OnEnable` added, so a disabled popup receives neither event.
void PopupShopInstant::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM);
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
}

void PopupShopIngame::CheckShowPopup() {
    getInstance().Show();
}

void PopupShopIngame::Show() {
    SingletonPopup::Show();
    if (moneyPanel) moneyPanel->UpdateUI();
    // A need of 0 asks for the packs without any shortfall to cover.
    if (shopGem) shopGem->UpdateUI({}, 0);
    PopupManager::getInstance().m_PopupShop = GetNode();
    ShowOnlyMoney();
}

void PopupShopIngame::ClickClose() {
    RemovePopup();
    CloseShop();
}

void PopupShopIngame::UpdateItem(const Message&) {
    if (shopGem) shopGem->UpdateUI({}, 0);
}

void PopupShopIngame::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM, &PopupShopIngame::UpdateItem);
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, [] {});
}

void PopupShopIngame::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM);
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
}

// `nameCode` is a prefix for three texts: "token" would look up "token_name", "token_subtitle" and
// "token_desc".
void PopupShopToken::Show(const std::string& iconPath, const std::string& nameCode) {
    SingletonPopup::Show();
    img->SetSprite(Sprite::Load(iconPath));
    txtTitle->SetText(LanguageUtils::GetLocalizeShort(nameCode + "_name"));
    txtSubTitle->SetText(LanguageUtils::GetLocalizeShort(nameCode + "_subtitle"));
    txtDesc->SetText(LanguageUtils::GetLocalizeShort(nameCode + "_desc"));
}
