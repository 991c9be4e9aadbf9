/*
 * Fetches the running tutorial's callbacks from the service registry, and picks the text of a step
 * by language.
 */
#include "data/config/tutorial_running.h"

#include "data/config/db_tutorial.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"

namespace TutorialMgr {

Callbacks& RunningCallbacks() {
    return Services::Get<Callbacks>();
}

void ClearCallback() {
    RunningCallbacks().OnTutorialFinsh = {};
}

std::string GetMessage(const DBTutorialAction& action) {
    for (const std::string& code : {GamePlayerPrefs::GetLocalize(), std::string("en")}) {
        // An empty text counts as missing, so a half-translated step still falls back to English.
        if (const auto found = action.languages.find(code); found != action.languages.end() && !found->second.empty())
            return found->second;
    }
    return "";
}

}  // namespace TutorialMgr
