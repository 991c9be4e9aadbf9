/*
 * Turns a level record into JSON and back. Both directions use the same keys, so a key renamed in
 * one must be renamed in the other. Zones and places travel as texts nested inside the JSON, and
 * each child model parses its own text. Reading works on the record in place, so many fields that
 * the text leaves out keep the value they had before the call.
 */
#include "data/catalogue/worlds/room_model.h"

#include "data/levels/enemy_zone_model.h"
#include "data/levels/level_json.h"
#include "data/levels/level_place_model.h"

using namespace LevelJson;

namespace {

// By exact name or by number; anything else is the first member.
template <class E>
E ReadNamed(const Json& json, std::string_view key) {
    // A number is dumped to its digits so that ParseEnum can take both forms as text: 2 becomes
    // "2". A null value, or one that matches no member, gives E{} and does not fail the read.
    const Json value = json[key];
    if (value.IsNull()) return E{};
    return ParseEnum<E>(value.IsString() ? value.AsString() : value.Dump()).value_or(E{});
}

}  // namespace

// With justMainData the result has just three keys. The m_EnemyData text is not written in either
// case, and ParseData does not fill it.
Json RoomModel::ConvertToJSON(bool justMainData) const {
    Json json = Json::Object();
    json.Set("act_number", m_WorldID);
    json.Set("map_type", EnumName(m_MapType));
    json.Set("time_mode", EnumName(m_TimeMode));
    if (justMainData) return json;

    json.Set("ListZoneData", NestedTexts(m_ListZoneData));
    json.Set("boxSpawnInterval", m_BoxSpawnInterval);
    json.Set("boxesPerSpawn", m_BoxesPerSpawn);
    json.Set("IsGenerateStartEXP", m_IsGenerateStartEXP);
    json.Set("boxMaxDistance", m_BoxSpawnDistanceMaxScale);
    json.Set("boxMinDistance", m_BoxSpawnDistanceMinScale);
    json.Set("blackout", m_IsBlackout);
    json.Set("defense", m_IsDefense);
    // Written as a number, unlike the map and time enums, because ParseData reads this key with
    // Int and not by name.
    json.Set("defense_type", static_cast<int>(m_DefenseFormationType));
    json.Set("defense_hp_loss_standstill", m_DefenseHPLossStandstill);
    json.Set("trapSpawnInterval", m_TrapSpawnInterval);
    json.Set("trapsPerSpawn", m_TrapsPerSpawn);
    json.Set("trapMaxDistance", m_TrapSpawnDistanceMaxScale);
    json.Set("trapMinDistance", m_TrapSpawnDistanceMinScale);

    Json traps = Json::Array();
    for (const GachaRate<TrapType>& chance : m_TrapConfig) {
        Json kinds = Json::Array();
        for (const TrapType trap : chance.rewards) kinds.Push(EnumName(trap));
        traps.Push(Json::Object({{"rate", chance.rate}, {"rewards", kinds}}));
    }
    json.Set("trap_config", traps);
    json.Set("ListPlaces", NestedTexts(m_ListPlaces));
    return json;
}

bool RoomModel::ParseData(std::string_view data) {
    return Guarded("RoomModel", data, [&] {
        const Json json = ParseObject(data);
        m_WorldID = Int(json, "act_number");
        m_MapType = ReadNamed<MapPartType>(json, "map_type");
        m_TimeMode = ReadNamed<TimeMode>(json, "time_mode");

        m_ListZoneData.clear();
        for (const std::string& text : Texts(json, "ListZoneData")) {
            // A zone is added without a check on how its text was read, so that zone n still
            // belongs to round n. The places below have no such numbering, and one that fails is
            // dropped.
            auto zone = MakeShared<EnemyZoneModel>();
            zone->ParseData(text);
            m_ListZoneData.push_back(zone);
        }

        m_ListPlaces.clear();
        for (const std::string& text : Texts(json, "ListPlaces")) {
            auto place = MakeShared<LevelPlaceModel>();
            if (place->ParseData(text)) m_ListPlaces.push_back(place);
        }

        const auto readIfPresent = [&](std::string_view key, auto& field) {
            if (!Present(json, key)) return;
            // The field's own type picks the reader. decltype of a reference parameter is int&, so
            // without remove_reference_t the counts would not match int and would be read as
            // floats.
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(field)>, int>)
                field = Int(json, key);
            else
                field = Float(json, key);
        };
        readIfPresent("boxesPerSpawn", m_BoxesPerSpawn);
        readIfPresent("boxSpawnInterval", m_BoxSpawnInterval);
        readIfPresent("boxMinDistance", m_BoxSpawnDistanceMinScale);
        readIfPresent("boxMaxDistance", m_BoxSpawnDistanceMaxScale);
        readIfPresent("trapsPerSpawn", m_TrapsPerSpawn);
        readIfPresent("trapSpawnInterval", m_TrapSpawnInterval);
        readIfPresent("trapMinDistance", m_TrapSpawnDistanceMinScale);
        readIfPresent("trapMaxDistance", m_TrapSpawnDistanceMaxScale);

        m_TrapConfig.clear();
        for (const Json& entry : Array(json, "trap_config")) {
            if (!entry.IsObject()) throw JsonError("\"trap_config\" holds an entry that is not an object");
            // The entry is added before its trap names are read, and the reference stays valid
            // because the inner loop does not grow m_TrapConfig.
            GachaRate<TrapType>& chance = m_TrapConfig.emplace_back(GachaRate<TrapType>{.rate = Float(entry, "rate")});
            for (const std::string& name : Texts(entry, "rewards")) {
                const auto trap = Reflection::InfoOf<TrapType>().FindName(name);
                // Unknown names and None are skipped without an error. An entry can therefore keep
                // its rate while its list of traps is empty.
                if (trap && trap->value != static_cast<int>(TrapType::None))
                    chance.rewards.push_back(static_cast<TrapType>(trap->value));
            }
        }

        m_IsGenerateStartEXP = Bool(json, "IsGenerateStartEXP");
        m_IsBlackout = Bool(json, "blackout");
        if (Present(json, "defense")) m_IsDefense = Bool(json, "defense");
        if (Present(json, "defense_hp_loss_standstill"))
            m_DefenseHPLossStandstill = Bool(json, "defense_hp_loss_standstill");
        // Depends on m_IsDefense having been settled just above. For a level without defense, the
        // formation in the text is ignored and the old one stays.
        if (m_IsDefense && Present(json, "defense_type"))
            m_DefenseFormationType = static_cast<DefenseFormationType>(Int(json, "defense_type"));
    });
}
