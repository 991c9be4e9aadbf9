/*
 * Shows the player's card and carries out its buttons. Opening it reads the account and the save
 * anew, with level 1, no experience and an empty name standing in where they are missing. The name
 * has its own method because the name change runs it again as its callback. Logging out wipes the
 * stored state first, then writes a few preferences for the next start and loads the splash.
 */
#include "home/profile/popup_user_profile.h"

#include <algorithm>
#include <cmath>

#include "analytics/log/home_log.h"
#include "backend/api/player_token.h"
#include "backend/signin/my_facebook_util.h"
#include "data/account/player_levels.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/game_data.h"
#include "data/store/tables.h"
#include "engine/ui/ui_label.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/constants.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/text/formulas.h"
#include "foundation/text/player_name.h"
#include "foundation/util/simple_log.h"
#include "foundation/widgets/fill_bar.h"
#include "home/header/ui_header.h"
#include "home/profile/avatar.h"
#include "home/profile/popup_change_name.h"

namespace {

constexpr float kMedalSaveDelay = 1;

// The experience that the level needs: that of the level table, which levels the player up, as the header's bar
// reads it; the account curve only past the table's last level. Below level 2 that of level 1.
int64_t ExperienceNeeded(int level) {
    // A table value of 0 or less counts as no entry and falls through to the curve. Levels of 0
    // and below are raised to 1 for both lookups.
    if (const int64_t needed = DBHelper::GetXPLevel(std::max(level, 1)); needed > 0) return needed;
    return static_cast<int64_t>(std::floor(MyUtils::fnExpRequire()(std::max(level, 1))));
}

}  // namespace

void PopupUserProfile::Show() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    const Shared<DBGameData> game = DBHelper::GetGameData();
    ShowName();
    const int level = game ? game->level : 1;
    if (txtLevel) txtLevel->SetText(std::to_string(level));
    if (avatar) avatar->LoadAvatar(player ? player->avatar : "");
    const int64_t needed = ExperienceNeeded(level);
    // Experience held past the need (the level-up not yet counted) reads as a full bar.
    const int64_t exp = std::clamp<int64_t>(game ? game->exp : 0, 0, needed);
    SimpleLog::Log(fmt::format("EXP require: {}", needed));
    if (fillBar) {
        // The division rounds down, so 199 of 200 gives 19900 / 200 = 99% and only a full bar
        // reads 100%. A need of 0 skips the division and reads 0%.
        const int64_t percent = needed > 0 ? exp * 100 / needed : 0;
        fillBar->SetValue(static_cast<int>(exp), static_cast<int>(needed), fmt::format("{}%", percent));
    }
    // The base's Show is named in full, since a plain call would come back into this override.
    SingletonPopup::Show();
    if (btnLogout) btnLogout->SetActive(Constants::Get().TEST_MODE);
}

void PopupUserProfile::ShowName() {
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    if (txtProfileName) txtProfileName->SetText(player ? PlayerName::Shown(player->username) : "");
}

void PopupUserProfile::OnClickUpdate() {
    PopupChangeName::getInstance().Show(Bind(this, &PopupUserProfile::ShowName));
}

void PopupUserProfile::OnClickLogOut() {
    UIHeader::ForceHide();
    DBHelper::ClearAllPlayerData();
    APIHelper::ClearPlayerToken();
    AssetBundleManager::ClearCaches();
    GamePlayerPrefs::ClearAll();
    SimpleLog::Log("Log out clear data");
    // These preferences are written after ClearAll, which would otherwise wipe them before the
    // next start could read them.
    GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_CLICK_LOGOUT, 1);
    GamePlayerPrefs::SetReloadPlayerData(1);
    GamePlayerPrefs::SetIsSaveOneSignalID(false);
    GamePlayerPrefs::SaveCurHeroID("");
    UIHeader::ForceHide();
    ScreenLoading::getInstance().LoadScene(SceneConfig::SCENE_SPLASH, true, false);
    RemovePopup();
}

void PopupUserProfile::LinkWithFacebook() {
    TKGameLog::LogClickLoginFB("user_profile");
    MyFacebookUtil::getInstance().DoLoginFB();
}

void PopupUserProfile::SelectMedal(const PlayerMedalModel& medal) {
    // A locked medal ends here, so the current choice and the listeners of changeMedal are left
    // alone.
    if (!medal.isUnlocked) return PopupMedalInfo::getInstance().Show(medal);
    _updateMedal = medal.medalId;
    changeMedal(medal.medalId);
    // Dropping the pending call first restarts the delay: picks at 0 and at 0.6 lead to a single
    // UpdateMedal, at 1.6.
    CancelInvoke("UpdateMedal");
    Invoke("UpdateMedal", kMedalSaveDelay, [this] { UpdateMedal(); });
}
