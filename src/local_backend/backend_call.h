#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "backend/api/endpoint.h"
#include "backend/records/answer_codec.h"
#include "data/save/db_player.h"
#include "engine/reflect/json.h"
#include "engine/time/date_time.h"

class AccountQuota;
class BackendStore;
class ShippedTables;
struct BackendContent;

// One request as the local backend's routes see it, whatever carried it.
struct BackendCall {
    std::string client;  // the address that it came from
    std::string path;
    std::map<std::string, std::string, std::less<>> query;
    std::string headerToken;
    std::string hash;  // the "hash" header, for the uploads that carry one
    std::string body;

    std::string Query(std::string_view name) const;
    // The "token" header, or else the query's.
    std::string Token() const { return headerToken.empty() ? Query("token") : headerToken; }
};

// What the routes answer from.
struct BackendContext {
    BackendStore& store;
    const ShippedTables& tables;
    const BackendContent& content;
    AccountQuota& accountQuota;
    DateTime now;  // UTC
    // Whether the identity service issued this token to this user.
    const std::function<bool(const std::string& userId, const std::string& idToken)>& verifyIdentity;
    // Where the backend answers ("http://127.0.0.1:port"), for the addresses of the pictures it serves itself.
    std::string address = {};
};

// The answer's JSON text. Every answer of the local backend is a record with success and error_code.
using BackendAnswer = std::string;

// The most that a request's body may hold: an upload of one record, a request of the account's, and the player's
// whole progress, which grows with play.
inline constexpr size_t kRecordBody = 256 << 10;
inline constexpr size_t kAccountBody = 16 << 10;
inline constexpr size_t kProgressBody = 4 << 20;

// One endpoint of the client's table and how the local backend answers it. A hashed endpoint's body has been checked
// against its MD5 before the answer is asked for, and a body larger than `maxBody` is refused before either. A path
// that ends in "/" is followed by more, as in "/endless-mode/edit/12".
struct BackendRoute {
    const APIService::Endpoint& endpoint;
    BackendAnswer (*answer)(BackendContext& context, const BackendCall& call);
    size_t maxBody = kRecordBody;
};

// Where the local backend answers the country lookup, which is no endpoint of the game server.
inline constexpr APIService::Endpoint kCountryLookup{"/country"};

// The routes of each topic.
std::span<const BackendRoute> AccountRoutes();
std::span<const BackendRoute> ConfigRoutes();
std::span<const BackendRoute> MailRoutes();
std::span<const BackendRoute> EndlessRoutes();
std::span<const BackendRoute> UploadRoutes();

// What the routes share.
namespace BackendReply {

template <class T>
BackendAnswer Done(T answer) {
    answer.success = 1;
    answer.error_code = ErrorCode::NONE;
    return WriteAnswer(answer);
}
BackendAnswer Done();
BackendAnswer Refused(int errorCode);

// The account whose token the call carries, in its "token" header or its query. A call whose two tokens differ, or
// that carries none, has no account.
std::optional<DBPlayer> Caller(BackendContext& context, const BackendCall& call);
// The body's MD5 is the "hash" header.
bool HashMatches(const BackendCall& call);
// The body, when it is a JSON object.
std::optional<Json> ObjectBody(const BackendCall& call);

}  // namespace BackendReply
