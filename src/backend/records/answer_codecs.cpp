/*
 * Builds the codecs that turn the backend's JSON text into answer records and back. CodecOf makes
 * one AnswerCodec for each record type, and ReadAnswer and WriteAnswer reach it through the
 * declaration in the header. The full row types are included here because reading and writing
 * nested rows needs their definitions, which other files then do without.
 */
#include "backend/records/account_answers.h"
#include "backend/records/answer_codec.h"
#include "backend/records/community_answers.h"
#include "backend/records/config_answers.h"
#include "backend/records/endless_answers.h"
#include "data/account/db_stamina_config.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/talents/db_player_upgrade.h"
#include "data/league/db_league.h"
#include "data/mail/db_mail.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_game_data.h"
#include "data/save/db_player.h"
#include "data/save/db_user_property_records.h"
#include "engine/reflect/json.h"

Json AnswerObject(std::string_view text) {
    Json json = Json::Parse(text);
    if (!json.IsObject()) throw JsonError("an answer is a JSON object");
    return json;
}

// Both functions work through BaseResponse, and the cast in write is unchecked: the answer passed
// in must really be a T. WriteAnswer ensures this by taking a T.
template <class T>
const AnswerCodec& CodecOf() {
    // Built on the first call for this T and kept until the program ends, so the returned
    // reference stays valid.
    static const AnswerCodec codec{
        .read = [](std::string_view text) -> std::shared_ptr<BaseResponse> {
            auto answer = std::make_shared<T>();
            // Fills a record that already holds its defaults, which is how a member missing from
            // the text keeps its default.
            ReadJsonInto(*answer, AnswerObject(text), JsonRules::Forgiving);
            return answer;
        },
        .write = [](const BaseResponse& answer) { return ToJson(static_cast<const T&>(answer)); },
    };
    return codec;
}

// The template's body is visible only in this file, so each record needs its line here; without
// one, code using its codec fails to link. UpdateVersionResponse has its own specialisation
// instead.
template const AnswerCodec& CodecOf<BaseResponse>();
template const AnswerCodec& CodecOf<LoginResponse>();
template const AnswerCodec& CodecOf<FBLoginResponse>();
template const AnswerCodec& CodecOf<V2_CreatePlayerResponse>();
template const AnswerCodec& CodecOf<LoadAllGearsResponse>();
template const AnswerCodec& CodecOf<UpdatePlayerDataResponse>();
template const AnswerCodec& CodecOf<V2_CheckNameResponse>();
template const AnswerCodec& CodecOf<ChangeNameResponse>();
template const AnswerCodec& CodecOf<RequestServerTimeResponse>();
template const AnswerCodec& CodecOf<RequestVersionResponse>();
template const AnswerCodec& CodecOf<V2_GetMailResponse>();
template const AnswerCodec& CodecOf<V2_GetGiftCodeResponse>();
template const AnswerCodec& CodecOf<V2_GetRefListResponse>();
template const AnswerCodec& CodecOf<GetTopEndlessResponse>();
template const AnswerCodec& CodecOf<GetRankEndlessResponse>();
template const AnswerCodec& CodecOf<EndlessPlayerInfoResponse>();
template const AnswerCodec& CodecOf<CreateEndlessPlayerResponse>();
template const AnswerCodec& CodecOf<GetEndlessCurrentRankData>();
template const AnswerCodec& CodecOf<EndlessSeasonInfoResponse>();
