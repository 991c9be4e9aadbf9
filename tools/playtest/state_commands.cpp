#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/reflect/json.h"
#include "engine/reflect/ordered_map.h"
#include "engine/scene/scenes.h"
#include "playtest/command.h"

namespace {

using GameState = OrderedMap<std::string, Json>;

GameState ReadState() {
    GameState state;
    state["scene"] = Scenes::Current();
    const Shared<DBPlayer> player = DBHelper::GetPlayer();
    state["player"] = player ? player->uid : "";
    // TODO(run): the player's balances, and the figures of a run.
    return state;
}

void PrintState(Stage&, Arguments&) {
    fmt::print("{}\n", ToJson(ReadState()));
}

void ExpectState(Stage&, Arguments& arguments) {
    const std::string key = arguments.Word(), relation = arguments.Word();
    const GameState state = ReadState();
    if (!state.contains(key)) Fail("the state has no \"{}\"", key);
    const Json& value = state.at(key);

    const std::partial_ordering order = arguments.NextIsNumber()
                                            ? FromJsonValue<double>(value) <=> arguments.Number()
                                            : FromJsonValue<std::string>(value) <=> arguments.Word();
    const std::map<std::string, bool> holds = {{"==", order == 0}, {"!=", order != 0}, {"<", order < 0},
                                               {"<=", order <= 0}, {">", order > 0},   {">=", order >= 0}};
    if (!holds.contains(relation)) Fail("\"{}\" is no comparison", relation);
    if (!holds.at(relation)) Fail("{} is {}", key, value.Dump());
}

// The first call notes the value, and each later one fails when it differs: across a restart, for one.
void ExpectSame(Stage&, Arguments& arguments) {
    static std::map<std::string, Json> noted;
    const std::string key = arguments.Word();
    const GameState state = ReadState();
    if (!state.contains(key)) Fail("the state has no \"{}\"", key);
    const auto [kept, first] = noted.try_emplace(key, state.at(key));
    if (!first && kept->second.Dump() != state.at(key).Dump())
        Fail("{} is {}, and was {}", key, state.at(key).Dump(), kept->second.Dump());
}

const CommandRegistrar kCommands[] = {
    {"state", PrintState}, {"expect-state", ExpectState}, {"expect-same", ExpectSame}};

}  // namespace
