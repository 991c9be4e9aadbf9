/*
 * Keeps one mark per tutorial among the user properties, under "tut_" and its code, where a number
 * above 0 means finished.
 */
#include "data/save/tutorial_marks.h"

#include "data/config/game_player_prefs.h"
#include "data/save/user_data.h"

namespace TutorialMgr {

bool IsTutorialOn() {
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::SHOULD_SHOW_TUT) >= 1;
}

bool IsTutorialOpened(const std::string& tutorial_name_code) {
    if (!IsTutorialOn()) return true;
    return UserData::GetDataInt("tut_" + tutorial_name_code) > 0;
}

// Writes the mark even while tutorials are off.
void SetTutorialOpened(const std::string& tutorial_name_code) {
    UserData::SetDataInt("tut_" + tutorial_name_code, 1);
}

}  // namespace TutorialMgr
