/*
 * Opens the season's offers, keeps them current and sells them. Both ways in, Home's timed trigger
 * and the button, pass through OnClickSeasonEventOffer, which needs a connection and the server's
 * time before it shows the popup. The first successful showing builds the items from the manager's
 * two lists; later ones only refresh them through UpdateUI. While enabled, the popup refreshes on
 * shop updates and checks the season's time every second. A buy runs as a task and writes its
 * count under the row's name_code, from which UpdateUI decides what is sold out.
 */
#include "events/season/popups/popup_season_event_offer.h"

#include "data/config/config_values.h"
#include "data/offers/offer_timers.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "events/season/popups/season_event_special_offer_item.h"
#include "events/shared/event_offer_buy.h"
#include "events/shared/event_offer_item.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/time_utils.h"
#include "rewards/season/season_pictures.h"

namespace {

// Names the repeating check; OnDisable cancels it by this same name.
constexpr char kTimer[] = "OfferTimer";
constexpr char kPopupTime[] = "SeasonEventOffer";

int Bought(const DBShopItem& row) {
    return DBHelper::GetSeasonEventOfferBuyCount(row.name_code);
}

bool SoldOut(const DBShopItem& row) {
    // A row without data has a limit of 0, so it counts as sold out even with nothing bought. With
    // a limit of 3, the third purchase makes it true.
    return Bought(row) >= (row.data ? row.data->max_buy : 0);
}

}  // namespace

bool PopupSeasonEventOffer::TriggerOffer() {
    if (!SeasonEventManager::CanShowSeasonEventButton()) return false;
    const DateTime now = MyTimeManager::Now();
    const std::optional<DateTime> last = DBHelper::GetOfferPopupTime(kPopupTime);
    // With the default of 15, an opening at 12:00 refuses a call at 12:14 and allows one at 12:15.
    // With no stored time there is no wait.
    if (last && (now - *last).TotalMinutes() < DBHelper::GetConfigInt("minute_between_2_season_event_offer", 15))
        return false;
    // Stored now and not when the popup opens, so another call during the short delay is refused.
    // It also means that an opening that later fails for want of a connection still uses up the
    // interval.
    DBHelper::SetOfferPopupTime(kPopupTime, now);
    CallFuncDelay::CallFunc(0.25f, true, [] {
        DBHelper::GetSeasonEventData()->show_first_offer = 1;
        DBHelper::SaveGameData(DBHelper::GetGameData());
        OnClickSeasonEventOffer();
    });
    // True means that the opening is scheduled; the checks in OnClickSeasonEventOffer can still
    // stop it.
    return true;
}

void PopupSeasonEventOffer::OnClickSeasonEventOffer() {
    if (!MyUtils::CheckInternet()) return PopupMessage::ShowNoInternet();
    const auto event = SeasonEventUtils::GetSeasonEventConfigModel();
    // Logged ahead of the time request, so a click counts even when nothing opens.
    TKGameLog::LogEvent("season_event_click_offer",
                        {{"event_code", event ? event->_EventCode : std::string()},
                         {"status", std::string(EnumName(SeasonEventManager::CheckSeasonEvent()))}});
    // The server's time is fetched afresh for every opening, known or not; without it nothing opens.
    PopupLoading::Show("Loading");
    MyTimeManager::LoadServerTime([](bool success, DateTime) {
        PopupLoading::Hide();
        // The season is checked again here because it may have ended while the request ran. The
        // loading popup is hidden on success and failure alike.
        if (success && SeasonEventManager::CheckSeasonEventAvailable()) ShowSeasonEventOffer();
    });
}

void PopupSeasonEventOffer::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM, [this] { UpdateUI(); });
    // Checks at once, since the repeating call comes only after its first second.
    CheckTime();
    InvokeRepeating(kTimer, 1, 1, [this] { CheckTime(); });
}

void PopupSeasonEventOffer::OnDisable() {
    // Pairs with OnEnable, so that a disabled popup gets no shop updates and a new enable does not
    // add a second receiver.
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_SHOP_UPDATE_ITEM);
    CancelInvoke(kTimer);
}

void PopupSeasonEventOffer::Show() {
    SingletonPopup::Show();
    if (first_load) {
        // first_load stays true on this way out, so the next showing tries to build again.
        if (!SeasonEventManager::CheckSeasonEventAvailable()) return Hide();
        m_SeasonEventConfig = SeasonEventUtils::GetSeasonEventConfigModel();
        BuildLists();
    }
    UpdateUI();
    // Without special offers there is nothing to switch between: the tab buttons go and the
    // limited offers show. Otherwise the special offers open first, at every showing.
    const bool special = !SeasonEventManager::getInstance().m_ListSpecialOffers.empty();
    m_Tabs->SetActive(special);
    m_CurrentTab = special ? EventOfferTab::SpecialOffers : EventOfferTab::LimitedOffers;
    ShowTab(m_CurrentTab);
}

