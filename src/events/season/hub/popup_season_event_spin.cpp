/*
 * Builds the hub's texts and mission rows from the season's config, makes tab panels on demand and
 * runs the countdown. A tab press enters OnClickTab, which shows a panel already made or sends the
 * tab through LoadSeasonEventPanelAsync and LoadPanel first; a direct press and a successful load
 * both end in ShowTab, where currentTab is set. The panel Refs are the shared state: PanelOf reads
 * them to tell whether a tab has been made. IsSeasonEventMiniGamePlaying guards tab changes,
 * hiding and the language rebuild, so a turning wheel is not pulled away.
 */
#include "events/season/hub/popup_season_event_spin.h"

#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_checkin.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_quests.h"
#include "data/season_event/season_shop.h"
#include "engine/core/services.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "events/season/hub/season_event_quest_item.h"
#include "events/season/panels/season_event_battle_panel.h"
#include "events/season/panels/season_event_checkin_panel.h"
#include "events/season/panels/season_event_exchange_panel.h"
#include "events/season/panels/season_event_lottery_panel.h"
#include "events/season/panels/season_event_spin_panel.h"
#include "events/season/panels/season_event_spin_panel2.h"
#include "events/season/popups/season_x2_token_offer.h"
#include "events/season/season_daily_quest_book.h"
#include "events/shared/event_daily_quest_panel.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/controls.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/rect_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/time_utils.h"
#include "platform/translations.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/season/season_pictures.h"

namespace {

using EventTab = PopupSeasonEventSpin::EventTab;
constexpr char kRemainTime[] = "RemainTime";
constexpr char kLoadPanel[] = "LoadPanel";

std::string PanelPath(EventTab tab, PopupSeasonEventSpin::SpinType spin) {
    if (tab == EventTab::Spin)
        return spin == PopupSeasonEventSpin::SpinType::spin2 ? SeasonEventSpinPanel2::kTemplate
                                                             : SeasonEventSpinPanel::kTemplate;
    // The daily quests' panel is the one that the mini events share.
    if (tab == EventTab::DailyQuest) return EventDailyQuestPanel::kTemplate;
    // The remaining tabs follow one pattern: Checkin gives
    // "Prefabs/UI/SeasonEvent/Panel/SeasonEventCheckinPanel". Renaming an enumerator therefore
    // changes the path that is loaded.
    return "Prefabs/UI/SeasonEvent/Panel/SeasonEvent" + std::string(EnumName(tab)) + "Panel";
}

}  // namespace

PopupSeasonEventSpin* PopupSeasonEventSpin::instance() {
    const Ref<PopupSeasonEventSpin>& hub = InstanceOf<PopupSeasonEventSpin>();
    return hub ? &*hub : nullptr;
}

void PopupSeasonEventSpin::OnCreate() {
    SingletonPopup::OnCreate();
    InitPopup();
}

// The money listener lives only while the hub is enabled; OnDisable takes the same receiver and
// event off again.
void PopupSeasonEventSpin::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::UPDATE_MONEY, [this] { UpdateCurrency(true); });
}

void PopupSeasonEventSpin::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::UPDATE_MONEY);
    CancelInvoke(kRemainTime);
}

// Runs on creation and again after a language change. The language is noted before the early
// return, so a hub without a season config does not rebuild itself at each Show.
void PopupSeasonEventSpin::InitPopup() {
    m_Language = Services::Get<Translations>().Language();
    m_SeasonEventConfig = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!m_SeasonEventConfig) return;
    SeasonPictures::Load(*m_ImgTopBG, m_SeasonEventConfig->_TopBgImg);
    SeasonPictures::Load(*m_ImgBotBG, m_SeasonEventConfig->_BotBgImg, true);
    SeasonPictures::Load(*m_ImgPopupBG, m_SeasonEventConfig->_PopupBGImg, true);
    const std::string& name = m_SeasonEventConfig->_EventName;
    txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_spin_title_" + name, "Event Lucky Wheel",
                                                       LanguageCategory::SeasonEvent));
    txtDesc->SetText(LanguageUtils::GetLocalizeShort("season_event_spin_desc_" + name, LanguageCategory::SeasonEvent));
    BuildMissions();
    UpdateMiniGames();
}

