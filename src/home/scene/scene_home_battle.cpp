// The Battle tab: the current world on its card, the start button with its stamina cost, and the launchers behind
// the play buttons of every mode.

#include "analytics/log/home_log.h"
#include "backend/errors/internet_helper.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/config_values.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_keys.h"
#include "engine/ui/ui_label.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "home/battle/daily_challenge_ui.h"
#include "home/features/game_features_utils.h"
#include "home/launchers/mode_launchers.h"
#include "home/scene/scene_home.h"
#include "home/world_map/item_world.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rules/facade/runs.h"
#include "shop/hire_hero/popup_hire_hero.h"

namespace {

// Both sub-screens of the Battle tab write their cost to the same label, so each switch between
// them has to write it again. A scene without the label is left alone.
void ShowStaminaCost(const Ref<UiLabel>& label, std::string_view key) {
    // The 5 is the fallback handed to the lookup; a configured cost of 8 reads as x8.
    if (label) label->SetText(fmt::format("x{}", DBHelper::GetConfigInt(key, 5)));
}

}  // namespace

// Turns the tab over to the daily challenge, as OnClickToMainStory turns it back. The sub-screen
// recorded here is also what ClickStart reads to choose the run, so the panels, the cost and the
// start button have to change together.
void SceneHome::OnClickDailyChallenge() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge) ||
        m_CurBattleSubScreen == BattleSubScreen::DailyChallenge)
        return;
    TKGameLog::LogEvent("daily_challenge_click_home");
    m_CurBattleSubScreen = BattleSubScreen::DailyChallenge;
    if (m_DailyChallengePanel)
        if (const Ref<DailyChallengeUI> panel = m_DailyChallengePanel->Get<DailyChallengeUI>()) panel->Show();
    if (m_ToMainStoryBtn) m_ToMainStoryBtn->SetActive(true);
    if (m_MainStoryPanel) m_MainStoryPanel->SetActive(false);
    if (m_ToDailyChallengeBtn) m_ToDailyChallengeBtn->SetActive(false);
    SetStaminaDailyChallenge();
}

// The sub-screen starts as None, so the first call runs in full and sets up the story side; a
// repeat while the story shows returns at once.
void SceneHome::OnClickToMainStory() {
    if (m_CurBattleSubScreen == BattleSubScreen::MainChapter) return;
    // Recorded before ShowDailyChallengeButton runs below, since that reads it: with
    // DailyChallenge still recorded, the way back there would stay hidden.
    m_CurBattleSubScreen = BattleSubScreen::MainChapter;
    if (m_DailyChallengePanel)
        if (const Ref<DailyChallengeUI> panel = m_DailyChallengePanel->Get<DailyChallengeUI>()) panel->Hide();
    if (m_ToMainStoryBtn) m_ToMainStoryBtn->SetActive(false);
    if (m_MainStoryPanel) m_MainStoryPanel->SetActive(true);
    ShowDailyChallengeButton();
    CheckStatusFeature_DailyChallenge();
    SetStaminaStoryMode();
}

void SceneHome::ShowDailyChallengeButton() {
    if (!m_ToDailyChallengeBtn) return;
    // Passes false as well as true, so a repeated call also hides a button that should no longer
    // show.
    m_ToDailyChallengeBtn->SetActive(GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge) &&
                                     m_CurBattleSubScreen != BattleSubScreen::DailyChallenge);
}

void SceneHome::SetStaminaStoryMode() {
    ShowStaminaCost(txtStamina, "stamina_mission");
}

void SceneHome::SetStaminaDailyChallenge() {
    ShowStaminaCost(txtStamina, "stamina_daily_challenge");
}

// The chest and the cost are refreshed even when the scene has no world card.
void SceneHome::LoadWorld() {
    if (itemWorld) {
        // An index without a world leaves the card's content as it was, while the press handler
        // below is bound all the same.
        if (const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(UserData::GetCurWorldID())) {
            itemWorld->SetWorld(world);
            itemWorld->ShowStory(false);
        }
        itemWorld->OnClickAction = Bind(this, &SceneHome::ViewWorldScene);
    }
    CheckChapterChest();
    SetStaminaStoryMode();
}

