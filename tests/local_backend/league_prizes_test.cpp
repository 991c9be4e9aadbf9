#include "backend/records/answer_codec.h"
#include "backend/records/community_answers.h"
#include "data/mail/db_mail.h"
#include "local_backend/backend_fixture.h"

namespace {

using LeaguePrizesTest = LocalBackendTest;

// The prize mails of the answer, as "text: rubies gold".
std::vector<std::string> Prizes(const std::string& body) {
    std::vector<std::string> prizes;
    const auto answer = ReadAnswer<V2_GetMailResponse>(body);
    if (!answer) return {"no answer: " + body};
    for (const Shared<DBMail>& mail : answer->data) {
        if (mail->tracking_location != "endless_season_reward") continue;
        prizes.push_back(fmt::format("{}: {} {}", mail->content, mail->gift->ruby, mail->gift->gold));
    }
    return prizes;
}

// Two accounts climb in the running season beside the content's rival (floor 12). Once the season is over each is
// sent the prize of its place's band, once however often the mail is fetched, and claims it once; the rival and an
// account that never climbed get none.
TEST_F(LeaguePrizesTest, AFinishedSeasonPaysEachRankedAccountItsBandsPrizeOnce) {
    const std::string first = CreatePlayer("uid-1", "first");
    const std::string third = CreatePlayer("uid-3", "third");
    const std::string idle = CreatePlayer("uid-9", "idle");
    for (const std::string& token : {first, third}) {
        ASSERT_EQ(Upload("/endless-mode/create", R"({"team_formation": [{"name_code": "Knight"}]})", token).Success(),
                  1);
    }
    ASSERT_EQ(Upload("/endless-mode/create-endless-mode-match", R"({"floor": 20, "time_play": 300})", first).Success(),
              1);
    ASSERT_EQ(Upload("/endless-mode/create-endless-mode-match", R"({"floor": 5, "time_play": 100})", third).Success(),
              1);
    const auto mail = [this](const std::string& token) { return Post("/mail/get_mail?token=" + token, "", token); };
    EXPECT_TRUE(Prizes(mail(first).body).empty()) << "the season still runs";

    m_Now = m_Now + TimeSpan::FromDays(14);
    EXPECT_THAT(Prizes(mail(first).body), testing::ElementsAre("mail_league_prize_text|3|1: 500 50000"));
    EXPECT_THAT(Prizes(mail(third).body), testing::ElementsAre("mail_league_prize_text|3|3: 300 30000"))
        << "third behind the rival";
    EXPECT_TRUE(Prizes(mail(idle).body).empty());
    Restart();
    EXPECT_EQ(Prizes(mail(first).body).size(), 1u) << "paid once, also after a restart";

    const std::string claim = Json::Object({{"email_id", 2'000'003}}).Dump();
    EXPECT_EQ(Post("/mail/claim_reward", claim, first).Success(), 1);
    EXPECT_EQ(Post("/mail/claim_reward", claim, first).Success(), 0);
    EXPECT_EQ(Post("/mail/claim_reward", claim, idle).Success(), 0) << "another's prize is not theirs";
}

}  // namespace
