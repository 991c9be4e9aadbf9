/*
 * Answers the account side of the local backend: signing in, creating, loading, clearing and
 * updating a player, names, referrals and feedback. A route table ties each endpoint to a handler,
 * which gets the shared context and one call and returns the answer as JSON text. Handlers for a
 * signed-in player first resolve the caller from the token and refuse an unknown one. The account
 * they get is a copy, so a handler that changes it has to save it back to the store. Creating an
 * account looks up and then writes, so it runs inside the store's exclusive section.
 */
#include "backend/api/endpoint_table.h"
#include "backend/api/endpoints/account.h"
#include "backend/api/endpoints/community.h"
#include "backend/records/account_answers.h"
#include "backend/records/community_answers.h"
#include "backend/records/config_answers.h"
#include "backend/records/sign_in_record.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/save/db_game_data.h"
#include "engine/reflect/json.h"
#include "foundation/text/player_name.h"
#include "local_backend/account_quota.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_store.h"
#include "local_backend/upload_records.h"
#include "platform/crypto.h"

using namespace BackendReply;
using SignInRecord = ExternalModules::LoginManager::LoginData;

namespace {

// What a player tells a friend, so that the backend can count who came through whom.
std::string NewReferCode() {
    // Four random bytes make eight hex digits, such as "9f3a01bc", which the loop turns into
    // "9F3A01BC".
    std::string code = Crypto::Hex(Crypto::RandomBytes(4));
    // The cast to unsigned char is needed because std::toupper is undefined for negative values
    // other than EOF.
    for (char& letter : code) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return code;
}

// A device whose account has signed in elsewhere since is told so; any other unknown token is refused.
BackendAnswer LoginDevice(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) {
        // An empty token is ruled out first, so a call that carries none gets the plain
        // invalid-token answer.
        const bool moved = !call.Token().empty() && context.store.IsRetiredToken(call.Token());
        return Refused(moved ? ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE : ErrorCode::TOKEN_INVALID);
    }
    LoginResponse answer;
    answer.data = MakeShared<LoginData>();
    // The caller's own token goes back unchanged: this login confirms it and issues no new one,
    // unlike SignedIn.
    answer.data->token = call.Token();
    answer.data->player = MakeShared<DBPlayer>(*player);
    return Done(answer);
}

// The account already bound to an identity, as the conflict prompt describes it.
void DescribeAccount(BackendContext& context, const std::string& uid, FBLoginData& data) {
    const Rows<DBGameData> saves = UploadRecords::AllOf<DBGameData>(context.store, uid, kGameDataKind);
    // With no save uploaded, the prompt's figures stay as the caller of this function left them.
    if (saves.empty()) return;
    data.slevel = saves[0]->level;
    data.sexp = static_cast<int>(saves[0]->exp);
    data.sruby = static_cast<int>(saves[0]->ruby);
}

// Builds the answer of an accepted sign-in. It renews the account's token as it does so, which is
// why SignIn calls it only once the sign-in is settled, and not for the conflict answer.
FBLoginResponse SignedIn(BackendContext& context, const DBPlayer& account) {
    FBLoginResponse answer;
    answer.data = MakeShared<FBLoginData>();
    answer.data->player_id = account.uid;
    answer.data->token = context.store.RenewToken(account.uid);
    answer.data->player = MakeShared<DBPlayer>(account);
    return answer;
}

