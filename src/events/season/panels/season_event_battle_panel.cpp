/*
 * Draws the season's battle tab and starts its battles, in the standard or the defense mode.
 * UpdateUIBattle redraws the tab from the config and the save. Each start runs in one order:
 * CanStart, the ticket limit unless an ad pays, the maps, then a request through APIHelper whose
 * success calls OpenBattle. That counts the battle, fills GameDataManager and opens the scene. The
 * request callbacks carry copies of their values and hold no panel, so they do not depend on it
 * staying alive.
 */
#include "events/season/panels/season_event_battle_panel.h"

#include <algorithm>
#include <exception>

#include "analytics/ads/tk_ad_utils.h"
#include "analytics/log/home_log.h"
#include "backend/errors/error_mgr.h"
#include "backend/tasks/task_creator.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/error_code.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/season_progress.h"
#include "data/save/user_data.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "engine/core/random.h"
#include "engine/ui/ui_label.h"
#include "events/event_mode/event_difficulty_play.h"
#include "events/season/panels/season_battle_picture.h"
#include "events/season/popups/popup_buy_season_event_battle_ticket.h"
#include "events/season/popups/season_x2_token_offer.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_guide_text.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/world_scale.h"
#include "foundation/util/platform_utils.h"
#include "rules/facade/runs.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

int TicketPrice() {
    return SeasonEventUtils::GetSeasonEventBattleTicketPrice();
}

// Whatever is neither Easy nor Normal gets the hard config. The result refers into `config`, which
// must outlive its use, and may be null, so callers test it.
const Shared<BattleDefendConfig>& DefendConfig(const SeasonEventBattleDefendConfig& config, EventDifficult difficulty) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return config.easy_config;
        case EventDifficult::Normal:
            return config.normal_config;
        default:
            return config.hard_config;
    }
}

// Mode text that names no PlayType compares unequal to Defense, so such a season plays in the
// standard mode.
bool IsDefense(const SeasonEventConfigModel& config) {
    return !config._BattleMode.empty() && ParseEnum<PlayType>(config._BattleMode) == PlayType::Defense;
}

// The checks that every start makes first, in order: the click is logged, then the internet and the season's map are
// needed. False stops the start; only the missing internet says why.
bool CanStart() {
    TKGameLog::LogClickHomeStart();
    if (!MyUtils::CheckInternet()) {
        Toast::ShowNoInternet("require_internet");
        return false;
    }
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    return config && !config->GetBattleMapName().empty();
}

// With a ticket price, the day's battles used up open the ticket popup in place of a battle.
bool OutOfTickets() {
    // A price of 0 or less means no daily limit. With a limit of 3, a count of 2 lets the battle
    // start and a count of 3 opens the popup. Battles by ad have their own counter and use none of
    // these up.
    if (TicketPrice() <= 0 ||
        DBHelper::GetSeasonEventData()->today_play_battle < SeasonEventManager::GetMaxDailyBattleChance())
        return false;
    PopupBuySeasonEventBattleTicket::getInstance().Show();
    return true;
}

// The maps of the season's battle, or none after the toast that says so.
std::vector<Prefab<>> BattleMaps(PlayType playType) {
    // The config is used untested here, so CanStart must have passed first.
    std::vector<Prefab<>> maps =
        GameUtils::LoadMapsEventSpin(SeasonEventUtils::GetSeasonEventConfigModel()->GetBattleMapName(), playType);
    if (maps.empty())
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("no_map_found", "No level found", LanguageCategory::Common), 2);
    return maps;
}

struct DefenseScale {
    int world = 1;
    float multiplier = 1;
    float scale = 1;
};

// With a best world of 12 and a chapter_diff of 3 this takes the scale of world 15. With 39 and 3
// it reaches 42, above the default limit of 40, and takes the best world's scale times a factor
// that is 2 by default. A result below 1 takes world 1's scale. The multiplier is kept apart for
// the caller to apply.
DefenseScale ScaleOf(const SeasonEventConfigModel& config, EventDifficult difficulty) {
    DefenseScale result{.world = MyUtils::GetBestWorldNumber()};
    // With no defend config both factors stay 1; when only this difficulty lacks tuning, just the
    // multiplier does.
    if (!config.battle_defend_config) return result;
    if (const Shared<BattleDefendConfig>& tuning = DefendConfig(*config.battle_defend_config, difficulty)) {
        result.multiplier = tuning->difficulty_scale;
        result.world += tuning->chapter_diff;
    }
    const int maxWorld = DBHelper::GetConfigInt("max_world", 40);
    if (result.world < 1)
        result.scale = MyUtils::GetWorldScaleChallenge(1);
    else if (result.world > maxWorld)
        result.scale = MyUtils::GetBestWorldScale() * DBHelper::GetConfigFloat("bigger_max_world_defense", 2);
    else
        result.scale = MyUtils::GetWorldScaleChallenge(result.world);
    return result;
}

