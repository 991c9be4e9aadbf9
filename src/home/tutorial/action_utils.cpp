/*
 * Decides whether a named place is open to the player and takes the player there. CanGoTo weighs
 * level, tutorial state, saved progress and remote settings; DoGoTo repeats none of those checks.
 * An unknown name gives false in the first and does nothing in the second.
 */
#include "home/tutorial/action_utils.h"

#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "foundation/remote_config/my_firebase.h"
#include "home/event_scene/scene_event.h"
#include "home/scene/scene_home.h"
#include "home/tutorial/tutorial_mgr.h"
#include "loadout/equipment/scene_equipment.h"
#include "progression/battle_pass/popup_battle_pass.h"
#include "progression/mail/popup_mailbox.h"

namespace ActionUtils {
namespace {

// Without game data the level counts as 0, which keeps places with a positive level limit closed.
int Level() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    return game ? game->level : 0;
}

}  // namespace

bool CanGoTo(const std::string& goTo) {
    const int level = Level();
    const bool inTutorial = TutorialMgr::IsTutorialOn();
    if (goTo == "event") return level >= DBHelper::GetConfigInt("event_level_show", 4);
    // The level limit matters only during a tutorial; outside one the place is open at any level.
    if (goTo == "upgrade") return level >= DBHelper::GetConfigInt("upgrade_level_show", 2) || !inTutorial;
    if (goTo == "load_out") {
        return UserData::GetDataInt(UserData::FIRST_DROP_FINISH) > 0 || !inTutorial ||
               MyFirebase::GetRemoteConfigString("shop_lock_chest_tut", "Equipment").empty();
    }
    if (goTo == "battle_pass") {
        const int shown = DBHelper::GetConfigInt("bp_level_show", 4);
        // With a limit of 4, a player at level 4 must have played that level at least once, while
        // level 5 passes at once.
        return level >= shown && (level != shown || GamePlayerPrefs::GetPlayCountLevel(shown) > 0);
    }
    return false;
}

void DoGoTo(const std::string& goTo) {
    if (goTo == "mail") return PopupMailbox::getInstance().Show();
    if (goTo == "event") return SceneEvent::Open("");
    // The talents are a tab of the home, where the notices and the mails are read; a locked tab says so.
    if (goTo == "upgrade") {
        // Without a home scene the request is dropped.
        if (SceneHome* home = SceneHome::instance()) home->OnClickEvolve();
        return;
    }
    if (goTo == "load_out") return SceneEquipment::Open();
    if (goTo == "battle_pass") PopupBattlePass::ShowBattlePass();
}

}  // namespace ActionUtils