// Old rows go before the list is refilled, so a second run leaves no doubles. The claim and go-to
// handlers take no panel object, so the rows also work in a season whose wheel was never made.
void PopupSeasonEventSpin::BuildMissions() {
    for (const auto& item : listQuestItem)
        if (item) item->GetNode().Destroy();
    listQuestItem.clear();
    const Prefab<SeasonEventQuestItem> prefab = Prefab<SeasonEventQuestItem>::Load(SeasonEventQuestItem::kTemplate);
    for (const auto& row : DBHelper::GetListQuest()) {
        if (row->event_code != m_SeasonEventConfig->_EventCode) continue;
        SeasonEventQuestItem& item = prefab.Instantiate({.parent = &*missionHolder});
        item.GetNode().SetName("SeasonMission_" + row->variable);
        item.onClickClaim = &SeasonEventSpinPanel::OnClickClaimQuest;
        item.onClickGoto = &SeasonEventSpinPanel::OnClickQuestGoto;
        item.SetQuest(row);
        listQuestItem.emplace_back(item);
    }
}

// Lottery and wheel exclude each other: both tabs are hidden, then one is shown again, the lottery
// winning if the season has it.
void PopupSeasonEventSpin::UpdateMiniGames() {
    tabs[static_cast<int>(EventTab::Lottery)]->SetActive(false);
    tabs[static_cast<int>(EventTab::Spin)]->SetActive(false);
    tabs[static_cast<int>(EventTab::Battle)]->SetActive(m_SeasonEventConfig->HasMiniGame(SeasonEventMiniGame::Battle));
    // The first panel is made with the hub, so that its first showing needs no loading.
    const EventTab first =
        m_SeasonEventConfig->HasMiniGame(SeasonEventMiniGame::Lottery) ? EventTab::Lottery : EventTab::Spin;
    tabs[static_cast<int>(first)]->SetActive(true);
    if (LoadPanel(first)) ShowTab(first);
}

// The layout comes from the config's _EventActivity text: "spin2" selects the second, while text
// that names neither, or no config at all, gives spin1.
PopupSeasonEventSpin::SpinType PopupSeasonEventSpin::GetSpinType() const {
    if (!m_SeasonEventConfig) return SpinType::spin1;
    return ParseEnum<SpinType>(m_SeasonEventConfig->_EventActivity).value_or(SpinType::spin1);
}

void PopupSeasonEventSpin::DropPanelsOfOtherLanguage() {
    // While a wheel turns the change is passed over; m_Language keeps its old value, so the next
    // Show tries again.
    if (m_Language == Services::Get<Translations>().Language() || IsSeasonEventMiniGamePlaying()) return;
    CancelInvoke(kLoadPanel);
    for (const EventTab tab : {EventTab::Spin, EventTab::Lottery, EventTab::Battle, EventTab::DailyQuest,
                               EventTab::Checkin, EventTab::Exchange})
        if (const Ref<Node> panel = PanelOf(tab)) panel->Destroy();
    // Emptied before InitPopup, since LoadPanel takes a held panel as already made. InitPopup
    // makes only the first tab's panel; the others come back when their tabs are opened.
    panelSpin = {};
    panelSpin1 = {};
    panelSpin2 = {};
    panelLottery = {};
    panelBattle = {};
    panelDailyQuest = {};
    panelCheckin = {};
    panelExchange = {};
    InitPopup();
}