// What a start that the rules have allowed does: count the battle and open the run. A fault on the way ends the
// steps where it arises, and is logged.
void OpenBattle(PlayType playType, EventDifficult difficulty, int maps, float worldScale, bool byAd) {
    try {
        HeaderBar::Redraw();
        const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
        SeasonEventData& season = *DBHelper::GetSeasonEventData();
        // The conditional picks the counter itself, so one of the day's two goes up, while the
        // total counts both kinds.
        ++(byAd ? season.today_play_battle_ad : season.today_play_battle);
        ++season.total_play_battle;
        GameDataManager& run = GameDataManager::getInstance();
        run.m_GameMode = GameMode::Event;
        run.m_GameplayType = playType;
        run.m_EventName = config->GetBattleMapName();
        run.m_EventDifficult = difficulty;
        // m_CurWorld gets a random map number here, not the player's world; with 3 maps the bounds
        // passed are 1 and 4. The play count below is kept under the same number.
        run.m_CurWorld = Random::Range(1, maps + 1);
        run.m_WorldScale = worldScale;
        run.m_GoldScale = static_cast<float>(UserData::GetDataInt("best_world", 1));
        run.m_PerkScale = 1;
        run.ClearMissionData();
        GamePlayerPrefs::SetInt("pref_click_play_event_count",
                                GamePlayerPrefs::GetInt("pref_click_play_event_count", 0) + 1);
        const Shared<DBGameData> gameData = DBHelper::GetGameData();
        ++gameData->data->play_event_mode_count;
        ++gameData->data->GetGamePlayCount(GameMode::Event, run.m_CurWorld)->m_PlayCount;
        // Comes after the counters, so that this battle is in the save before the scene changes.
        DBHelper::SaveGameData(gameData);
        TaskCreator::AddTaskUpdateGameData();
        SceneStoryMode::Open(false);
    } catch (const std::exception& error) {
        // What ran before the fault stays done: a counter already raised is not lowered again.
        TKGameLog::LogException(error);
    }
}

// A lack of stamina leads to the top-up instead of an error message.
void OnStartRefused(int errorCode, const BaseResponse& response) {
    if (errorCode == ErrorCode::STAMINA_NOT_ENOUGH) return TopUp::Stamina("", {});
    ErrorMgr::ShowError(&response);
}

}  // namespace

void SeasonEventBattlePanel::OnCreate() {
    m_SeasonEventConfig = SeasonEventUtils::GetSeasonEventConfigModel();
}

// May run again at any time, as after the x2 offer: both mode panels are hidden first, then the
// one that fits is shown.
void SeasonEventBattlePanel::UpdateUIBattle() {
    if (!m_SeasonEventConfig) return;
    m_StandardBattlePanel->SetActive(false);
    m_DefenseBattlePanel->SetActive(false);
    const bool owned = SeasonEventUtils::IsBoughtX2SeasonEventToken();
    m_BtnBuyX2Token->SetActive(!owned);
    m_HasBoughtX2Token->SetActive(owned);
    const int price = TicketPrice();
    txtBattleChanceRemain->GetNode().SetActive(price > 0);
    const SeasonEventData& season = *DBHelper::GetSeasonEventData();
    // Never below zero: 4 battles against a limit of 3 show 0. The text is set even while the
    // label is hidden for want of a price.
    txtBattleChanceRemain->SetText(
        LanguageUtils::GetLocalizeShort("time_left", LanguageCategory::Common) + ": " +
        std::to_string(std::max(0, SeasonEventManager::GetMaxDailyBattleChance() - season.today_play_battle)));
    SeasonBattlePicture::Show(*m_BattleHolder, m_BattleIsland, m_SeasonEventConfig->GetBattleMapName());
    if (!IsDefense(*m_SeasonEventConfig)) {
        m_StandardBattlePanel->SetActive(true);
        txtBattleStamina->SetText("x" + std::to_string(GameConfigManager::getInstance().CF_EVENT_STAMINA));
        return;
    }
    m_DefenseBattlePanel->SetActive(true);
    const auto& defend = m_SeasonEventConfig->battle_defend_config;
    // All cards are hidden first, so a difficulty without tuning shows none.
    for (const EventDifficult difficulty : EnumValues<EventDifficult>()) CardOf(difficulty)->SetActive(false);
    if (!defend) return;
    // The default of 1 opens every difficulty; the star conditions below matter only when the
    // config value is lower.
    const bool allOpen = DBHelper::GetConfigInt("event_battle_enable_all_difficulty", 1) >= 1;
    for (const EventDifficult difficulty : EnumValues<EventDifficult>()) {
        const Shared<BattleDefendConfig>& tuning = DefendConfig(*defend, difficulty);
        if (!tuning) continue;
        EventDifficultyPlay& card = *CardOf(difficulty);
        card.SetActive(true);
        ItemRewardData tokens;
        tokens.type = RewardType::season_event_token;
        // The card shows the best single step, not the sum: steps of 10, 20 and 30 tokens give 30.
        for (const BattleDefendConfigData& step : tuning->defend_config)
            tokens.count = std::max(tokens.count, step.reward_token);
        // Normal waits for an easy_3_stars of at least 1 and Hard for a normal_3_stars of at least
        // 1; Easy is never locked.
        const bool locked = (difficulty == EventDifficult::Normal && season.easy_3_stars < 1 && !allOpen) ||
                            (difficulty == EventDifficult::Hard && season.normal_3_stars < 1 && !allOpen);
        card.OnClickPlay = Bind(this, &SeasonEventBattlePanel::DoStartEventBattle_Defense);
        card.OnClickPlayByAd = Bind(this, &SeasonEventBattlePanel::DoStartEventBattle_Defense_ByAd);
        card.SetEventPlay(&tokens, locked);
    }
}

