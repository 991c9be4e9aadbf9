#include <algorithm>

#include "backend/api/endpoint_table.h"
#include "backend/records/community_answers.h"
#include "data/account/db_player_gift_code.h"
#include "engine/reflect/json.h"
#include "foundation/util/string_utils.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_content.h"
#include "local_backend/backend_store.h"
#include "local_backend/league_prizes.h"
#include "local_backend/upload_records.h"

using namespace BackendReply;

namespace {

constexpr char kMailKind[] = "mail";
constexpr char kRedeemedKind[] = "redeemed_gift_code";

// What one player has done with one mail.
struct MailState {
    int is_read = 0;
    int is_claimed = 0;
    bool deleted = false;

    GV_FIELDS(is_read, is_claimed, deleted);
};

MailState StateOf(BackendStore& store, const std::string& uid, int mailId) {
    const auto json = store.FindRecord(uid, kMailKind, std::to_string(mailId));
    return json ? FromJson<MailState>(*json) : MailState();
}

void SaveState(BackendStore& store, const std::string& uid, int mailId, const MailState& state) {
    store.PutRecord(uid, kMailKind, std::to_string(mailId), ToJson(state));
}

bool HasExpired(const DBMail& mail, DateTime now) {
    return mail.expire_time != DateTime::MinValue() && mail.expire_time <= now;
}

// The content's mail of that id, or the player's own prize mail.
std::optional<DBMail> FindMail(BackendContext& context, const std::string& uid, int mailId) {
    const auto mail = std::ranges::find(context.content.mails, mailId, &DBMail::id);
    if (mail == context.content.mails.end()) return LeaguePrizes::FindMail(context, uid, mailId);
    if (HasExpired(*mail, context.now)) return std::nullopt;
    return *mail;
}

// Every player receives every mail of the content, until it expires or the player deletes it, and the prizes of the
// league's seasons that it finished in a band that pays.
BackendAnswer GetMail(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    LeaguePrizes::PayFinishedSeasons(context);
    std::vector<DBMail> mails = context.content.mails;
    for (DBMail& prize : LeaguePrizes::MailsOf(context, player->uid)) mails.push_back(std::move(prize));
    V2_GetMailResponse answer;
    for (const DBMail& mail : mails) {
        const MailState state = StateOf(context.store, player->uid, mail.id);
        if (state.deleted || HasExpired(mail, context.now)) continue;
        auto sent = MakeShared<DBMail>(mail);
        sent->receiver_id = player->uid;
        sent->is_read = state.is_read;
        sent->is_claimed = state.is_claimed;
        answer.data.push_back(sent);
    }
    return Done(answer);
}

// Reading and deleting name their mails in a list; the whole list is refused when one is unknown.
template <void (*Change)(MailState&)>
BackendAnswer ChangeMails(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = Json::TryParse(call.body);
    if (!body || !(*body)["email_ids"].IsArray()) return Refused(ErrorCode::SERVER_ERROR);
    std::vector<int> ids;
    for (const Json& id : (*body)["email_ids"].Items()) {
        if (!id.IsInteger() || !FindMail(context, player->uid, id.AsInt())) return Refused(ErrorCode::SERVER_ERROR);
        ids.push_back(id.AsInt());
    }
    context.store.InTransaction([&] {
        for (const int id : ids) {
            MailState state = StateOf(context.store, player->uid, id);
            Change(state);
            SaveState(context.store, player->uid, id, state);
        }
    });
    return Done();
}

void MarkRead(MailState& state) {
    state.is_read = 1;
}
void MarkDeleted(MailState& state) {
    state.deleted = true;
}

// A mail's gift is claimed once.
BackendAnswer ClaimMail(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = Json::TryParse(call.body);
    const std::optional<DBMail> mail = body && (*body)["email_id"].IsInteger()
                                           ? FindMail(context, player->uid, (*body)["email_id"].AsInt())
                                           : std::nullopt;
    if (!mail || !mail->gift) return Refused(ErrorCode::SERVER_ERROR);
    MailState state = StateOf(context.store, player->uid, mail->id);
    if (state.is_claimed || state.deleted) return Refused(ErrorCode::SERVER_ERROR);
    state.is_read = 1;
    state.is_claimed = 1;
    SaveState(context.store, player->uid, mail->id, state);
    return Done();
}

bool IsOpen(const GetGiftCodeData& code, DateTime now) {
    return code.time_from <= now && (code.time_to == DateTime::MinValue() || now < code.time_to);
}

// A code that a player has claimed. Its reward is handed out again until the device says that it granted it: the
// answer may be lost, or the game killed before the grant. A claim kept by an older build, with nothing in it, was
// granted at once.
struct Redemption {
    bool confirmed = true;

