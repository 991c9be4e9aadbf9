/*
 * Picks a notice's title and description by the language set in the player's preferences.
 */
#include "data/mail/db_home_notice.h"

#include "data/config/game_player_prefs.h"

std::string DBHomeNotice::getTitle() const {
    return title.GetOr(GamePlayerPrefs::GetLocalize());
}

std::string DBHomeNotice::getDesc() const {
    return desc.GetOr(GamePlayerPrefs::GetLocalize());
}
