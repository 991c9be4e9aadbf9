#pragma once

#include <string>
#include <vector>

#include "data/catalogue/loot/gacha_rate.h"
#include "data/enums/defense_formation_type.h"
#include "data/enums/map_part_type.h"
#include "data/enums/time_mode.h"
#include "data/enums/trap_type.h"
#include "engine/core/shared.h"

class Json;
struct EnemyZoneModel;
struct LevelPlaceModel;

// The level record of a mission: its world, map and length, how boxes and traps appear, and its rounds of enemies.
// Distances are in map tiles.
struct RoomModel {
    int m_WorldID = 0;
    MapPartType m_MapType = MapPartType::None;
    TimeMode m_TimeMode = TimeMode::None;
    int m_BoxesPerSpawn = 3;
    float m_BoxSpawnInterval = 15;
    float m_BoxSpawnDistanceMinScale = 1.5f;
    float m_BoxSpawnDistanceMaxScale = 3;
    bool m_IsGenerateStartEXP = true;
    bool m_IsBlackout = false;
    bool m_IsDefense = false;
    bool m_DefenseHPLossStandstill = false;
    DefenseFormationType m_DefenseFormationType = DefenseFormationType::Default;
    std::string m_EnemyData;  // this record as JSON
    int m_TrapsPerSpawn = 3;
    float m_TrapSpawnInterval = 20;
    float m_TrapSpawnDistanceMinScale = 0;
    float m_TrapSpawnDistanceMaxScale = 2;
    std::vector<GachaRate<TrapType>> m_TrapConfig;
    std::vector<Shared<EnemyZoneModel>> m_ListZoneData;  // one for each round
    std::vector<Shared<LevelPlaceModel>> m_ListPlaces;   // the zones, markers and chest set out on the map

    void Normalize() {
        if (m_WorldID < 0) m_WorldID = 1;
    }

    Shared<RoomModel> Clone() const {
        auto copy = ShareCopy(*this);
        copy->Normalize();
        return copy;
    }

    std::string GetMissionLogId() const { return std::to_string(m_WorldID); }

    // The main data are the world, the map and the length.
    Json ConvertToJSON(bool justMainData) const;
    // False, with a warning, for a text that cannot be read; the fields before the fault are then already changed.
    bool ParseData(std::string_view data);
};
