/*
 * Opens the in-run settings menu and checks what it shows, what its switches change and how each
 * way out of it treats the run. Resuming, or linking an account without a reload, returns to the
 * same run; exiting, or a link that needs a reload, ends the run and drops its saved mission. The
 * tests drive the menu by taps, or hand it a sign-in result directly, and read the outcome from
 * shared state such as the InGameManager flags, the sound settings and the saved player.
 */
#include "run/popups/popup_setting_in_game.h"
#include "backend/signin/login_manager.h"
#include "backend/signin/my_apple_util.h"
#include "backend/signin/popup_login_select.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/config/build_configs.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/error_code.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/events/notification_key.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_manager.h"
#include "platform/identity_service.h"
#include "platform/link_opener.h"
#include "run/popups/home_arrival.h"
#include "run/popups/perks/perk_image.h"
#include "run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

using ExternalModules::LoginManager::LoginFirebaseResult;

class PopupSettingInGameTest : public RunPopupsTest {
protected:
    static PopupSettingInGame& Menu() { return PopupSettingInGame::getInstance(); }
    // The tutorial flag is applied after the menu is shown and decides between the exit button and
    // the account link.
    void Open(bool tutorial = false) {
        PopupSettingInGame::ShowSettings(true);
        PopupSettingInGame::UpdateOntutorial(tutorial);
        RunFrames();
    }
};

TEST_F(PopupSettingInGameTest, OpeningPausesTheRunAndResumingGoesOn) {
    Open();
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    // An open menu bars a second one. The bar is lifted as soon as resume is tapped, while the
    // pause is given 0.2 s to end.
    EXPECT_FALSE(PopupSettingInGame::CanShowSetting());
    Tap("PopupSettingInGame/BtnResume");
    EXPECT_TRUE(PopupSettingInGame::CanShowSetting());
    RunSeconds(0.2f);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
}

TEST_F(PopupSettingInGameTest, TheRowsShowThePerksOwnedAndTheExitFollowsTheTutorialAndTheSwitch) {
    // Both perks must land among the active rows, which leaves the passive list with its empty
    // note.
    Run().m_ListPerks = {ShareCopy(PerkModel{.m_PerkName = PerkType::Gold}),
                         ShareCopy(PerkModel{.m_PerkName = PerkType::HealingPotion})};
    Open();
    const auto shown = [](const std::vector<Ref<PerkLevelInfo>>& rows) {
        // The lists hold unused rows as well, so the rows switched on are counted, not the list's
        // size.
        return std::ranges::count_if(rows, [](const Ref<PerkLevelInfo>& row) { return row->IsActive(); });
    };
    EXPECT_EQ(shown(Menu().m_ListActivePerkInfo), 2);
    EXPECT_EQ(shown(Menu().m_ListPassivePerkInfo), 0);
    // A well with nothing in it says so; one with perks does not.
    EXPECT_FALSE(IsShown("PopupSettingInGame/ActivePerks/EmptyNote"));
    EXPECT_TRUE(IsShown("PopupSettingInGame/PassivePerks/EmptyNote"));
    EXPECT_TRUE(Menu().m_NoLoot->IsActive());
    RunSeconds(0.5f);
    Screenshot("settings_in_run");
    EXPECT_TRUE(IsShown("PopupSettingInGame/BtnExitBattle"));
    EXPECT_FALSE(IsShown("PopupSettingInGame/BtnLinkAccount"));

    // The menu already open must swap its buttons when the flag changes.
    PopupSettingInGame::UpdateOntutorial(true);
    RunFrames();
    EXPECT_FALSE(IsShown("PopupSettingInGame/BtnExitBattle"));
    EXPECT_TRUE(IsShown("PopupSettingInGame/BtnLinkAccount"));

    // At 0 this switch hides the exit outside the tutorial too.
    GameConfigManager::getInstance().CF_SHOW_SETTING_IN_GAME = 0;
    PopupSettingInGame::UpdateOntutorial(false);
    RunFrames();
    EXPECT_FALSE(IsShown("PopupSettingInGame/BtnExitBattle"));
    // The config is a singleton, so the switch is put back.
    GameConfigManager::getInstance().CF_SHOW_SETTING_IN_GAME = 1;
}

// Each switch is on while muted, yet lit, as in the home's settings, while its sound plays.
TEST_F(PopupSettingInGameTest, TheSoundSwitchesAreLitWhilePlayingAndMuteWhenTurnedOff) {
    SoundManager::SetMusicOn(false);
    SoundManager::SetSoundOn(true);
    Open();
    // Being lit is read from the switch's child "On", which shows while the toggle itself is off.
    const auto lit = [](std::string_view name) { return IsShown(fmt::format("PopupSettingInGame/{}/On", name)); };
    EXPECT_TRUE(Menu().m_ToggleMusic->IsOn()) << "music off at home is a muted switch";
    EXPECT_FALSE(lit("ToggleMusic"));
    EXPECT_FALSE(Menu().m_ToggleSound->IsOn());
    EXPECT_TRUE(lit("ToggleSound"));

    // Turning the muted switch off brings the music back; the tap on the sound switch below goes
    // the other way.
    Tap("PopupSettingInGame/ToggleMusic");
    EXPECT_TRUE(SoundManager::GetMusicOn());
    EXPECT_TRUE(lit("ToggleMusic"));
    Tap("PopupSettingInGame/ToggleSound");
    EXPECT_FALSE(SoundManager::GetSoundOn());
    EXPECT_FALSE(lit("ToggleSound"));
    // The tap changed the shared sound setting, so it is restored.
    SoundManager::SetSoundOn(true);
}

