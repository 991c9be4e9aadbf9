/*
 * Keeps the run being played as JSON text in the player prefs and brings it back. Saving captures
 * the scene and has SavedRunRecord::Write combine it with this manager's fields; loading parses
 * the text and lets SavedRunRecord::Read fill the manager.
 */
#include "data/config/game_player_prefs.h"
#include "data/modes/mode_row.h"
#include "engine/reflect/json_value.h"
#include "foundation/util/simple_log.h"
#include "run/state/game_data_manager.h"
#include "run/state/saved_run_record.h"
#include "run/state/saved_run_scene.h"

// Runs that cannot be resumed store the empty text, so that no resume is offered: a trial, a run without a world, and
// one whose hero is down.
void GameDataManager::SaveMission(bool isClearData, int timePlayed) {
    SavedRunScene scene;
    // When a condition fails the scene keeps no hero, so the one check below clears the stored
    // text in each of these cases.
    if (!isClearData && ModeRows::Of(m_GameMode).resumable && m_CurWorld != 0) scene = CaptureSavedRunScene();
    if (!scene.hero || scene.hero->hpRatio <= 0) {
        GamePlayerPrefs::SaveCurMissionStats("");
        return;
    }
    scene.timePlayed = timePlayed;
    try {
        GamePlayerPrefs::SaveCurMissionStats(SavedRunRecord::Write(*this, scene).Dump());
    } catch (const std::exception& error) {
        SimpleLog::Log("Saving the run failed: ", error.what());
    }
}

void GameDataManager::SaveMissionWithResumeTime() {
    const std::optional<Json> record = Json::TryParse(GamePlayerPrefs::GetCurMissionStats());
    if (!record || !record->IsObject()) return;
    // Changing a copy of the stored record leaves its other keys as they were at the last save.
    Json updated = *record;
    updated.Set("count_resume", m_CountResume);
    GamePlayerPrefs::SaveCurMissionStats(updated.Dump());
}

bool GameDataManager::LoadSavedMission() {
    const std::string text = GamePlayerPrefs::GetCurMissionStats();
    if (text.empty()) return false;
    try {
        return SavedRunRecord::Read(Json::Parse(text), *this);
    } catch (const JsonError& error) {
        SimpleLog::Log("The saved run cannot be read: ", error.what());
        return false;
    }
}
