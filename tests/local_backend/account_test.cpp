/*
 * Tests the account side of a local backend over real HTTP: creating, signing in, uploading,
 * loading, clearing, naming and referring. Most tests first call CreatePlayer and pass the token
 * it returns to the later calls, so the account's state builds up from line to line and the order
 * of calls matters. A refusal is read from success and error_code in the body, while the HTTP
 * status stays 200 for it. What was stored is checked by loading it back through the backend, not
 * by opening its file.
 */
#include "backend/records/account_answers.h"
#include "backend/records/answer_codec.h"
#include "backend/records/config_answers.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "local_backend/backend_fixture.h"
#include "platform/crypto.h"
#include "platform/data_folder.h"

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

using AccountTest = LocalBackendTest;

TEST_F(AccountTest, KeepsAnAccountAndItsUploadsAcrossARestart) {
    const std::string token = CreatePlayer("uid-1", "Aster");
    // A token starts with the uid and a bar; other tests here rely on that form.
    EXPECT_THAT(token, StartsWith("uid-1|"));
    EXPECT_EQ(
        Upload("/v2/game_data/update_game_data", R"({"uid": "g", "playerUid": "uid-1", "gold": 700})", token).Success(),
        1);
    // Two different uids must give two rows, not one row overwritten.
    for (const char* hero : {"h1", "h2"}) {
        const std::string body = Json::Object({{"uid", hero}, {"hero_name_code", "Knight"}, {"level", 3}}).Dump();
        EXPECT_EQ(Upload("/v2/hero/update_hero", body, token).Success(), 1);
    }
    EXPECT_EQ(Upload("/v2/equipment/add_equipment_item", R"({"uid": "sword"})", token).Success(), 1);
    EXPECT_EQ(Upload("/v2/equipment/add_equipment_item", R"({"uid": "shield"})", token).Success(), 1);
    // An uid the account does not hold does not fail the call: "sword" goes, "unknown" is passed
    // over.
    EXPECT_EQ(Upload("/v2/equipment/delete_item", R"({"item_list": ["sword", "unknown"]})", token).Success(), 1);

    // From here on the answers come from a new backend on the same folder, so they show what was
    // written to disk.
    Restart();
    // Masked with perms::all, the rights must equal owner read and write exactly (0600); one extra
    // bit for group or others fails the test.
    const auto rights =
        std::filesystem::status(Services::Get<DataFolder>().Path() / LocalBackend::kFileName).permissions();
    EXPECT_EQ(rights & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const Answer login = Get("/auth/login_device", token, {{"config_set_name", "main"}, {"client_version", "32"}});
    ASSERT_EQ(login.Success(), 1) << login.body;
    const auto signedIn = ReadAnswer<LoginResponse>(login.body);
    EXPECT_EQ(signedIn->data->player->uid, "uid-1");
    EXPECT_EQ(signedIn->data->player->username, "Aster");
    EXPECT_FALSE(signedIn->data->player->refer_code.empty());

    const auto gears = ReadAnswer<LoadAllGearsResponse>(Get("/v2/player/load_player_data", token).body);
    // Stops here on a null answer, since the next lines dereference it.
    ASSERT_TRUE(gears->data && gears->data->game_data);
    EXPECT_EQ(gears->data->game_data->gold, 700);
    ASSERT_EQ(gears->data->player_heros.size(), 2u);
    // Both heroes were uploaded at level 3, so this check does not depend on the order of the
    // rows.
    EXPECT_EQ(gears->data->player_heros[1]->level, 3);
    ASSERT_EQ(gears->data->equipment_items.size(), 1u);
    EXPECT_EQ(gears->data->equipment_items[0]->uid, "shield");
    // Items added one by one land in equipment_items; player_equipment is separate and stays null,
    // as nothing was uploaded for it.
    EXPECT_FALSE(gears->data->player_equipment);

    // Clearing keeps the account and drops what it uploaded.
    EXPECT_EQ(Post("/v2/player/clear_player_data", "", token).Success(), 1);
    // The same token still opens the account after clearing.
    const auto cleared = ReadAnswer<LoadAllGearsResponse>(Get("/v2/player/load_player_data", token).body);
    EXPECT_FALSE(cleared->data->game_data);
    EXPECT_TRUE(cleared->data->player_heros.empty());
}

TEST_F(AccountTest, EveryCallOfAnAccountChecksItsToken) {
    const std::string token = CreatePlayer("uid-1");
    // Names an account that exists, so a check of the uid alone would let it through.
    const std::string forged = "uid-1|" + std::string(48, '0');
    const struct {
        const char* method;
        const char* path;
    } calls[] = {
        {"GET", "/auth/login_device"},
        {"GET", "/v2/player/load_player_data"},
        {"POST", "/v2/player/clear_player_data"},
        {"POST", "/v2/player/update_player_data"},
        {"GET", "/v2/player/check_name"},
        {"POST", "/mail/get_mail"},
        {"POST", "/giftcode/claim"},
        {"GET", "/endless-mode/detail"},
        {"POST", "/v2/hero/update_hero"},
        {"POST", "/v2/feedback/add_feedback"},
    };
    for (const auto& call : calls) {
        // For the empty token, Get leaves the query parameter out, while Upload sends it without a
        // value.
        for (const std::string& wrong : {std::string(), forged}) {
            // Upload adds the right MD5 of the body, so a wrong hash cannot be what causes the
            // refusal.
            const Answer answer =
                std::string_view(call.method) == "GET" ? Get(call.path, wrong) : Upload(call.path, "{}", wrong);
            EXPECT_EQ(answer.status, 200) << call.path;
            EXPECT_EQ(answer.Success(), 0) << call.path;
            EXPECT_EQ(answer.Error(), ErrorCode::TOKEN_INVALID) << call.path;
        }
    }
    // A token in the header that differs from the one in the query belongs to no one.
    const std::string other = CreatePlayer("uid-2");
    // Both tokens are valid on their own. Post puts its token in the header only, so the one in
    // the query is written into the path by hand.
    EXPECT_EQ(Post("/mail/get_mail?token=" + other, "", token).Error(), ErrorCode::TOKEN_INVALID);
    EXPECT_EQ(Get("/v2/player/load_player_data", token).Success(), 1);
}

TEST_F(AccountTest, AnUploadWhoseHashIsWrongIsRefused) {
    const std::string token = CreatePlayer("uid-1");
    const std::string body = R"({"uid": "h1", "level": 9})";
    std::string hash = Crypto::Hex(Crypto::Md5(body));
    // The hash is that of the body with one space added, so it is well formed but belongs to other
    // bytes.
    EXPECT_EQ(Upload("/v2/hero/update_hero", body, token, Crypto::Hex(Crypto::Md5(body + " "))).Error(),
              ErrorCode::MD5_CHECK_FAILED);
    // An empty string is still a given hash: the fixture computes one only when the argument is
    // left out.
    EXPECT_EQ(Upload("/v2/hero/update_hero", body, token, "").Error(), ErrorCode::MD5_CHECK_FAILED);
    // Neither refused upload may have left a hero behind.
    EXPECT_TRUE(
        ReadAnswer<LoadAllGearsResponse>(Get("/v2/player/load_player_data", token).body)->data->player_heros.empty());

    // The same digest in capitals must be accepted, so hex digits are compared without regard to
    // case.
    for (char& digit : hash) digit = static_cast<char>(std::toupper(digit));
    EXPECT_EQ(Upload("/v2/hero/update_hero", body, token, hash).Success(), 1);
    // No hash is given, so the fixture sends the right one; the call gets past that check and
    // fails on the body itself.
    EXPECT_EQ(Upload("/v2/hero/update_hero", "not json", token).Error(), ErrorCode::SERVER_ERROR);
}

// A create-player request whose answer was lost is sent again: that works until the account holds something.
TEST_F(AccountTest, ACreatedAccountIsOnlyReopenedByItsUidWhileItIsEmpty) {
    const std::string first = CreatePlayer("uid-1");
    const std::string again = CreatePlayer("uid-1");
    // Reopening gives out a new token, and the next line signs in with that one.
    EXPECT_NE(again, first);
    EXPECT_EQ(Get("/auth/login_device", again).Success(), 1);

    // One stored upload is enough to make the account count as holding something.
    EXPECT_EQ(Upload("/v2/game_data/update_game_data", R"({"gold": 1})", again).Success(), 1);
    const Answer taken = Post("/v2/player/create_player", R"({"uid": "uid-1"})");
    EXPECT_EQ(taken.Error(), ErrorCode::AUTHENTICATION_ERROR);
    // The refusal must not carry a token for the account, which would begin with this text.
    EXPECT_THAT(taken.body, Not(HasSubstr("uid-1|")));
}

TEST_F(AccountTest, NamesAreCheckedAndPlayerFieldsKept) {
    const std::string token = CreatePlayer("uid-1");
    const std::string other = CreatePlayer("uid-2");
    // A successful check also takes the name: no other call sets it, yet "Rowan" is the username
    // further down.
    EXPECT_EQ(Get("/v2/player/check_name", token, {{"name", "Rowan"}}).Success(), 1);
    // Names are compared without regard to case, so "rowan" is taken too.
    EXPECT_EQ(Get("/v2/player/check_name", other, {{"name", "rowan"}}).Error(), ErrorCode::USERNAME_EXIST);
    // An empty name is refused with the same error as a taken one.
    EXPECT_EQ(Get("/v2/player/check_name", other, {{"name", ""}}).Error(), ErrorCode::USERNAME_EXIST);

    // last_config goes out as the string "33" and comes back as the number 33. The body holds no
    // name, so the username must stay as it was.
    const Answer updated = Post("/v2/player/update_player_data?token=" + token,
                                R"({"avatar": "fox", "last_config": "33", "one_signal_key": "push"})", token);
    ASSERT_EQ(updated.Success(), 1) << updated.body;
    const auto player = ReadAnswer<UpdatePlayerDataResponse>(updated.body)->data->player;
    EXPECT_EQ(player->username, "Rowan");
    EXPECT_EQ(player->avatar, "fox");
    EXPECT_EQ(player->last_config, 33);
    // The answer describes the player without handing back the session token.
    EXPECT_TRUE(player->session_token.empty());
}

TEST_F(AccountTest, ReferralsAreCountedOncePerPlayer) {
    const std::string host = CreatePlayer("uid-1");
    const std::string code = ReadAnswer<LoginResponse>(Get("/auth/login_device", host).body)->data->player->refer_code;
    const std::string friendToken = CreatePlayer("uid-2");
    const std::string body = Json::Object({{"refer_code", code}}).Dump();
    // Players cannot enter their own code.
    EXPECT_EQ(Post("/v2/enter-referral-code", body, host).Success(), 0);
    EXPECT_EQ(Post("/v2/enter-referral-code", body, friendToken).Success(), 1);
    EXPECT_EQ(Post("/v2/enter-referral-code", body, friendToken).Success(), 0);
    // Only the one accepted entry counts, not the two refused ones.
    EXPECT_EQ(Get("/v2/number-of-referred-success?", host).json["data"]["number"].AsInt(), 1);
}

TEST_F(AccountTest, TellsTheTime) {
    const auto time = ReadAnswer<RequestServerTimeResponse>(Get("/v2/info").body);
    EXPECT_EQ(time->success, 1);
    // The timestamp is a string of whole milliseconds since 1970. The fixed clock makes an exact
    // match possible: noon on 10 February 2026 gives "1770724800000".
    EXPECT_EQ(time->data->timestamp,
              std::to_string(static_cast<int64_t>((m_Now - DateTime::UnixEpoch()).TotalMilliseconds())));
    EXPECT_TRUE(Get("/country").json.Has("countryCode"));
    // An unknown path is a real HTTP 404, unlike a refused call, which answers 200.
    EXPECT_EQ(Get("/nowhere").status, 404);
}

}  // namespace
