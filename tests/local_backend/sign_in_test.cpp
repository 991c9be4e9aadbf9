/*
 * Walks a player's identity through the backend's sign-in routes: refused while unbound, bound to
 * an account, met from a second device as a conflict, and then taken over by that device. Each
 * test is one long sequence in which a step relies on what the earlier ones left in the backend,
 * so the steps cannot be reordered freely. Tokens returned by one request are passed to the next
 * to show which of them still open the account.
 */
#include "backend/records/account_answers.h"
#include "backend/records/answer_codec.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "local_backend/backend_fixture.h"

namespace {

class SignInTest : public LocalBackendTest {
protected:
    // Builds the body of a sign-in. With no token given, it is made from the user: Record("wren")
    // carries "id-token-of-wren", which the backend accepts for that user, while "forged" is
    // refused.
    static std::string Record(const std::string& user, int updateType = 0, const std::string& token = "") {
        return Json::Object({{"ftoken", token.empty() ? "id-token-of-" + user : token},
                             {"update_type", updateType},
                             {"username", "Wren"},
                             {"f_user_id", user},
                             {"login_provider", 4}})
            .Dump();
    }
    // Sends the token both in the query and as Post's own argument. The tests here use the
    // first-login route with an empty token, as a device that has no account yet.
    Answer SignIn(const std::string& record, const std::string& token, bool first = false) {
        const std::string path = first ? "/auth/login_firebase_first" : "/auth/login_firebase";
        return Post(path + "?token=" + token, record, token);
    }
};

TEST_F(SignInTest, AnIdentityIsBoundToAnAccountAndThenSignsInThere) {
    const std::string device = CreatePlayer("uid-1");
    EXPECT_EQ(SignIn(Record("wren", 0, "forged"), device).Error(), ErrorCode::FB_TOKEN_INVALID);
    // Both of these fail because no account is bound to wren, but they leave the identity known to
    // the backend. The claim of auth_id "wren" further down depends on that.
    EXPECT_EQ(SignIn(Record("wren"), "", true).Error(), ErrorCode::LOGIN_NOT_EXIST);
    EXPECT_EQ(SignIn(Record("wren"), device).Error(), ErrorCode::NO_PLAYER);

    // An identity that never signed in here cannot be claimed.
    EXPECT_EQ(Upload("/v2/player/update_player_data", R"({"auth_id": "stranger"})", device).Error(),
              ErrorCode::FB_ALREADY_LOGIN);
    ASSERT_EQ(Upload("/v2/player/update_player_data", R"({"auth_id": "wren", "username": "Wren"})", device).Success(),
              1);
    // These three values come back in the conflict answer below as slevel, sexp and sruby.
    EXPECT_EQ(Upload("/v2/game_data/update_game_data", R"({"level": 7, "exp": 120, "ruby": 45})", device).Success(), 1);

    const auto signedIn = ReadAnswer<FBLoginResponse>(SignIn(Record("wren"), device).body);
    ASSERT_EQ(signedIn->success, 1);
    EXPECT_EQ(signedIn->data->player->uid, "uid-1");
    EXPECT_EQ(signedIn->data->player->auth_id, "wren");
    // Kept to show later that this token stops working once another device takes the account.
    const std::string renewed = signedIn->data->token;
    EXPECT_EQ(Get("/auth/login_device", renewed).Success(), 1);

    // Another device, playing as a guest, meets the account in a conflict and takes it.
    const std::string guest = CreatePlayer("uid-2");
    // Update type 0 only reports the conflict: the guest sees the progress of the bound account
    // but gets no token for it.
    const auto conflict = ReadAnswer<FBLoginResponse>(SignIn(Record("wren"), guest).body);
    EXPECT_EQ(conflict->error_code, ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE);
    EXPECT_EQ(conflict->data->slevel, 7);
    EXPECT_EQ(conflict->data->sexp, 120);
    EXPECT_EQ(conflict->data->sruby, 45);
    EXPECT_TRUE(conflict->data->token.empty());

    // Update type 2 settles the conflict in favour of the bound account, so the guest of uid-2 is
    // handed uid-1 and a token that loads its level 7.
    const auto taken = ReadAnswer<FBLoginResponse>(SignIn(Record("wren", 2), guest).body);
    ASSERT_EQ(taken->success, 1);
    EXPECT_EQ(taken->data->player->uid, "uid-1");
    EXPECT_EQ(ReadAnswer<LoadAllGearsResponse>(Get("/v2/player/load_player_data", taken->data->token).body)
                  ->data->game_data->level,
              7);
    // The first device is told that its account moved; a token never issued is plainly invalid.
    EXPECT_EQ(Get("/auth/login_device", renewed).Error(), ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE);
    EXPECT_EQ(Get("/auth/login_device", "uid-1|nonsense").Error(), ErrorCode::TOKEN_INVALID);

    // Nor can a bound identity be moved to another account.
    EXPECT_EQ(Upload("/v2/player/update_player_data", R"({"auth_id": "wren"})", guest).Error(),
              ErrorCode::FB_ALREADY_LOGIN);
    EXPECT_EQ(SignIn(Record("wren"), "", true).Success(), 1);
}

TEST_F(SignInTest, ANewPlayerCanBeCreatedWithAnIdentityThatSignedIn) {
    // The refused sign-in comes first on purpose: it makes ash known, so that the create request
    // may carry that identity.
    EXPECT_EQ(SignIn(Record("ash"), "", true).Error(), ErrorCode::LOGIN_NOT_EXIST);
    const Answer created =
        Post("/v2/player/create_player", R"({"uid": "uid-9", "name": "Ash", "auth_id": "ash", "ref_code": "none"})");
    const auto player = ReadAnswer<V2_CreatePlayerResponse>(created.body)->data->player;
    EXPECT_EQ(player->auth_id, "ash");
    // A ref_code of "none" counts as no referral and is not stored as a referrer's code.
    EXPECT_TRUE(player->referral_by.empty());
    EXPECT_EQ(ReadAnswer<FBLoginResponse>(SignIn(Record("ash"), "", true).body)->data->player->uid, "uid-9");
}

}  // namespace