void PopupSeasonEventSpin::Show() {
    DropPanelsOfOtherLanguage();
    SingletonPopup::Show();
    btnTest->SetActive(GameUtils::IsTester());
    // Starting at 60 makes the check below write the time at once: it counts up to 61, which
    // passes the once-a-minute test.
    m_SecondsSinceText = 60;
    CheckEventRemainTime();
    // Cancelled first, so that a second Show with no disable in between leaves one clock running,
    // not two.
    CancelInvoke(kRemainTime);
    InvokeRepeating(kRemainTime, 1, 1, [this] { CheckEventRemainTime(); });
    ShowDefaultTab();
    CountFXManager::getInstance().SetTargetTransform(*m_TargetMoveEventToken,
                                                     CountFXManager::CountType::SeasonEventToken);
}

// The countdown and the daily quests' book close the hub through here too, so a spin keeps it open
// whoever asks.
void PopupSeasonEventSpin::Hide() {
    if (IsSeasonEventMiniGamePlaying()) return;
    SingletonPopup::Hide();
}

void PopupSeasonEventSpin::CheckEventRemainTime() {
    if (!IsShowing()) return;
    if (SeasonEventManager::CheckSeasonEvent() == SeasonEventManager::SeasonEventStats::End) {
        txtTimeRemain->SetText(LanguageUtils::GetLocalizeString("season_event_ended", "Season event ended",
                                                                LanguageCategory::SeasonEvent));
        CancelInvoke(kRemainTime);
        Hide();
        return;
    }
    const double seconds = DBHelper::GetSeasonEventTimeRemainInSeconds();
    // The clock is left running here, so a Hide refused during a spin is tried again at the next
    // tick.
    if (seconds <= 1) {
        Hide();
        return;
    }
    // Once a minute while there are minutes to count, then every second.
    ++m_SecondsSinceText;
    // From 360 seconds up the text changes on every 60th tick, at 359 and below on each one.
    if (seconds >= 360 && m_SecondsSinceText < 60) return;
    m_SecondsSinceText = 0;
    txtTimeRemain->SetText(LanguageUtils::GetLocalizeShort("season_event_time_counter", LanguageCategory::SeasonEvent) +
                           ": " + MyUtils::FormatTimeSecondsSimple(static_cast<int>(seconds)));
}

void PopupSeasonEventSpin::ShowDefaultTab() {
    const bool lottery = m_SeasonEventConfig && m_SeasonEventConfig->HasMiniGame(SeasonEventMiniGame::Lottery);
    OnClickTab(lottery ? EventTab::Lottery : EventTab::Spin);
}

// The wheel is held as a plain node because either of two panel types may sit on it; the others
// are reduced to their nodes here. Missions has no loaded panel and yields an empty Ref.
Ref<Node> PopupSeasonEventSpin::PanelOf(EventTab tab) const {
    const auto node = [](const auto& panel) { return panel ? Ref<Node>(panel->GetNode()) : Ref<Node>(); };
    switch (tab) {
        case EventTab::Spin:
            return panelSpin;
        case EventTab::Lottery:
            return node(panelLottery);
        case EventTab::Battle:
            return node(panelBattle);
        case EventTab::DailyQuest:
            return node(panelDailyQuest);
        case EventTab::Checkin:
            return node(panelCheckin);
        case EventTab::Exchange:
            return node(panelExchange);
        default:
            return {};
    }
}

// Only one call waits at a time, and it reads m_LoadingTab when it runs, not when it was queued.
// Pressing Battle and then Checkin before it runs loads Checkin alone.
void PopupSeasonEventSpin::LoadSeasonEventPanelAsync(EventTab tab) {
    // A tab asked for while another loads takes its place: home opens the hub and at once its Battle tab.
    m_LoadingTab = tab;
    if (IsInvoking(kLoadPanel)) return;
    PopupLoading::Show("Loading");
    Invoke(kLoadPanel, 0, [this] {
        const EventTab wanted = m_LoadingTab;
        const bool loaded = LoadPanel(wanted);
        PopupLoading::Hide();
        if (loaded) ShowTab(wanted);
    });
}

