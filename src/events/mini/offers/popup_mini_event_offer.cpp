/*
 * Lists the offers of one mini event and keeps the list in step with the shop. Show rebuilds the
 * rows and the banner when the event changes, while UpdateUI refreshes texts and purchase state on
 * every opening. A tap on a row goes through a sold-out test to ShopHelper, and the result comes
 * back as a shop message on the bus, not as a return value. That message also refreshes the play
 * panel of the event's own game.
 */
#include "events/mini/offers/popup_mini_event_offer.h"

#include "data/mini_event/mini_event_offers.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/board/monopoly_spin_panel.h"
#include "events/board/popup_monopoly.h"
#include "events/shared/event_offer_item.h"
#include "events/whackamole/popup_whack_a_mole.h"
#include "events/whackamole/whack_a_mole_play_panel.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/string_utils.h"
#include "shop/purchase/shop_helper.h"

namespace {

// Collects where the player stands in the game, to go with the purchase log. It is empty when the
// event has no saved game data yet, and the click is then logged without these values.
LogParams GameState(MiniEventType type) {
    const DBUserProperty& save = DBHelper::Progress();
    if (type == MiniEventType::Monopoly && save.mini_event_monopoly_data) {
        const MonopolyData& board = *save.mini_event_monopoly_data;
        return {{"mini_event_monopoly_current_day", DBHelper::GetCurrentMiniEventDay(type)},
                {"mini_event_monopoly_token", board.mini_event_monopoly_token},
                {"mini_event_monopoly_elective_dice", board.mini_event_monopoly_elective_dice},
                {"mini_event_monopoly_current_slot", board.current_slot},
                {"mini_event_monopoly_cumulative_roll", board.current_cumulative_spins}};
    }
    if (type == MiniEventType::WhackAMole && save.mini_event_whackamole_data) {
        const WhackAMoleData& moles = *save.mini_event_whackamole_data;
        return {{"mini_event_whackamole_current_day", DBHelper::GetCurrentMiniEventDay(type)},
                {"mini_event_whackamole_token", moles.mini_event_whackamole_token},
                {"mini_event_whackamole_total_play", moles.total_play_time}};
    }
    return {};
}

}  // namespace

// Listens while enabled; OnDisable takes the receiver off again under the same event.
void PopupMiniEventOffer::OnEnable() {
    MessageBus::AddReceiver(*this, GameEvent::EVENT_SHOP_UPDATE_ITEM, [this](const Message&) { OnShopUpdateItem(); });
}

void PopupMiniEventOffer::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM);
}

void PopupMiniEventOffer::Show(MiniEventType eventType) {
    // first_load forces the first load even if the event asked for equals the initial type.
    // Reopening for the same event keeps the rows and just refreshes them.
    if (eventType != type || first_load) {
        type = eventType;
        LoadOfferData();
        LoadBackground();
        first_load = false;
    }
    SingletonPopup::Show();
    UpdateUI();
}

void PopupMiniEventOffer::Hide() {
    SingletonPopup::Hide();
}

// The old rows must go before the new ones are made, or the offers of two events would stand in
// one list. The rows keep the order of the shop list.
void PopupMiniEventOffer::LoadOfferData() {
    listShopOfferData = DBHelper::GetListMiniEventOffer(type);
    ClearAllOfferItems();
    const Prefab<EventOfferItem> prefab =
        GameUtils::LoadPrefabUI("EventOfferItem", EventOfferItem::kTemplate).As<EventOfferItem>();
    for (const Shared<DBShopItem>& row : listShopOfferData) {
        EventOfferItem& item = prefab.Instantiate({.parent = &*offerHolder});
        // The row starts with its purchase state in the current window, and UpdateUI passes the
        // same value again later.
        item.SetOffer(row, MiniEventOffers::BoughtInWindow(type, *row));
        // The row hands back its own offer, so one handler serves the whole list.
        item.onClickBuy = Bind(this, [this](Shared<DBShopItem> offer) { OnClickBuyOffer(offer); });
        listOffer.emplace_back(item);
    }
}

// The enum's name goes in unchanged: Monopoly loads Images/MiniEvent/bg_mini_event_offer_Monopoly.
void PopupMiniEventOffer::LoadBackground() {
    const std::string file = "bg_mini_event_offer_" + EnumName(type);
    bgImage->SetSprite(GameUtils::LoadImage(file, "Images/MiniEvent/" + file));
}

// Purchase state is asked for anew on each call, so a row shows the latest purchase without being
// rebuilt.
void PopupMiniEventOffer::UpdateUI() {
    txtTitle->SetText(LanguageUtils::GetLocalizeShort(EnumName(type), LanguageCategory::GameFeatures));
    txtTimeRemain->SetText(MiniEventUtils::GetTimeRemainInString(type));
    for (const Ref<EventOfferItem>& item : listOffer)
        item->UpdateUI(MiniEventOffers::BoughtInWindow(type, *item->dbShopItem));
}

// The nodes and the references to them are dropped together, so that UpdateUI never walks over
// destroyed rows.
void PopupMiniEventOffer::ClearAllOfferItems() {
    offerHolder->DestroyChildren();
    listOffer.clear();
}

// The click is logged before the sold-out test, so the log also counts taps that sell nothing.
void PopupMiniEventOffer::OnClickBuyOffer(const Shared<DBShopItem>& row) {
    LogParams parameters{{"event_code", MiniEventUtils::GetMiniEventNameCode(type)}, {"item_id", row->name_code}};
    parameters.Add(GameState(type));
    TKGameLog::LogEvent("mini_event_purchase_click", parameters);
    // At the window's limit neither button sells: an advert would otherwise grant beyond it.
    if (MiniEventOffers::IsSoldOut(type, *row)) return;
    ShopHelper::ClickBuy(row, false, false, {});
}

// The purchase is counted where it is granted, just after this message: the view follows a frame later. A message
// without a grant changes nothing but the view.
void PopupMiniEventOffer::OnShopUpdateItem() {
    // A popup that is not showing can skip the message, since Show runs UpdateUI anyway.
    if (!IsShowing()) return;
    // The game's panel is refreshed in the same delayed step, so that it too reads the state after
    // the grant.
    Invoke("Refresh", 0, [this] {
        UpdateUI();
        UpdateMiniEventPopup();
    });
}

// The game's popup may not exist, or may have no play panel yet; either way there is nothing to
// refresh. Asking through instance() allows for that null.
void PopupMiniEventOffer::UpdateMiniEventPopup() {
    if (type == MiniEventType::WhackAMole) {
        if (PopupWhackAMole* popup = PopupWhackAMole::instance(); popup && popup->whackAMolePlayPanel)
            popup->whackAMolePlayPanel->UpdateUI();
    } else if (type == MiniEventType::Monopoly) {
        if (PopupMonopoly* popup = PopupMonopoly::instance(); popup && popup->monopolySpinPanel)
            popup->monopolySpinPanel->UpdateUI();
    }
}
