#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/loot/gacha_rate.h"
#include "data/enums/drop_types.h"
#include "data/levels/enemy_wave_model.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"

class Json;

// One round of a mission: its normal, big and elite waves, the boss wave that ends it, and the experience gems that
// its enemies drop.
struct EnemyZoneModel {
    Vec2 m_Pos{0, 0};                // the round's place among the mission's rounds
    bool IS_SKIP_BOSS_WAVE = false;  // the boss wave only ends the round; no boss comes
    bool DONT_UPDATE_CAM = false;    // kept for the level tools
    bool IS_LAST_ROUND = false;      // not stored
    std::vector<Shared<EnemyWaveModel>> m_ListWaveData;
    std::vector<Shared<EnemyWaveModel>> m_ListBigWaveData;
    std::vector<Shared<EnemyWaveModel>> m_ListEliteData;
    Shared<EnemyWaveModel> m_BossWaveData;  // its start time is the round's length
    // Rising thresholds in percent: a roll from 1 to 101 takes the first entry that it does not pass.
    std::vector<GachaRate<EXPItem>> m_EXPDropChance;

    // Puts the gem thresholds in rising order.
    void Normalize();
    // Shares the waves. The thresholds are put in order first, so that this record and its copy agree on them.
    Shared<EnemyZoneModel> Clone();

    // A text that cannot be read leaves a warning, and the fields read before the fault. A boss wave is always made,
    // from defaults when the text has none.
    void ParseData(std::string_view data);
    // A round without a boss wave writes a default one, as a reader would make.
    Json ConvertToJSON() const;
};
