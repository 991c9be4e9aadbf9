/*
 * Binds the game's upload endpoints to two handler templates, each instance fixed to one kind at
 * compile time. A call has its caller resolved first, then its body checked, and reaches the store
 * last, so a refused call changes no record.
 */
#include "backend/api/endpoint_table.h"
#include "backend/tasks/task_creator.h"
#include "engine/reflect/json.h"
#include "local_backend/backend_call.h"
#include "local_backend/backend_store.h"
#include "local_backend/upload_records.h"

using namespace BackendReply;

namespace {

// Stored as the caller's, whatever its row claims.
template <const UploadKind& Kind>
BackendAnswer PutRecord(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const AnyRow record = UploadRecords::Read(Kind, call.body);
    // Only a body that is not a JSON object stops here; `{}` passes and is stored as a row of
    // defaults.
    if (!record) return Refused(ErrorCode::SERVER_ERROR);
    UploadRecords::Put(context.store, player->uid, Kind, record);
    return Done();
}

// {"item_list": [uid, ...]}; uids that the account lacks are skipped.
template <const UploadKind& Kind>
BackendAnswer DeleteRecords(BackendContext& context, const BackendCall& call) {
    const std::optional<DBPlayer> player = Caller(context, call);
    if (!player) return Refused(ErrorCode::TOKEN_INVALID);
    const std::optional<Json> body = Json::TryParse(call.body);
    // Checked by hand, because the forgiving read below would let a missing or mistyped list
    // through and the call would report success.
    if (!body || !(*body)["item_list"].IsArray()) return Refused(ErrorCode::SERVER_ERROR);
    const auto deleted = FromJsonValue<DeleteEquipmentData>(*body, JsonRules::Forgiving);
    context.store.DeleteRecords(player->uid, std::string(Kind.kind), deleted.item_list);
    return Done();
}

constexpr BackendRoute kRoutes[] = {
    {APIService::API_V2_UPDATE_GAME_DATA, PutRecord<kGameDataKind>, kProgressBody},
    {APIService::API_V2_UPDATE_HERO, PutRecord<kHeroKind>},
    {APIService::API_V2_UPDATE_HERO_EQUIPMENT, PutRecord<kEquippedKind>},
    {APIService::API_V2_ADD_EQUIPMENT_ITEM, PutRecord<kEquipmentItemKind>},
    {APIService::API_V2_DELETE_EQUIPMENT_ITEM, DeleteRecords<kEquipmentItemKind>},
    {APIService::API_V2_ADD_ALCHEMY_STONE_ITEM, PutRecord<kAlchemyStoneKind>},
    {APIService::API_V2_DELETE_ALCHEMY_STONE_ITEM, DeleteRecords<kAlchemyStoneKind>},
    {APIService::API_V2_ADD_SHOPITEM, PutRecord<kShopItemKind>},
    {APIService::API_V2_ADD_OFFER_ITEM, PutRecord<kOfferKind>},
    {APIService::API_V2_UPDATE_STAMINA, PutRecord<kStaminaKind>},
    {APIService::API_V2_ADD_PLAYER_UPGRADE, PutRecord<kUpgradeKind>},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const BackendRoute> UploadRoutes() {
    return kRoutes;
}
