/*
 * Runs the home scene from arrival to departure. Callers leave the scene they come from and the
 * tab they want in a launch state that outlives the scene, then load it; creation resets what a
 * run left behind, fills the header, loads the tabs and only then goes to the tab asked for. The
 * home trigger is called on loading and again as popups, offers and the new-world popup close. A
 * count of open popups, kept by the show and hide hooks, tells the recheck and the back key
 * whether home is clear.
 */
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_trigger.h"
#include "loadout/inventory/popup_inventory.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/tk_ad_utils.h"
#include "backend/errors/internet_helper.h"
#include "backend/notifications/one_signal_manager.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/catalogue/worlds/db_event.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "events/mini/hub/mini_event_card.h"
#include "events/season/season_event_status.h"
#include "foundation/device/android_memory_checker.h"
#include "foundation/device/application_manager.h"
#include "foundation/events/game_event.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/toast.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/on_back_press_listener.h"
#include "foundation/singletons/singleton_object.h"
#include "foundation/sound/sound_config.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/server_time_gate.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "home/battle/popup_daily_event.h"
#include "home/deeplinks/my_deeplink_manager.h"
#include "home/event_scene/scene_event.h"
#include "home/features/game_features_utils.h"
#include "home/features/home_features.h"
#include "home/features/popup_unlock_new_feature.h"
#include "home/giftcode/popup_gift_code.h"
#include "home/header/stamina_utils.h"
#include "home/header/ui_header.h"
#include "home/offers/home_offer_strip.h"
#include "home/popups/home_trigger.h"
#include "home/popups/popup_welcome.h"
#include "home/profile/popup_user_profile.h"
#include "home/settings/popup_settings.h"
#include "home/talents/scene_upgrade.h"
#include "home/topup/popup_home_ads_ruby.h"
#include "home/world_achievements/popup_world_achievement.h"
#include "home/world_map/scene_world.h"
#include "progression/battle_pass/button_battle_pass.h"
#include "progression/mail/mail_utils.h"
#include "progression/mail/popup_mailbox.h"
#include "rewards/fly_in/count_fx_manager.h"
#include "rewards/free/free_reward_reveal.h"
#include "rewards/free/popup_daily_reward.h"
#include "rewards/free/popup_weekly_gift.h"
#include "rules/claims/free_claims.h"
#include "rules/event_mode/event_utils.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"
#include "run/state/game_data_manager.h"
#include "shop/first_purchase/popup_first_time_purchase_reward.h"
#include "shop/merge_offer/popup_offer_merge.h"

// OnDisable removes the receivers by this list, while OnEnable adds them one by one with their
// handlers. A name added there has to be added here too, or its receiver stays registered after
// the scene is disabled.
const std::vector<std::string> SceneHome::HOME_EVENTS = {"OnCloseOffer", "OnShopClose", "OnClosePopupNewWorld",
                                                         "EVENT_GET_NEW_EQUIPMENTS", "EVENT_GET_NEW_HEROES"};

namespace {

constexpr float kRecheckSeconds = 0.1f;
// The push service needs a moment after the start before it has an id to send.
constexpr float kPushIdDelaySeconds = 2;
constexpr char kPrefShowWelcome[] = "pref_show_welcome";

}  // namespace

void SceneHome::Open(const std::string& from_scene, const std::string& toTab) {
    TKAdUtils::HideBanner();
    // Written before the load, because OnCreate and LoadUI read both values as the new scene comes
    // up.
    launch().FROM_SCENE = from_scene;
    launch().TO_TAB = toTab;
    const bool fromRun = StringUtils::CompareStringAlphabet(from_scene, SceneConfig::SCENE_STORY_MODE) ||
                         StringUtils::CompareStringAlphabet(from_scene, SceneConfig::SCENE_ENDLESS) ||
                         StringUtils::CompareStringAlphabet(from_scene, SceneConfig::SCENE_BOSS_RAID_MODE);
    // A return from a story, endless or boss raid run goes through the loading screen; every other
    // origin loads home directly.
    if (fromRun) return SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}

// Null while no home is up: OnCreate sets the reference and OnDestroy clears it, so callers have
// to check.
SceneHome* SceneHome::instance() {
    return InstanceOf<SceneHome>().Get();
}

// Static, so that Open can write it before there is a scene and the values last from one home to
// the next.
SceneHome::Launch& SceneHome::launch() {
    return HomeLaunch::Get();
}

void SceneHome::OpenEventStoryMode() {
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, true);
}