// Leaving during a boss kills it, but its death finishes no round and the run gets no result.
TEST_F(PopupSettingInGameTest, ExitingDuringABossEndsTheRunFirstSoItsDeathCompletesNothing) {
    EnemyController& boss = MakeEnemy(EnemyRank::Boss);
    bool roundDone = false;
    // The kill handler tries to complete the round, as a boss's death would. The attempt is
    // refused only if the run has already ended, so roundDone shows whether the boss died too
    // early.
    m_Scene->OnKillEnemy.Add(&*m_Scene, [&](EnemyController&) { roundDone = m_Scene->DoRoomComplete(0); });
    int results = 0;
    MessageBus::AddReceiver(&*m_Scene, NotificationKey::OnMissionComplete, [&] { ++results; });
    // Going to the background saves the mission, which gives the exit a save to delete.
    m_Scene->OnApplicationPause(true);
    ASSERT_TRUE(GameDataManager::IsSavedMission());

    Open();
    Tap("PopupSettingInGame/BtnExitBattle");
    RunSeconds(0.5f);
    // The exit button alone does not leave: it takes this second tap to end the run.
    Tap("BtnLeft");
    EXPECT_FALSE(boss.IS_ALIVE);
    EXPECT_FALSE(roundDone);
    EXPECT_EQ(results, 0);
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
    EXPECT_FALSE(GameDataManager::IsSavedMission());
    RunSeconds(1);
    // From a run the home comes behind the loading screen.
    EXPECT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_HOME; }));
}

// In a run the chat opens what home's settings open: the build's address while the remote key is empty.
TEST_F(PopupSettingInGameTest, TheChatButtonOpensTheBuildsChatAddress) {
    Open();
    Tap("PopupSettingInGame/BtnDiscord");
    const std::vector<std::string>& opened = Services::Get<LinkOpener>().Opened();
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // opened.
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), BuildConfigs::NullableInstance()->URL_DISCORD);
}

TEST_F(PopupSettingInGameTest, EachModeGoesHomeOnItsOwnTab) {
    // BossRaid and Endless each arrive on a tab of their own. GoldRush, Event and StoryMode share
    // the story tab and differ in the second value.
    EXPECT_EQ(HomeArrivalFor(GameMode::BossRaid), (HomeArrival{"BossRaidMode", "daily_event"}));
    EXPECT_EQ(HomeArrivalFor(GameMode::Endless), (HomeArrival{"EndlessMode", "daily_event"}));
    EXPECT_EQ(HomeArrivalFor(GameMode::GoldRush), (HomeArrival{"StoryMode", "daily_event"}));
    EXPECT_EQ(HomeArrivalFor(GameMode::Event), (HomeArrival{"StoryMode", "event"}));
    EXPECT_EQ(HomeArrivalFor(GameMode::StoryMode), (HomeArrival{"StoryMode", ""}));
}

// In the tutorial run there is no exit: a link that needs no reload must leave the player a run to play.
TEST_F(PopupSettingInGameTest, AnAccountLinkThatNeedsNoReloadKeepsTheRun) {
    const ExternalModules::LoginManager::LoginData record{
        .username = "Ann", .email = "ann@example.org", .f_user_id = "fed-7"};
    Open(true);
    // The result is handed in as the sign-in would deliver it, which keeps the test free of a real
    // account.
    Menu().OnLinkResult({.success = true}, record, false);
    RunSeconds(0.2f);
    EXPECT_TRUE(InGameManager::IS_ON_GAME);
    EXPECT_FALSE(InGameManager::IS_PAUSE);

    Open(true);
    // This code counts as a link and not as a failure: the record's user id and name are written
    // to the player, and the run goes on as after a success.
    Menu().OnLinkResult({.error_code = ErrorCode::NO_PLAYER}, record, false);
    RunSeconds(0.2f);
    EXPECT_TRUE(InGameManager::IS_ON_GAME);
    EXPECT_FALSE(InGameManager::IS_PAUSE);
    EXPECT_EQ(DBHelper::GetPlayer()->auth_id, "fed-7");
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Ann");

    // Saves the mission first, so that the check below proves the reload deleted it.
    m_Scene->OnApplicationPause(true);
    Open(true);
    Menu().OnLinkResult({.success = true, .need_reload = true}, record, false);
    EXPECT_FALSE(InGameManager::IS_ON_GAME);
    EXPECT_FALSE(GameDataManager::IsSavedMission());
}

// The vendor's sheet stays up: the player neither signs in nor closes it.
class UnansweredVendor : public IdentityService {
public:
    void SignIn(Provider provider, std::string hashedNonce, std::vector<std::string> permissions,
                ProviderCallback done) override {
        // For the vendor, done is dropped without being called, so its caller waits until its own
        // time limit. Other providers still answer through the base class.
        if (provider != Provider::Vendor)
            IdentityService::SignIn(provider, std::move(hashedNonce), std::move(permissions), std::move(done));
    }
};

TEST_F(PopupSettingInGameTest, AVendorSignInThatNeverAnswersGivesUpAfterTenMinutes) {
    Services::Provide<IdentityService>(std::make_unique<UnansweredVendor>()).m_VendorSupported = true;
    // Created once the silent service is in place, so that it works with that one.
    MyAppleUtil::getInstance();
    RunFrames();
    Open();
    Menu().ClickLoginCall();
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupLoginSelect"); }));
    RunSeconds(0.5f);
    PopupLoginSelect::getInstance().ClickIOSLogin();
    RunSeconds(5);
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking()) << "still waiting on the vendor";
    // With the five seconds before, 605 s have passed, just beyond the ten minutes.
    RunSeconds(10 * 60);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_TRUE(IsShown("PopupMessage"));
    // The default of 1 differs from the expected 0, so a missing key cannot pass for a cleared
    // one.
    EXPECT_EQ(GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_LOGGING_FB, 1), 0);
}

}  // namespace
