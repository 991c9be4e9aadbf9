#include "home/tutorial/tutorial_mgr.h"

#include "data/config/game_player_prefs.h"
#include "data/save/user_data.h"

namespace TutorialMgr {

bool IsTutorialOpened(const std::string& tutorial_name_code) {
    if (GamePlayerPrefs::GetInt(GamePlayerPrefs::SHOULD_SHOW_TUT, 1) < 1) return true;
    return UserData::GetDataInt("tut_" + tutorial_name_code) > 0;
}

void SetTutorialOpened(const std::string& tutorial_name_code) {
    UserData::SetDataInt("tut_" + tutorial_name_code, 1);
}

}  // namespace TutorialMgr