void SceneHome::OnCreate() {
    // Set before the other steps, so that whatever they call can already find home through
    // instance().
    InstanceOf<SceneHome>() = *this;
    HomePopups::Attach(*this, *this);
    // LoadUI resets and fires this trigger without a null check, so it has to be added before that
    // call.
    homeTrigger = GetNode().Add<HomeTrigger>();
    // Left true from the way into a run, this flag would keep OnHidePopup from ever scheduling its
    // recheck.
    InGameManager::IS_TO_GAME = false;
    PopupUnlockNewFeature::IS_WAITING_UNLOCK = false;
    GameDataManager::getInstance().m_IsUsingHiredHero = false;
    ApplicationManager::CheckBatteryStatusChange();
    m_CurHomeSubScreen = HomeSubScreen::None;
    SoundConfig::getInstance().PlayMusicHome();
    MyTimeManager::LoadServerTime();
    UIHeader& header = UIHeader::getInstance();
    header.Show();
    header.ShowUserInfo();
    header.ShowMoney();
    header.ShowBtnAvatar(Bind(this, &SceneHome::ClickAvatar));
    // The header's mail button is the home's.
    btnMail = header.m_BtnMail;
    // The flag sits in the launch state, so once the opening advert has been started, later
    // arrivals at home skip it. It is tested first, which spares them the advert check as well.
    if (!launch().show_ads_open && TKAdUtils::CheckShowAdInterstitial(AdInterPlace::open_game)) {
        launch().show_ads_open = true;
        TKAdUtils::ShowInterstitial("open_game");
    }
    if (DBHelper::GetGameData()) BattlePassUtils::CheckAndResetBattlePass();
    // A run's perk popups are destroyed, and the time scale and game speed go back to 1, so that a
    // run left while paused or sped up does not carry over into home.
    PopupPerkStart::ForceDestroy();
    PopupPerkInstant::ForceDestroy();
    PopupPerkLevelUp::ForceDestroy();
    PopupLuckyWheel::ForceDestroy();
    Time::SetScale(1);
    InGameManager::IS_SHOWING_AD = false;
    InGameManager::getInstance().GAME_SPEED = 1;
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyReward)) launch().show_daily_reward = false;
    LoadUI();
    _FirstLoad = true;
    m_CurBattleSubScreen = BattleSubScreen::MainChapter;
    // Has to follow LoadUI, which ends up on the battle tab and would otherwise cover the tab
    // asked for. It also runs when LoadUI returns early for the merge offer.
    ArriveAt(launch().TO_TAB);
    CheckActiveDeeplink();
    CheckMail({});
    PopupGiftCode::GrantUngranted();
    // The Shop tab fills itself when it first shows, so that its deals and previews are rolled once the player looks.
}

void SceneHome::OnStart() {
    MyScene::OnStart();
    OnBackPressListener::AddListenerForObject(GetNode(), Bind(this, &SceneHome::OnBackPress));
}

void SceneHome::OnEnable() {
    MessageBus::AddReceiver(this, "OnCloseOffer", &SceneHome::OnCloseOffer);
    MessageBus::AddReceiver(this, "OnShopClose", &SceneHome::OnShopClose);
    MessageBus::AddReceiver(this, "OnClosePopupNewWorld", &SceneHome::OnClosePopupNewWorld);
    MessageBus::AddReceiver(this, "EVENT_GET_NEW_EQUIPMENTS", &SceneHome::OnGetNewItems);
    MessageBus::AddReceiver(this, "EVENT_GET_NEW_HEROES", &SceneHome::OnGetNewItems);
    // The ruby advert's button goes once it is used, or the next press would skip the wait between adverts.
    MessageBus::AddReceiver(this, GameEvent::EVENT_UPDATE_RUBY_ADS_BTN, &SceneHome::OnRubyAdsUpdate);
}

void SceneHome::OnDisable() {
    for (const std::string& name : HOME_EVENTS) MessageBus::RemoveReceiver(this, name);
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_UPDATE_RUBY_ADS_BTN);
}

void SceneHome::OnDestroy() {
    // When a new home is created before the old one is destroyed, the reference already points to
    // the new one; clearing it without this test would lose it.
    if (InstanceOf<SceneHome>().Get() == this) InstanceOf<SceneHome>() = {};
}