// The identity service vouches for the identity's token, as it would for a backend anywhere.
BackendAnswer SignIn(BackendContext& context, const BackendCall& call, bool isFirst) {
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const auto record = FromJsonValue<SignInRecord>(*body, JsonRules::Forgiving);
    // Without a verifier, every identity is refused. The empty checks come first, so the verifier
    // is never asked about a blank user or token.
    if (record.f_user_id.empty() || record.ftoken.empty() || !context.verifyIdentity ||
        !context.verifyIdentity(record.f_user_id, record.ftoken))
        return Refused(ErrorCode::FB_TOKEN_INVALID);

    // This comes after the verification, so that an identity counts as having signed in here only
    // once it is vouched for; UpdatePlayerData depends on that when it binds one. An empty result
    // is taken as bound to no account.
    const std::string account = context.store.MeetIdentity(record.f_user_id);
    const std::optional<DBPlayer> bound = account.empty() ? std::nullopt : context.store.FindAccount(account);
    // The same finding has two codes: the first-time endpoint answers LOGIN_NOT_EXIST, the other
    // NO_PLAYER.
    if (!bound) return Refused(isFirst ? ErrorCode::LOGIN_NOT_EXIST : ErrorCode::NO_PLAYER);

    // The device token is optional here. A call without a known one is not refused; it just does
    // not count as the owner of the bound account.
    const std::optional<DBPlayer> caller = Caller(context, call);
    const bool isOwnAccount = caller && caller->uid == bound->uid;
    // The sign-in goes ahead for the first-time endpoint, for the account's own device, and for
    // update types 1 and 2. For example, a device on account A that presents an identity bound to
    // account B with update type 0 falls through to the conflict, and the same request with type 1
    // is signed in to B.
    if (isFirst || isOwnAccount || record.update_type == 1 || record.update_type == 2) {
        FBLoginResponse answer = SignedIn(context, *bound);
        answer.data->update_type = record.update_type;
        return Done(answer);
    }
    // Built by hand rather than with Refused, because the error has to travel together with the
    // figures of the other account. Nothing is renewed on this path, so the answer carries no new
    // token.
    FBLoginResponse conflict;
    conflict.error_code = ErrorCode::ALREADY_LOGIN_ANOTHER_DEVICE;
    conflict.data = MakeShared<FBLoginData>();
    DescribeAccount(context, bound->uid, *conflict.data);
    return WriteAnswer(conflict);
}

BackendAnswer LoginWithFirebase(BackendContext& context, const BackendCall& call) {
    return SignIn(context, call, false);
}
BackendAnswer LoginWithFirebaseFirst(BackendContext& context, const BackendCall& call) {
    return SignIn(context, call, true);
}