// True means that the tab can be shown: it is Missions, or its panel was held already or has just
// been made. False means that the prefab did not load, and then no Ref has changed.
bool PopupSeasonEventSpin::LoadPanel(EventTab tab) {
    if (tab == EventTab::Missions || PanelOf(tab)) return true;
    const std::string path = PanelPath(tab, GetSpinType());
    const Prefab<> prefab = GameUtils::LoadPrefabUI(path, path);
    if (!prefab) return false;
    Node& made = prefab.Instantiate({.parent = &*panelHolder});
    // Starts inactive; ShowTab brings it up once the other panels are hidden.
    made.SetActive(false);
    switch (tab) {
        case EventTab::Spin:
            panelSpin = made;
            panelSpin1 = made.Get<SeasonEventSpinPanel>();
            panelSpin2 = made.Get<SeasonEventSpinPanel2>();
            break;
        case EventTab::DailyQuest:
            panelDailyQuest = made.Get<EventDailyQuestPanel>();
            // The shared panel gets the season's quests through this book. The first callback
            // redraws tokens, coins and dots; the second closes the hub through Hide, which a spin
            // can refuse.
            if (panelDailyQuest)
                panelDailyQuest->SetBook(std::make_unique<SeasonDailyQuestBook>(Bind(this,
                                                                                     [this] {
                                                                                         UpdateCurrency(true);
                                                                                         UpdateNoti();
                                                                                     }),
                                                                                Bind(this, [this] { Hide(); })));
            break;
        case EventTab::Lottery:
            panelLottery = made.Get<SeasonEventLotteryPanel>();
            break;
        case EventTab::Battle:
            panelBattle = made.Get<SeasonEventBattlePanel>();
            break;
        case EventTab::Checkin:
            panelCheckin = made.Get<SeasonEventCheckinPanel>();
            break;
        case EventTab::Exchange:
            panelExchange = made.Get<SeasonEventExchangePanel>();
            break;
        default:
            break;
    }
    MyUtils::Stretch(UiRect::Of(made));
    SimpleLog::Log("Season event load panel:" + std::string(EnumName(tab)));
    return true;
}

void PopupSeasonEventSpin::OnClickTab(EventTab tab) {
    if (IsSeasonEventMiniGamePlaying()) return;
    // Pressing the tab on show does nothing.
    const Ref<Node> shown = tab == EventTab::Missions ? missionsPage : PanelOf(tab);
    // currentTab alone is not enough: it can name a tab whose panel was never made, as its
    // starting value Spin does in a lottery season.
    if (tab == currentTab && shown && shown->IsActiveSelf()) return;
    if (tab != EventTab::Missions && !PanelOf(tab)) return LoadSeasonEventPanelAsync(tab);
    // A tab that is there wins over one still loading.
    if (IsInvoking(kLoadPanel)) {
        // Otherwise the waiting call would run later and switch away from the tab just pressed.
        // The overlay goes too, since that call would have closed it.
        CancelInvoke(kLoadPanel);
        PopupLoading::Hide();
    }
    ShowTab(tab);
}

void PopupSeasonEventSpin::ShowTab(EventTab tab) {
    // Tested here as well, because the loading callback and UpdateMiniGames arrive without passing
    // OnClickTab.
    if (IsSeasonEventMiniGamePlaying()) return;
    for (const EventTab each : {EventTab::Spin, EventTab::Lottery, EventTab::Battle, EventTab::DailyQuest,
                                EventTab::Checkin, EventTab::Exchange})
        if (const Ref<Node> panel = PanelOf(each)) panel->SetActive(false);
    // Index and enumerator must agree: tabs[2] is Battle, and Lottery, listed last, is tabs[6].
    for (int i = 0; i < std::ssize(tabs); ++i) kit::ShowTabSelected(*tabs[i], i == static_cast<int>(tab));
    currentTab = tab;
    UpdateCurrency(true);
    missionsPage->SetActive(tab == EventTab::Missions);
    switch (tab) {
        case EventTab::Missions:
            UpdateUIMissions();
            break;
        case EventTab::Spin:
            if (panelSpin) panelSpin->SetActive(true);
            break;
        case EventTab::Lottery:
            if (panelLottery) panelLottery->GetNode().SetActive(true);
            break;
        case EventTab::Battle:
            // Until the x2 offer is bought, opening this tab may bring it up; whatever its answer,
            // the callback redraws the battle panel.
            if (!SeasonEventUtils::IsBoughtX2SeasonEventToken())
                SeasonX2TokenOffer::CheckShouldShow(Bind(this, [this](bool) { UpdateUIBattle(); }));
            if (panelBattle) panelBattle->GetNode().SetActive(true);
            break;
        case EventTab::DailyQuest:
            if (panelDailyQuest) panelDailyQuest->Show();
            break;
        case EventTab::Checkin:
            if (panelCheckin) panelCheckin->Show();
            break;
        case EventTab::Exchange:
            if (panelExchange) panelExchange->Show();
            break;
        default:
            break;
    }
}

