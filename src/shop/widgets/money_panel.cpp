/*
 * Builds the row of currency counters and keeps its texts and visibility in step with the save.
 * Describe lays the row out and stores the resulting nodes, labels and buttons in the panel's
 * fields, which the other methods then write to. While the panel is enabled, an UPDATE_MONEY
 * message runs UpdateUI through OnUpdateMoney; the event tokens have their own update methods and
 * depend on _ShowEventItem. Shop tokens and skin buttons share the stamina's place, so showing one
 * hides the stamina. The buttons lead to the shop or to a top-up popup.
 */
#include "shop/widgets/money_panel.h"

#include "data/catalogue/skins/skins.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/top_up.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/number_format.h"
#include "foundation/util/simple_log.h"
#include "foundation/widgets/icon_stamina.h"
#include "shop/popups/shop_popups.h"

using namespace kit;

namespace {

constexpr std::string_view kShopTokenIcon = "Images/Shop/shop_token";
constexpr std::string_view kSkinButtonIcon = "Images/Currency/skin_button";
constexpr std::string_view kEventTokenIcon = "Images/Currency/season_event_token";

// Writes the full digits: 12500 stays "12500", whereas gold and rubies go through
// AbbreviateNumber.
std::string Whole(int64_t amount) {
    return fmt::format("{}", amount);
}

// An unbound reference is skipped, here and in Write, so a panel with some counters missing can
// still be updated.
void Show(const Ref<Node>& group, bool shown) {
    if (group) group->SetActive(shown);
}

void Write(const Ref<UiLabel>& label, std::string_view text) {
    if (label) label->SetText(text);
}

View Amount(std::string_view icon) {
    return Counter(icon, "0").MinSize(120, 0);
}

// Inside the end of its counter's pill. It is smaller than a finger, so it answers a little beyond its face.
View AddButton(std::string_view name) {
    // The 64 reach centred on the 40 face adds 12 on each side.
    return IconButton(name, icons::kPlus, Tone::Confirm)
        .Size(40)
        .Add(View("Reach").Size(64).Over(Anchor::Center).Blocking());
}

}  // namespace

// One counter fills several fields: its label, its node and, for gold and rubies, the icon that
// rewards fly to. The stamina button is also kept in btnAddStamina because SetStamina switches it
// on and off alone.
View MoneyPanel::Describe(MoneyPanel& panel) {
    return Row({.gap = 8}, Make<IconStamina>([&panel](IconStamina& icon) {
                   panel.iconStamina = icon;
                   return Amount(icons::kStamina)
                       .Add(AddButton("BtnAddStamina")
                                .OnTap(panel, &MoneyPanel::goToAddStamina)
                                .Into(panel.btnAddStamina)
                                .Into(panel.listBtnAdds))
                       .Named("Stamina")
                       .Into(icon.txtValue)
                       .Into(panel.staminaItem);
               }),
               Amount(kShopTokenIcon)
                   .Named("ShopToken")
                   .OnTap(panel, &MoneyPanel::ClickShopToken)
                   .Into(panel.txtShopToken)
                   .Into(panel.shopTokenItem)
                   .Hidden(),
               Amount(kSkinButtonIcon).Named("SkinButton").Into(panel.txtSkinButton).Into(panel.skinButton).Hidden(),
               Amount(kEventTokenIcon).Named("EventItem").Into(panel._TxtEventItem).Into(panel._GroupEvenItem).Hidden(),
               Amount(icons::kGold)
                   .Add(AddButton("BtnAddGold").OnTap(panel, &MoneyPanel::goToShopGold).Into(panel.listBtnAdds))
                   .Named("Gold")
                   .Into(panel.m_LbGold)
                   .Into(panel.iconGold),
               Amount(icons::kRuby)
                   .Add(AddButton("BtnAddRuby").OnTap(panel, &MoneyPanel::goToShopRuby).Into(panel.listBtnAdds))
                   .Named("Ruby")
                   .Into(panel.m_LbDiamond)
                   .Into(panel.iconRuby))
        .Named("MoneyPanel");
}