// Sends the player on to the place named in the launch state. A name that matches none of the
// cases, the empty one included, leaves home on the battle tab that LoadUI chose.
void SceneHome::ArriveAt(const std::string& toTab) {
    if (toTab == "trials") return OnClickTrials();
    if (toTab == "daily_challenge") {
        // While the feature is locked the player simply stays on the battle tab.
        if (GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge)) OnClickDailyChallenge();
        return;
    }
    // The gold rush, the boss raid and the endless climb come back to the daily events, whose cards started them.
    if (toTab == "daily_event") return OnClickDailyEvent();
    // A world event's run goes back to its event, the season's battle to the season's hub.
    if (toTab == "event") {
        // The run state still holds the name of the event last played. If the catalogue knows it,
        // that event opens; if not, the season's battle is the target.
        const Shared<DBEvent> event = DBHelper::GetEventByNameCode(GameDataManager::getInstance().m_EventName);
        if (event) return SceneEvent::Open(event->name_code);
        ToSeasonEventBattle();
    }
}

void SceneHome::LoadUI() {
    // Goes first, so that the trigger call at the end of this method starts from a fresh state.
    homeTrigger->Reset();
    if (offerMgr) offerMgr->UpdateOfferList();
    if (const Ref<Node> pass = RowButton(GameFeature::BattlePass))
        if (const Ref<ButtonBattlePass> button = pass->Get<ButtonBattlePass>()) button->UpdateNoti();
    CountFXManager::getInstance();
    AdMediationMgr::CheckReloadRewardVideo(false);
    OfferMgr::CheckNewVersionMessage();
    ShowWelcome();
    RegisterPushId();
    ATTUtils::CheckAndShowATT("home");
    ShowFirstLoadoutNoti();
    CheckGameFeaturesUnlockStatus();
    OnClickBattle();
    LoadWorld();
    EventUtils::CheckResetEvent();
    // Back from a story run the merge offer goes first, and the automatic popups wait until it closes.
    if (launch().FROM_SCENE == SceneConfig::SCENE_STORY_MODE && PopupOfferMerge::CheckShow()) return;
    homeTrigger->TriggerHomeScene(launch().FROM_SCENE);
}

void SceneHome::RegisterPushId() {
    // An exception from the push service is logged and stops here, because the rest of LoadUI
    // still has to run.
    try {
        const Shared<DBPlayer> player = DBHelper::GetPlayer();
        if (player && !player->uid.empty()) OneSignalManager::getInstance().SetUserID(player->uid);
        CallFuncDelay::CallFunc(kPushIdDelaySeconds, true, [] { OneSignalManager::getInstance().ReSendIdToServer(); });
    } catch (const std::exception& error) {
        TKGameLog::LogException(error);
    }
}

void SceneHome::ShowWelcome() {
    // A missing preference reads as 0 and shows the welcome; the 1 written below keeps it from
    // coming back at the next arrival.
    if (GamePlayerPrefs::GetInt(kPrefShowWelcome, 0) >= 1) return;
    PopupWelcome::getInstance().Show();
    GamePlayerPrefs::SetInt(kPrefShowWelcome, 1);
}

int SceneHome::OnShowPopup(Node& popup) {
    // Counts the popups open over home. RecheckAfterPopup and OnBackPress treat a count below 1 as
    // a clear screen, so each show needs its matching OnHidePopup.
    ++m_PopupShowCount;
    PopupManager::getInstance().OnShowPopup(popup);
    return m_PopupShowCount;
}

int SceneHome::OnHidePopup(Node& popup, bool checkGameFeatureStatus) {
    // Kept from going below 0: a hide without a counted show gives max(0 - 1, 0) = 0. At -1 the
    // next popup would count as 0 and home would look clear behind it.
    m_PopupShowCount = std::max(m_PopupShowCount - 1, 0);
    PopupManager::getInstance().OnHidePopup(popup);
    // The recheck waits a moment, so that a popup opened right after this one closed is counted
    // before the trigger is asked. On the way into a run or during an upgrade none is scheduled.
    if (checkGameFeatureStatus && !InGameManager::IS_TO_GAME && !SceneUpgrade::IS_DOING_UPGRADE)
        CallFuncDelay::CallFunc(kRecheckSeconds, true, Bind(this, &SceneHome::RecheckAfterPopup));
    return m_PopupShowCount;
}

void SceneHome::RecheckAfterPopup() {
    // The count is read now and not when the recheck was scheduled. If one popup closes and
    // another opens within the 0.1 seconds, the count is back at 1 and nothing is triggered; the
    // closing of the second can schedule the next recheck.
    if (m_PopupShowCount < 1) homeTrigger->TriggerHomeScene(launch().FROM_SCENE);
}