// Must map difficulties as DefendConfig does, or a card would show another one's tuning.
Ref<EventDifficultyPlay>& SeasonEventBattlePanel::CardOf(EventDifficult difficulty) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return m_EasyDefense;
        case EventDifficult::Normal:
            return m_NormalDefense;
        default:
            return m_HardDefense;
    }
}

void SeasonEventBattlePanel::OnClickPlayStandard() {
    DoStartEventBattle();
}

// The hub calls this without a panel object, so it must use no members. Standard battles pass Easy
// as their difficulty and take their strength from the best world's scale alone.
void SeasonEventBattlePanel::DoStartEventBattle() {
    if (!CanStart() || OutOfTickets()) return;
    const std::vector<Prefab<>> maps = BattleMaps(PlayType::Standard);
    if (maps.empty()) return;
    const int count = static_cast<int>(maps.size());
    APIHelper::StartEventMission([count](bool success, int errorCode, BaseResponse response) {
        if (!success) return OnStartRefused(errorCode, response);
        OpenBattle(PlayType::Standard, EventDifficult::Easy, count, MyUtils::GetBestWorldScale(), false);
    });
}

void SeasonEventBattlePanel::DoStartEventBattle_Defense(EventDifficult difficulty) {
    if (!CanStart() || OutOfTickets()) return;
    const std::vector<Prefab<>> maps = BattleMaps(PlayType::Defense);
    if (maps.empty()) return;
    // Worked out before the request and copied into its callback. A multiplier of 1.5 and a scale
    // of 4 open the battle at 6.
    const DefenseScale scale = ScaleOf(*m_SeasonEventConfig, difficulty);
    const int count = static_cast<int>(maps.size());
    APIHelper::StartEventMissionWithDifficulty(
        difficulty, [count, scale, difficulty](bool success, int errorCode, BaseResponse response) {
            if (!success) return OnStartRefused(errorCode, response);
            OpenBattle(PlayType::Defense, difficulty, count, scale.multiplier * scale.scale, false);
        });
}

// The ticket limit is not asked here. The maps are looked up before the ad, so that nobody watches
// one for a battle that has no map. An unfinished ad ends the start quietly, and the final true
// puts the battle on the ad counter.
void SeasonEventBattlePanel::DoStartEventBattle_Defense_ByAd(EventDifficult difficulty) {
    if (!CanStart()) return;
    const std::vector<Prefab<>> maps = BattleMaps(PlayType::Defense);
    if (maps.empty()) return;
    const DefenseScale scale = ScaleOf(*m_SeasonEventConfig, difficulty);
    const int count = static_cast<int>(maps.size());
    TKAdUtils::ShowRewardedVideo("season_event_battle_ad", [count, scale, difficulty](bool watched) {
        if (!watched) return;
        APIHelper::StartEventMissionFreeWithDifficulty(
            difficulty, [count, scale, difficulty](bool success, int, BaseResponse response) {
                // Every refusal shows the error here, with no turn to the stamina top-up.
                if (!success) return ErrorMgr::ShowError(&response);
                OpenBattle(PlayType::Defense, difficulty, count, scale.multiplier * scale.scale, true);
            });
    });
}

void SeasonEventBattlePanel::OnClickGuideDefense() {
    PopupGuideText::getInstance().Show(LanguageUtils::GetLocalizeShort(
        "season_event_defense_desc_" + m_SeasonEventConfig->_EventName, LanguageCategory::SeasonEvent));
}

// The answer is ignored, since UpdateUIBattle reads the ownership again and swaps the button for
// the owned mark.
void SeasonEventBattlePanel::OnClickBuyX2EventToken() {
    SeasonX2TokenOffer::Show(std::to_string(DBHelper::GetSeasonEventData()->total_play_battle),
                             Bind(this, [this](bool) { UpdateUIBattle(); }));
}
