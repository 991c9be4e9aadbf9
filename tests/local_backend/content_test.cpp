/*
 * Tests what the backend serves from its content: gift codes, mail, endless seasons with their
 * ranking, and pictures. The expected values follow from the fixture's small content file and its
 * fixed clock, so a change to either changes them. State is kept for each player, which the tests
 * show by making the same call with two tokens. Tests that need other content or pictures set the
 * fixture's member and then call Restart, since a running backend does not pick these up.
 */
#include "backend/records/answer_codec.h"
#include "backend/records/community_answers.h"
#include "backend/records/endless_answers.h"
#include "data/mail/db_mail.h"
#include "engine/assets/package.h"
#include "engine/render/bitmap.h"
#include "local_backend/backend_fixture.h"

using testing::ElementsAre;

namespace {

using ContentTest = LocalBackendTest;

// A claim is answered again, to the same player, until the device's upload of the code says that it granted the
// reward: the answer may be lost, or the game killed before the grant.
TEST_F(ContentTest, GiftCodesAreRedeemedOnceEachAndWithinTheirLimits) {
    const std::string token = CreatePlayer("uid-1");
    const std::string other = CreatePlayer("uid-2");
    const auto claim = [&](const std::string& code, const std::string& by) {
        return Post("/giftcode/claim", Json::Object({{"giftcode", code}}).Dump(), by);
    };
    // Stands in for the device's report that the reward was handed out; is_receive is what settles
    // the claim.
    const auto granted = [&](const std::string& code, const std::string& by) {
        const std::string record =
            Json::Object({{"uid", "g-" + code}, {"name_code", code}, {"is_receive", true}}).Dump();
        return Upload("/v2/giftcode/update_player_giftcode", record, by);
    };
    // The content has "HELLO", so codes match without regard to case.
    const Answer good = claim("hello", token);
    ASSERT_EQ(good.Success(), 1) << good.body;
    EXPECT_EQ(ReadAnswer<V2_GetGiftCodeResponse>(good.body)->data->reward->ruby, 50);
    // Nothing has been reported as granted yet, so the second claim brings the same 50 ruby
    // instead of a refusal.
    const Answer again = claim("HELLO", token);
    ASSERT_EQ(again.Success(), 1) << again.body;
    EXPECT_EQ(ReadAnswer<V2_GetGiftCodeResponse>(again.body)->data->reward->ruby, 50);
    // Spelled differently from both claims, and it must still settle them.
    EXPECT_EQ(granted("Hello", token).Success(), 1);

    // The struct keeps a reference to the token, which outlives the table.
    const struct {
        const char* code;
        const std::string& by;
        int error;
    } refusals[] = {
        {"HELLO", token, ErrorCode::GIFT_CODE_ALREADY_RECEIVE},
        {"NOPE", token, ErrorCode::GIFT_CODE_INVALID},
        {"", token, ErrorCode::GIFT_CODE_INVALID},
        {"LATER", token, ErrorCode::GIFT_CODE_INVALID},  // not open yet
    };
    for (const auto& refusal : refusals) EXPECT_EQ(claim(refusal.code, refusal.by).Error(), refusal.error);

    // ONCE allows one user, and the claim itself takes that place, before any grant is reported.
    EXPECT_EQ(claim("ONCE", other).Success(), 1);
    EXPECT_EQ(claim("ONCE", token).Error(), ErrorCode::GIFT_CODE_INVALID);  // its one use is spent
    EXPECT_EQ(claim("ONCE", other).Success(), 1);                           // but not for the one who claimed it
    EXPECT_EQ(granted("LATER", token).Success(), 1);                        // a record of no claim settles nothing
    // Had the record above counted as a claim, the error here would be the one for a code already
    // received.
    EXPECT_EQ(claim("LATER", token).Error(), ErrorCode::GIFT_CODE_INVALID);
    // HELLO is settled for the first player only.
    EXPECT_EQ(claim("HELLO", other).Success(), 1);
    // Clearing the account's data does not give its codes back.
    EXPECT_EQ(Post("/v2/player/clear_player_data", "", token).Success(), 1);
    // The settled claim has to come from the folder now, not from memory.
    Restart();
    EXPECT_EQ(claim("HELLO", token).Error(), ErrorCode::GIFT_CODE_ALREADY_RECEIVE);
}

// Scripted play brings codes of its own, which open beside the shipped ones and never in their place.
TEST_F(ContentTest, ATestersGiftCodesAreAddedToTheShippedOnes) {
    const std::string token = CreatePlayer("uid-1");
    const auto claim = [&](const std::string& code) {
        return Post("/giftcode/claim", Json::Object({{"giftcode", code}}).Dump(), token);
    };
    // Unknown before the restart, which shows that the code comes from the tester's content alone.
    EXPECT_EQ(claim("TESTER").Error(), ErrorCode::GIFT_CODE_INVALID);
    // Must be set before Restart, when the backend is given its content.
    m_TesterContent = R"({"gift_codes": [{"id": 90, "giftcode": "TESTER", "status": 1, "reward": {"ruby": 7}}]})";
    Restart();
    const Answer tester = claim("TESTER");
    ASSERT_EQ(tester.Success(), 1) << tester.body;
    EXPECT_EQ(ReadAnswer<V2_GetGiftCodeResponse>(tester.body)->data->reward->ruby, 7);
    // A shipped code still works beside the added one.
    EXPECT_EQ(claim("HELLO").Success(), 1);
}

TEST_F(ContentTest, MailIsListedReadClaimedAndDeletedForEachPlayer) {
    const std::string token = CreatePlayer("uid-1");
    const std::string other = CreatePlayer("uid-2");
    // Lists one player's mails as short lines such as "1 read 0 claimed 0", so that id, order and
    // both flags are compared at once.
    const auto mails = [&](const std::string& by) {
        const Answer answer = Post("/mail/get_mail?token=" + by, "", by);
        EXPECT_EQ(answer.Success(), 1) << answer.body;
        std::vector<std::string> listed;
        const auto list = ReadAnswer<V2_GetMailResponse>(answer.body);
        for (const Shared<DBMail>& mail : list->data)
            listed.push_back(fmt::format("{} read {} claimed {}", mail->id, mail->is_read, mail->is_claimed));
        return listed;
    };
    // The expired one is left out.
    EXPECT_THAT(mails(token), ElementsAre("1 read 0 claimed 0", "2 read 0 claimed 0"));

    EXPECT_EQ(Post("/mail/read", R"({"email_ids": [2]})", token).Success(), 1);
    // Claiming also marks the mail as read: mail 1 is never sent to the read call, yet it is
    // listed below as read.
    EXPECT_EQ(Post("/mail/claim_reward", R"({"email_id": 1})", token).Success(), 1);
    // A mail's gift is given once; unlike a gift code, a repeated claim is refused at once.
    EXPECT_EQ(Post("/mail/claim_reward", R"({"email_id": 1})", token).Success(), 0);
    EXPECT_EQ(Post("/mail/claim_reward", R"({"email_id": 2})", token).Success(), 0);  // carries no gift
    // One unknown id fails the call, even though mail 2 exists.
    EXPECT_EQ(Post("/mail/read", R"({"email_ids": [2, 99]})", token).Success(), 0);
    // The ids must come as a list; a bare string is refused.
    EXPECT_EQ(Post("/mail/read", R"({"email_ids": "2"})", token).Success(), 0);
    EXPECT_THAT(mails(token), ElementsAre("1 read 1 claimed 1", "2 read 1 claimed 0"));

    EXPECT_EQ(Post("/mail/delete", R"({"email_ids": [1]})", token).Success(), 1);
    Restart();
    // The deletion and the read mark both outlive the restart, and neither shows in the other
    // player's list.
    EXPECT_THAT(mails(token), ElementsAre("2 read 1 claimed 0"));
    EXPECT_THAT(mails(other), ElementsAre("1 read 0 claimed 0", "2 read 0 claimed 0"));
}

TEST_F(ContentTest, EndlessEntriesRankTheirBestRunsOfTheSeason) {
    const auto season =
        ReadAnswer<EndlessSeasonInfoResponse>(Get("/endless-mode/current-season", CreatePlayer("u0")).body);
    // The content's seasons last two weeks from 5 January.
    EXPECT_EQ(season->data->season_number, 3);
    EXPECT_EQ(season->data->start_date, DateTime(2026, 2, 2));

    std::vector<std::string> tokens;
    for (const char* uid : {"uid-1", "uid-2", "uid-3"}) tokens.push_back(CreatePlayer(uid, std::string("name-") + uid));
    // A player without an entry gets a successful answer with nothing in it.
    EXPECT_FALSE(ReadAnswer<EndlessPlayerInfoResponse>(Get("/endless-mode/detail", tokens[0]).body)->data->data);
    // Zero means not set yet, so that only the first player's entry id is kept.
    int firstId = 0;
    for (const std::string& token : tokens) {
        const Answer created =
            Upload("/endless-mode/create", R"({"team_formation": [{"name_code": "Knight", "level": 4}]})", token);
        ASSERT_EQ(created.Success(), 1) << created.body;
        firstId = firstId ? firstId : ReadAnswer<CreateEndlessPlayerResponse>(created.body)->data->id;
    }
    const auto entry = ReadAnswer<EndlessPlayerInfoResponse>(Get("/endless-mode/detail", tokens[0]).body)->data->data;
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, firstId);
    EXPECT_EQ(entry->season_id, 3);