void SceneHome::OnBackPress() {
    // Behind a loading screen home is on its way out: a question asked now would stand over the next scene.
    if (ScreenLoading::getInstance().IsShowing() || PopupLoading::getInstance().IsBlocking()) return;
    // A close button up takes the key for itself, on a popup that home counts or not (the reward after a run's advert
    // is shown from outside home).
    if (m_PopupShowCount < 1 && FindAllOfType<Utils::BackButton>().empty()) PopupMessage::ShowQuitGame();
}

void SceneHome::CheckActiveDeeplink() {
    MyDeeplinkManager& links = MyDeeplinkManager::getInstance();
    links.m_OnActiveDeeplink.push_back(Bind(this, &SceneHome::OnActiveDeeplink));
    // The link that started the game is looked up on arrival from the splash alone, so a return
    // from a run does not follow it again. Links that come in while home is up arrive through the
    // callback added above.
    if (launch().FROM_SCENE == SceneConfig::SCENE_SPLASH) OnActiveDeeplink(links.GetActiveFeatureFromDeeplink());
}

void SceneHome::OnActiveDeeplink(GameFeature gameFeature) {
    if (!IsActive()) return;
    SimpleLog::Log(fmt::format("Deeplink: OnActiveDeeplink Home {}", EnumName(gameFeature)));
    using enum GameFeature;
    // The feature table holds a pointer to a member function for each row, called here on this
    // scene just as the button would. A feature without a row does nothing.
    const auto press = [this](GameFeature feature) {
        if (const HomeFeature* row = HomeFeatures::Find(feature)) (this->*row->press)();
    };
    switch (gameFeature) {
        case SeasonEvent:
            // The hub's own opening records the day's login, which the button's refresh would.
            GameFeaturesUtils::SetUnlockFeature(SeasonEvent);
            return OnclickSeasonEventBtn();
        case DailyEvent:
            // The hub is unlocked together with two of the modes that it leads to, and then
            // opened.
            for (const GameFeature feature : {GoldMine, BossRaid, DailyEvent})
                GameFeaturesUtils::SetUnlockFeature(feature);
            return press(DailyEvent);
        case GoldMine:
        case BossRaid:
        case EndlessMode:
            // These modes are reached through the daily events, so the hub is unlocked along with
            // the mode. The link opens the hub and leaves the start to the player.
            GameFeaturesUtils::SetUnlockFeature(DailyEvent);
            GameFeaturesUtils::SetUnlockFeature(gameFeature);
            return press(DailyEvent);
        case DailyChallenge:
            GameFeaturesUtils::SetUnlockFeature(DailyChallenge);
            return OnClickDailyChallenge();
        case Monopoly:
        case WhackAMole: {
            GameFeaturesUtils::SetUnlockFeature(DailyEvent);
            GameFeaturesUtils::SetUnlockFeature(gameFeature);
            PopupDailyEvent& hub = PopupDailyEvent::getInstance();
            // The hub is shown first, because the mini event's card belongs to it and is pressed
            // on it straight afterwards.
            hub.Show();
            if (gameFeature == Monopoly) return hub.miniEventMonopoly->OnClickPlayMonopoly();
            return hub.miniEventWhackAMole->OnClickPlayWhackAMole();
        }
        case InviteFriend:
            GameFeaturesUtils::SetUnlockFeature(InviteFriend);
            return press(InviteFriend);
        default:
            return;
    }
}

void SceneHome::CheckMail(Action<> onLoadMailDone) {
    // The dot is off while the fetch runs and is decided afresh in the callback.
    MyUtils::ShowNoticeOnObject(btnMail, false);
    // A failed fetch still runs the rest: the dot then follows the mails stored.
    MailUtils::LoadMail(Bind(this, [this, onLoadMailDone] {
        // The caller's step runs before the dot is set, so whatever it changes in the stored mails
        // is counted.
        CallIfSet(onLoadMailDone);
        MyUtils::ShowNoticeOnObject(btnMail, MailUtils::ShouldNoticeMail());
    }));
}

void SceneHome::ShowNewNotice(bool isShow) {
    if (iconNewLb) iconNewLb->SetActive(isShow);
}

bool SceneHome::IsShowHomeOfferItem(const std::string& namecode) const {
    const Shared<DBShopItem> item = DBHelper::GetShopItemByNameCode(namecode);
    // The limit is exclusive: with a max_buy of 1 the offer shows at 0 purchases and is gone at 1.
    // An unknown item, or one without data, is not shown.
    return item && item->data && DBHelper::GetShopBuy(namecode) < item->data->max_buy;
}

