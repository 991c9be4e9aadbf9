/*
 * Signs in with a ready-made login record against the scripted backend and checks what becomes of
 * the token, the local save, the task queue and the kept login. The fixture starts with a device
 * token and two waiting tasks, so the outcomes can be told apart: taking the account empties the
 * queue, keeping this device's progress changes the token and leaves the save to be sent, and a
 * failure changes nothing. The update types in the recorded requests show which way a sign-in
 * went.
 */
#include "backend/api/api_service.h"
#include "backend/api/player_token.h"
#include "backend/scripted_backend.h"
#include "backend/signin/login_manager.h"
#include "backend/tasks/task_creator.h"
#include "backend/tasks/update_task_mgr.h"
#include "data/save/account.h"
#include "data/save/db_game_data.h"
#include "data/save/game_data.h"
#include "data/store/sql_connection.h"
#include "foundation/constants.h"
#include "platform/notices.h"
#include "support/data_test.h"
#include "support/ui_test.h"

using namespace ExternalModules::LoginManager;
using testing::HasSubstr;
using testing::Not;

namespace {

// The account's id differs from the device's "player-1", so taking it means replacing the local
// player.
constexpr char kSignedIn[] =
    R"({"success": 1, "data": {"token": "server-1|new-session", "player": {"uid": "server-1", "username": "Ann"}}})";
// Error code 3 reports a conflict and brings the server's progress along; the popup shows its
// 4350.
constexpr char kConflict[] = R"({"success": 0, "error_code": 3, "data": {"slevel": 27, "sexp": 900, "sruby": 4350}})";

// Signing in with the backend, on a real server on loopback.
class SignIn : public WithUi<DataTest> {
protected:
    // The backend is a member, so it already listens when this body asks for its address.
    SignIn() {
        APIService::getInstance().API_ENDPOINT = m_Backend.Url();
        CreatePlayer();
        APIHelper::SetPlayerToken("player-1|device-session");
        TaskCreator::AddTaskCreatePlayer();
        TaskCreator::AddTaskUpdateGameData();
    }

    LoginFirebaseResult Await(const Task<LoginFirebaseResult>& task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsDone(); }));
        return task.Result();
    }
    void SetLevel(int level) {
        const Shared<DBGameData> game = DBHelper::GetGameData();
        game->level = level;
        DBHelper::SaveGameData(game);
    }
    std::string Queue() { return Sql("select name_code || ' ' || status from DBUpdateTask order by id"); }
    // The update types that the backend was sent, in order.
    std::string SentTypes() {
        std::string types;
        for (const auto& seen : m_Backend.TakeRequests()) {
            const size_t at = seen.body.find("\"update_type\":");
            types += seen.body.substr(at + 14, 1);
        }
        return types;
    }

    // Has no username, so a sign-in has to find a name elsewhere.
    const LoginData m_Record{.ftoken = "id-token", .email = "ann@example.org", .f_user_id = "fed-7"};
    ScriptedBackend m_Backend;
};

TEST_F(SignIn, ASignInTakesTheAccountAndKeepsTheRecordNamedFromItsAddress) {
    // Logging is switched on so that the checks of the log at the end have lines to read.
    Constants::Get().TEST_MODE = Constants::Get().SHOW_LOG = true;
    m_Backend.Answer(200, kSignedIn);
    const std::string guest = std::string(DBHelper::GetPlayerId());  // a copy: the sign-in changes the id
    const LoginFirebaseResult result = Await(LoginToServer(m_Record));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.need_reload);
    // The waiting tasks belonged to the guest and must not be sent for the new account.
    EXPECT_EQ(Queue(), "");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "server-1|new-session");
    EXPECT_EQ(DBHelper::GetPlayer()->username, "Ann");
    EXPECT_EQ(SentTypes(), "0");
    // The guest's save that the account replaced is kept beside the database, and the player will hear where.
    const std::vector<std::string> notices = Services::Get<Notices>().Take();
    ASSERT_EQ(notices.size(), 1u);
    // Cuts the file name out of the notice: from its start up to and including ".db", hence the 3.
    const std::string copy = notices[0].substr(notices[0].find("vrk_database.kept-"));
    EXPECT_EQ(
        SqlConnection(Folder() / copy.substr(0, copy.find(".db") + 3)).Run("select playerUid from DBGameData").at(0),
        (SqlRow{guest}));
    const std::optional<LoginData> kept = GetLoginData();
    if (!kept) FAIL() << "the login is kept";
    // The kept login takes "ann" from the address, while the player above has the server's "Ann".
    EXPECT_EQ(kept->username, "ann");
    EXPECT_EQ(kept->ftoken, "id-token");
    // Without this check the loop would pass on an empty log.
    EXPECT_FALSE(LogLines().empty());
    for (const std::string& line : LogLines()) {
        EXPECT_THAT(line, Not(HasSubstr("new-session")));
        EXPECT_THAT(line, Not(HasSubstr("id-token")));
    }
}

TEST_F(SignIn, ADeviceAtLevelOneTakesTheAccountItConflictsWithUnasked) {
    SetLevel(1);
    // The first body answers the sign-in of type 0 and the second the repeat of type 2, which
    // takes the account; SentTypes then gives "02".
    m_Backend.AnswerInTurn({kConflict, kSignedIn});
    const LoginFirebaseResult result = Await(LoginToServer(m_Record));
    EXPECT_TRUE(result.success);
    EXPECT_TRUE(result.need_reload);
    EXPECT_EQ(SentTypes(), "02");
    EXPECT_EQ(Queue(), "");
    EXPECT_FALSE(IsShown("PopupLinkFB"));
    const std::optional<LoginData> login = GetLoginData();
    if (!login) FAIL() << "the login is kept";
    // The kept login has type 0 again, not the 2 that was sent last.
    EXPECT_EQ(login->update_type, 0);
}

