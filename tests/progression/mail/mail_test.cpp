/*
 * Runs the mailbox against a local backend: listing, reading, deleting, expiry, claiming gifts and
 * translating the texts. Each test starts joined and with the mails fetched into the game's
 * tables. Changes are made through MailUtils and take effect locally at once, then a later Fetch
 * shows what the backend has learned of them. A gift has two records, the mail row's is_claimed
 * and a local mark of the reward received, and the claim tests drive them apart to show that
 * either one stops a second payment.
 */
#include "data/mail/mail.h"
#include "backend/api/api_service.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/progress.h"
#include "engine/assets/package.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "local_backend/local_backend.h"
#include "platform/translations.h"
#include "progression/mail/mail_utils.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;

// The mailbox of a player on a local backend over real HTTP: mails 5 and 15 carry gold, 7 is plain and 9 expires
// two days after the start.
class MailTest : public DataTest {
protected:
    // The capture reads the time once, so the backend's clock stands still at the start while the
    // tests advance the game's clock.
    MailTest()
        : m_Backend({.dataFolder = Folder(),
                     .shippedTables = Package::Folder() / "vrk_database.db",
                     .content = R"({"mails": [
                         {"id": 5, "email_type": 1, "title": "Five", "content": "Ten chars.", "gift": {"gold": 100}},
                         {"id": 7, "title": "Plain", "content": ""},
                         {"id": 9, "title": "Soon", "expire_time": "2025-03-14T10:00:00"},
                         {"id": 15, "email_type": 1, "title": "Fifteen", "gift": {"gold": 200}}]})",
                     .utcNow = [start = WallClock::UtcNow()] { return start; }}) {
        // Set before joining and fetching, since both have to reach this backend.
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
        m_Game = CreatePlayer();
        EXPECT_TRUE(JoinBackend("Aster"));
        Fetch();
    }
    // A destructor's body runs before the members are destroyed, so the world ends while m_Backend
    // can still answer.
    ~MailTest() override { EndWorld(); }

    // A kill, and the game opened again on the same backend.
    void Reopen() {
        // The endpoint is set again after the restart, so the reopened game finds the same backend
        // with what it already knows.
        Restart();
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
    }

    void Fetch() {
        bool done = false;
        MailUtils::LoadMail([&] { done = true; });
        EXPECT_TRUE(RunUntil([&] { return done; }));
    }
    // Searches the current table on every call, so a test sees the new rows after a fetch or a
    // restart. Returns null for an unknown id.
    static Shared<DBMail> Mail(int id) {
        for (const Shared<DBMail>& mail : GetMail())
            if (mail->id == id) return mail;
        return nullptr;
    }
    static std::vector<int> Ids(const std::vector<Shared<DBMail>>& mails) {
        std::vector<int> ids;
        ids.reserve(mails.size());
        for (const Shared<DBMail>& mail : mails) ids.push_back(mail->id);
        return ids;
    }
    // Expects the claim to be finished as soon as it is called, with no frames run: the payment
    // may not wait for the backend's reply. A refused claim gives null.
    static Shared<BaseRewardData> Claim(int id) {
        const Task<Shared<BaseRewardData>> claim = MailUtils::ClaimGift(Mail(id));
        EXPECT_TRUE(claim.IsDone());
        return claim.IsDone() ? claim.Result() : nullptr;
    }

    LocalBackend m_Backend;
    Shared<DBGameData> m_Game;
};

TEST_F(MailTest, TheMailboxListsWhatIsStillToDoFirstAndLeavesOutDeletedAndExpiredMails) {
    // The higher id comes first. Further down, reading moves plain mail 7 to the done list, while
    // mail 5 stays open because its gift is unclaimed.
    MailUtils::Listing listing = MailUtils::ListMails();
    EXPECT_EQ(Ids(listing.open), (std::vector<int>{15, 9, 7, 5}));
    EXPECT_TRUE(MailUtils::ShouldNoticeMail());
    EXPECT_EQ(MailUtils::Description(*Mail(5)), "Ten chars....");
    EXPECT_EQ(MailUtils::Description(*Mail(7)), "");
    // The fortieth letter is the ç, which takes two bytes in UTF-8; a cut at forty bytes would
    // split it.
    DBMail accented;
    accented.content = std::string(39, '.') + "ção";
    EXPECT_EQ(MailUtils::Description(accented), std::string(39, '.') + "ç...") << "forty letters, not forty bytes";

    MailUtils::SetMailRead(7);
    MailUtils::SetMailRead(5);
    MailUtils::SetMailDelete(15);
    listing = MailUtils::ListMails();
    EXPECT_EQ(Ids(listing.open), (std::vector<int>{9, 5})) << "a read gift still waits";
    EXPECT_EQ(Ids(listing.done), (std::vector<int>{7}));

    // Three days passes the expiry of mail 9, two days after the start, and leaves the unclaimed
    // gift of mail 5 as the one open mail.
    GetClock().Advance(TimeSpan::FromDays(3));
    EXPECT_EQ(Ids(MailUtils::ListMails().open), (std::vector<int>{5}));
    ASSERT_TRUE(Mail(9)) << "an expired mail stays in the table";
    EXPECT_FALSE(MailUtils::CanNotice(*Mail(9)));

    Fetch();
    EXPECT_EQ(std::tuple(Mail(7)->is_read, Mail(5)->is_read), std::tuple(1, 1)) << "the backend was told";
    EXPECT_EQ(Ids(MailUtils::ListMails().open), (std::vector<int>{5})) << "15 stays deleted";
}