    GV_FIELDS(confirmed);
};

std::optional<Redemption> RedemptionOf(BackendStore& store, const std::string& uid, const std::string& key) {
    const std::optional<std::string> json = store.FindRecord(uid, kRedeemedKind, key);
    if (!json) return std::nullopt;
    return FromJsonValue<Redemption>(Json::TryParse(*json).value_or(Json()), JsonRules::Forgiving);
}

std::string KeyOf(const std::string& code) {
    return StringUtils::ToUpper(code);
}

// Codes are matched with case ignored. Each player redeems a code once, and a code with a limit only that often.
BackendAnswer ClaimGiftCode(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = Json::TryParse(call.body);
    const std::string entered = body ? KeyOf((*body)["giftcode"].AsString()) : "";
    const auto code = std::ranges::find_if(
        context.content.gift_codes, [&](const GetGiftCodeData& each) { return KeyOf(each.giftcode) == entered; });
    if (entered.empty() || code == context.content.gift_codes.end()) return Refused(ErrorCode::GIFT_CODE_INVALID);

    const std::string key = KeyOf(code->giftcode);
    int refusal = ErrorCode::NONE;
    context.store.InTransaction([&] {
        if (const std::optional<Redemption> redeemed = RedemptionOf(context.store, player->uid, key)) {
            if (redeemed->confirmed) refusal = ErrorCode::GIFT_CODE_ALREADY_RECEIVE;
        } else if (!IsOpen(*code, context.now) ||
                   (code->max_users > 0 && context.store.CountRecords(kRedeemedKind, key) >= code->max_users)) {
            refusal = ErrorCode::GIFT_CODE_INVALID;
        } else {
            context.store.PutRecord(player->uid, kRedeemedKind, key, ToJson(Redemption{.confirmed = false}));
        }
    });
    if (refusal != ErrorCode::NONE) return Refused(refusal);
    V2_GetGiftCodeResponse answer;
    answer.data = MakeShared<GetGiftCodeData>(*code);
    return Done(answer);
}

// The device's record of a code. Once it says that the reward was granted, the claim is settled.
BackendAnswer UpdatePlayerGiftCode(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const AnyRow record = UploadRecords::Read(kGiftCodeKind, call.body);
    if (!record) return Refused(ErrorCode::SERVER_ERROR);
    const auto& giftCode = *static_cast<const DBPlayerGiftCode*>(record.get());
    context.store.InTransaction([&] {
        UploadRecords::Put(context.store, player->uid, kGiftCodeKind, record);
        const std::string key = KeyOf(giftCode.name_code);
        if (giftCode.is_receive && RedemptionOf(context.store, player->uid, key))
            context.store.PutRecord(player->uid, kRedeemedKind, key, ToJson(Redemption{.confirmed = true}));
    });
    return Done();
}

constexpr BackendRoute kRoutes[] = {
    {APIService::API_V2_GET_MAIL, GetMail},
    {APIService::API_V2_READ_MAIL, ChangeMails<MarkRead>},
    {APIService::API_V2_CLAIM_MAIL_REWARD, ClaimMail},
    {APIService::API_V2_DELETE_MAIL, ChangeMails<MarkDeleted>},
    {APIService::API_V2_GET_GIFT_CODE, ClaimGiftCode},
    {APIService::API_V2_UPDATE_PLAYER_GIFT_CODE, UpdatePlayerGiftCode},
};

}  // namespace

std::span<const BackendRoute> MailRoutes() {
    return kRoutes;
}