// Only the event counter is refreshed here. The other counters wait for UpdateUI or the next
// message, so a screen must call UpdateUI itself after showing the panel.
void MoneyPanel::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, &MoneyPanel::OnUpdateMoney);
    Show(_GroupEvenItem, _ShowEventItem);
    if (_ShowEventItem) Write(_TxtEventItem, Whole(DBHelper::GetUserEventToken()));
}

void MoneyPanel::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::UPDATE_MONEY);
}

// The save is fetched before anything is written, so a failure there changes no counter. If a
// later step throws, the counters already written keep their new values: a throw from
// GetSkinButton leaves gold, rubies and shop tokens updated but stamina old.
void MoneyPanel::UpdateUI() {
    try {
        const Shared<DBGameData> gameData = DBHelper::GetGameData();
        ShowGoldAndRuby(*gameData);
        Write(txtShopToken, Whole(gameData->shop_token));
        Write(txtSkinButton, Whole(DBHelper::GetSkinButton()));
        SetStamina(*gameData);
    } catch (const std::exception& error) {
        SimpleLog::Log(std::string("Update money panel Error: ") + error.what());
    }
}

void MoneyPanel::ShowGoldAndRuby(const DBGameData& gameData) {
    Write(m_LbGold, AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData.gold)));
    Write(m_LbDiamond, AbbrevationUtils::AbbreviateNumber(static_cast<double>(gameData.ruby)));
}

// Reads _ShowEventItem again, so a screen that sets the flag after OnEnable can call this to apply
// it.
void MoneyPanel::UpdateUIEventItem() {
    try {
        ShowGoldAndRuby(*DBHelper::GetGameData());
        Show(_GroupEvenItem, _ShowEventItem);
        if (_ShowEventItem) Write(_TxtEventItem, Whole(DBHelper::GetUserEventToken()));
    } catch (const std::exception& error) {
        SimpleLog::Log(std::string("Update money panel Error: ") + error.what());
    }
}

// The flag itself stays unchanged, so a later UpdateUIEventItem or OnEnable with the flag false
// hides the group again.
void MoneyPanel::UpdateEventItemCount() {
    Show(_GroupEvenItem, true);
    Write(_TxtEventItem, Whole(DBHelper::GetUserEventToken()));
}

// A save without stamina counts as not unlimited, which leaves the button usable.
void MoneyPanel::SetStamina(const DBGameData& gameData) {
    if (iconStamina) iconStamina->SetValueWithMax(gameData.stamina.Get());
    const bool unlimited = gameData.stamina && gameData.stamina->type == DBStamina::kUnlimited;
    if (btnAddStamina) btnAddStamina->SetInteractable(!unlimited);
}

// Sets its own counter and the stamina but leaves the skin button alone. The last call decides the
// stamina: ShowShopToken(true) followed by ShowSkinButton(false) shows it beside the tokens.
void MoneyPanel::ShowShopToken(bool isShow) {
    Show(shopTokenItem, isShow);
    Show(staminaItem, !isShow);
}

void MoneyPanel::ShowSkinButton(bool isShow) {
    Show(skinButton, isShow);
    Show(staminaItem, !isShow);
}

void MoneyPanel::ShowStamina(bool isShow) {
    Show(staminaItem, isShow);
}

void MoneyPanel::ClickShopToken() {
    PopupShopToken::getInstance().Show(std::string(kShopTokenIcon), "shop_token");
}

// The strip's buttons lead where the header's do: to the shop's gold or rubies at home, to the ruby shop elsewhere.
void MoneyPanel::goToShopGold() {
    if (HomeScreen* home = HomeScreen::Live()) home->CheckShowShop(ShopCategory::Gold);
}

void MoneyPanel::goToShopRuby() {
    // The return ends the handler here, so the in-game popup opens only when no home screen is
    // live.
    if (HomeScreen* home = HomeScreen::Live()) return home->CheckShowShop(ShopCategory::Ruby);
    PopupShopIngame::CheckShowPopup();
}

void MoneyPanel::goToAddStamina() {
    TopUp::Stamina("money_panel", {});
}
