/*
 * Converts a subwave to and from JSON. Its groups are stored as JSON texts inside a list, and each
 * text goes through the group's own parser, so a group that cannot be read keeps its place without
 * stopping the others.
 */
#include "data/levels/enemy_subwave_model.h"

#include <algorithm>

#include "data/levels/level_json.h"

using namespace LevelJson;

void EnemySubwaveModel::ParseData(std::string_view data) {
    Guarded("EnemySubwaveModel", data, [&] {
        const Json json = ParseObject(data);
        m_SubWaveNumber = Int(json, "SubWaveNumber");
        // An absent delay keeps the field's present value, whereas an absent limit, group count or
        // angle is reset.
        if (Present(json, "Delay")) m_DelayTime = Float(json, "Delay");
        // No limit would let nothing spawn.
        m_LimitEnemies = Present(json, "LimitEnemies") ? std::max(Int(json, "LimitEnemies"), 1) : 1;
        m_DeltaTime = Float(json, "DeltaTime");
        // Only an absent key gives 1; a stored number is taken as it is.
        m_GroupsPerSpawn = Present(json, "GroupsPerSpawn") ? Int(json, "GroupsPerSpawn") : 1;
        if (Present(json, "IsRandomPos")) m_IsRandomSpawnPos = Bool(json, "IsRandomPos");
        if (Present(json, "IsRootHeroPos")) m_IsRootHeroPos = Bool(json, "IsRootHeroPos");
        m_StartAngle = Present(json, "StartAngle") ? Float(json, "StartAngle") : 0;

        // Parsing into a used record replaces its groups instead of adding to them.
        m_ListGroupData.clear();
        for (const std::string& text : Texts(json, "ListGroupData")) {
            auto group = MakeShared<EnemyGroupModel>();
            group->ParseData(text);
            m_ListGroupData.push_back(group);
        }
    });
}

Json EnemySubwaveModel::ConvertToJSON() const {
    Json json = Json::Object();
    json.Set("SubWaveNumber", m_SubWaveNumber);
    json.Set("Delay", m_DelayTime);
    json.Set("IsRandomPos", m_IsRandomSpawnPos);
    json.Set("StartAngle", m_StartAngle);
    json.Set("LimitEnemies", m_LimitEnemies);
    json.Set("GroupsPerSpawn", m_GroupsPerSpawn);
    json.Set("DeltaTime", m_DeltaTime);
    json.Set("IsRootHeroPos", m_IsRootHeroPos);
    json.Set("ListGroupData", NestedTexts(m_ListGroupData));
    return json;
}