    // Sends the weapon alone; it is looked for in the ranking at the end.
    EXPECT_EQ(Upload("/endless-mode/edit/" + std::to_string(firstId), R"({"weapon": {"name_code": "Bow"}})", tokens[0])
                  .Success(),
              1);
    // The entry belongs to the first player, so another player's token cannot edit it, even with
    // an empty change.
    EXPECT_EQ(Upload("/endless-mode/edit/" + std::to_string(firstId), "{}", tokens[1]).Success(), 0);

    // Players 0 and 1 reach the same floor, so time decides between them. Player 0's second run is
    // quicker but ends on floor 8, so the run to floor 12 in 300 must remain the best.
    const struct {
        int player;
        const char* run;
    } runs[] = {{0, R"({"floor": 12, "time_play": 300})"},
                {1, R"({"floor": 12, "time_play": 250})"},
                {0, R"({"floor": 8, "time_play": 100})"}};
    for (const auto& run : runs)
        EXPECT_EQ(Upload("/endless-mode/create-endless-mode-match", run.run, tokens[run.player]).Success(), 1);

    const auto ranking = ReadAnswer<GetEndlessCurrentRankData>(Get("/endless-mode/current-ranking", tokens[0]).body);
    std::vector<std::string> rows;
    for (const EndlessUserRanking& row : ranking->data->season_ranking)
        rows.push_back(fmt::format("{} {} {} {}", row.ranking, row.username, row.floor, row.time_play));
    // The content's rival climbs in every season, between the accounts by its time.
    EXPECT_THAT(rows, ElementsAre("1 name-uid-2 12 250", "2 Rival 12 280", "3 name-uid-1 12 300"));
    EXPECT_EQ(ranking->data->season_ranking[1].team_formation.at(0).name_code, "Yeti");
    ASSERT_TRUE(ranking->data->user_ranking);
    // The place is a string here, and it agrees with the player's row in the list.
    EXPECT_EQ(ranking->data->user_ranking->ranking, "3");
    EXPECT_EQ(ranking->data->user_ranking->weapon->name_code, "Bow");