void PopupSeasonEventOffer::BuildLists() {
    const SeasonEventManager& manager = SeasonEventManager::getInstance();
    // Each new item grows from nothing to full size in a tenth of a second, on real time.
    const auto grow = [](Node& item) {
        item.SetLocalScale(0);
        Tweens::Scale(item, 1, 0.1f).InRealTime();
    };
    // Old items are destroyed before the list is cleared, because the list holds the references
    // needed to reach them.
    for (const Ref<EventOfferItem>& item : listOffer)
        if (item) item->GetNode().Destroy();
    listOffer.clear();
    const Prefab<EventOfferItem> offer = Prefab<EventOfferItem>::Load(EventOfferItem::kTemplate);
    for (const Shared<DBShopItem>& row : manager.m_ListLimitedOffers) {
        EventOfferItem& item = offer.Instantiate({.parent = &*offerHolder});
        item.SetOffer(row, Bought(*row));
        item.onClickBuy = Bind(this, &PopupSeasonEventOffer::OnClickBuy);
        grow(item.GetNode());
        listOffer.emplace_back(item);
    }
    for (const Ref<SeasonEventSpecialOfferItem>& item : listSpecialOffer)
        if (item) item->GetNode().Destroy();
    listSpecialOffer.clear();
    const Prefab<SeasonEventSpecialOfferItem> special =
        Prefab<SeasonEventSpecialOfferItem>::Load(SeasonEventSpecialOfferItem::kTemplate);
    for (const Shared<DBShopItem>& row : manager.m_ListSpecialOffers) {
        SeasonEventSpecialOfferItem& item = special.Instantiate({.parent = &*specialOfferHolder});
        item.SetShopItem(row);
        item.m_OnClickBuy = Bind(this, &PopupSeasonEventOffer::OnClickBuy);
        grow(item.GetNode());
        listSpecialOffer.emplace_back(item);
    }
    // Cleared only once both lists stand, so Show skips the build from then on and the items keep
    // their rows.
    first_load = false;
}

void PopupSeasonEventOffer::UpdateUI() {
    for (const Ref<EventOfferItem>& item : listOffer) {
        const DBShopItem& row = *item->dbShopItem;
        item->UpdateUI(Bought(row));
        // Sold-out items are hidden, not destroyed, so the lists still match what BuildLists made
        // and an item can come back if its count changes.
        item->GetNode().SetActive(!SoldOut(row));
    }
    for (const Ref<SeasonEventSpecialOfferItem>& item : listSpecialOffer) {
        // What the row gives stays; its count and price may have moved.
        const DBShopItem& row = *item->dbShopItem;
        item->UpdateText();
        item->ReloadShopItem();
        // A special offer has two reasons to hide: its limit is reached, or it sells a remove-ads
        // that the player owns.
        item->GetNode().SetActive(!SoldOut(row) && !item->SellsOwnedRemoveAds());
    }
    // The items above need no config; only the title and the pictures below do.
    if (!m_SeasonEventConfig) return;
    // The event's name completes the key, so each event can have its own title, with "Event
    // Discount" as the fallback.
    txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_offer_title_" + m_SeasonEventConfig->_EventName,
                                                       "Event Discount", LanguageCategory::SeasonEvent));
    SeasonPictures::Load(*m_ImgDeco, m_SeasonEventConfig->_OfferHeaderImg);
    SeasonPictures::Load(*m_ImgBotBG, m_SeasonEventConfig->_BotBgImg, true);
    SeasonPictures::Load(*m_ImgPopupBG, m_SeasonEventConfig->_PopupBGImg, true);
}

void PopupSeasonEventOffer::ShowTab(EventOfferTab tab) {
    m_CurrentTab = tab;
    m_PanelLimitedOffer->SetActive(tab == EventOfferTab::LimitedOffers);
    m_PanelSpecialOffer->SetActive(tab == EventOfferTab::SpecialOffers);
    kit::ShowTabSelected(*m_TabLimitedOffer, tab == EventOfferTab::LimitedOffers);
    kit::ShowTabSelected(*m_TabSpecialOffer, tab == EventOfferTab::SpecialOffers);
}

void PopupSeasonEventOffer::CheckTime() {
    if (!IsShowing()) return;
    if (SeasonEventManager::CheckSeasonEvent() == SeasonEventManager::SeasonEventStats::End) return Hide();
    const double seconds = DBHelper::GetSeasonEventTimeRemainInSeconds();
    // In the last second the label keeps its text and the popup closes one second later, so the
    // countdown never shows zero or less.
    if (seconds <= 1) {
        Invoke("HideAtEnd", 1, [this] { Hide(); });
        return;
    }
    txtTimer->SetText(LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
                      MyUtils::FormatTimeSecondsSimple(static_cast<int>(seconds)));
}

void PopupSeasonEventOffer::OnClickBuy(Shared<DBShopItem> row) {
    if (!row) return;
    TKGameLog::LogEvent("season_event_purchase_click",
                        {{"event_code", m_SeasonEventConfig ? m_SeasonEventConfig->_EventCode : ""},
                         {"shop_item", row->name_code},
                         {"current_day", std::to_string(DBHelper::GetCurrentSeasonEventDay())}});
    // The row is moved last, after the log has read its name.
    Buy(std::move(row));
}

Task<> PopupSeasonEventOffer::Buy(Shared<DBShopItem> row) {
    // Counted once, in the grant's own save: a skipped advert, a declined confirmation or a refused grant count
    // nothing.
    const std::string nameCode = row->name_code;
    // The callback holds its own copy of the name and adds to the count as it stands at the grant,
    // not at the press. A stored 2 with `by` 1 becomes 3.
    co_await EventOfferBuy::Buy(row, [nameCode](int by) {
        DBHelper::SetSeasonEventOfferBuyCount(nameCode, DBHelper::GetSeasonEventOfferBuyCount(nameCode) + by);
    });
    // The popup may have closed while the buy was waiting; its next Show refreshes the items
    // anyway.
    if (IsActive()) UpdateUI();
}
