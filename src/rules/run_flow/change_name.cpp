#include "rules/run_flow/change_name.h"

#include "backend/api/endpoints/account.h"
#include "backend/tasks/task_creator.h"
#include "data/config/config_values.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "data/save/game_data.h"
#include "foundation/text/player_name.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"

namespace OfflineLogic {

namespace {

using Callback = Action<bool, int, ChangeNameResponse>;

// The rubies that the next change costs; the first is free, and so is any while no price is configured.
int NameChangePrice() {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData || gameData->name_change_count < 1) return 0;
    return std::max(0, DBHelper::GetConfigInt("name_change_ruby", -1));
}

void Refuse(const Callback& callback, const BaseResponse& refusal) {
    CallIfSet(callback, false, refusal.error_code, RefusedAs<ChangeNameResponse>(refusal));
}

// The price, or the refusal when the rubies do not reach it.
std::optional<BaseResponse> CheckNamePrice() {
    return CheckPrice(*DBHelper::GetGameData(), RubyPrice(NameChangePrice()));
}

void OnNameChecked(const std::string& name, const Callback& callback, bool accepted, int errorCode) {
    if (!accepted) return Refuse(callback, Refused(errorCode));
    // The balance may have moved while the backend thought about it.
    if (const auto refusal = CheckNamePrice()) return Refuse(callback, *refusal);
    const auto gameData = DBHelper::GetGameData();
    const int price = NameChangePrice();
    const auto player = DBHelper::GetPlayer();
    if (player) {
        player->username = name;
        DBHelper::SavePlayer(player);
    }
    ++gameData->name_change_count;
    if (price >= 1) {
        Pay(gameData, RubyPrice(price), "change_name",
            {{"name_change_count", std::to_string(gameData->name_change_count)}});
    }
    SaveChanged(gameData);
    TaskCreator::AddTaskUpdatePlayerData({{"username", name}});
    CallIfSet(callback, true, ErrorCode::NONE,
              DoneWith<ChangeNameResponse>(ShareCopy(ChangeNameData{.player = player, .game_data = gameData})));
}

}  // namespace

// The name is asked for as the name rules leave it, which is what the backend accepts.
void CheckName(const std::string& token, const std::string& typed, Callback callback) {
    if (const auto refusal = CheckNamePrice()) return Refuse(callback, *refusal);
    const std::string name = PlayerName::Clean(typed);
    APIService::V2_CheckName(token, name,
                             [name, callback](bool accepted, int errorCode, const Shared<V2_CheckNameResponse>&) {
                                 OnNameChecked(name, callback, accepted, errorCode);
                             });
}

}  // namespace OfflineLogic
