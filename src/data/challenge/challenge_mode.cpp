/*
 * Finds challenge missions by chapter or by overall index, and builds the short mission record
 * that a run carries.
 */
#include "data/challenge/challenge_mode.h"

#include "data/store/rows_by_field.h"

namespace DBHelper {

Rows<DBChallengeMode> GetListChallenge() {
    return GetList<DBChallengeMode>();
}

Rows<DBChallengeMode> GetlistChallengeByChapter(int chapterId) {
    return GetListBy(&DBChallengeMode::world, chapterId);
}

Shared<DBChallengeMode> GetChallengeByIndex(int index) {
    return GetFirstBy(&DBChallengeMode::index, index);
}

Shared<ChallengeMissionModel> GetChallengeMissionModelByIndex(int index) {
    const auto mission = MakeShared<ChallengeMissionModel>();
    // Without a row the fresh record is returned as it is, so callers get no null. The row's
    // rewards are not copied; m_Rewards stays empty.
    if (const auto row = GetChallengeByIndex(index)) {
        mission->m_ChapNumber = row->world;
        mission->m_MissionNumber = row->number;
    }
    return mission;
}

}  // namespace DBHelper
