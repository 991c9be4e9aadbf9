/*
 * Holds the session token in one in-memory record backed by the preferences. The first read fills
 * the record, setting or clearing changes both places, and the scene-start hook does that first
 * read so that IsLoggedIn, which looks at memory alone, can answer.
 */
#include "backend/api/player_token.h"

#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "foundation/scenes/my_scene.h"
#include "platform/preferences.h"

namespace APIHelper {

namespace {

// Lives as long as the app.
struct SessionToken {
    std::string PLAYER_TOKEN;
};

std::string& Token() {
    return Services::Get<SessionToken>().PLAYER_TOKEN;
}

}  // namespace

std::string GetPlayerToken() {
    if (Token().empty()) Token() = GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
    return Token();
}

void SetPlayerToken(const std::string& token) {
    Token() = token;
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN, token);
    // The id is what stands before the first "|": "42|abc" gives "42". Without a "|", find returns
    // npos and the whole token is stored as the id.
    GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_GAME_PLAYER_ID, token.substr(0, token.find('|')));
}

bool KeepPlayerToken(const std::string& token) {
    SetPlayerToken(token);
    return Services::Get<Preferences>().Flush();
}

void ClearPlayerToken() {
    Token().clear();
    GamePlayerPrefs::DeleteKey(GamePlayerPrefs::PREF_GAME_PLAYER_TOKEN);
    Services::Get<Preferences>().Flush();
}

bool IsLoggedIn() {
    return !Token().empty();
}

}  // namespace APIHelper

namespace {

[[maybe_unused]] const bool kSceneStart = (MyScene::SetStartHook([] { APIHelper::GetPlayerToken(); }), true);

}  // namespace
