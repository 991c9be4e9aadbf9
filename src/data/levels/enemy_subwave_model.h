#pragma once

#include <string_view>
#include <vector>

#include "data/levels/enemy_group_model.h"
#include "engine/core/shared.h"

class Json;

// One stream of enemies inside a wave: after a delay it places its groups every tick while few enough of its enemies
// are alive. Elite and boss subwaves place their groups once.
struct EnemySubwaveModel {
    int m_SubWaveNumber = 1;
    float m_DelayTime = 0;              // seconds from the wave's start to the first placement
    int m_LimitEnemies = 0;             // a tick places groups only while fewer of this subwave's enemies are alive
    float m_DeltaTime = 0;              // seconds between ticks
    int m_GroupsPerSpawn = 1;           // placements of each group per tick, spread evenly round the ring
    bool m_IsRandomSpawnPos = true;     // on open maps each placement takes a random angle
    bool m_IsRandomStartAngle = false;  // not stored: a level tool may set it
    bool m_IsRootHeroPos = true;        // on walled maps the ring is centred on the hero, else on the map
    float m_StartAngle = 0;             // degrees
    std::vector<Shared<EnemyGroupModel>> m_ListGroupData;

    // Shares the groups.
    Shared<EnemySubwaveModel> Clone() const { return ShareCopy(*this); }

    // A text that cannot be read leaves a warning, and the fields read before the fault.
    void ParseData(std::string_view data);
    Json ConvertToJSON() const;
};
