#pragma once

#include <string>
#include <vector>

#include "data/enums/game_feature.h"
#include "data/shop/shop_item.h"
#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"
#include "foundation/popups/home_popups.h"
#include "foundation/scenes/home_launch.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/scenes/my_scene.h"

struct DBWorldConfig;
class ButtonBottomHome;
class HomeTrigger;
class OfferColumn;
namespace OfferMgr {
class HomeStrip;
}
class ItemWorld;
class UIBattle;
class UIBottomHome;
class UIEvolve;
class UIEquipment;
class UIShop;
class UITrials;
class UiImage;
class UiLabel;

// The hub between runs: five tabs over a bottom bar, the Battle tab with the current world and the start button, the
// feature buttons around it, the header, and the popups that open by themselves on arrival. Every popup that opens
// over it is counted here; while any is open nothing opens by itself, and when one closes the home looks again.
class SceneHome : public MyScene, public HomePopupHost, public HomeScreen {
public:
    GV_NESTED_ENUM(HomeSubScreen, None = -1, Shop, Loadout, Battle, Challenge, Talent);
    GV_NESTED_ENUM(BattleSubScreen, None = -1, MainChapter, DailyChallenge);

    using Launch = HomeLaunch;
    static Launch& launch();
    static const std::vector<std::string> HOME_EVENTS;

    // Goes home: behind the loading screen from a run, behind the loading box from anywhere else.
    static void Open(const std::string& from_scene, const std::string& toTab);
    // The live scene, or none.
    static SceneHome* instance();
    static void OpenEventStoryMode();

    void OnCreate() override;
    void OnStart() override;
    // Enter or Space presses Start, while a tap could reach it.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The set-up of a visit.
    void LoadUI();
    // The greeting, once for each installation.
    void ShowWelcome();
    int OnShowPopup(Node& popup) override;
    int OnHidePopup(Node& popup, bool checkGameFeatureStatus) override;
    int PopupShowCount() const { return m_PopupShowCount; }
    HomeSubScreen CurrentTab() const { return m_CurHomeSubScreen; }
    bool IsFirstLoaded() const { return _FirstLoad; }
    HomeTrigger& Trigger() { return *homeTrigger; }

    // Tabs. A locked tab answers with a toast and changes nothing.
    void OnClickShop();
    void OnClickShop(ShopCategory category);
    void CheckShowShop(ShopCategory shop_category) override;
    void OnClickEquipment();
    void OnClickBattle();
    void OnClickTrials();
    void OnClickEvolve();
    void OnChangeHomeTab();
    void HideAllHomePanel();
    void SetBlockTabMenu(bool is_block);

    // Battle tab.
    void OnClickDailyChallenge();
    // The way to the daily challenge, while it is open and the main chapter shows.
    void ShowDailyChallengeButton();
    void OnClickToMainStory();
    void SetStaminaStoryMode();
    void SetStaminaDailyChallenge();
    void LoadWorld();
    void ViewWorldScene();

    // Launchers (launchers/mode_launchers.h): each checks what its mode needs, spends, counts and opens the run.
    void ClickStart();
    void DoStartMissionStory();
    void DoStartMission();
    void DoStartDailyChallenge();
    void DoStartTrialMission() override;
    void DoStartChallenge(int challengeIndex);
    void DoStartGoldRush();
    void DoStartBossRaid();
    void DoStartEndless();
    // The scene's event buttons, each with its world.
    void ClickStartEvent(int WorldID);
    void StartEventStory();
    void StartEventEndless(int index);

    // Feature buttons and badges.
    void CheckGameFeaturesStatus();
    void CheckGameFeaturesUnlockStatus();
    void CheckNotiFeatures() override;
    // The Shop tab's badge: something to take for free or by ad.
    void CheckNotiFeature_Shop() override;
    // The badges that roll a feature's day over, on the server's time.
    void CheckFeatureNeedSyncTime();
    // Each feature's own refresh of its button and badge, as the refreshes above run them; some roll the feature's
    // day over, and the daily reward's, the invitation's and the season event's may open their popup by themselves.
    void CheckStatusFeature_DailyChallenge();
    void CheckStatusFeature_DailyEvent() override;
    void CheckStatusFeature_DailyQuest();
    void CheckStatusFeature_DailyReward();
    void CheckStatusFeature_BeginnerChallenge() override;
    void CheckStatusFeature_InviteFriend();
    void CheckStatusFeature_PiggyBank() override;
    void CheckStatusFeature_BattlePass();
    void CheckStatusFeature_Patrol();
    void CheckStatusFeature_GrowthFund();
    void CheckStatusFeature_SeasonEvent();
    void CheckStatusFeature_AdRewards();
    void CheckStatusFeature_MonthlyCard();
    // Shown until the gift is taken, and lit while it can be.
    void CheckNotiFeature_FirstPurchaseReward() override;
    void CheckChapterChest();
    // The Loadout tab's badge, from the whole save; the tab hands in what it has just worked out instead.
    void CheckNotiFeature_Loadout() override;
    void CheckNotiFeature_Loadout(bool canFuseEquipment, bool canFuseAlchemy, bool canUpgradeHero,
                                  bool canEquipAlchemy) override;
    // Lit while the tab is unlocked and any of the four holds; the picture says wear first, then raise.
    void ShowLoadoutNoti(bool can_equip, bool can_upgrade, bool can_upgrade_hero, bool can_fuse_equipment);
    // The badge of a visit's start, by a simpler rule, once the first drop of gear is over.
    void ShowFirstLoadoutNoti();
    // The bag's red dot: a chest in it to open.
    void CheckNotiFeature_Inventory() override;
    // The quest button's dot: a daily, weekly or lifetime reward waits. Rolls nothing over.
    void CheckNotiFeature_DailyQuest() override;
    void CheckShowAdReward();
    void CheckNewFeaturesUnlock();
    // What a locked button would say: play on, or the level that opens the battle pass, the weekly event or talents.
    void ShowNoticeLock();
    void ShowNoticeLock_Battle();
    void ShowNoticeLock_WeeklyEvent();
    void ShowNoticeLock_Talent();
    // The button that a feature's unlock flies to; none when it has no place here.
    Ref<Node> FeatureButton(GameFeature feature) const;
    // The feature row's own button; none for a feature without a row.
    Ref<Node> RowButton(GameFeature feature) const;
    // While the bank is unlocked, has a level left to fill and its packs are for sale.
    static bool CanShowBtnPiggyBank();
    // Presses on the feature buttons.
    void OnClickDailyQuest();
    void OnClickDailyReward();
    void OnClickDailyEvent();
    void OnClickPatrol();
    void OnClickAdRewards();
    void OnClickRemoveAds();
    void OnClickBeginerChallenge();
    void OnClickGrowthFund() override;
    void OnClickMonthlyCard();
    void OnClickFeature_LimitedOffer() override;
    void OnClickOfferGold() override;
    // Counts a full bank opened from home; the fifth such press moves the bank on.
    void OnClickPiggyBank();
    // The full bank from elsewhere than its button: counted as a press on it, and opened as not from home.
    void HomeOpenPiggyBank();
    void OnClickFeature_InviteFriend();
    void ClickBattlePass();
    void OnclickSeasonEventBtn();
    // The season's hub, on its battle tab.
    void ToSeasonEventBattle();
    void OnClickSeasonEventOffer() override;
    // The season event's way in, as its button.
    void OpenSeasonEventStoryMode();
    // These change nothing: the limited offer's and the remove-ads button follow the visibility refresh alone, and
    // neither the quests nor the daily events put anything more on show.
    void CheckStatusFeature_LimitedOffer() {}
    void CheckStatusFeature_RemoveAds() {}
    bool CanShowDailyQuest() const { return false; }
    bool CanShowDailyEvent() const { return false; }

