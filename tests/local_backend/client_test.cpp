/*
 * Runs the client's APIService and config sync against a LocalBackend in the same process. The
 * constructor starts the backend and then points the client's endpoint at it. Calls answer through
 * callbacks, so Ask and the sync test keep RunUntil going until a result has arrived and only then
 * check it. The first test follows one account from creation to a redeemed gift code, and the
 * second fills the database and asks again with the versions it now holds.
 */
#include "backend/api/endpoints/account.h"
#include "backend/api/endpoints/community.h"
#include "backend/api/endpoints/config.h"
#include "backend/api/endpoints/uploads.h"
#include "backend/helper/config_sync.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/mail/db_mail.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/store/db_service.h"
#include "data/store/synced_tables.h"
#include "engine/assets/package.h"
#include "local_backend/local_backend.h"
#include "support/data_test.h"

using testing::SizeIs;

namespace {

// The game's own client against the local backend, so that the two cannot drift apart.
class ClientTest : public DataTest {
protected:
    // The content is kept to one mail and one gift code, so that the test can expect exactly one
    // mail and a reward of 5 ruby.
    ClientTest()
        : m_Backend({.dataFolder = Folder(),
                     .shippedTables = Package::Folder() / "vrk_database.db",
                     .content = R"({"mails": [{"id": 4, "title": "Hello"}],
                                   "gift_codes": [{"giftcode": "HELLO", "reward": {"ruby": 5}}]})"}) {
        // The address can be asked for only now, when m_Backend has been built.
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
    }
    // Runs before m_Backend is destroyed, so the world ends while the server is still there.
    ~ClientTest() override { EndWorld(); }

    // Waits for the answer of `send`, which is given the callback.
    template <class T, class Send>
    std::pair<bool, Shared<T>> Ask(Send send) {
        // Empty means that no answer has come yet, which differs from an answer that reports
        // failure.
        std::optional<std::pair<bool, Shared<T>>> result;
        send([&](bool success, int, Shared<T> answer) { result.emplace(success, answer); });
        // The callback writes into a local variable, so Ask waits here for it. If the wait ends
        // without an answer, the caller gets false and a null pointer, which is why callers check
        // the flag before they read the answer.
        EXPECT_TRUE(RunUntil([&] { return result.has_value(); }));
        return result.value_or(std::pair<bool, Shared<T>>());
    }

    LocalBackend m_Backend;
};

TEST_F(ClientTest, AnAccountIsCreatedUploadedToAndLoadedBack) {
    const auto [created, creation] = Ask<V2_CreatePlayerResponse>(
        [](auto done) { APIService::V2_CreatePlayer({.uid = "uid-1", .name = "Aster", .os_type = "android"}, done); });
    // The token is read through the answer, so the test cannot go on without one.
    ASSERT_TRUE(created);
    const std::string token = creation->data->token;

    DBGameData save;
    save.playerUid = "uid-1";
    save.gold = 321;
    EXPECT_TRUE((Ask<BaseResponse>([&](auto done) { APIService::V2_UpdateGameData(token, save, done); }).first));
    // The hero goes out as ready JSON text, whereas the save above is a typed record that the
    // client writes out itself.
    EXPECT_TRUE((Ask<BaseResponse>([&](auto done) {
                     APIService::V2_UpdateHero(token, R"({"uid": "h1", "hero_name_code": "Knight"})", done);
                 }).first));
    // Without a token the same call must reach the callback as a failure, not leave it waiting.
    EXPECT_FALSE((Ask<BaseResponse>([&](auto done) { APIService::V2_UpdateHero("", "{}", done); }).first));

    const auto [signedIn, login] =
        Ask<LoginResponse>([&](auto done) { APIService::LoginDevice(token, "main", 32, done); });
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(login->data->player->username, "Aster");
    const auto [loaded, gears] =
        Ask<LoadAllGearsResponse>([&](auto done) { APIService::V2_LoadPlayerData(token, done); });
    // Checks the flag first, since gears may be null when the call failed.
    ASSERT_TRUE(loaded && gears->data->game_data);
    EXPECT_EQ(gears->data->game_data->gold, 321);
    ASSERT_THAT(gears->data->player_heros, SizeIs(1));
    EXPECT_EQ(gears->data->player_heros[0]->hero_name_code, "Knight");

    const auto [listed, mails] = Ask<V2_GetMailResponse>([&](auto done) { APIService::V2_GetMail(token, done); });
    ASSERT_TRUE(listed);
    ASSERT_THAT(mails->data, SizeIs(1));
    EXPECT_EQ(mails->data[0]->title, "Hello");
    // The content spells the code "HELLO"; lower case must redeem it as well.
    const auto [redeemed, gift] =
        Ask<V2_GetGiftCodeResponse>([&](auto done) { APIService::V2_GetGiftCode(token, "hello", done); });
    ASSERT_TRUE(redeemed);
    EXPECT_EQ(gift->data->reward->ruby, 5);
}

TEST_F(ClientTest, TheSyncFillsAnEmptyDatabaseAndThenAsksForNothingNew) {
    // Stays empty until the callback runs, so a sync that fails ends the wait too and is caught by
    // the check of its value.
    std::optional<bool> synced;
    APIHelper::CheckUpdateGameConfig([&](bool success) { synced = success; });
    ASSERT_TRUE(RunUntil([&] { return synced.has_value(); }));
    EXPECT_EQ(synced, true);
    // One version row for each synced table: a table skipped by the sync would make the count fall
    // short.
    EXPECT_THAT(DBService::getInstance().GetConfigVersions(), SizeIs(std::size(kSyncedTables)));
    // Versions alone do not show that rows were stored, so one table is looked into.
    EXPECT_FALSE(DBHelper::GetList<DBHeroConfig>().empty());

    // Now every version matches, so the answer holds no table at all.
    const auto [ok, answer] = Ask<UpdateVersionResponse>([](auto done) {
        // UpdateVersion is given the records themselves, so each row is copied out from behind its
        // pointer.
        std::vector<DBConfigVersion> versions;
        for (const auto& row : DBService::getInstance().GetConfigVersions()) versions.push_back(*row);
        APIService::UpdateVersion(versions, "main", done);
    });
    ASSERT_TRUE(ok);
    EXPECT_TRUE(answer->data->tables.empty());
}

}  // namespace
