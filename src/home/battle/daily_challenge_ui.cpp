/*
 * Drives the daily challenge panel from the day's record in the save. Show stops old routines,
 * refreshes everything and starts the countdown, which calls Refresh again when the day changes.
 * Refresh replaces an outdated record, redraws the panel and, on the day's first showing,
 * schedules the rules popup. The advantage and disadvantage are kept as fields, so the tooltips
 * and language changes reuse them.
 */
#include "home/battle/daily_challenge_ui.h"

#include "backend/tasks/task_creator.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/levels/level_files.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "home/world_map/item_world.h"
#include "progression/daily_challenge/daily_challenge_chest.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "run/popups/challenge_rules/popup_daily_challenge_rule.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kRulesDelay = 1;
constexpr float kSlowTick = 60, kFastTick = 1;
// Below six minutes the countdown ticks each second instead of each minute.
constexpr double kFastTickBelow = 360;

std::string DailyText(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::DailyChallenge);
}

// The world whose picture the day's map is drawn after.
Shared<DBWorldConfig> MapWorld(int map) {
    const Shared<RoomModel> level =
        LevelFiles::LoadLevelRecord(fmt::format("LevelDesign/Level/Event/DailyChallenge/Map{}_DC", map));
    // World 1 stands in when the map's level record cannot be loaded.
    return DBHelper::GetWorldByIndex(level ? level->m_WorldID : 1);
}

}  // namespace

void DailyChallengeUI::Show() {
    SetActive(true);
    // Must come before Refresh, which may start the routine for the rules popup; stopped
    // afterwards, that popup would never appear.
    StopAllRoutines();
    Refresh();
    StartRoutine(Countdown());
    if (m_UIAnim) {
        m_UIAnim->SetLocalScale(0.92f);
        Tweens::Scale(*m_UIAnim, 1, 0.25f).SetEase(Ease::OutBack).InRealTime();
    }
}

// Also called from inside Countdown, so it must not stop the routines itself.
void DailyChallengeUI::Refresh() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    DailyChallengeData& day = *game->data->GetDailyChallengeData();
    bool changed = false;
    // A record that no longer holds is reset before anything is read from it, so the lines below
    // show the new day.
    if (!day.Validate()) {
        day.ResetData();
        changed = true;
    }
    // Set before ShowRules, which takes the names from these fields.
    advantage = day.advantage;
    disadvantage = day.disadvantage;
    for (const Ref<DailyChallengeChest>& chest : m_DailyChallengeChests) chest->CheckChestState();
    if (const Shared<DBWorldConfig> world = MapWorld(day.challenge_map)) m_MapArt->SetWorldAnimOnly(world);
    m_TxtStamina->SetText(fmt::format("x{}", DBHelper::GetConfigInt("stamina_daily_challenge", 5)));
    ShowRules();
    // Despite its name, true means the rules were already presented today. It is set at once, so a
    // second Refresh does not schedule the popup again.
    if (!day.first_show_in_day) {
        day.first_show_in_day = true;
        GameDataManager& run = GameDataManager::getInstance();
        run.m_DailyChallengeAdvantage = day.advantage;
        run.m_DailyChallengeDisadvantage = day.disadvantage;
        PopupLoading::Show("Loading");
        StartRoutine(PresentRulesLater());
        changed = true;
    }
    // Hide switches this label off separately, so it has to be switched on again here.
    m_PlayTimeLeftText->GetNode().SetActive(true);
    ShowPlaysLeft();
    const bool playWaits =
        DailyChallengeUtils::CanPlayDailyChallenge() && !DailyChallengeUtils::IsDailyChallengeCleared();
    MyUtils::ShowNoticeOnObject(m_ButtonPlay, playWaits);
    // Both changes above share one save and one update task, and reopening the panel on the same
    // day writes nothing.
    if (changed) {
        DBHelper::SaveGameData(game);
        TaskCreator::AddTaskUpdateGameData();
    }
}

void DailyChallengeUI::Hide() {
    StopAllRoutines();
    m_PlayTimeLeftText->GetNode().SetActive(false);
    MyUtils::ShowNoticeOnObject(m_ButtonPlay, false);
    SetActive(false);
}

Routine DailyChallengeUI::PresentRulesLater() {
    co_await RealSeconds(kRulesDelay);
    PopupLoading::Hide();
    PopupDailyChallengeRule::getInstance().ShowPopup();
}

Routine DailyChallengeUI::Countdown() {
    while (true) {
        // A new date while the panel is open rolls the new day at once.
        if (DailyChallengeUtils::CheckDailyChallengeTime()) Refresh();
        // Read after the possible refresh, so the text belongs to the new day.
        const double left = DailyChallengeUtils::GetDailyChallengeTimeLeft();
        m_TimeText->SetText(LanguageUtils::GetLocalizeString("time_remain", "Ends in", LanguageCategory::Common) +
                            ": " + MyUtils::FormatTimeSecondsSimple(static_cast<int>(left)));
        // With 400 seconds left it waits a minute, finds 340 and then ticks each second. A slow
        // wait starts with at least 360 left, so it cannot sleep through the end of the day.
        co_await RealSeconds(left >= kFastTickBelow ? kSlowTick : kFastTick);
    }
}

void DailyChallengeUI::ShowPlaysLeft() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // This counter holds plays used, unlike the boss raid's, which holds plays left: a maximum of
    // 5 with 2 used shows 3.
    const int left =
        GameConfigManager::getInstance().CF_DAILY_CHALLENGE_MAX_PLAY - game->data->daily_challenge_play_time;
    m_PlayTimeLeftText->SetText(fmt::format(
        "{} {}",
        LanguageUtils::GetLocalizeString("gold_mine_count_left", "Challenge left :", LanguageCategory::DailyEvent),
        left));
}

void DailyChallengeUI::ShowRules() {
    const int map = DBHelper::Progress().GetDailyChallengeData()->challenge_map;
    m_TxtMap->SetText(StringUtils::Replace(DailyText("daily_challenge_map", "Map {x}"), "{x}", std::to_string(map)));
    // The key comes from the enumerator's name plus _Title, so renaming an enumerator also changes
    // the text it looks up.
    m_TxtAdvantage->SetText(
        LanguageUtils::GetLocalizeShort(EnumName(advantage) + "_Title", LanguageCategory::DailyChallenge));
    m_TxtDisadvantage->SetText(
        LanguageUtils::GetLocalizeShort(EnumName(disadvantage) + "_Title", LanguageCategory::DailyChallenge));
}

void DailyChallengeUI::OnClickAdvantageButton() {
    PopupTooltipVertical::getInstance().ShowInfo(GameUtils::GetAdvantageText(advantage), *m_AdvantageTransform);
}

void DailyChallengeUI::OnClickDisadvantageButton() {
    PopupTooltipVertical::getInstance().ShowInfo(GameUtils::GetDisadvantageText(disadvantage), *m_DisadvantageTranform);
}

void DailyChallengeUI::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE, &DailyChallengeUI::OnLocalizeChange);
}

void DailyChallengeUI::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void DailyChallengeUI::OnLocalizeChange() {
    // The language can change before a save is loaded, and ShowPlaysLeft reads the save without a
    // test.
    if (!DBHelper::GetGameData()) return;
    ShowPlaysLeft();
    ShowRules();
}
