#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_store.h"
#include "local_backend/upload_records.h"

using namespace BackendReply;

namespace {

// Every upload carries its token and the MD5 of its body, and is stored as the caller's whatever its row claims.
template <const UploadKind& Kind>
BackendAnswer PutRecord(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    if (!HashMatches(call)) return Refused(ErrorCode::MD5_CHECK_FAILED);
    const AnyRow record = UploadRecords::Read(Kind, call.body);
    if (!record) return Refused(ErrorCode::SERVER_ERROR);
    UploadRecords::Put(context.store, player->uid, Kind, record);
    return Done();
}

// {"item_list": [uid, ...]}; uids that the account lacks are skipped.
template <const UploadKind& Kind>
BackendAnswer DeleteRecords(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    if (!HashMatches(call)) return Refused(ErrorCode::MD5_CHECK_FAILED);
    const std::optional<Json> body = Json::TryParse(call.body);
    if (!body || !(*body)["item_list"].IsArray()) return Refused(ErrorCode::SERVER_ERROR);
    std::vector<std::string> uids;
    for (const Json& uid : (*body)["item_list"].Items()) uids.push_back(uid.AsString());
    context.store.DeleteRecords(player->uid, std::string(Kind.kind), uids);
    return Done();
}

constexpr BackendRoute kRoutes[] = {
    {"POST", "/v2/game_data/update_game_data", PutRecord<kGameDataKind>},
    {"POST", "/v2/hero/update_hero", PutRecord<kHeroKind>},
    {"POST", "/v2/hero/update_player_equipment", PutRecord<kEquippedKind>},
    {"POST", "/v2/equipment/add_equipment_item", PutRecord<kEquipmentItemKind>},
    {"POST", "/v2/equipment/delete_item", DeleteRecords<kEquipmentItemKind>},
    {"POST", "/v2/alchemy_stone/add_alchemy_stone_item", PutRecord<kAlchemyStoneKind>},
    {"POST", "/v2/alchemy_stone/delete_alchemy_stone_item", DeleteRecords<kAlchemyStoneKind>},
    {"POST", "/v2/shop/add_shop_item", PutRecord<kShopItemKind>},
    {"POST", "/v2/offer/add_offer_item", PutRecord<kOfferKind>},
    {"POST", "/v2/stamina/update_stamina", PutRecord<kStaminaKind>},
    {"POST", "/v2/upgrade/add_player_upgrade", PutRecord<kUpgradeKind>},
    {"POST", "/v2/giftcode/update_player_giftcode", PutRecord<kGiftCodeKind>},
};

}  // namespace

std::span<const BackendRoute> UploadRoutes() {
    return kRoutes;
}