    void CheckMail(Action<> onLoadMailDone) override;
    void CheckActiveDeeplink();
    void OnActiveDeeplink(GameFeature gameFeature);
    void OnBackPress();
    void ShowNewNotice(bool isShow);
    bool IsShowHomeOfferItem(const std::string& namecode) const;

    // Buttons that open another screen.
    void ClickAvatar();
    void ClickSettings();
    void ClickMail();
    void OnClickInventory();
    void OnClickChapterChest();
    void OnClickUpgrade();
    void OnClickEvent();
    void ShowMsgRequireInternet();
    void ShowPopupGiftCode();
    void ShowPopupRubyAds();
    void ClickFirstPurchaseReward();

    // For trying things out by hand.
    void ClickTest();
    // One roll of the loot box "CmpBoxW5", granted and shown.
    void ClickTest1();
    void ClickTestTutorial();
    void StartEndless();

    // Message-bus handlers.
    void OnCloseOffer();
    void OnShopClose();
    void OnClosePopupNewWorld();
    void OnGetNewItems();
    void OnCloseStartChest() { OnCloseOffer(); }
    void OnChestClose();
    void OnRubyAdsUpdate();
    void OnCloseComebackGift() {}
    void OnMailClose() {}
    void OnCloseWeeklyGift() {}
    void OnBPUpdateNoti() {}

    Ref<UIBattle> panelBattle;
    Ref<UITrials> panelTrials;
    Ref<UIEvolve> panelEvolve;
    Ref<UIEquipment> panelLoadout;
    Ref<UIShop> panelShop;
    Ref<UIBottomHome> panelBottom;
    Ref<ButtonBottomHome> m_BtnShop, m_BtnLoadout, m_BtnBattle, m_BtnChallengeMode, m_BtnTalent;
    Ref<Node> btnDisableTab;
    Ref<Node> btnMail, iconNewLb;
    Ref<Node> btnInventory, btnChapterChest, btnGiftCode, btnAdsRuby;
    // The picture on the Loadout tab's badge: none on the plain dot, or what can be done.
    Ref<UiImage> imgLoadoutNoti;
    Sprite sprNoti, sprNotiEquip, sprNotiUpgrade;
    Ref<OfferColumn> m_OfferColumn;
    Ref<OfferMgr::HomeStrip> offerMgr;
    Ref<ItemWorld> itemWorld;
    Ref<UiLabel> txtStamina;
    Ref<Node> m_BtnStart;
    Ref<Node> m_MainStoryPanel, m_DailyChallengePanel, m_ToDailyChallengeBtn, m_ToMainStoryBtn;
    // The feature buttons by their feature, in the order of the feature table.
    std::vector<std::pair<GameFeature, Ref<Node>>> m_FeatureButtons;
    Ref<Node> m_FeaturesLeft, m_FeaturesRight;

private:
    void SwitchTab(HomeSubScreen tab);
    bool IsTabShown(HomeSubScreen tab) const { return m_CurHomeSubScreen == tab; }
    // A tab whose screens are not in the game yet.
    void ShowTabComingSoon(HomeSubScreen tab);
    void ArriveAt(const std::string& toTab);
    // Gives the push service the account, and has it send its id once it has one.
    void RegisterPushId();
    void RecheckAfterPopup();

    HomeSubScreen m_CurHomeSubScreen = HomeSubScreen::None;
    BattleSubScreen m_CurBattleSubScreen = BattleSubScreen::None;
    int m_PopupShowCount = 0;
    bool _FirstLoad = false;
    Ref<HomeTrigger> homeTrigger;
};