// An account whose answer was lost is created again by the same request: while nothing has been uploaded to it or
// bound to it, that request gets another token for it, and the first stays good, whichever answer the device keeps.
// Once it holds anything, its uid alone opens nothing. Requests for one uid are answered one after the other.
BackendAnswer OpenAccount(BackendContext& context, const BackendCall& call, const CreatePlayerData& data) {
    DBPlayer player{.uid = data.uid,
                    .username = PlayerName::Clean(data.name),
                    .email = data.email.value_or(""),
                    .avatar = data.avatar,
                    .config_set_name = data.config_set_name,
                    .os_type = data.os_type,
                    .country_code = data.country_code,
                    .last_config = data.last_config,
                    .first_config = data.first_config};
    // Only a request that brings its own uid can be matched with an earlier one when it is
    // repeated; without one, each request opens a new account.
    if (player.uid.empty()) player.uid = Crypto::NewGuid();

    V2_CreatePlayerResponse answer;
    answer.data = MakeShared<CreatePlayerResponseData>();
    answer.data->player_uid = player.uid;
    if (const std::optional<DBPlayer> existing = context.store.FindAccount(player.uid)) {
        if (context.store.HasRecords(existing->uid) || !existing->auth_id.empty())
            return Refused(ErrorCode::AUTHENTICATION_ERROR);
        answer.data->token = context.store.AddToken(existing->uid);
        answer.data->player = MakeShared<DBPlayer>(*existing);
        return Done(answer);
    }
    // Asked only after the lookup above, so a repeated request for an existing account uses up
    // none of the client's quota. The refusal comes before a game number is drawn or anything is
    // stored.
    if (!context.accountQuota.Take(call.client, context.now)) return Refused(ErrorCode::SERVER_ERROR);

    // The store's running number is offset to give ids of six digits from the start: number 7
    // becomes "100007".
    player.game_id = std::to_string(100'000 + context.store.NextNumber("game_id"));
    player.refer_code = NewReferCode();
    // A code that belongs to nobody is ignored, and the account is created without a referrer.
    if (const auto referrer = context.store.AccountOfReferCode(data.ref_code))
        player.referral_by = referrer->refer_code;
    answer.data->token = context.store.CreateAccount(player);
    // The account is already stored here. If the identity cannot be bound, the account stays as it
    // is, without one, and the request still succeeds; only a successful binding calls for a
    // second save.
    if (const std::string identity = data.auth_id.value_or("");
        !identity.empty() && context.store.BindIdentity(identity, player.uid)) {
        player.auth_id = identity;
        context.store.SaveAccount(player);
    }
    answer.data->player = MakeShared<DBPlayer>(player);
    answer.data->is_new_user = true;
    return Done(answer);
}

BackendAnswer CreatePlayer(BackendContext& context, const BackendCall& call) {
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const auto data = FromJsonValue<CreatePlayerData>(*body, JsonRules::Forgiving);
    BackendAnswer answer;
    // Lookup, quota, creation and binding have to be one step: two requests for the same uid at
    // the same time could otherwise both find no account and both create it. The body is parsed
    // beforehand, as that touches nothing in the store.
    context.store.Exclusively([&] { answer = OpenAccount(context, call, data); });
    return answer;
}

// Collects the account and its uploaded records. The save and the worn equipment are single
// records, so the first row is taken, and the field keeps its default when there is none; the
// other kinds are passed on as whole lists, which may be empty. Loading and clearing both answer
// with this, so the client reads one shape for both.
GearsData AccountData(BackendContext& context, const DBPlayer& player) {
    BackendStore& store = context.store;
    GearsData data;
    data.player = MakeShared<DBPlayer>(player);
    if (const Rows<DBGameData> saves = UploadRecords::AllOf<DBGameData>(store, player.uid, kGameDataKind);
        !saves.empty())
        data.game_data = saves[0];
    data.player_heros = UploadRecords::AllOf<DBPlayerHero>(store, player.uid, kHeroKind);
    data.equipment_items = UploadRecords::AllOf<DBPlayerEquipmentItem>(store, player.uid, kEquipmentItemKind);
    if (const auto equipped = UploadRecords::AllOf<DBPlayerEquipment>(store, player.uid, kEquippedKind);
        !equipped.empty())
        data.player_equipment = equipped[0];
    data.player_upgrades = UploadRecords::AllOf<DBPlayerUpgrade>(store, player.uid, kUpgradeKind);
    data.player_staminas = UploadRecords::AllOf<DBPlayerStamina>(store, player.uid, kStaminaKind);
    data.player_alchemy_stone_item =
        UploadRecords::AllOf<DBPlayerAlchemyStoneItem>(store, player.uid, kAlchemyStoneKind);
    return data;
}

BackendAnswer LoadPlayerData(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    LoadAllGearsResponse answer;
    answer.data = MakeShared<GearsData>(AccountData(context, *player));
    return Done(answer);
}

// Clears the caller's records of the kinds in kClearedKinds, and no others; the account itself
// with its name, token and identity is not touched. The answer is gathered after the clearing, so
// it shows what is left.
BackendAnswer ClearPlayerData(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    std::vector<std::string> kinds;
    for (const UploadKind& kind : kClearedKinds) kinds.emplace_back(kind.kind);
    context.store.ClearRecords(player->uid, kinds);
    LoadAllGearsResponse answer;
    answer.data = MakeShared<GearsData>(AccountData(context, *player));
    return Done(answer);
}

// The name under the name rules, unless nothing of it is left or another player goes by it.
std::optional<std::string> AcceptedName(BackendContext& context, const DBPlayer& player, std::string_view typed) {
    std::string name = PlayerName::Clean(typed);
    // The player's own uid goes along so that sending one's present name again does not count as
    // taken.
    if (name.empty() || context.store.IsNameTaken(name, player.uid)) return std::nullopt;
    return name;
}

// The caller's own fields as text, hashed when the update queue sends them and plain when the facade does. Binding an
// identity needs one that has signed in here and is bound to no one else; a name is held to the name rules. Either
// refused, the other fields are kept all the same, and the answer says which was refused.
BackendAnswer UpdatePlayerData(BackendContext& context, const BackendCall& call) {
    std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);

    // Fields kept earlier are the base and the new ones are laid over them, so an update of one
    // field leaves the others. With no record yet, the base is an empty object.
    Json fields = Json::Parse(context.store.FindRecord(player->uid, std::string(kPlayerFieldsKind), "").value_or("{}"));
    // Fields that would outgrow a request's size together, sent a few at a time, are refused before any is kept.
    Json grown = fields;
    // The merged result is measured, not the request: with 15 KB kept, another 3 KB under new
    // names passes the 16 KB limit, although the request itself is small. The merge happens on a
    // copy because the loop below may still leave some fields out.
    for (const auto& [name, value] : body->Members()) grown.Set(name, value.AsString());
    if (grown.Dump().size() > kAccountBody) return Refused(ErrorCode::SERVER_ERROR);

    bool identityRefused = false;
    bool nameRefused = false;
    for (const auto& [name, value] : body->Members()) {
        std::string text = value.AsString();
        if (name == "username") {
            const std::optional<std::string> accepted = AcceptedName(context, *player, text);
            nameRefused |= !accepted;
            // Skips the stored fields as well as the account, so the former name stays in both.
            if (!accepted) continue;
            // From here on the cleaned name is used, so the account and the stored fields hold the
            // same spelling.
            text = *accepted;
        }
        if (name == "auth_id") {
            // Sending the identity that is already bound again is no refusal and needs no new
            // binding.
            if (text == player->auth_id) continue;
            if (context.store.BindIdentity(text, player->uid)) {
                player->auth_id = text;
            } else {
                identityRefused = true;
            }
            // Whatever the outcome, the identity does not go into the stored fields; it is kept on
            // the account alone.
            continue;
        }
        if (name == "username") player->username = text;
        if (name == "email") player->email = text;
        if (name == "avatar") player->avatar = text;
        if (name == "country_code") player->country_code = text;
        // The present value is the fallback for a sent one that does not read as a number.
        if (name == "last_config") player->last_config = value.AsInt(player->last_config);
        // Reached by names that match none of the account's own fields too; they are kept as text
        // without being interpreted.
        fields.Set(name, text);
    }
    context.store.SaveAccount(*player);
    context.store.PutRecord(player->uid, std::string(kPlayerFieldsKind), "", fields.Dump());
    // Checked only after both writes, so that the accepted fields survive a refusal. The answer
    // has room for one code: when both were refused, the identity's is the one told.
    if (identityRefused) return Refused(ErrorCode::FB_ALREADY_LOGIN);
    if (nameRefused) return Refused(ErrorCode::USERNAME_EXIST);
    UpdatePlayerDataResponse answer;
    answer.data = MakeShared<PlayerData>();
    answer.data->player = MakeShared<DBPlayer>(*player);
    return Done(answer);
}