void SceneHome::Update() {
    if (!UiKeys::Struck(Key::Enter) && !UiKeys::Struck(Key::Space)) return;
    // Whatever covers Start takes the key itself, or waits for a tap.
    if (m_BtnStart && m_BtnStart->IsActive() && Ui::TapPoint(*m_BtnStart))
        UiKeys::Offer(Key::Enter, Key::Space, *m_BtnStart, Bind(this, &SceneHome::ClickStart));
}

// The press is logged whatever comes of it. Any sub-screen but DailyChallenge starts the story,
// None included.
void SceneHome::ClickStart() {
    TKGameLog::LogClickHomeStart();
    if (m_CurBattleSubScreen != BattleSubScreen::DailyChallenge) return DoStartMissionStory();
    // The chances are checked before the launcher is reached, so a player with none left gets the
    // toast and no launch.
    if (DailyChallengeUtils::CanPlayDailyChallenge()) return DoStartDailyChallenge();
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("gold_mine_no_chance", "Chances used up", LanguageCategory::DailyEvent), 2);
}

// Puts a hero for hire between the press and the run. Without an offer to make it goes straight to
// DoStartMission; otherwise the stamina check answers through the callback, which picks a hero and
// leaves the start to the popup.
void SceneHome::DoStartMissionStory() {
    if (!PopupHireHero::CheckCanShow()) return DoStartMission();
    // The offer comes only when the run could start: short of stamina, the top-up opens instead.
    APIHelper::CheckStaminaStartStoryMission(Bind(this, [this](bool success, int, BaseResponse response) {
        // A failed check ends here with its response shown, so neither the offer nor the run
        // follows.
        if (!success) return ModeLaunchers::ShowStartError(response);
        std::vector<Shared<DBHeroConfig>> hireable;
        for (const Shared<DBHeroConfig>& hero : DBHelper::GetListHeroConfigs())
            if (hero->data && hero->data->can_be_hired > 0) hireable.push_back(hero);
        // The random pick below indexes the list, so it needs at least one hero; with none the run
        // starts without an offer.
        if (hireable.empty()) return DoStartMission();
        const Shared<DBHeroConfig> hero = hireable[Random::Range(0, static_cast<int>(hireable.size()))];
        // DoStartMission travels along as the popup's callback and is not called here.
        PopupHireHero::getInstance().Show(hero, Bind(this, &SceneHome::DoStartMission));
    }));
}

void SceneHome::DoStartMission() {
    ModeLaunchers::Launch(ModeLauncher::Story);
}

void SceneHome::DoStartDailyChallenge() {
    ModeLaunchers::Launch(ModeLauncher::DailyChallenge);
}

void SceneHome::DoStartTrialMission() {
    ModeLaunchers::Launch(ModeLauncher::Trial);
}

// The index goes to the launcher as it came; no range is checked here.
void SceneHome::DoStartChallenge(int challengeIndex) {
    ModeLaunchers::Launch(ModeLauncher::Challenge, challengeIndex);
}

void SceneHome::DoStartGoldRush() {
    ModeLaunchers::Launch(ModeLauncher::GoldRush);
}

void SceneHome::DoStartBossRaid() {
    ModeLaunchers::Launch(ModeLauncher::BossRaid);
}

void SceneHome::DoStartEndless() {
    ModeLaunchers::Launch(ModeLauncher::Endless);
}

// The connection is tested before the world is looked up, so the one switch covers story and
// endless events alike.
void SceneHome::ClickStartEvent(int WorldID) {
    if (!InternetHelper::CanPlayWithNoInternet("endless_require_internet"))
        return Toast::ShowNoInternet("require_internet");
    const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(WorldID);
    if (!world) return;
    // The world's type picks the launcher. An unknown ID, or a type other than these two, starts
    // nothing.
    if (world->type == "event_story") return StartEventStory();
    if (world->type == "event_endless") return StartEventEndless(WorldID);
}

void SceneHome::StartEventStory() {
    ModeLaunchers::Launch(ModeLauncher::EventStory);
}

// Called from ClickStartEvent, the index is the world's ID: an event_endless world with ID 12
// reaches the launcher as 12.
void SceneHome::StartEventEndless(int index) {
    ModeLaunchers::Launch(ModeLauncher::EventEndless, index);
}