// A device with progress asks: keeping it replaces the token, keeps every local record and lets the queue send them.
TEST_F(SignIn, KeepingThisDevicesProgressKeepsItsRecordsUnderTheNewToken) {
    SetLevel(5);
    // The uid is the device's own, so only the session part of the token changes and no reload is
    // needed.
    m_Backend.AnswerInTurn({kConflict, R"({"success": 1, "data": {"token": "player-1|new-session", "player": )"
                                       R"({"uid": "player-1", "username": "Ann"}}})"});
    const Task<LoginFirebaseResult> signIn = LoginToServer(m_Record);
    ASSERT_TRUE(RunUntil([&] { return IsShown("PopupLinkFB/BtnOverrideServer"); }));
    // Gives the popup time to settle before it is read and tapped.
    RunSeconds(0.5f);
    EXPECT_THAT(TextOf("PopupLinkFB"), HasSubstr("4350"));
    Tap("PopupLinkFB/BtnOverrideServer");
    const LoginFirebaseResult result = Await(signIn);
    EXPECT_TRUE(result.success);
    EXPECT_FALSE(result.need_reload);
    EXPECT_EQ(SentTypes(), "01");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "player-1|new-session");
    EXPECT_EQ(DBHelper::GetGameData()->level, 5);
    // Status 1 marks the creation as done, since the server now knows this player; the save still
    // waits with status 0 to be sent.
    EXPECT_EQ(Queue(), "task_create_player 1\ntask_update_game_data 0");
}

TEST_F(SignIn, ClosingTheConflictOrAFailureChangesNothing) {
    SetLevel(5);
    m_Backend.AnswerInTurn({kConflict});
    const Task<LoginFirebaseResult> closed = LoginToServer(m_Record);
    ASSERT_TRUE(RunUntil([&] { return IsShown("PopupLinkFB/BtnClose"); }));
    RunSeconds(0.5f);
    Tap("PopupLinkFB/BtnClose");
    LoginFirebaseResult result = Await(closed);
    EXPECT_FALSE(result.success);
    // A closed popup is no success but no error either, so the code stays 0, unlike the two
    // failures that follow.
    EXPECT_EQ(result.error_code, 0);

    m_Backend.Answer(200, R"({"success": 0, "error_code": 8})");
    result = Await(LoginToServer(m_Record));
    EXPECT_EQ(result.error_code, 8);
    // An answer that breaks off halfway has no error code to pass on, so it counts as a server
    // error.
    m_Backend.Fail(ScriptedBackend::Fault::Drop);
    result = Await(LoginToServer(m_Record));
    EXPECT_EQ(result.error_code, ErrorCode::SERVER_ERROR);
    EXPECT_FALSE(result.need_reload);

    // Checked after all three attempts, so none of them may have touched the token, the queue or
    // the level.
    EXPECT_EQ(APIHelper::GetPlayerToken(), "player-1|device-session");
    EXPECT_EQ(Queue(), "task_create_player 0\ntask_update_game_data 0");
    EXPECT_EQ(DBHelper::GetGameData()->level, 5);
}

TEST_F(SignIn, TheFirstSignInTakesTheAccountOrSaysWhyNot) {
    // Code 12 is the backend's word for an identity it does not know. This path reports it and
    // keeps no login.
    m_Backend.Answer(200, R"({"success": 0, "error_code": 12})");
    EXPECT_EQ(Await(LoginToServerFirst(m_Record)).error_code, ErrorCode::LOGIN_NOT_EXIST);
    EXPECT_EQ(Queue(), "task_create_player 0\ntask_update_game_data 0");
    EXPECT_FALSE(GetLoginData());

    m_Backend.Answer(200, kSignedIn);
    const LoginFirebaseResult result = Await(LoginToServerFirst(m_Record));
    EXPECT_TRUE(result.success && result.need_reload);
    EXPECT_EQ(Queue(), "");
    EXPECT_EQ(APIHelper::GetPlayerToken(), "server-1|new-session");
}

// An identity the backend does not know yet is bound to this device's player, which never goes without a name: the
// part of the address before the at sign when the identity brings no name, else a name of the game's own.
TEST_F(SignIn, AnIdentityBoundToThisDevicesPlayerAlwaysGivesItAName) {
    // In the last case neither field gives a name, so the test asks only that the name is not
    // empty.
    const struct {
        std::string username, email;
        bool fromAddress;
    } cases[] = {{"Wren", "wren@example.org", false}, {"", "ann@example.org", true}, {"", "no address", false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.email);
        // Leaves just this case's task in the queue for the query below.
        Sql("delete from DBUpdateTask");
        LinkLocalAccount({.username = each.username, .email = each.email, .f_user_id = "fed-7"});
        const std::string name = DBHelper::GetPlayer()->username;
        if (!each.username.empty()) EXPECT_EQ(name, each.username);
        if (each.fromAddress) EXPECT_EQ(name, "ann");
        EXPECT_FALSE(name.empty());
        EXPECT_EQ(DBHelper::GetPlayer()->auth_id, "fed-7");
        // The queued update must carry the same name as the save, or the server and the device
        // would differ.
        EXPECT_THAT(Sql("select data from DBUpdateTask where name_code = 'task_update_player_data'"),
                    HasSubstr(R"("username":")" + name + R"(")"));
    }
}

}  // namespace