// A name that another player goes by, or of which the name rules leave nothing, is refused as update_player_data
// refuses it; an accepted one is the player's from then on, as the name rules leave it.
BackendAnswer CheckName(BackendContext& context, const BackendCall& call) {
    std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::string name = PlayerName::Clean(call.Query("name"));
    if (name.empty() || context.store.IsNameTaken(name, player->uid)) return Refused(ErrorCode::USERNAME_EXIST);
    player->username = name;
    context.store.SaveAccount(*player);
    V2_CheckNameResponse answer;
    // The client gets the name back as it was kept, which can differ from what was typed.
    answer.data = MakeShared<CheckNameData>(CheckNameData{.name = name});
    return Done(answer);
}

// Gives the time as text, in whole milliseconds since the Unix epoch, so one and a half seconds
// after it reads "1500". It looks up no caller, so it answers without a token.
BackendAnswer ServerTime(BackendContext& context, const BackendCall&) {
    RequestServerTimeResponse answer;
    answer.data->timestamp =
        std::to_string(static_cast<int64_t>((context.now - DateTime::UnixEpoch()).TotalMilliseconds()));
    return Done(answer);
}

// Counts by the caller's own code, the value that OpenAccount and EnterReferralCode write into
// `referral_by` of the players who used it.
BackendAnswer ReferredCount(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    V2_GetRefListResponse answer;
    answer.data = MakeShared<RefListData>(RefListData{.number = context.store.CountReferredBy(player->refer_code)});
    return Done(answer);
}

