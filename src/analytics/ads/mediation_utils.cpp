/*
 * Decides whether an ad box may appear and keeps the counts behind that decision in the device's
 * preferences. Each placement has three keys: the current frame, the count within it and the frame
 * of the last claim. A new frame is noticed only when the count is read, so CheckShowAdBox, which
 * reads it, belongs before IncreaseCount.
 */
#include "analytics/ads/mediation_utils.h"

#include "analytics/tracking/game_time.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/random.h"
#include "foundation/util/simple_log.h"

namespace MediationUtils {
namespace {

constexpr int kChanceScale = 10000;

std::string Key(std::string_view placement, std::string_view part) {
    return fmt::format("{}{}{}", KEY_MEDIATION, placement, part);
}

std::string FrameNow(const DBMediation& row) {
    return GameTime::GetTimeFrameNowString(row.pace);
}

}  // namespace

bool CheckShowAdBox(std::string_view placement) {
    const Shared<DBMediation> row = DBHelper::GetMediation(placement);
    if (!row) return false;
    // The chance is in ten-thousandths: with 2500 a draw of 7000 refuses and one of 1200 goes on,
    // roughly one ask in four.
    if (row->chance < Random::Range(0, kChanceScale)) return false;
    if (GetMediationDone(*row)) return false;
    const int count = GetMediationCount(placement);
    SimpleLog::Log(fmt::format("Ad box {} count {}", placement, count));
    return count < row->cap;
}

void IncreaseCount(std::string_view placement) {
    const std::string key = Key(placement, KEY_MEDIATION_COUNT);
    GamePlayerPrefs::SetInt(key, GamePlayerPrefs::GetInt(key) + 1);
}

int GetMediationCount(std::string_view placement) {
    const Shared<DBMediation> row = DBHelper::GetMediation(placement);
    if (!row) return 0;
    const std::string frame = FrameNow(*row);
    if (GamePlayerPrefs::GetString(Key(placement, KEY_MEDIATION_FRAME)) == frame)
        return GamePlayerPrefs::GetInt(Key(placement, KEY_MEDIATION_COUNT));
    GamePlayerPrefs::SetString(Key(placement, KEY_MEDIATION_FRAME), frame);
    GamePlayerPrefs::SetInt(Key(placement, KEY_MEDIATION_COUNT), 0);
    return 0;
}

bool GetMediationDone(const DBMediation& row) {
    // Nothing has to be cleared: the mark holds the name of the frame it was made in and stops
    // matching once that name changes.
    return GamePlayerPrefs::GetString(Key(row.placement, KEY_MEDIATION_DONE)) == FrameNow(row);
}

void SetMediationDone(const DBMediation& row) {
    GamePlayerPrefs::SetString(Key(row.placement, KEY_MEDIATION_DONE), FrameNow(row));
}

void SetMediationDone(std::string_view placement) {
    if (const Shared<DBMediation> row = DBHelper::GetMediation(placement)) SetMediationDone(*row);
}

}  // namespace MediationUtils