    // Moves to 24 February, inside the fourth season. The backend reads the clock through the
    // fixture, so no restart is needed.
    m_Now = m_Now + TimeSpan::FromDays(14);
    // Asked by the player who never ran: the finished season's list does not depend on who asks.
    const auto last = ReadAnswer<GetEndlessCurrentRankData>(Get("/endless-mode/most-recent-ranking", tokens[2]).body);
    EXPECT_EQ(last->data->season_number, 3);
    EXPECT_EQ(last->data->season_ranking.size(), 3u);
    const auto fresh = ReadAnswer<GetEndlessCurrentRankData>(Get("/endless-mode/current-ranking", tokens[2]).body);
    ASSERT_EQ(fresh->data->season_ranking.size(), 1u) << "a new season holds only the rival";
    // The rival fills the list in any season, but a player without a run in this one has no place
    // of their own.
    EXPECT_FALSE(fresh->data->user_ranking);
}

// The game's tables name some pictures by a path on the server, which draws them from its own SVG files.
TEST_F(ContentTest, PicturesAreDrawnAsPngByTheirPath) {
    // The key is the path without "/images/" and without the extension: "season/top" answers for
    // "/images/season/top.png".
    m_Pictures = {{"season/top", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
        <rect width="40" height="20" fill="#2fb3a3"/></svg>)"}};
    Restart();
    const Answer drawn = Get("/images/season/top.png");
    ASSERT_EQ(drawn.status, 200);
    // A body that cannot be decoded becomes an empty bitmap, so the size check fails instead of
    // the test crashing.
    const Bitmap picture = Bitmap::Decode(drawn.body).value_or(Bitmap());
    EXPECT_EQ(std::tuple(picture.width, picture.height), std::tuple(40, 20)) << "a PNG of the drawing's size";
    EXPECT_EQ(Get("/images/season/top.png").body, drawn.body) << "drawn once, then kept";
    // An unknown name, another extension and a path that climbs out of the folder all find
    // nothing.
    for (const char* path : {"/images/season/other.png", "/images/season/top.svg", "/images/../season/top.png"})
        EXPECT_EQ(Get(path).status, 404) << path;
}

// A rival's portrait is one of the backend's own pictures, named by its whole address.
TEST_F(ContentTest, ARivalsPortraitIsTheBackendsOwnPicture) {
    // The key has to fit the avatar path in the fixture's content, "/images/rivals/brannoc.png".
    m_Pictures = {{"rivals/brannoc", Package::Load("local_backend/images/rivals/brannoc.svg").value_or("")}};
    Restart();
    const std::string token = CreatePlayer("uid-1");
    const auto ranking = ReadAnswer<GetEndlessCurrentRankData>(Get("/endless-mode/current-ranking", token).body);
    // No player has a run, so the rival is the only row and index 0 is certain to be it.
    ASSERT_EQ(ranking->data->season_ranking.size(), 1u);
    const std::string avatar = ranking->data->season_ranking[0].avatar;
    const std::string prefix = Backend().Address();
    // The content holds only a path; the backend puts its own address in front of it, so that a
    // client can fetch the picture as it stands.
    ASSERT_TRUE(avatar.starts_with(prefix)) << avatar;
    // Get takes a path and adds the address itself, so the prefix is cut off again.
    const Answer picture = Get(avatar.substr(prefix.size()));
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(Bitmap::Decode(picture.body).value_or(Bitmap()).width, 128) << "a PNG of the portrait";
}

}  // namespace