// With updateEventCoin false the coin label keeps its old number, while the token count and the
// dots are still brought up to date.
void PopupSeasonEventSpin::UpdateCurrency(bool updateEventCoin) {
    const SeasonEventData& season = *DBHelper::GetSeasonEventData();
    txtTokenCount->SetText("x" + std::to_string(season.season_event_token));
    if (updateEventCoin) txtEventCoinCount->SetText("x" + std::to_string(season.season_event_coin));
    UpdateNoti();
}

void PopupSeasonEventSpin::UpdateNoti() {
    const auto dot = [this](EventTab tab, bool shown) {
        MyUtils::ShowNoticeOnObject(tabs[static_cast<int>(tab)], shown);
    };
    // Wheel and lottery share one answer, since only one of their tabs is visible in a season.
    const bool spin = DBHelper::HasSeasonEventSpinToken();
    dot(EventTab::Spin, spin);
    dot(EventTab::Lottery, spin);
    dot(EventTab::Missions, DBHelper::HasUnclaimedSeasonEventQuest());
    dot(EventTab::Battle, SeasonEventManager::ShouldShowNotiBattle());
    dot(EventTab::DailyQuest, DBHelper::HasUnclaimedSeasonEventDailyQuest());
    dot(EventTab::Exchange, DBHelper::HasItemCanExchange());
    dot(EventTab::Checkin, DBHelper::IsHasUnclaimEventCheckin(DBHelper::GetGameData()));
}

void PopupSeasonEventSpin::UpdateUIMissions() {
    for (const auto& item : listQuestItem) item->UpdateUI();
    UpdateCurrency(true);
}

void PopupSeasonEventSpin::UpdateUISpin() {
    if (GetSpinType() == SpinType::spin1 && panelSpin1) panelSpin1->UpdateUISpin();
    if (GetSpinType() == SpinType::spin2 && panelSpin2) panelSpin2->UpdateUISpin();
}

// A panel not yet made counts as not playing. Battles have no part in this test.
bool PopupSeasonEventSpin::IsSeasonEventMiniGamePlaying() const {
    return (panelSpin1 && panelSpin1->isSpinning) || (panelSpin2 && panelSpin2->isSpinning) ||
           (panelLottery && panelLottery->isSpinning);
}

void PopupSeasonEventSpin::TestAddEvenToken() {
    // Show only hides the button from other players; this test is what stops the grant itself.
    if (!GameUtils::IsTester()) return;
    DBHelper::GetSeasonEventData()->season_event_token += 100;
    DBHelper::SaveGameData(DBHelper::GetGameData());
    UpdateCurrency(true);
}

void PopupSeasonEventSpin::UpdateUIBattle() {
    if (panelBattle) panelBattle->UpdateUIBattle();
}

// The callback ignores its answer, since the redraw reads again whether the x2 is owned.
void PopupSeasonEventSpin::OnClickBuyX2EventToken() {
    SeasonX2TokenOffer::Show(std::to_string(DBHelper::GetSeasonEventData()->total_play_battle),
                             Bind(this, [this](bool) { UpdateUIBattle(); }));
}

void PopupSeasonEventSpin::OnClickPlayBattle() {
    SeasonEventBattlePanel::DoStartEventBattle();
}