// The claim is on disk, mark and gold together, before anything is revealed; the backend hears of it too.
TEST_F(MailTest, AGiftIsPaidOnceAcrossAKillAndAFetch) {
    const int64_t gold = m_Game->gold;
    ASSERT_TRUE(Claim(15));
    EXPECT_EQ(Claim(15), nullptr);
    Reopen();
    EXPECT_EQ(GetGameData()->gold, gold + 200);
    EXPECT_TRUE(MailUtils::IsMailRewardReceive(15));
    EXPECT_EQ(Claim(15), nullptr) << "claimed before the kill";
    EXPECT_TRUE(MailUtils::CanNotice(*Mail(15))) << "until a fetch says it is claimed";
    // Gives the claim's message time to reach the backend; the fetch then brings the row back
    // marked as claimed.
    RunFrames(60);
    Fetch();
    EXPECT_EQ(Mail(15)->is_claimed, 1);
    EXPECT_FALSE(MailUtils::CanNotice(*Mail(15)));
    ASSERT_TRUE(Claim(5)) << "the other gift is still there";
    EXPECT_EQ(GetGameData()->gold, gold + 300);
}

TEST_F(MailTest, AGiftClaimedOnAnotherDeviceIsNotPaidHere) {
    // Sets the row's mark but not the local one, as a claim made elsewhere would arrive, and that
    // alone must refuse the gift.
    Mail(5)->is_claimed = 1;
    AddNewItems(std::vector<Shared<DBMail>>{Mail(5)});
    EXPECT_TRUE(MailUtils::IsGiftClaimed(*Mail(5)));
    EXPECT_FALSE(MailUtils::IsMailRewardReceive(5));
    EXPECT_EQ(Claim(5), nullptr);
}

// The game's own mails name a mail text and its values, and read in the language shown; a backend's own words, and a
// term of some other screen's texts, read as written.
TEST_F(MailTest, AMailThatNamesAMailTextReadsInTheLanguageShown) {
    struct Case {
        const char* language;
        const char* written;
        const char* read;
    };
    // A bar separates the text's name from its values: "mail_league_prize_text|3|12" puts 3 in the
    // season and 12 in the place. An unknown name keeps its bar and value as written.
    const Case cases[] = {
        {"en", "mail_league_prize_title|3", "Endless league, season 3"},
        {"pt", "mail_league_prize_title|3", "Liga sem fim, temporada 3"},
        {"pt", "mail_league_prize_text|3|12",
         "Você terminou a temporada 3 da liga sem fim em 12º lugar. Aqui está o seu prêmio!"},
        {"pt", "mail_friend_title", "Traga um amigo"},
        {"pt", "Five", "Five"},
        {"pt", "free", "free"},
        {"pt", "mail_unknown|3", "mail_unknown|3"},
    };
    for (const Case& each : cases) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(each.language));
        DBMail mail;
        mail.title = mail.content = each.written;
        EXPECT_EQ(MailUtils::Title(mail), each.read) << each.language << " " << each.written;
        EXPECT_EQ(MailUtils::Text(mail), each.read) << each.language << " " << each.written;
    }
    // The text is translated before it is cut: the j is the fortieth letter of the Portuguese
    // sentence. The language is still the one the last case set.
    DBMail welcome;
    welcome.content = "mail_welcome_text";
    EXPECT_EQ(MailUtils::Description(welcome), "O portão está aberto e a primeira onda j...")
        << "the row shows the first words of the text read";
    // Puts English back after the Portuguese cases.
    Services::Get<Translations>().SetLanguage("en");
}

}  // namespace