// A player is referred once, by someone else.
BackendAnswer EnterReferralCode(BackendContext& context, const BackendCall& call) {
    std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const std::optional<DBPlayer> referrer = context.store.AccountOfReferCode((*body)["refer_code"].AsString());
    // An unknown code, the player's own code and a second referral all get the same refusal. A
    // code accepted when the account was created fills `referral_by` too, so such a player cannot
    // enter another one here.
    if (!referrer || referrer->uid == player->uid || !player->referral_by.empty())
        return Refused(ErrorCode::SERVER_ERROR);
    player->referral_by = referrer->refer_code;
    context.store.SaveAccount(*player);
    return Done();
}

BackendAnswer AddFeedback(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = ObjectBody(call);
    if (!body) return Refused(ErrorCode::SERVER_ERROR);
    const auto feedback = FromJsonValue<FeedbackBody>(*body, JsonRules::Forgiving);
    if (feedback.content.empty()) return Refused(ErrorCode::SERVER_ERROR);
    // The running number is the record's key, so a player's second message does not replace the
    // first.
    context.store.PutRecord(player->uid, "feedback", std::to_string(context.store.NextNumber("feedback")),
                            ToJson(feedback));
    return Done();
}

// Both update endpoints share one handler. The body limit is given in each row because the default
// of BackendRoute is the larger one for records, 256 KB instead of 16 KB.
constexpr BackendRoute kRoutes[] = {
    {APIService::API_LOGIN, LoginDevice, kAccountBody},
    {APIService::API_LOGIN_WITH_FB, LoginWithFirebase, kAccountBody},
    {APIService::API_LOGIN_WITH_FB_FIRST, LoginWithFirebaseFirst, kAccountBody},
    {APIService::API_V2_CREATE_PLAYER, CreatePlayer, kAccountBody},
    {APIService::API_V2_LOAD_PLAYER_DATA, LoadPlayerData, kAccountBody},
    {APIService::API_V2_CLEAR_PLAYER_DATA, ClearPlayerData, kAccountBody},
    {APIService::API_UPDATE_PLAYER_DATA, UpdatePlayerData, kAccountBody},
    {APIService::API_V2_UPDATE_PLAYER_DATA, UpdatePlayerData, kAccountBody},
    {APIService::API_V2_CHECK_NAME, CheckName, kAccountBody},
    {APIService::SERVER_TIME, ServerTime, kAccountBody},
    {APIService::API_V2_GET_REF_LIST, ReferredCount, kAccountBody},
    {APIService::API_V2_ENTER_REFERRAL_CODE, EnterReferralCode, kAccountBody},
    {APIService::API_V2_SEND_FEEDBACK, AddFeedback, kAccountBody},
};

}  // namespace

// The span points into an array with static storage, so it stays valid for as long as the program
// runs.
std::span<const BackendRoute> AccountRoutes() {
    return kRoutes;
}