void SceneHome::ClickAvatar() {
    PopupUserProfile::getInstance().Show();
}

void SceneHome::ClickSettings() {
    PopupSettings::ShowSettings(false);
}

// The mails fetched before are kept on the device, so the mailbox opens offline too.
void SceneHome::ClickMail() {
    PopupMailbox::getInstance().Show();
}

void SceneHome::OnClickInventory() {
    PopupInventory::getInstance().Show();
}

void SceneHome::OnClickChapterChest() {
    PopupWorldAchievement::getInstance().Show();
}

void SceneHome::OnClickUpgrade() {
    TKGameLog::LogScreen(SceneConfig::SCENE_UPGRADE, SceneConfig::SCENE_HOME);
    SceneConfig::LoadScene(SceneConfig::SCENE_UPGRADE, true);
}

void SceneHome::OnClickEvent() {
    if (!InternetHelper::CanPlayWithNoInternet("event_require_internet"))
        return Toast::ShowNoInternet("require_internet");
    SceneEvent::Open("");
}

void SceneHome::ShowMsgRequireInternet() {
    PopupMessage::ShowNoInternet();
}

void SceneHome::ViewWorldScene() {
    SceneWorld::Open();
}

void SceneHome::OnCloseOffer() {
    // Makes the same call that LoadUI leaves out when the merge offer goes first.
    homeTrigger->TriggerHomeScene(launch().FROM_SCENE);
}

void SceneHome::OnShopClose() {
    // Purchases can change what is unlocked, the header's counts and the offers still left, so all
    // three are refreshed.
    CheckGameFeaturesStatus();
    UIHeader::getInstance().UpdateCountFx();
    if (offerMgr) offerMgr->UpdateOfferList();
}

void SceneHome::OnClosePopupNewWorld() {
    homeTrigger->TriggerHomeScene(launch().FROM_SCENE);
}

void SceneHome::OnChestClose() {
    // The tutorial goes by the scene the player comes from, so the chest poses as one for this
    // call. The name is cleared afterwards, which means that later triggers no longer see the
    // scene home was entered from. Without a save the level passed is 0.
    launch().FROM_SCENE = "chest";
    const Shared<DBGameData> game = DBHelper::GetGameData();
    TutorialTrigger::TriggerSceneToHome(launch().FROM_SCENE, game ? game->level : 0);
    launch().FROM_SCENE.clear();
}

void SceneHome::OnRubyAdsUpdate() {
    if (btnGiftCode) btnGiftCode->SetActive(false);
    if (btnAdsRuby) btnAdsRuby->SetActive(false);
}

void SceneHome::ShowPopupGiftCode() {
    PopupGiftCode::getInstance().Show();
}

void SceneHome::ShowPopupRubyAds() {
    PopupHomeAdsRuby::getInstance().Show();
}

void SceneHome::ClickFirstPurchaseReward() {
    if (GameFeaturesUtils::IsUnlockedFeature(GameFeature::FirstPurchaseReward))
        PopupFirstTimePurchaseReward::getInstance().Show();
}

void SceneHome::ClickTest() {
    SimpleLog::Log(fmt::format("Test: {}", StaminaUtils::GetTimeFrameNow()));
}

void SceneHome::ClickTest1() {
    const BaseRewardResponse answer = OfflineLogic::GetRewardGacha("CmpBoxW5", "test");
    FreeRewards::RevealGranted(answer.data);
}

void SceneHome::ClickTestTutorial() {
    PopupWeeklyGift::getInstance().ShowDetail();
}

void SceneHome::StartEndless() {
    // The run state is shared across scenes, so the mode and the world have to be in place before
    // the story scene opens and reads them.
    GameDataManager& run = GameDataManager::getInstance();
    run.m_GameMode = GameMode::Endless;
    run.m_CurWorld = 1000;
    SceneStoryMode::Open(false);
}

// New gear or heroes change what the Loadout tab can do, and nothing else.
void SceneHome::OnGetNewItems() {
    CheckNotiFeature_Loadout();
}

namespace {

// Installed during static initialisation, before any home exists. The hook works without a scene
// because it touches nothing but the static launch state: once the daily reward has been shown,
// its flag goes off.
[[maybe_unused]] const bool kDailyRewardShown =
    (PopupDailyReward::SetShownHook([] { SceneHome::launch().show_daily_reward = false; }), true);

}  // namespace
